// Where each control of the main window stands and what lies above what.

#include "UiTestSupport.h"

#include <iterator>
#include <set>
#include <string>

namespace {

using uitest::Side;

// Checks the main window's layout by reading control rectangles and by asking the window which
// visible child is topmost at a chosen point. The rectangles fix sizes and neighbours, the points
// fix the stacking order, so a restacked control can fail here although it has not moved.
// childAt() skips hidden widgets, which is why an overlay or a panel is shown before it is probed.
// The last test also clicks an arrow beside an open panel, to prove that it still plays its move
// there.
class MainWindowLayout : public uitest::MainWindowFixture {};

TEST_F(MainWindowLayout, ToolbarIsOneRowOfButtonsAcrossTheTop) {
    const QList<ui::SpeedButton*> buttons = ToolbarButtons();
    const char* order[] = {"sbnewgame", "sbopengame", "sbsavegame", "sbback", "sbfor",  "sbcloh",
                           "SpeedButton1", "sbinter", "sbrecord", "sbhelp",  "sbinfo"};
    // Stops the test on a different count, because the loop indexes order by the button's position
    // and would read past its end.
    ASSERT_EQ(buttons.size(), static_cast<qsizetype>(std::size(order)));
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const QRect place = buttons[i]->geometry();
        SCOPED_TRACE(buttons[i]->objectName().toStdString());
        EXPECT_EQ(buttons[i]->objectName(), QString::fromLatin1(order[i]));
        EXPECT_EQ(place.size(), QSize(30, 30));
        EXPECT_EQ(place.top(), 0);
        EXPECT_EQ(W().childAt(place.center()), buttons[i]) << "nothing covers the button";
        if (i > 0) {
            // Neighbours touch, sharing at most their two-pixel rims.
            const QRect before = buttons[i - 1]->geometry();
            // QRect::right() is the last column inside the rectangle. The first button spans
            // columns 0 to 29, so the second may start anywhere from 27 to 30, where 30 means
            // touching without overlap.
            EXPECT_LE(place.left(), before.right() + 1);
            EXPECT_GE(place.left(), before.right() - 2);
        }
    }
    EXPECT_EQ(buttons.front()->x(), 0);
    EXPECT_EQ(buttons.back()->geometry().right() + 1, ui::MainWindow::ClientWidth) << "the last ends at the right edge";
}

TEST_F(MainWindowLayout, CaptionsLieInsideTheirFramesAndAboveThem) {
    struct Inside {
        const char* caption;
        const char* frame;
        const char* shown;  // the overlay showing them, if any
    };
    const Inside cases[] = {
        {"strec", "shrec", ""},           {"sttm", "shtm", ""},           {"namelb", "namesh", "name"},
        {"namelb1", "namesh", "name"},    {"nameic", "namesh", "name"},
        {"nameme", "namesh1", "name"},    {"overlb", "oversh", "lose"},
    };
    for (const Inside& c : cases) {
        SCOPED_TRACE(c.caption);
        // The std::string makes this compare the text; two const char pointers would compare
        // addresses. The overlay has to be up before the probe below, or childAt() would pass over
        // the caption.
        if (c.shown == std::string("name")) W().nameEntry().Show();
        if (c.shown == std::string("lose")) W().loseOverlay().Show();
        const QRect place = Control(c.caption)->geometry();
        EXPECT_TRUE(Control(c.frame)->geometry().contains(place)) << "outside " << c.frame;
        QWidget* hit = W().childAt(place.center());
        // childAt() returns the deepest child, so a control with children of its own may answer
        // through one of them.
        EXPECT_TRUE(hit == Control(c.caption) || Control(c.caption)->isAncestorOf(hit)) << "hidden under another control";
        // Both overlays go down after each case, whichever was up, so that the next caption is
        // probed without a leftover frame over it.
        W().nameEntry().Hide();
        W().loseOverlay().Hide();
    }
    EXPECT_TRUE(Control("namesh")->geometry().contains(Control("namesh1")->geometry())) << "the field's frame";
    // The two stars stand at the ends of the record's frame, over it.
    const QRect record = Control("strec")->geometry();
    for (const char* star : {"Image37", "Image38"}) {
        SCOPED_TRACE(star);
        const QRect place = Control(star)->geometry();
        EXPECT_TRUE(place.intersects(Control("shrec")->geometry()));
        EXPECT_FALSE(place.contains(record.center()));
        EXPECT_EQ(W().childAt(place.center()), Control(star));
    }
    // Each star's centre lies beyond the record text's rectangle, so a star may overlap the frame
    // but keeps mostly clear of the digits.
    EXPECT_LT(Control("Image37")->geometry().center().x(), record.left());
    EXPECT_GT(Control("Image38")->geometry().center().x(), record.right());
    // The lit banner replaces the plain one exactly.
    EXPECT_EQ(Control("imkorvell")->geometry(), Control("imkorvellb")->geometry());
}

TEST_F(MainWindowLayout, BoardPanelsAndOverlaysShareTheBoardsSquare) {
    const QRect board = P()->geometry();
    EXPECT_EQ(board.size(), QSize(225, 225));
    for (const char* panel : {"pnopen", "pncloh", "pnsave"}) EXPECT_EQ(Control(panel)->geometry(), board) << panel;
    EXPECT_TRUE(Control("lbpause")->geometry().contains(board)) << "the pause hides the whole board";
    for (const char* overlay : {"namesh", "oversh"})
        EXPECT_TRUE(board.contains(Control(overlay)->geometry().center())) << overlay << " stands over the board";
    // CellCentre() counts from the board's own corner, while childAt() wants window coordinates,
    // hence the added topLeft(). The probe needs the overlays and panels hidden, as they share
    // this square.
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row)
            EXPECT_EQ(W().childAt(board.topLeft() + uitest::CellCentre(col, row)), P())
                << "cell " << col << ", " << row << " is covered";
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
        // The alignment value also carries vertical flags such as the AlignTop checked below, so
        // they are masked off before comparing.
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
    // The palette colour shows only because the label fills its background, so this check and the
    // one before it belong together.
    EXPECT_EQ(Label("lbpause")->palette().color(QPalette::Window), QColor(Qt::black));
}

