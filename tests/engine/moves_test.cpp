// Every shift and rotation against a reference written from the move tables
// in cell coordinates (not byte offsets), so an index slip in the engine
// cannot hide behind the same slip here.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Board.h"
#include "Deal.h"
#include "Moves.h"
#include "TestSupport.h"

namespace {

using namespace engine;

// Every cell a different value and every spare byte marked, so any wrong
// source, wrong target or stray write shows.
Board DistinctBoard() {
    Board board{};
    // The fill covers all 100 bytes and has to come first, because the loop below then replaces
    // the cells with 0..80. The spare bytes keep values from 200 up, which no cell has.
    for (int i = 0; i < 100; ++i) board.bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(200 + i % 50);
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) board(c, r) = static_cast<ColourIndex>(c * 9 + r);
    return board;
}

// Old position each new position 0..8 takes its colour from.
constexpr std::array<int, 9> kTowardsLarger = {6, 7, 8, 0, 1, 2, 3, 4, 5};   // right, down
// The index is the new position and the value the old one. In the first table new 0 takes from old
// 6 and old 0 lands on 3; in this one new 0 takes from old 3 and old 0 lands on 6.
constexpr std::array<int, 9> kTowardsSmaller = {3, 4, 5, 6, 7, 8, 0, 1, 2};  // left, up

// The line is a row number for the two row shifts and a column number for the two column shifts.
struct ShiftCase {
    MoveKind kind;
    int line;
};

// These words also become part of the test names, where googletest accepts only letters, digits
// and underscores.
std::string KindName(MoveKind kind) {
    switch (kind) {
        case MoveKind::ShiftRowRight: return "RowRight";
        case MoveKind::ShiftRowLeft: return "RowLeft";
        case MoveKind::ShiftColumnDown: return "ColumnDown";
        case MoveKind::ShiftColumnUp: return "ColumnUp";
        case MoveKind::RotateClockwise: return "Clockwise";
        case MoveKind::RotateCounterClockwise: return "CounterClockwise";
    }
    return "?";
}

// googletest finds this overload by argument-dependent lookup and uses it to show the parameter in
// its messages.
void PrintTo(const ShiftCase& c, std::ostream* os) { *os << KindName(c.kind) << " " << c.line; }

// Reads only from the untouched copy, so the order of the nine assignments does not matter.
// RowRight on row 2, for instance, gives after(0, 2) = before(6, 2).
Board ReferenceShift(const Board& before, MoveKind kind, int line) {
    Board after = before;
    const bool row = kind == MoveKind::ShiftRowRight || kind == MoveKind::ShiftRowLeft;
    const auto& from = (kind == MoveKind::ShiftRowRight || kind == MoveKind::ShiftColumnDown) ? kTowardsLarger : kTowardsSmaller;
    for (int i = 0; i < 9; ++i) {
        if (row)
            after(i, line) = before(from[static_cast<std::size_t>(i)], line);
        else
            after(line, i) = before(line, from[static_cast<std::size_t>(i)]);
    }
    return after;
}

// Calls the engine's shift functions directly, past Move and ApplyMove. It must return void
// because FAIL() contains a plain return.
void CallShift(Board& board, MoveKind kind, int line) {
    switch (kind) {
        case MoveKind::ShiftRowRight: ShiftRowRight(board, line); break;
        case MoveKind::ShiftRowLeft: ShiftRowLeft(board, line); break;
        case MoveKind::ShiftColumnDown: ShiftColumnDown(board, line); break;
        case MoveKind::ShiftColumnUp: ShiftColumnUp(board, line); break;
        default: FAIL() << "not a shift";
    }
}

// The default branch stands for ShiftColumnUp, so only the four shift kinds may be passed in.
Move ShiftMove(MoveKind kind, int line) {
    switch (kind) {
        case MoveKind::ShiftRowRight: return Move::RowRight(line);
        case MoveKind::ShiftRowLeft: return Move::RowLeft(line);
        case MoveKind::ShiftColumnDown: return Move::ColumnDown(line);
        default: return Move::ColumnUp(line);
    }
}

