// The board's pixels against the game's board: after a deal, each kind of
// move, undo and restart, off screen and on the screen; and a move touches
// only the cells it changed.

#include "UiTestSupport.h"

#include <string>

namespace {

using engine::Move;
using uitest::CellCentre;

class MainWindowBoardPicture : public uitest::MainWindowFixture {
protected:
    // Makes the move the way the player does, press (or click) and release.
    void Play(Move move) {
        switch (move.kind) {
            case engine::MoveKind::ShiftRowRight: QTest::mouseClick(W().leftStrip[move.row], Qt::LeftButton); break;
            case engine::MoveKind::ShiftRowLeft: QTest::mouseClick(W().rightStrip[move.row], Qt::LeftButton); break;
            case engine::MoveKind::ShiftColumnDown: QTest::mouseClick(W().topStrip[move.col], Qt::LeftButton); break;
            case engine::MoveKind::ShiftColumnUp: QTest::mouseClick(W().bottomStrip[move.col], Qt::LeftButton); break;
            case engine::MoveKind::RotateClockwise:
                QTest::mouseClick(P(), Qt::LeftButton, {}, CellCentre(move.col, move.row));
                break;
            case engine::MoveKind::RotateCounterClockwise:
                QTest::mouseClick(P(), Qt::RightButton, {}, CellCentre(move.col, move.row));
                break;
        }
    }
};

std::string Describe(Move move) {
    static const char* const kinds[] = {"ShiftRowRight",   "ShiftRowLeft",    "ShiftColumnDown",
                                        "ShiftColumnUp",   "RotateClockwise", "RotateCounterClockwise"};
    return std::string(kinds[static_cast<int>(move.kind)]) + "(" + std::to_string(move.col) + ", " +
           std::to_string(move.row) + ")";
}

bool CellChangedBy(Move move, int col, int row) {
    switch (move.kind) {
        case engine::MoveKind::ShiftRowRight:
        case engine::MoveKind::ShiftRowLeft: return row == move.row;
        case engine::MoveKind::ShiftColumnDown:
        case engine::MoveKind::ShiftColumnUp: return col == move.col;
        default:
            return std::abs(col - move.col) <= 1 && std::abs(row - move.row) <= 1 && !(col == move.col && row == move.row);
    }
}

TEST_F(MainWindowBoardPicture, ShowsTheBoardAfterDealMovesUndoAndRestart) {
    ExpectBoardShown("after the first deal");
    const engine::Board dealt = S().Board;

    const Move moves[] = {Move::RowRight(4), Move::ColumnDown(0), Move::RowLeft(8), Move::ColumnUp(6),
                          Move::Clockwise(1, 1), Move::CounterClockwise(7, 7), Move::Clockwise(4, 3)};
    for (const Move move : moves) {
        const engine::Board before = S().Board;
        Play(move);
        ASSERT_EQ(S().Board, engine::Applied(before, move));
        ExpectBoardShown(("after " + Describe(move)).c_str());
    }

    QTest::mouseClick(W().sbback, Qt::LeftButton);
    QTest::mouseClick(W().sbback, Qt::LeftButton);
    ASSERT_EQ(S().MoveIndex, 5);
    ExpectBoardShown("after two undos");

    QTest::mouseClick(W().sbfor, Qt::LeftButton);
    ASSERT_EQ(S().MoveIndex, 6);
    ExpectBoardShown("after a redo");

    QTest::mousePress(W().sbnewgame, Qt::RightButton);
    ASSERT_EQ(S().Board, dealt);
    ExpectBoardShown("after a restart, before the release");
    QTest::mouseRelease(W().sbnewgame, Qt::RightButton);

    QTest::mousePress(W().sbnewgame, Qt::LeftButton);
    ASSERT_NE(S().Board, dealt);
    ExpectBoardShown("after a new deal");
    QTest::mouseRelease(W().sbnewgame, Qt::LeftButton);
}

TEST_F(MainWindowBoardPicture, MoveRedrawsOnlyTheCellsItChanged) {
    const Move moves[] = {Move::RowRight(4),     Move::RowLeft(0),   Move::ColumnDown(8),     Move::ColumnUp(3),
                          Move::Clockwise(1, 1), Move::Clockwise(5, 2), Move::CounterClockwise(7, 7),
                          Move::CounterClockwise(4, 6)};
    const int s = Scale();
    for (const Move move : moves) {
        SCOPED_TRACE(Describe(move));
        const QImage before = P()->Canvas().Image().copy();
        const QImage screenBefore = BoardInBackingStore();
        Play(move);
        const QImage after = P()->Canvas().Image();
        const QImage screenAfter = BoardInBackingStore();
        for (int col = 0; col < 9; ++col)
            for (int row = 0; row < 9; ++row) {
                if (CellChangedBy(move, col, row)) continue;
                SCOPED_TRACE(testing::Message() << "untouched cell (" << col << ", " << row << ")");
                EXPECT_TRUE(uitest::SameColours(uitest::CellOf(after, s, col, row), uitest::CellOf(before, s, col, row)));
                if (!screenBefore.isNull()) {
                    const int ss = screenBefore.width() / 225;
                    EXPECT_TRUE(uitest::SameColours(uitest::CellOf(screenAfter, ss, col, row),
                                                    uitest::CellOf(screenBefore, ss, col, row)));
                }
            }
        EXPECT_TRUE(uitest::ShowsBoard(after, s, S().Board, W().TileSheetPicture()));
    }
}

}  // namespace