TEST_F(MainWindowLayout, EachRowAndColumnHasOneArrowOnEachSideRightBesideIt) {
    const QRect board = P()->geometry();
    std::set<QString> names;
    QList<QRect> places;
    for (Side side : uitest::AllSides)
        for (int line = 0; line < 9; ++line) {
            SCOPED_TRACE(testing::Message() << uitest::SideName(side) << " strip, line " << line);
            ui::ImageControl* arrow = Arrow(side, line);
            ASSERT_NE(arrow, nullptr);
            const QRect place = arrow->geometry();
            // As long as its row or column, and no more than two pixels from the board.
            const bool row = side == Side::Left || side == Side::Right;
            const int along = row ? place.top() : place.left();
            // Cells are 25 pixels wide, so with the board's top at 96 the arrow of row 4 must
            // start at 96 + 100 = 196.
            const int start = (row ? board.top() : board.left()) + 25 * line;
            EXPECT_EQ(along, start);
            EXPECT_EQ(place.size(), QSize(25, 25));
            // right() and bottom() name the last pixel inside, so a gap of 1 means that arrow and
            // board touch, and 2 leaves one free pixel between them.
            const int gap = side == Side::Left    ? board.left() - place.right()
                            : side == Side::Right ? place.left() - board.right()
                            : side == Side::Top   ? board.top() - place.bottom()
                                                  : place.top() - board.bottom();
            EXPECT_GE(gap, 1);
            EXPECT_LE(gap, 2);
            EXPECT_TRUE(arrow->Transparent());
            EXPECT_EQ(W().childAt(place.center()), arrow) << "nothing covers the arrow";
            // Comparing with the arrows already placed covers each pair once by the end of the
            // loops.
            for (const QRect& other : places) EXPECT_FALSE(place.intersects(other)) << "two arrows overlap";
            places << place;
            names.insert(arrow->objectName());
        }
    EXPECT_EQ(Arrows().size(), 36);
    // The set drops duplicates, so a size of 36 proves the names distinct; with the loop below
    // they are exactly Image1 to Image36, in no prescribed order.
    EXPECT_EQ(names.size(), 36u);
    for (int number = 1; number <= 36; ++number) EXPECT_EQ(names.count(QStringLiteral("Image%1").arg(number)), 1u);
}

// The win entry and the save panel can be up together, and the field must stay on top to be
// clickable.
TEST_F(MainWindowLayout, TheNameFieldLiesAboveAnOpenPanel) {
    Control("pnsave")->show();
    W().nameEntry().Show();
    EXPECT_EQ(W().childAt(NameField()->geometry().center()), NameField());
}

TEST_F(MainWindowLayout, OverlaysCoverWhatTheyShould) {
    const QPoint board = QPoint(48, 96) + uitest::CellCentre(1, 7);
    // Left of the board's edge at x = 48, where the win frame sticks out. The pause label has to
    // reach this far, or the frame would show beside it.
    const QPoint nameFrameOnly = QPoint(35, 250);
    QWidget* pause = Control("lbpause");
    W().nameEntry().Show();
    pause->show();
    EXPECT_EQ(W().childAt(board), pause);
    EXPECT_EQ(W().childAt(nameFrameOnly), pause) << "the pause label hides the win frame";
    // The win entry is split around the pause label: its frame lies below, while its captions,
    // field and picture lie above and stay in view during a pause.
    EXPECT_EQ(W().childAt(QPoint(100, 160)), Control("namelb"));
    EXPECT_EQ(W().childAt(QPoint(60, 195)), Control("namelb1"));
    EXPECT_EQ(W().childAt(QPoint(150, 237)), NameField());
    EXPECT_EQ(W().childAt(QPoint(250, 190)), Control("nameic"));
    W().nameEntry().Hide();

    W().loseOverlay().Show();
    EXPECT_EQ(W().childAt(QPoint(100, 200)), Control("overlb"));
    // The pause label is still shown and covers this point too, so the lose frame, unlike the win
    // frame, lies above it.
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
        // The label covers the arrow strip as well, so it is lifted for a moment to show that the
        // panel itself does not reach the arrows.
        pause->hide();
        EXPECT_EQ(W().childAt(leftArrow), Arrow(Side::Left, 4));
        pause->show();
        panel->hide();
    }
    // QWidget::show() does not raise a widget by itself; the answer comes from the stacking order
    // of the siblings.
    Control("pnopen")->show();
    Control("pnsave")->show();
    QWidget* hit = W().childAt(board);
    EXPECT_TRUE(hit == Control("pnsave") || Control("pnsave")->isAncestorOf(hit)) << "save lies above load";
}

TEST_F(MainWindowLayout, ArrowStripsWorkBesideAnOpenPanel) {
    Control("pncloh")->show();
    const engine::Board before = S().Board();
    QTest::mouseClick(Arrow(Side::Bottom, 2), Qt::LeftButton);
    // An arrow below the board pushes its column up. The index of 1 also shows that the click
    // recorded a single move from the start of the game.
    EXPECT_EQ(S().Board(), engine::Applied(before, engine::Move::ColumnUp(2)));
    EXPECT_EQ(S().MoveIndex(), 1);
}

}  // namespace