// Four kinds times nine lines give 36 cases.
std::vector<ShiftCase> AllShifts() {
    std::vector<ShiftCase> cases;
    for (MoveKind kind : {MoveKind::ShiftRowRight, MoveKind::ShiftRowLeft, MoveKind::ShiftColumnDown, MoveKind::ShiftColumnUp})
        for (int line = 0; line < 9; ++line) cases.push_back({kind, line});
    return cases;
}

class EveryShift : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(EveryShift, MatchesTableAndTouchesOnlyItsLine) {
    const auto [kind, line] = GetParam();
    const Board before = DistinctBoard();
    Board board = before;
    // The shift runs in place on a copy; the original stays as the source for the reference and
    // for the cell count.
    CallShift(board, kind, line);
    const Board expected = ReferenceShift(before, kind, line);
    EXPECT_EQ(board, expected);  // whole 100 bytes: other lines and spare bytes untouched

    // Only the nine cells of the line may differ, and all nine do.
    int changed = 0;
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r)
            if (board(c, r) != before(c, r)) {
                ++changed;
                const bool inLine = (kind == MoveKind::ShiftRowRight || kind == MoveKind::ShiftRowLeft) ? r == line : c == line;
                EXPECT_TRUE(inLine) << "cell (" << c << "," << r << ") changed";
            }
    // All nine must differ, since each cell of the line moves by three places and no two cells
    // hold the same value.
    EXPECT_EQ(changed, 9);
}

TEST_P(EveryShift, ApplyMoveDispatchesToTheSameShift) {
    const auto [kind, line] = GetParam();
    const Board before = DistinctBoard();
    // Applied works on a copy and ApplyMove in place; both routes have to reach the shift that the
    // direct call reaches.
    EXPECT_EQ(Applied(before, ShiftMove(kind, line)), ReferenceShift(before, kind, line));
    Board inPlace = before;
    ApplyMove(inPlace, ShiftMove(kind, line));
    EXPECT_EQ(inPlace, ReferenceShift(before, kind, line));
}

TEST_P(EveryShift, ThreeTimesRestores) {
    const auto [kind, line] = GetParam();
    const Board before = DistinctBoard();
    Board board = before;
    CallShift(board, kind, line);
    CallShift(board, kind, line);
    // Two shifts move the line by six of its nine places, so it must still differ. Without this
    // check a shift that did nothing would pass.
    EXPECT_NE(board, before);
    CallShift(board, kind, line);
    EXPECT_EQ(board, before);
}

TEST_P(EveryShift, OppositeShiftRestores) {
    const auto [kind, line] = GetParam();
    // Only the direction is swapped; the line stays the same, as the two shifts cancel only on one
    // row or column.
    const MoveKind opposite = kind == MoveKind::ShiftRowRight  ? MoveKind::ShiftRowLeft
                              : kind == MoveKind::ShiftRowLeft ? MoveKind::ShiftRowRight
                              : kind == MoveKind::ShiftColumnDown ? MoveKind::ShiftColumnUp
                                                                  : MoveKind::ShiftColumnDown;
    const Board before = DistinctBoard();
    Board board = before;
    CallShift(board, kind, line);
    CallShift(board, opposite, line);
    EXPECT_EQ(board, before);
}

INSTANTIATE_TEST_SUITE_P(AllLines, EveryShift, ::testing::ValuesIn(AllShifts()),
                         [](const ::testing::TestParamInfo<ShiftCase>& info) {
                             // Kind and line together make each name unique, as googletest
                             // requires: RowRight0, ColumnUp8.
                             return KindName(info.param.kind) + std::to_string(info.param.line);
                         });

// The ring around (c, r), named by position, as column and row offsets.
enum Pos { TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };
// Both offset tables are indexed by Pos, which goes round the ring clockwise from the top left.
// Right is 3, which gives column +1 and row 0.
constexpr int kDc[8] = {-1, 0, +1, +1, +1, 0, -1, -1};
constexpr int kDr[8] = {-1, -1, -1, 0, +1, +1, +1, 0};

