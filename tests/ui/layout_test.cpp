// Where each control of the main window stands and what lies above what.

#include "UiTestSupport.h"

#include <set>

namespace {

using uitest::Side;

class MainWindowLayout : public uitest::MainWindowFixture {
protected:
    QWidget* Direct(const QString& name) { return W().findChild<QWidget*>(name, Qt::FindDirectChildrenOnly); }
};

TEST_F(MainWindowLayout, ControlsStandAtTheirPlaces) {
    struct Place {
        const char* name;
        QRect geometry;
    };
    std::vector<Place> places{
        {"shrec", {19, 35, 112, 31}},     {"Image37", {8, 38, 24, 24}},     {"Image38", {120, 38, 24, 24}},
        {"strec", {32, 39, 89, 22}},      {"stg", {187, 40, 129, 22}},      {"shtm", {-8, 346, 121, 28}},
        {"sttm", {8, 349, 97, 22}},       {"p", {48, 96, 225, 225}},        {"immv", {328, 304, 25, 25}},
        {"lbpause", {22, 70, 283, 276}},  {"namesh", {29, 152, 259, 113}},  {"namelb", {86, 155, 135, 22}},
        {"namelb1", {43, 187, 136, 23}},  {"namesh1", {41, 224, 230, 25}},  {"nameme", {44, 227, 225, 20}},
        {"nameic", {220, 160, 64, 64}},   {"oversh", {29, 152, 259, 113}},  {"overlb", {62, 186, 193, 32}},
        {"pnopen", {48, 96, 225, 225}},   {"pncloh", {48, 96, 225, 225}},   {"pnsave", {48, 96, 225, 225}},
        {"imkorvellb", {152, 350, 158, 24}}, {"imkorvell", {152, 350, 158, 24}},
    };
    const std::pair<const char*, int> toolbar[] = {
        {"sbnewgame", 0},  {"sbopengame", 29}, {"sbsavegame", 58}, {"sbback", 87},  {"sbfor", 116},  {"sbcloh", 145},
        {"SpeedButton1", 174}, {"sbinter", 202}, {"sbrecord", 230}, {"sbhelp", 259}, {"sbinfo", 288},
    };
    for (const auto& [name, left] : toolbar) places.push_back({name, QRect(left, 0, 30, 30)});
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        QWidget* control = Direct(QString::fromLatin1(place.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), place.geometry);
    }
    EXPECT_EQ(Control("sbinfo")->geometry().right() + 1, ui::MainWindow::ClientWidth)
        << "the last button ends at the right edge";
}

TEST_F(MainWindowLayout, CaptionsHaveTheirLooks) {
    struct Look {
        const char* name;
        QColor colour;
        Qt::Alignment horizontal;
        int pixels;
        bool bold, italic, underline;
    };
    const QColor blue(0, 0, 255), yellow(255, 255, 0), lime(0, 255, 0), red(255, 0, 0);
    const Look looks[] = {
        {"strec", yellow, Qt::AlignHCenter, 19, true, false, false},
        {"stg", blue, Qt::AlignRight, 19, true, true, false},
        {"sttm", blue, Qt::AlignHCenter, 19, true, true, false},
        {"lbpause", red, Qt::AlignHCenter, 64, true, false, false},
        {"namelb", lime, Qt::AlignLeft, 19, true, false, true},
        {"namelb1", blue, Qt::AlignLeft, 19, true, true, false},
        {"overlb", red, Qt::AlignLeft, 27, true, true, true},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        QLabel* label = Label(look.name);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), look.colour);
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, look.horizontal);
        const QFont font = label->font();
        EXPECT_EQ(font.pixelSize(), look.pixels);
        EXPECT_EQ(font.bold(), look.bold);
        EXPECT_EQ(font.italic(), look.italic);
        EXPECT_EQ(font.underline(), look.underline);
    }
    EXPECT_TRUE(Label("lbpause")->alignment() & Qt::AlignTop);
    EXPECT_TRUE(Label("stg")->autoFillBackground()) << "the counter paints the window colour behind its text";
    EXPECT_FALSE(Label("sttm")->autoFillBackground());
    EXPECT_TRUE(Label("lbpause")->autoFillBackground());
    EXPECT_EQ(Label("lbpause")->palette().color(QPalette::Window), QColor(Qt::black));
}

