// Where each control of the main window stands and what lies above what.

#include "UiTestSupport.h"
#include "CentredEdit.h"

#include <QLabel>

#include <set>

namespace {

class MainWindowLayout : public uitest::MainWindowFixture {
protected:
    QWidget* Control(const QString& name) { return W().findChild<QWidget*>(name, Qt::FindDirectChildrenOnly); }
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
        QWidget* control = Control(QString::fromLatin1(place.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), place.geometry);
    }
    EXPECT_EQ(W().sbinfo->geometry().right() + 1, Tfmgl::ClientWidth) << "the last button ends at the right edge";
}

TEST_F(MainWindowLayout, CaptionsHaveTheirLooks) {
    struct Look {
        QLabel* label;
        QColor colour;
        Qt::Alignment horizontal;
        int pixels;
        bool bold, italic, underline;
    };
    const QColor blue(0, 0, 255), yellow(255, 255, 0), lime(0, 255, 0), red(255, 0, 0);
    const Look looks[] = {
        {W().strec, yellow, Qt::AlignHCenter, 19, true, false, false},
        {W().stg, blue, Qt::AlignRight, 19, true, true, false},
        {W().sttm, blue, Qt::AlignHCenter, 19, true, true, false},
        {W().lbpause, red, Qt::AlignHCenter, 64, true, false, false},
        {W().namelb, lime, Qt::AlignLeft, 19, true, false, true},
        {W().namelb1, blue, Qt::AlignLeft, 19, true, true, false},
        {W().overlb, red, Qt::AlignLeft, 27, true, true, true},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.label->objectName().toStdString());
        EXPECT_EQ(look.label->palette().color(QPalette::WindowText), look.colour);
        EXPECT_EQ(look.label->alignment() & Qt::AlignHorizontal_Mask, look.horizontal);
        const QFont font = look.label->font();
        EXPECT_EQ(font.pixelSize(), look.pixels);
        EXPECT_EQ(font.bold(), look.bold);
        EXPECT_EQ(font.italic(), look.italic);
        EXPECT_EQ(font.underline(), look.underline);
    }
    EXPECT_TRUE(W().lbpause->alignment() & Qt::AlignTop);
    EXPECT_TRUE(W().stg->autoFillBackground()) << "the counter paints the window colour behind its text";
    EXPECT_TRUE(W().lbpause->autoFillBackground());
    EXPECT_EQ(W().lbpause->palette().color(QPalette::Window), QColor(Qt::black));
}

TEST_F(MainWindowLayout, ArrowsHaveTheirNamesTagsAndPlaces) {
    struct Strip {
        const char* name;
        std::array<ui::ImageControl*, 9> Tfmgl::*images;
        std::array<int, 9> numbers;
        QPoint first, step;
    };
    const Strip strips[] = {
        {"left", &Tfmgl::leftStrip, {2, 3, 4, 5, 6, 7, 8, 9, 1}, {22, 96}, {0, 25}},
        {"top", &Tfmgl::topStrip, {10, 11, 13, 16, 14, 15, 12, 17, 18}, {48, 70}, {25, 0}},
        {"right", &Tfmgl::rightStrip, {20, 21, 22, 23, 24, 25, 26, 27, 19}, {274, 96}, {0, 25}},
        {"bottom", &Tfmgl::bottomStrip, {28, 29, 31, 34, 32, 33, 30, 35, 36}, {48, 322}, {25, 0}},
    };
    std::set<int> seen;
    for (const Strip& strip : strips)
        for (int tag = 0; tag < 9; ++tag) {
            SCOPED_TRACE(testing::Message() << strip.name << " strip, tag " << tag);
            const int number = strip.numbers[static_cast<std::size_t>(tag)];
            const QString name = QStringLiteral("Image%1").arg(number);
            auto* arrow = qobject_cast<ui::ImageControl*>(Control(name));
            ASSERT_NE(arrow, nullptr) << name.toStdString();
            EXPECT_EQ(arrow, (W().*strip.images)[static_cast<std::size_t>(tag)]);
            EXPECT_EQ(arrow, W().Image[static_cast<std::size_t>(number)]);
            EXPECT_EQ(arrow->Tag, tag);
            EXPECT_EQ(arrow->geometry(), QRect(strip.first + strip.step * tag, QSize(25, 25)));
            EXPECT_TRUE(arrow->Transparent());
            EXPECT_EQ(W().childAt(arrow->geometry().center()), arrow) << "nothing covers the arrow";
            seen.insert(number);
        }
    EXPECT_EQ(seen.size(), 36u);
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
        QWidget* control = Control(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        const qsizetype at = children.indexOf(control);
        EXPECT_GT(at, previous) << name << " should lie above " << previousName;
        previous = at;
        previousName = name;
    }
    EXPECT_GT(children.indexOf(W().nameme), children.indexOf(W().lbpause));
}

TEST_F(MainWindowLayout, OverlaysCoverWhatTheyShould) {
    const QPoint board = QPoint(48, 96) + uitest::CellCentre(1, 7);
    const QPoint nameFrameOnly = QPoint(35, 250);
    W().ShowNameEntry(true);
    W().lbpause->show();
    EXPECT_EQ(W().childAt(board), W().lbpause);
    EXPECT_EQ(W().childAt(nameFrameOnly), W().lbpause) << "the pause label hides the win frame";
    EXPECT_EQ(W().childAt(QPoint(100, 160)), W().namelb);
    EXPECT_EQ(W().childAt(QPoint(60, 195)), W().namelb1);
    EXPECT_EQ(W().childAt(QPoint(150, 237)), W().nameme);
    EXPECT_EQ(W().childAt(QPoint(250, 190)), W().nameic);
    W().ShowNameEntry(false);

    W().ShowLoseOverlay(true);
    EXPECT_EQ(W().childAt(QPoint(100, 200)), W().overlb);
    EXPECT_EQ(W().childAt(QPoint(40, 250)), W().oversh);
    W().ShowLoseOverlay(false);

    for (QWidget* panel : {W().pnopen, W().pncloh, W().pnsave}) {
        SCOPED_TRACE(panel->objectName().toStdString());
        panel->show();
        QWidget* hit = W().childAt(board);
        EXPECT_TRUE(hit == panel || panel->isAncestorOf(hit));
        // The arrows stay reachable beside an open panel.
        EXPECT_EQ(W().childAt(W().leftStrip[4]->geometry().center()), W().lbpause);
        W().lbpause->hide();
        EXPECT_EQ(W().childAt(W().leftStrip[4]->geometry().center()), W().leftStrip[4]);
        W().lbpause->show();
        panel->hide();
    }
    W().pnopen->show();
    W().pnsave->show();
    EXPECT_TRUE(W().pnsave->isAncestorOf(W().childAt(board)) || W().childAt(board) == W().pnsave);
}

TEST_F(MainWindowLayout, ArrowStripsWorkBesideAnOpenPanel) {
    W().pncloh->show();
    const engine::Board before = S().Board;
    QTest::mouseClick(W().bottomStrip[2], Qt::LeftButton);
    EXPECT_EQ(S().Board, engine::Applied(before, engine::Move::ColumnUp(2)));
    EXPECT_EQ(S().MoveIndex, 1);
}

}  // namespace