// "New colour at X takes it from Y", one row per ring position.
constexpr Pos kClockwiseFrom[8] = {BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom};
// The ring has eight cells and a quarter turn is two steps along it. Clockwise takes from two
// steps back (TopLeft from BottomLeft), counter-clockwise from two steps ahead (TopLeft from
// TopRight).
constexpr Pos kCounterClockwiseFrom[8] = {TopRight, Right, BottomRight, Bottom, BottomLeft, Left, TopLeft, Top};

// The centre and all cells outside the ring come from the initial copy. Clockwise around (4,4),
// position Right takes from Top, so after(5, 4) = before(4, 3). The centre must lie in 1..7 both
// ways, or the offsets leave the board.
Board ReferenceRotation(const Board& before, int c, int r, bool clockwise) {
    Board after = before;
    for (int p = 0; p < 8; ++p) {
        const Pos src = clockwise ? kClockwiseFrom[p] : kCounterClockwiseFrom[p];
        after(c + kDc[p], r + kDr[p]) = before(c + kDc[src], r + kDr[src]);
    }
    return after;
}

struct RotationCase {
    int col, row;
    bool clockwise;
};

void PrintTo(const RotationCase& c, std::ostream* os) {
    *os << (c.clockwise ? "clockwise" : "counter-clockwise") << " around (" << c.col << "," << c.row << ")";
}

// 49 interior centres, each in both directions: 98 cases.
std::vector<RotationCase> AllRotations() {
    std::vector<RotationCase> cases;
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 7; ++r) {
            cases.push_back({c, r, true});
            cases.push_back({c, r, false});
        }
    return cases;
}

// Goes straight to the engine's rotation functions, so that a fault in the dispatch and one in the
// turn show up in different tests.
void CallRotation(Board& board, const RotationCase& rc) {
    if (rc.clockwise)
        RotateClockwise(board, rc.col, rc.row);
    else
        RotateCounterClockwise(board, rc.col, rc.row);
}

class EveryRotation : public ::testing::TestWithParam<RotationCase> {};

TEST_P(EveryRotation, MatchesTableAndTouchesOnlyTheRing) {
    const RotationCase rc = GetParam();
    const Board before = DistinctBoard();
    Board board = before;
    CallRotation(board, rc);
    EXPECT_EQ(board, ReferenceRotation(before, rc.col, rc.row, rc.clockwise));
    // The whole-board comparison already covers the centre; this one names it in the failure
    // message.
    EXPECT_EQ(board(rc.col, rc.row), before(rc.col, rc.row)) << "centre moved";
    int changed = 0;
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r)
            if (board(c, r) != before(c, r)) {
                ++changed;
                // The ring is every cell at most one column and one row away, except the centre
                // itself.
                const bool inRing = std::abs(c - rc.col) <= 1 && std::abs(r - rc.row) <= 1 && !(c == rc.col && r == rc.row);
                EXPECT_TRUE(inRing) << "cell (" << c << "," << r << ") changed";
            }
    EXPECT_EQ(changed, 8);
}

TEST_P(EveryRotation, ApplyMoveDispatchesToTheSameRotation) {
    const RotationCase rc = GetParam();
    const Board before = DistinctBoard();
    const Move move = rc.clockwise ? Move::Clockwise(rc.col, rc.row) : Move::CounterClockwise(rc.col, rc.row);
    EXPECT_TRUE(move.IsRotation());
    EXPECT_EQ(Applied(before, move), ReferenceRotation(before, rc.col, rc.row, rc.clockwise));
}

TEST_P(EveryRotation, FourTurnsRestoreAndOppositeTurnUndoes) {
    const RotationCase rc = GetParam();
    const Board before = DistinctBoard();
    Board board = before;
    // After one, two or three quarter turns the ring is 2, 4 or 6 steps round, never back at its
    // start; the fourth completes all 8.
    for (int i = 0; i < 3; ++i) {
        CallRotation(board, rc);
        EXPECT_NE(board, before) << "after " << i + 1 << " turns";
    }
    CallRotation(board, rc);
    EXPECT_EQ(board, before);

    // The board is back at its start here, so the same copy serves for the turn and its opposite.
    CallRotation(board, rc);
    CallRotation(board, {rc.col, rc.row, !rc.clockwise});
    EXPECT_EQ(board, before);
}

