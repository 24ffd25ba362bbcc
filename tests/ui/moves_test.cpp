// Moves made with the mouse: arrows, presses on the board and on the hover
// image, and the release that records each of them.

#include "UiTestSupport.h"

#include <QLabel>

#include <functional>

namespace {

using engine::Move;
using uitest::CellCentre;
using uitest::SendMouse;
using uitest::SendMove;
using uitest::Side;

// Drives the game through mouse events and compares three things after each step: the session's
// board and history, the move counter on screen, and the picture the board view draws. A press on
// the board changes only the picture, and the release then records one history entry with the
// position as shown. Arrows differ in that they shift on the click, which comes with the release.
// Tests take a snapshot first and hand it to the checks, so the snapshot must be taken before the
// event it is measured against.
class MainWindowMoves : public uitest::MainWindowFixture {
protected:
    struct Before {
        engine::Board board;
        int index;
        int counter;
    };
    // The struct holds the board by value, so the snapshot stays as it was while the session plays
    // on.
    Before Take() { return {S().Board(), S().MoveIndex(), S().MoveCounter()}; }

    // One more move recorded, holding `board`.
    void ExpectRecorded(const Before& before, const engine::Board& board) {
        // The new entry sits right after the old index, and its own move count must agree with the
        // session and with the label. With index 4 and counter 4 before, entry 5 must carry 5
        // moves.
        EXPECT_EQ(S().MoveIndex(), before.index + 1);
        EXPECT_EQ(S().MoveCounter(), before.counter + 1);
        EXPECT_EQ(Counter(), QString::number(before.counter + 1));
        EXPECT_EQ(S().History()[static_cast<std::size_t>(before.index + 1)].Moves, before.counter + 1);
        EXPECT_EQ(S().History()[static_cast<std::size_t>(before.index + 1)].Board, board);
        EXPECT_EQ(S().Board(), board);
    }
    void ExpectNothingRecorded(const Before& before) {
        EXPECT_EQ(S().MoveIndex(), before.index);
        EXPECT_EQ(Counter(), QString::number(before.counter));
        // Looks at the session, not at the view: between press and release the two may differ,
        // which is what ExpectShown() checks.
        EXPECT_EQ(S().Board(), before.board) << "the game plays a press's move at the release";
    }
    // What the board view shows, and that its picture shows it.
    void ExpectShown(const engine::Board& board) {
        EXPECT_EQ(P()->Shown(), board);
        // Shown() alone would pass even if the canvas had not been redrawn, so the drawn pixels
        // are compared with the tile sheet as well.
        EXPECT_TRUE(uitest::ShowsBoard(P()->Canvas().Image(), Scale(), board, W().tileSheet()));
    }
};

TEST_F(MainWindowMoves, ArrowClickShiftsItsLineAndTheReleaseRecordsIt) {
    for (Side side : uitest::AllSides)
        for (int line = 0; line < 9; ++line) {
            SCOPED_TRACE(testing::Message() << uitest::SideName(side) << " strip, line " << line);
            // The game is not reset between arrows, so each of the 36 clicks is measured from the
            // position the one before left.
            const Before before = Take();
            QTest::mouseClick(Arrow(side, line), Qt::LeftButton);
            ExpectRecorded(before, engine::Applied(before.board, uitest::ShiftOf(side, line)));
        }
}

TEST_F(MainWindowMoves, ArrowShiftsOnTheClickBeforeTheRelease) {
    ui::ImageControl* arrow = Arrow(Side::Left, 4);
    const Before before = Take();
    QTest::mousePress(arrow, Qt::LeftButton);
    EXPECT_EQ(S().Board(), before.board) << "a press on an arrow does nothing yet";
    ExpectNothingRecorded(before);
    QTest::mouseRelease(arrow, Qt::LeftButton);
    ExpectRecorded(before, engine::Applied(before.board, Move::RowRight(4)));
}

TEST_F(MainWindowMoves, BoardPressTurnsAtOnceAndTheReleaseRecords) {
    struct Case {
        const char* name;
        Qt::MouseButton button;
        // The buttons down at the time of the event, including the one just pressed. They decide
        // the direction: whenever left is among them the ring turns clockwise, otherwise
        // counter-clockwise.
        Qt::MouseButtons held;
        QPoint at;
        Move move;
    };
    // The points cover both ends of a cell: x = 25 is the first pixel of column 1 (25 / 25 = 1),
    // and x = 199 the last of column 7, as 200 already begins column 8.
    const Case cases[] = {
        {"left at (30,30)", Qt::LeftButton, Qt::LeftButton, {30, 30}, Move::Clockwise(1, 1)},
        {"right at (30,30)", Qt::RightButton, Qt::RightButton, {30, 30}, Move::CounterClockwise(1, 1)},
        {"middle", Qt::MiddleButton, Qt::MiddleButton, CellCentre(4, 4), Move::CounterClockwise(4, 4)},
        {"right with left held", Qt::RightButton, Qt::LeftButton | Qt::RightButton, CellCentre(7, 6),
         Move::Clockwise(7, 6)},
        {"middle with left held", Qt::MiddleButton, Qt::LeftButton | Qt::MiddleButton, CellCentre(2, 5),
         Move::Clockwise(2, 5)},
        {"left at the cell's first pixel", Qt::LeftButton, Qt::LeftButton, {25, 175}, Move::Clockwise(1, 7)},
        {"right at the cell's last pixel", Qt::RightButton, Qt::RightButton, {199, 199},
         Move::CounterClockwise(7, 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Before before = Take();
        SendMouse(P(), QEvent::MouseButtonPress, c.button, c.held, c.at);
        ExpectShown(engine::Applied(before.board, c.move));  // the press turns the ring at once
        ExpectNothingRecorded(before);
        // Qt leaves the released button out of the held ones, so it is taken away here; with right
        // released under a held left, only left remains.
        SendMouse(P(), QEvent::MouseButtonRelease, c.button, c.held & ~Qt::MouseButtons(c.button), c.at);
        ExpectRecorded(before, engine::Applied(before.board, c.move));
    }
}

// The second press turns what the first one drew, not the session's board, so the two turns add up
// before anything is recorded.
TEST_F(MainWindowMoves, RightPressWhileLeftIsHeldTurnsClockwiseAndEachReleaseRecords) {
    const Before before = Take();
    const engine::Board once = engine::Applied(before.board, Move::Clockwise(3, 2));
    const engine::Board twice = engine::Applied(once, Move::Clockwise(3, 2));
    QTest::mousePress(P(), Qt::LeftButton, {}, CellCentre(3, 2));
    ExpectShown(once);
    QTest::mousePress(P(), Qt::RightButton, {}, CellCentre(3, 2));
    ExpectShown(twice);
    ExpectNothingRecorded(before);
    QTest::mouseRelease(P(), Qt::RightButton, {}, CellCentre(3, 2));
    QTest::mouseRelease(P(), Qt::LeftButton, {}, CellCentre(3, 2));
    EXPECT_EQ(S().MoveIndex(), before.index + 2);
    EXPECT_EQ(Counter(), QString::number(before.counter + 2));
    // The first release already records both turns. The second has nothing new to add but still
    // makes an entry, so two neighbouring entries hold the same board.
    EXPECT_EQ(S().History()[static_cast<std::size_t>(before.index + 1)].Board, twice);
    EXPECT_EQ(S().History()[static_cast<std::size_t>(before.index + 2)].Board, twice);
}

// While a button is held, the game may change under it by other means; what
// the press drew then goes, and its release records the position as it
// stands. A pause changes nothing in the game: the press's turn stays, and
// its release records it.
TEST_F(MainWindowMoves, APressOvertakenByAnotherChangeRecordsThePositionAsItStands) {
    struct Case {
        const char* name;
        std::function<void()> meanwhile;
        bool turnKept;  // the press's turn is what the release records
    };
    const Case cases[] = {
        {"new deal by key", [this] { QTest::keyClick(&W(), Qt::Key_F2); }, false},
        {"undo by key", [this] { QTest::keyClick(&W(), Qt::Key_Z, Qt::ControlModifier); }, false},
        {"a key's move", [this] { QTest::keyClick(&W(), Qt::Key_Right, Qt::ControlModifier); }, false},
        {"pause", [this] { QTest::keyClick(&W(), Qt::Key_Pause); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps the cases independent of their order, as the pause case leaves the game paused.
        if (S().Paused()) S().TogglePause();
        QTest::mouseClick(Arrow(Side::Top, 1), Qt::LeftButton);  // something to undo
        W().setFocus();
        QTest::mousePress(P(), Qt::LeftButton, {}, CellCentre(5, 5));
        c.meanwhile();
        // Taken after the interruption, because the release is measured against the game as that
        // left it: a new deal or an undo has already changed both board and index.
        const Before meanwhile = Take();
        // A pause leaves the session's board without the pending turn, so the turn is applied here
        // to get the expected position. In the other cases the drawn turn is dropped and the
        // session's board stands alone.
        const engine::Board standing =
            c.turnKept ? engine::Applied(meanwhile.board, Move::Clockwise(5, 5)) : meanwhile.board;
        ExpectShown(standing);
        QTest::mouseRelease(P(), Qt::LeftButton, {}, CellCentre(5, 5));
        ExpectRecorded(meanwhile, standing);
        ExpectShown(S().Board());
    }
}

TEST_F(MainWindowMoves, PressOnABorderCellChangesNothingButItsReleaseRecords) {
    // Each point falls in row or column 0 or 8, where a full ring of neighbours does not fit. (24,
    // 24) is the last pixel of cell (0, 0), and (200, 100) the first column of pixels in column 8.
    const QPoint points[] = {{224, 100}, {0, 0}, {112, 0}, {0, 112}, {224, 224}, {112, 224}, {24, 24}, {200, 100}};
    for (const QPoint at : points)
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            SCOPED_TRACE(testing::Message() << "(" << at.x() << ", " << at.y() << ") button " << button);
            const Before before = Take();
            SendMouse(P(), QEvent::MouseButtonPress, button, button, at);
            ExpectShown(before.board);
            ExpectNothingRecorded(before);
            SendMouse(P(), QEvent::MouseButtonRelease, button, Qt::NoButton, at);
            // The move is counted although the board is the same, so the history gains an entry
            // equal to the one before it.
            ExpectRecorded(before, before.board);
        }
}

TEST_F(MainWindowMoves, ArrowReleaseWithoutAClickRecordsWithoutShifting) {
    struct Case {
        const char* name;
        Qt::MouseButton button;
        QPoint releaseAt;  // relative to the arrow
    };
    // None of these makes a click: the arrow takes clicks from the left button, and a left release
    // must fall inside its 25 pixels, which x = 40 and y = -3 do not.
    const Case cases[] = {
        {"right click", Qt::RightButton, {12, 12}},
        {"middle click", Qt::MiddleButton, {12, 12}},
        {"left released outside to the right", Qt::LeftButton, {40, 12}},
        {"left released above", Qt::LeftButton, {12, -3}},
    };
    for (Side side : uitest::AllSides)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << uitest::SideName(side) << " strip, " << c.name);
            ui::ImageControl* arrow = Arrow(side, 5);
            const Before before = Take();
            QTest::mousePress(arrow, c.button, {}, QPoint(12, 12));
            QTest::mouseRelease(arrow, c.button, {}, c.releaseAt);
            ExpectRecorded(before, before.board);
        }
}

// Adds nothing to its base; it gives the hover tests a suite name of their own with the same
// helpers.
class MainWindowHover : public MainWindowMoves {};

TEST_F(MainWindowHover, HoverImageFollowsThePointerOverInteriorCellsAndParksOverTheBorder) {
    const ui::TileSheet& sheet = W().tileSheet();
    int lastTop = Hover()->y();
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) {
            SCOPED_TRACE(testing::Message() << "cell (" << col << ", " << row << ")");
            // The offsets reach 10 pixels from the centre and stay inside the cell, so the image
            // has to snap to the cell's corner and not follow the pointer exactly.
            SendMove(P(), CellCentre(col, row) + QPoint(col % 3 * 5, row % 2 * 10));
            const bool interior = col >= 1 && col <= 7 && row >= 1 && row <= 7;  // the ring has all eight cells
            if (interior) {
                EXPECT_EQ(Hover()->pos(), QPoint(48 + 25 * col, 96 + 25 * row));
                EXPECT_EQ(Hover()->size(), QSize(25, 25));
                EXPECT_TRUE(uitest::SameColours(Hover()->Picture().toImage(),
                                                sheet.TileImage(S().Board()(col, row), ui::TileSheet::Highlighted)));
            } else {
                // Parking moves the image sideways only. Row 0 is all border, so until the first
                // interior cell this is the height the image had at the start.
                EXPECT_EQ(Hover()->pos(), QPoint(ui::MainWindow::ParkedLeft, lastTop));
            }
            lastTop = Hover()->y();
        }
}

TEST_F(MainWindowHover, ParkingKeepsTheTopAndComingBackShowsTheNewCell) {
    const ui::TileSheet& sheet = W().tileSheet();
    SendMove(P(), CellCentre(3, 3));
    // Column 3 gives 48 + 75 = 123 and row 3 gives 96 + 75 = 171. The next two steps keep 171
    // because they stay in row 3.
    EXPECT_EQ(Hover()->pos(), QPoint(123, 171));
    SendMove(P(), CellCentre(0, 3));
    EXPECT_EQ(Hover()->pos(), QPoint(350, 171));
    SendMove(P(), CellCentre(1, 3));
    EXPECT_EQ(Hover()->pos(), QPoint(73, 171));
    EXPECT_TRUE(uitest::SameColours(Hover()->Picture().toImage(),
                                    sheet.TileImage(S().Board()(1, 3), ui::TileSheet::Highlighted)));
    // Over the highlighted cell the movement goes to the hover image, which lies above the board.
    EXPECT_EQ(W().childAt(QPoint(48 + 30, 96 + 80)), Hover());
    uitest::MoveOverWindow(W(), QPoint(48 + 30, 96 + 80));
    EXPECT_EQ(Hover()->pos(), QPoint(73, 171));
    // Board point (55, 105) lies in column 2, row 4, so the image goes to 48 + 50 = 98 and 96 +
    // 100 = 196. The movement starts over the image itself, which must not hold the pointer.
    uitest::MoveOverWindow(W(), QPoint(48 + 55, 96 + 105));
    EXPECT_EQ(Hover()->pos(), QPoint(98, 196));
}

TEST_F(MainWindowHover, PressOnTheHoverImageTurnsAroundItsCellAndItsReleaseRecords) {
    struct Case {
        int col, row;
        Qt::MouseButton button;
        Move move;
    };
    const Case cases[] = {
        {3, 5, Qt::LeftButton, Move::Clockwise(3, 5)},
        {3, 5, Qt::RightButton, Move::CounterClockwise(3, 5)},
        {1, 1, Qt::LeftButton, Move::Clockwise(1, 1)},
        {7, 7, Qt::MiddleButton, Move::CounterClockwise(7, 7)},
        {7, 1, Qt::RightButton, Move::CounterClockwise(7, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell (" << c.col << ", " << c.row << ") button " << c.button);
        SendMove(P(), CellCentre(c.col, c.row));
        // Without the image under the pointer, the presses below would not stand for what a
        // player's press there does.
        ASSERT_EQ(W().childAt(QPoint(48, 96) + CellCentre(c.col, c.row)), Hover());
        const Before before = Take();
        // Nearly opposite corners of the image: the turn depends on the cell it covers, not on
        // where in it the press lands.
        for (QPoint at : {QPoint(0, 1), QPoint(24, 24)}) {
            const Before each = Take();
            QTest::mousePress(Hover(), c.button, {}, at);
            ExpectShown(engine::Applied(each.board, c.move));
            ExpectNothingRecorded(each);
            QTest::mouseRelease(Hover(), c.button, {}, at);
            ExpectRecorded(each, engine::Applied(each.board, c.move));
        }
        // Measured from the outer snapshot: the two presses made two entries, with none added by
        // moving the pointer.
        EXPECT_EQ(S().MoveIndex(), before.index + 2);
    }
}

}  // namespace
