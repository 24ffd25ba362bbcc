// What every move keeps (the colour counts, a solved board under a column
// shift), when a board counts as solved, which cells a turn may centre on,
// and the list of every move.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Board.h"
#include "Deal.h"
#include "Moves.h"
#include "TestSupport.h"

namespace {

using namespace engine;
using testsupport::CountColours;

// A random legal move.
Move AnyMove(RandomSource& random) {
    const int kind = random.Uniform(6);
    const int a = random.Uniform(9), b = 1 + random.Uniform(7), c = 1 + random.Uniform(7);
    switch (kind) {
        case 0: return Move::RowRight(a);
        case 1: return Move::RowLeft(a);
        case 2: return Move::ColumnDown(a);
        case 3: return Move::ColumnUp(a);
        case 4: return Move::Clockwise(b, c);
        default: return Move::CounterClockwise(b, c);
    }
}

TEST(MoveProperties, ColourCountsKeptByEveryMove) {
    for (int level = MinLevel; level <= MaxLevel; ++level) {
        SCOPED_TRACE(::testing::Message() << "level " << level);
        testsupport::ScriptedRandom random(static_cast<unsigned>(100 + level));
        Board board{};
        DealBoard(board, level, random);
        const auto counts = CountColours(board);
        for (int i = 0; i < 2000; ++i) {
            ApplyMove(board, AnyMove(random));
            ASSERT_EQ(CountColours(board), counts) << "after move " << i;
        }
    }
}

// Column c, triple t has colour (c + t) % 9: every triple uniform.
Board SolvedBoard() {
    Board board{};
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) board(c, r) = static_cast<ColourIndex>((c + r / 3) % 9);
    return board;
}

TEST(MoveProperties, ColumnShiftKeepsASolvedBoardSolved) {
    ASSERT_TRUE(IsSolved(SolvedBoard()));
    for (int col = 0; col < 9; ++col) {
        SCOPED_TRACE(::testing::Message() << "column " << col);
        EXPECT_TRUE(IsSolved(Applied(SolvedBoard(), Move::ColumnDown(col))));
        EXPECT_TRUE(IsSolved(Applied(SolvedBoard(), Move::ColumnUp(col))));
        EXPECT_NE(Applied(SolvedBoard(), Move::ColumnDown(col)), SolvedBoard());
    }
    EXPECT_FALSE(IsSolved(Applied(SolvedBoard(), Move::RowRight(4))));
    EXPECT_FALSE(IsSolved(Applied(SolvedBoard(), Move::Clockwise(4, 4))));
}

TEST(Solved, EveryTripleMustBeUniform) {
    // Break each of the 27 triples at each of its three cells in turn.
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) {
            Board board = SolvedBoard();
            board(c, r) = static_cast<ColourIndex>((board(c, r) + 1) % 9);
            EXPECT_FALSE(IsSolved(board)) << "cell (" << c << "," << r << ")";
        }
}

TEST(Solved, TriplesMayStandAnywhere) {
    // Level 2: three triples of colour 0 among 72 cells of colour 1.
    struct Placement { int cols[3]; int tops[3]; };
    const Placement placements[] = {
        {{0, 0, 0}, {0, 3, 6}},  // one column
        {{0, 4, 8}, {0, 3, 6}},  // three columns at different heights
        {{2, 5, 7}, {6, 6, 6}},  // three columns at the same height
        {{8, 8, 1}, {0, 6, 3}},
    };
    for (const Placement& p : placements) {
        Board board{};
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 9; ++r) board(c, r) = 1;
        for (int k = 0; k < 3; ++k)
            for (int r = 0; r < 3; ++r) board(p.cols[k], p.tops[k] + r) = 0;
        EXPECT_TRUE(IsSolved(board));
        EXPECT_EQ(CountColours(board)[0], 9);
    }
    // Straddling triple boundaries is not a solution.
    Board board{};
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) board(c, r) = 1;
    for (int r = 1; r <= 3; ++r) board(0, r) = 0;
    for (int r = 3; r < 9; ++r) board(1, r) = 0;
    EXPECT_FALSE(IsSolved(board));
}

TEST(Solved, SpareBytesAreNotPartOfTheBoard) {
    Board board = SolvedBoard();
    for (int c = 0; c < 9; ++c) board.bytes[static_cast<std::size_t>(c * 10 + 9)] = static_cast<std::uint8_t>(c * 31);
    for (int i = 90; i < 100; ++i) board.bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    EXPECT_TRUE(IsSolved(board));
    EXPECT_EQ(CountColours(board), CountColours(SolvedBoard()));
}

TEST(Solved, AllZeroBoardIsSolved) {
    // The board before the first deal: uniform everywhere.
    EXPECT_TRUE(IsSolved(Board{}));
}

TEST(CellRule, TurnsOnlyAroundInteriorCells) {
    for (int col = -2; col <= 10; ++col)
        for (int row = -2; row <= 10; ++row)
            for (const Turn turn : {Turn::Clockwise, Turn::CounterClockwise}) {
                const auto move = RotationAt(col, row, turn);
                const bool interior = col >= 1 && col <= 7 && row >= 1 && row <= 7;
                ASSERT_EQ(move.has_value(), interior) << col << "," << row;
                if (move) {
                    EXPECT_EQ(*move, turn == Turn::Clockwise ? Move::Clockwise(col, row) : Move::CounterClockwise(col, row));
                }
            }
}

TEST(EveryMove, ListedOnceAndEachChangesTheBoard) {
    const auto& moves = AllMoves();
    int shifts = 0, turns = 0;
    Board board{};
    for (int i = 0; i < 100; ++i) board.bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) ASSERT_FALSE(moves[i] == moves[j]) << i << " repeats " << j;
        (moves[i].IsRotation() ? turns : shifts)++;
        EXPECT_NE(Applied(board, moves[i]), board) << i;
    }
    EXPECT_EQ(shifts, 36);
    EXPECT_EQ(turns, 98);
}

}  // namespace