TEST_F(MainWindowLayout, ArrowsStandBesideTheirLines) {
    // A few fixed names the options and the options dialog address strips by.
    struct Fixed {
        const char* name;
        Side side;
        int line;
    };
    const Fixed fixed[] = {
        {"Image1", Side::Left, 8},   {"Image2", Side::Left, 0},    {"Image16", Side::Top, 3},
        {"Image12", Side::Top, 6},   {"Image23", Side::Right, 3},  {"Image19", Side::Right, 8},
        {"Image28", Side::Bottom, 0}, {"Image32", Side::Bottom, 4}, {"Image30", Side::Bottom, 6},
    };
    for (const Fixed& f : fixed) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Image(f.name)->geometry(), uitest::ArrowPlace(f.side, f.line));
    }

    // Every place holds one transparent arrow that nothing covers, 36 names in all.
    std::set<QString> names;
    for (Side side : uitest::AllSides)
        for (int line = 0; line < 9; ++line) {
            SCOPED_TRACE(testing::Message() << uitest::SideName(side) << " strip, line " << line);
            ui::ImageControl* arrow = Arrow(side, line);
            ASSERT_NE(arrow, nullptr);
            EXPECT_TRUE(arrow->Transparent());
            EXPECT_EQ(W().childAt(arrow->geometry().center()), arrow) << "nothing covers the arrow";
            names.insert(arrow->objectName());
        }
    EXPECT_EQ(names.size(), 36u);
    for (int number = 1; number <= 36; ++number) EXPECT_EQ(names.count(QStringLiteral("Image%1").arg(number)), 1u);
}

TEST_F(MainWindowLayout, ControlsAreStackedInTheirOrder) {
    // Bottom to top, as far as the stacking decides what can be seen or hit.
    const char* order[] = {"p",       "Image2",   "Image1",  "Image10", "Image18", "Image20", "Image19", "sbnewgame",
                           "sbopengame", "sbsavegame", "immv", "sbback", "imkorvellb", "Image28", "Image36",
                           "imkorvell", "stg",     "shtm",     "sttm",    "shrec",   "Image38", "Image37", "strec",
                           "namesh",  "lbpause",  "namelb",  "namelb1", "namesh1", "oversh",  "overlb",  "nameic",
                           "sbfor",   "sbcloh",   "SpeedButton1", "sbinter", "sbrecord", "sbhelp", "sbinfo",
                           "pnopen",  "pncloh",   "pnsave"};
    const QObjectList& children = W().children();
    qsizetype previous = -1;
    const char* previousName = "";
    for (const char* name : order) {
        QWidget* control = Direct(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        const qsizetype at = children.indexOf(control);
        EXPECT_GT(at, previous) << name << " should lie above " << previousName;
        previous = at;
        previousName = name;
    }
    EXPECT_GT(children.indexOf(NameField()), children.indexOf(Control("pnsave")));
}

TEST_F(MainWindowLayout, OverlaysCoverWhatTheyShould) {
    const QPoint board = QPoint(48, 96) + uitest::CellCentre(1, 7);
    const QPoint nameFrameOnly = QPoint(35, 250);
    QWidget* pause = Control("lbpause");
    W().nameEntry().Show();
    pause->show();
    EXPECT_EQ(W().childAt(board), pause);
    EXPECT_EQ(W().childAt(nameFrameOnly), pause) << "the pause label hides the win frame";
    EXPECT_EQ(W().childAt(QPoint(100, 160)), Control("namelb"));
    EXPECT_EQ(W().childAt(QPoint(60, 195)), Control("namelb1"));
    EXPECT_EQ(W().childAt(QPoint(150, 237)), NameField());
    EXPECT_EQ(W().childAt(QPoint(250, 190)), Control("nameic"));
    W().nameEntry().Hide();

    W().loseOverlay().Show();
    EXPECT_EQ(W().childAt(QPoint(100, 200)), Control("overlb"));
    EXPECT_EQ(W().childAt(QPoint(40, 250)), Control("oversh"));
    W().loseOverlay().Hide();

    const QPoint leftArrow = Arrow(Side::Left, 4)->geometry().center();
    for (const char* name : {"pnopen", "pncloh", "pnsave"}) {
        SCOPED_TRACE(name);
        QWidget* panel = Control(name);
        panel->show();
        QWidget* hit = W().childAt(board);
        EXPECT_TRUE(hit == panel || panel->isAncestorOf(hit)) << "the panel lies above the pause label";
        // The arrows stay reachable beside an open panel.
        EXPECT_EQ(W().childAt(leftArrow), pause);
        pause->hide();
        EXPECT_EQ(W().childAt(leftArrow), Arrow(Side::Left, 4));
        pause->show();
        panel->hide();
    }
    Control("pnopen")->show();
    Control("pnsave")->show();
    QWidget* hit = W().childAt(board);
    EXPECT_TRUE(hit == Control("pnsave") || Control("pnsave")->isAncestorOf(hit)) << "save lies above load";
}

TEST_F(MainWindowLayout, ArrowStripsWorkBesideAnOpenPanel) {
    Control("pncloh")->show();
    const engine::Board before = S().Board();
    QTest::mouseClick(Arrow(Side::Bottom, 2), Qt::LeftButton);
    EXPECT_EQ(S().Board(), engine::Applied(before, engine::Move::ColumnUp(2)));
    EXPECT_EQ(S().MoveIndex(), 1);
}

}  // namespace
