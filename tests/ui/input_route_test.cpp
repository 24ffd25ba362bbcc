// Input that comes in through the window system, as the player's mouse does:
// the window picks the control under the pointer, and a quick second press
// arrives as a double click.

#include "UiTestSupport.h"

namespace {

using uitest::Side;

using engine::Move;
using uitest::CellCentre;

class MainWindowInputRoute : public uitest::MainWindowFixture {
protected:
    QWindow* Handle() { return W().windowHandle(); }
    // CellCentre counts from the board's corner, so the offset makes it a window point. Cells are
    // 25 pixels apart: the hover image for (3, 3) sits at 48 + 75 = 123, 96 + 75 = 171.
    static QPoint OnBoard(int col, int row) { return QPoint(48, 96) + CellCentre(col, row); }
};

TEST_F(MainWindowInputRoute, ClicksThroughTheWindowReachArrowsAndBoard) {
    engine::Board expected = S().Board();
    // The click goes to the QWindow, not to the arrow, so Qt has to find the control at that
    // point. geometry() is in the parent's coordinates, which fit as long as the arrows sit
    // directly in the window.
    QTest::mouseClick(Handle(), Qt::LeftButton, {}, Arrow(Side::Top, 5)->geometry().center());
    expected = engine::Applied(expected, Move::ColumnDown(5));
    EXPECT_EQ(S().Board(), expected);
    QTest::mouseClick(Handle(), Qt::RightButton, {}, OnBoard(2, 6));
    expected = engine::Applied(expected, Move::CounterClockwise(2, 6));
    EXPECT_EQ(S().Board(), expected);
    // (8, 8) turns nothing, yet the click counts as a move: history entry 3 holds the same board
    // as entry 2.
    QTest::mouseClick(Handle(), Qt::LeftButton, {}, OnBoard(8, 8));
    EXPECT_EQ(S().Board(), expected);
    EXPECT_EQ(S().MoveIndex(), 3);
    EXPECT_EQ(Counter(), QStringLiteral("3"));
    EXPECT_EQ(S().History()[3].Board, expected);
}

TEST_F(MainWindowInputRoute, PointerMovesLightTheCellUnderIt) {
    QTest::mouseMove(Handle(), OnBoard(3, 3));
    EXPECT_EQ(Hover()->pos(), QPoint(123, 171));
    QTest::mouseMove(Handle(), OnBoard(3, 3) + QPoint(5, 5));
    EXPECT_EQ(Hover()->pos(), QPoint(123, 171));
    // By the sum that gives 73 for column 1, column 0 would give 48; the image is expected at x =
    // 350 instead, with its y unchanged.
    QTest::mouseMove(Handle(), OnBoard(0, 3));
    EXPECT_EQ(Hover()->pos(), QPoint(350, 171));
    QTest::mouseMove(Handle(), OnBoard(1, 3));
    EXPECT_EQ(Hover()->pos(), QPoint(73, 171));
    const engine::Board before = S().Board();
    QTest::mouseClick(Handle(), Qt::LeftButton, {}, OnBoard(1, 3));
    EXPECT_EQ(S().Board(), engine::Applied(before, Move::Clockwise(1, 3)));
    EXPECT_EQ(S().MoveIndex(), 1);
}

TEST_F(MainWindowInputRoute, EachPressOfADoubleClickTurnsTheRingOnce) {
    struct Case {
        const char* name;
        bool hoverFirst;  // the press then lands on the hover image
        Qt::MouseButton button;
        Move move;
    };
    const Case cases[] = {
        {"board, left", false, Qt::LeftButton, Move::Clockwise(4, 4)},
        {"board, right", false, Qt::RightButton, Move::CounterClockwise(4, 4)},
        {"hover image, left", true, Qt::LeftButton, Move::Clockwise(4, 4)},
        {"hover image, right", true, Qt::RightButton, Move::CounterClockwise(4, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.hoverFirst) {
            QTest::mouseMove(Handle(), OnBoard(4, 4));
            ASSERT_EQ(W().childAt(OnBoard(4, 4)), Hover());
        } else {
            // The cases share one window, so the pointer first goes to a corner cell to keep the
            // hover image off (4, 4). childAt then proves which control will get the press.
            QTest::mouseMove(Handle(), OnBoard(0, 0));
            ASSERT_EQ(W().childAt(OnBoard(4, 4)), P());
        }
        // Read afresh for each case because the game runs on: the first case takes the index from
        // 0 to 2, the second from 2 to 4.
        const engine::Board before = S().Board();
        const int index = S().MoveIndex();
        QTest::mouseDClick(Handle(), c.button, {}, OnBoard(4, 4));
        EXPECT_EQ(S().Board(), engine::Applied(engine::Applied(before, c.move), c.move)) << "two presses, two turns";
        EXPECT_EQ(S().MoveIndex(), index + 2) << "two releases, two moves";
    }
}

TEST_F(MainWindowInputRoute, DoubleClickOnNewGameDealsOrRestartsAsTwoPresses) {
    // One move first, so the restart has something to take back; otherwise the checks below would
    // hold even if the double click did nothing.
    QTest::mouseClick(Handle(), Qt::LeftButton, {}, Arrow(Side::Left, 0)->geometry().center());
    const engine::Board deal = S().History()[0].Board;
    QTest::mouseDClick(Handle(), Qt::RightButton, {}, Control("sbnewgame")->geometry().center());
    EXPECT_EQ(S().Board(), deal);
    EXPECT_EQ(S().MoveIndex(), 0);
}

TEST_F(MainWindowInputRoute, DoubleClickOnAnArrowShiftsTwiceAndRecordsBoth) {
    // The second press of a double click is delivered as a press, so the
    // second click shifts again like the first.
    const engine::Board before = S().Board();
    QTest::mouseDClick(Handle(), Qt::LeftButton, {}, Arrow(Side::Right, 2)->geometry().center());
    const engine::Board once = engine::Applied(before, Move::RowLeft(2));
    const engine::Board twice = engine::Applied(once, Move::RowLeft(2));
    EXPECT_EQ(S().Board(), twice);
    EXPECT_EQ(S().MoveIndex(), 2);
    // The board in between matters too: two shifts recorded as one move would end on the same
    // board but lack this entry.
    EXPECT_EQ(S().History()[1].Board, once);
    EXPECT_EQ(S().History()[2].Board, twice);
    EXPECT_EQ(Counter(), QStringLiteral("2"));
}

}  // namespace
