// The solver: every answer, replayed with the game's own moves, wins; it is
// cancellable, keeps to small memory budgets and shares nothing between calls.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stop_token>
#include <thread>
#include <vector>

#include "Board.h"
#include "Deal.h"
#include "Moves.h"
#include "Solver.h"
#include "SolverDetail.h"
#include "TestSupport.h"

namespace {

using namespace engine;
using engine::solver::SolverStrategy;
using engine::solver::SolveWith;
using testsupport::ScriptedRandom;
using Clock = std::chrono::steady_clock;

// Nine colours, three triples each, no two neighbouring triples alike, so
// nearly every move unsettles it.
Board WonNineColours() {
    Board board{};
    for (int col = 0; col < BoardSide; ++col)
        for (int row = 0; row < BoardSide; ++row) board(col, row) = static_cast<ColourIndex>((col + 3 * (row / 3)) % 9);
    return board;
}

Board Dealt(int level, unsigned seed) {
    ScriptedRandom random(seed);
    Board board{};
    DealBoard(board, level, random);
    return board;
}

Board Replayed(Board board, const std::vector<Move>& moves) {
    for (const Move move : moves) ApplyMove(board, move);
    return board;
}

const char* Name(SolverStrategy strategy) {
    switch (strategy) {
        case SolverStrategy::BeamThenCycles: return "beam";
        case SolverStrategy::Staged: return "staged";
        case SolverStrategy::Cycles: return "cycles";
    }
    return "?";
}

struct DealCase {
    int level;
    unsigned seed;
    SolverStrategy strategy;
};

std::vector<DealCase> DealCases() {
    std::vector<DealCase> cases;
    for (int level = MinLevel; level <= MaxLevel; ++level)
        for (SolverStrategy strategy : {SolverStrategy::BeamThenCycles, SolverStrategy::Cycles, SolverStrategy::Staged})
            if (strategy != SolverStrategy::Staged || level == 3 || level == 6)  // the slowest, at two levels
                cases.push_back({level, 1u + 10u * static_cast<unsigned>(level), strategy});
    return cases;
}

class SolverDeals : public testing::TestWithParam<DealCase> {};

TEST_P(SolverDeals, SolutionReplayedWithTheGameMovesWins) {
    const DealCase c = GetParam();
    const Board deal = Dealt(c.level, c.seed);
    ASSERT_FALSE(IsSolved(deal));
    SolverOptions options;
    options.memoryBudget = std::size_t{3} << 19;  // a narrow beam keeps sanitizer builds quick
    const SolveResult result = SolveWith(deal, options, c.strategy);
    ASSERT_EQ(result.status, SolveStatus::Solved);
    EXPECT_TRUE(IsSolved(Replayed(deal, result.moves)));
    EXPECT_GE(static_cast<int>(result.moves.size()), SolutionLowerBound(deal));
    EXPECT_LE(result.moves.size(), 400u);  // far inside the game's 1000-move history
}

INSTANTIATE_TEST_SUITE_P(LevelsAndSeeds, SolverDeals, testing::ValuesIn(DealCases()),
                         [](const testing::TestParamInfo<DealCase>& info) {
                             return "level" + std::to_string(info.param.level) + "_seed" +
                                    std::to_string(info.param.seed) + "_" + Name(info.param.strategy);
                         });

TEST(Solver, DefaultOptionsSolveADeal) {
    const Board deal = Dealt(5, 7);
    const SolveResult result = Solve(deal);
    ASSERT_EQ(result.status, SolveStatus::Solved);
    EXPECT_TRUE(IsSolved(Replayed(deal, result.moves)));
}

// With the default budget the beam also takes the table's short sequences;
// the old beam and cycles took 11 and 20 moves on typical deals of these
// levels. (Higher levels would take long in a sanitizer build.)
TEST(Solver, DefaultBudgetSolutionsWinAndStayShort) {
    const struct {
        int level;
        unsigned seed;
        std::size_t most;
    } cases[] = {{3, 31, 12}, {4, 41, 19}};
    for (const auto& c : cases) {
        const Board deal = Dealt(c.level, c.seed);
        const SolveResult result = Solve(deal);
        ASSERT_EQ(result.status, SolveStatus::Solved) << c.level;
        EXPECT_TRUE(IsSolved(Replayed(deal, result.moves))) << c.level;
        EXPECT_LE(result.moves.size(), c.most) << c.level;
        EXPECT_GE(static_cast<int>(result.moves.size()), SolutionLowerBound(deal)) << c.level;
    }
}

// Between 1 MiB and the room the sequence table needs, the beam runs on
// single moves only and the cell-by-cell finish completes it.
TEST(Solver, BudgetTooSmallForTheTableStillSolves) {
    const Board deal = Dealt(7, 13);
    SolverOptions options;
    options.memoryBudget = std::size_t{6} << 20;
    const SolveResult result = Solve(deal, options);
    ASSERT_EQ(result.status, SolveStatus::Solved);
    EXPECT_TRUE(IsSolved(Replayed(deal, result.moves)));
}

TEST(Solver, WonBoardNeedsNoMove) {
    Board shifted = WonNineColours();
    ApplyMove(shifted, Move::ColumnDown(4));  // still won: the triples move as blocks
    for (const Board& board : {testsupport::SolvedBoard(), WonNineColours(), shifted}) {
        for (SolverStrategy strategy : {SolverStrategy::BeamThenCycles, SolverStrategy::Cycles, SolverStrategy::Staged}) {
            const SolveResult result = SolveWith(board, {}, strategy);
            EXPECT_EQ(result.status, SolveStatus::Solved);
            EXPECT_TRUE(result.moves.empty()) << Name(strategy);
        }
        EXPECT_EQ(MisplacedCells(board), 0);
        EXPECT_EQ(SolutionLowerBound(board), 0);
    }
}

TEST(Solver, BoardOneMoveFromWonGetsOneMove) {
    const Board won = WonNineColours();
    int unsettling = 0;
    // Every fifth move: all kinds, lines and ring centres along the border and inside.
    for (std::size_t i = 0; i < AllMoves().size(); i += 5) {
        const Move move = AllMoves()[i];
        const Board board = Applied(won, move);
        if (IsSolved(board)) continue;  // column shifts keep the triples whole
        ++unsettling;
        const SolveResult result = Solve(board);
        ASSERT_EQ(result.status, SolveStatus::Solved);
        ASSERT_EQ(result.moves.size(), 1u) << "after kind " << int(move.kind) << " at " << int(move.col) << ","
                                           << int(move.row);
        EXPECT_TRUE(IsSolved(Applied(board, result.moves[0])));
        EXPECT_EQ(SolutionLowerBound(board), 1);
    }
    EXPECT_GT(unsettling, 20);
}

// Two cells swapped anywhere on the board: the hardest positions for a finish
// that keeps every right cell, since only cycles through far cells help.
TEST(Solver, TwoSwappedCellsAnywhereAreSolved) {
    const Board won = WonNineColours();
    int solved = 0;
    for (int a = 0; a < CellCount; a += 13)
        for (int b = a + 1; b < CellCount; b += 17) {
            Board board = won;
            std::swap(board(a / 9, a % 9), board(b / 9, b % 9));
            if (IsSolved(board)) continue;
            const SolveResult result = SolveWith(board, {}, SolverStrategy::Cycles);
            ASSERT_EQ(result.status, SolveStatus::Solved) << a << " " << b;
            EXPECT_TRUE(IsSolved(Replayed(board, result.moves))) << a << " " << b;
            ++solved;
        }
    EXPECT_GT(solved, 12);
}

TEST(Solver, ColourCountsNotInThreesAreUnsolvable) {
    Board board = testsupport::SolvedBoard();
    board(8, 8) = 0;  // ten of colour 0, 62 of colour 2
    EXPECT_FALSE(IsSolvable(board));
    const SolveResult result = Solve(board);
    EXPECT_EQ(result.status, SolveStatus::Unsolvable);
    EXPECT_TRUE(result.moves.empty());
    EXPECT_EQ(SolutionLowerBound(board), -1);
}

// Values beyond the level's colours (a damaged saved game) are still colours.
TEST(Solver, AnyColourValuesWithCountsInThreesAreSolved) {
    Board board = Dealt(4, 5);
    for (int col = 0; col < BoardSide; ++col)
        for (int row = 0; row < BoardSide; ++row)
            if (board(col, row) == 1) board(col, row) = 200;
    board.bytes[9] = 77;  // unused bytes do not count
    ASSERT_TRUE(IsSolvable(board));
    const SolveResult result = Solve(board);
    ASSERT_EQ(result.status, SolveStatus::Solved);
    EXPECT_TRUE(IsSolved(Replayed(board, result.moves)));
}

TEST(Solver, TinyMemoryBudgetStillSolves) {
    const Board deal = Dealt(6, 3);
    SolverOptions options;
    options.memoryBudget = 0;
    const SolveResult result = Solve(deal, options);
    ASSERT_EQ(result.status, SolveStatus::Solved);
    EXPECT_TRUE(IsSolved(Replayed(deal, result.moves)));
}

TEST(Solver, AlreadyCancelledSearchReturnsAtOnce) {
    const std::atomic<bool> cancel{true};
    SolverOptions options;
    options.cancel = &cancel;
    const SolveResult result = Solve(Dealt(9, 4), options);
    EXPECT_EQ(result.status, SolveStatus::Cancelled);
    EXPECT_TRUE(result.moves.empty());

    std::stop_source source;
    source.request_stop();
    SolverOptions byToken;
    byToken.stopToken = source.get_token();
    EXPECT_EQ(Solve(Dealt(9, 4), byToken).status, SolveStatus::Cancelled);
}

// Cancelled from another thread while it runs, it must end promptly. The
// bound is generous for sanitizer builds on a busy machine; a search that
// ignores the request takes far longer in such builds.
TEST(Solver, CancelFromAnotherThreadEndsPromptly) {
    for (SolverStrategy strategy : {SolverStrategy::BeamThenCycles, SolverStrategy::Staged}) {
        std::atomic<bool> cancel{false};
        SolverOptions options;
        options.cancel = &cancel;
        const Board deal = Dealt(9, 8);
        auto search = std::async(std::launch::async, [&] { return SolveWith(deal, options, strategy); });
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const auto cancelledAt = Clock::now();
        cancel = true;
        ASSERT_EQ(search.wait_for(std::chrono::seconds(10)), std::future_status::ready) << Name(strategy);
        const auto waited = Clock::now() - cancelledAt;
        const SolveResult result = search.get();
        EXPECT_LT(waited, std::chrono::milliseconds(500)) << Name(strategy);
        // A search may finish just before the request; then it must be right.
        if (result.status == SolveStatus::Solved) {
            EXPECT_TRUE(IsSolved(Replayed(deal, result.moves)));
        } else {
            EXPECT_EQ(result.status, SolveStatus::Cancelled);
            EXPECT_TRUE(result.moves.empty());
        }
    }
}

TEST(Solver, StopTokenOfAJThreadCancels) {
    const Board deal = Dealt(9, 9);
    std::promise<SolveResult> done;
    auto answer = done.get_future();
    std::jthread worker([&](std::stop_token token) {
        SolverOptions options;
        options.stopToken = token;
        done.set_value(Solve(deal, options));
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    worker.request_stop();
    ASSERT_EQ(answer.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    const SolveResult result = answer.get();
    if (result.status == SolveStatus::Solved) EXPECT_TRUE(IsSolved(Replayed(deal, result.moves)));
    else EXPECT_EQ(result.status, SolveStatus::Cancelled);
}

// Searches on two threads give what they give alone, with the shared
// sequence table: they run first, so where this test has a process of its
// own (as under CTest) both ask for the table before it exists and one
// builds it while the other waits.
TEST(Solver, ConcurrentSearchesMatchSingleOnes) {
    const Board first = Dealt(2, 21), second = Dealt(3, 22);
    auto together1 = std::async(std::launch::async, [&] { return Solve(first); });
    auto together2 = std::async(std::launch::async, [&] { return Solve(second); });
    const SolveResult shared1 = together1.get(), shared2 = together2.get();
    EXPECT_TRUE(solver::MacrosBuilt());
    const SolveResult alone1 = Solve(first), alone2 = Solve(second);
    ASSERT_EQ(alone1.status, SolveStatus::Solved);
    ASSERT_EQ(alone2.status, SolveStatus::Solved);
    EXPECT_EQ(shared1.moves, alone1.moves);
    EXPECT_EQ(shared2.moves, alone2.moves);
}

TEST(Solver, LowerBoundIsMisplacedCellsOverNine) {
    const Board won = WonNineColours();
    // A ring turn across three columns of one colour each leaves each of the
    // three triples with one cell of every colour: six cells wrong.
    const Board turned = Applied(won, Move::Clockwise(4, 4));
    EXPECT_EQ(MisplacedCells(turned), 6);
    EXPECT_EQ(SolutionLowerBound(turned), 1);
    // Two shifted rows in different thirds of the board: 18 cells, two moves.
    const Board twoRows = Applied(Applied(won, Move::RowRight(0)), Move::RowLeft(4));
    EXPECT_EQ(MisplacedCells(twoRows), 18);
    EXPECT_EQ(SolutionLowerBound(twoRows), 2);
}

}  // namespace