// Two quarter turns carry each ring cell four steps, to the point opposite through the centre. The
// expectations are written out by hand and so do not rest on the tables above.
TEST_P(EveryRotation, TwoTurnsSwapOppositeRingCells) {
    const RotationCase rc = GetParam();
    const Board before = DistinctBoard();
    Board board = before;
    CallRotation(board, rc);
    CallRotation(board, rc);
    const int c = rc.col, r = rc.row;
    EXPECT_EQ(board(c - 1, r - 1), before(c + 1, r + 1));
    EXPECT_EQ(board(c + 1, r + 1), before(c - 1, r - 1));
    EXPECT_EQ(board(c, r - 1), before(c, r + 1));
    EXPECT_EQ(board(c, r + 1), before(c, r - 1));
    EXPECT_EQ(board(c + 1, r - 1), before(c - 1, r + 1));
    EXPECT_EQ(board(c - 1, r + 1), before(c + 1, r - 1));
    EXPECT_EQ(board(c - 1, r), before(c + 1, r));
    EXPECT_EQ(board(c + 1, r), before(c - 1, r));
    EXPECT_EQ(board(c, r), before(c, r));
}

INSTANTIATE_TEST_SUITE_P(AllCentres, EveryRotation, ::testing::ValuesIn(AllRotations()),
                         [](const ::testing::TestParamInfo<RotationCase>& info) {
                             // The prefix keeps the two directions of one centre apart, as in
                             // Cw_4_4 and Ccw_4_4.
                             return std::string(info.param.clockwise ? "Cw" : "Ccw") + "_" +
                                    std::to_string(info.param.col) + "_" + std::to_string(info.param.row);
                         });

TEST(RotationDirection, ClockwiseAsSeenOnScreen) {
    // On screen x grows to the right and y downwards: a clockwise turn carries
    // the top cell to the right, the right cell to the bottom and so on.
    Board board{};
    board(4, 3) = 1;  // top of centre (4,4)
    board(5, 3) = 2;  // top-right
    RotateClockwise(board, 4, 4);
    EXPECT_EQ(board(5, 4), 1);  // now on the right
    EXPECT_EQ(board(5, 5), 2);  // now bottom-right
    // The top now holds what was on the left, which was zero on this otherwise empty board.
    EXPECT_EQ(board(4, 3), 0);
    // The first turn undoes the clockwise one; the second carries the original ring a quarter turn
    // to the left.
    RotateCounterClockwise(board, 4, 4);
    RotateCounterClockwise(board, 4, 4);
    EXPECT_EQ(board(3, 4), 1);  // top went left
    EXPECT_EQ(board(3, 3), 2);  // top-right went top-left
}

TEST(MovesOutOfRange, LeaveTheBoardAlone) {
    const Board before = DistinctBoard();
    for (int line : {-1, 9, 10, 100}) {
        Board board = before;
        ShiftRowRight(board, line);
        ShiftRowLeft(board, line);
        ShiftColumnDown(board, line);
        ShiftColumnUp(board, line);
        EXPECT_EQ(board, before) << "line " << line;
    }
    // A centre on the border has part of its ring off the board. Around (4,8) the ring would need
    // row 9, which is byte 49, a spare one; the marked spare bytes would show such a write.
    for (auto [c, r] : std::vector<std::pair<int, int>>{{0, 4}, {8, 4}, {4, 0}, {4, 8}, {0, 0}, {8, 8}, {-1, 4}, {9, 9}}) {
        Board board = before;
        RotateClockwise(board, c, r);
        RotateCounterClockwise(board, c, r);
        EXPECT_EQ(board, before) << "centre (" << c << "," << r << ")";
    }
}

}  // namespace
