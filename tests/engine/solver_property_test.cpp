// The solver on random boards of every level, on small budgets: whatever
// the board, every answer is a sequence of the game's moves that, replayed,
// wins. The budgets keep each search to a few thousand boards, so the whole
// suite stays quick in sanitizer builds.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "Board.h"
#include "Deal.h"
#include "FakeRandom.h"
#include "Moves.h"
#include "Solver.h"
#include "SolverDetail.h"

namespace {

using namespace engine;

// A won board of the level's colours (colour k on triples 3k.. as far as
// they go, the last colour on the rest), its cells then shuffled: any
// arrangement at all, not only what a deal gives.
Board Shuffled(int level, unsigned seed) {
    std::vector<ColourIndex> cells;
    for (int triple = 0; triple < CellCount / 3; ++triple)
        for (int i = 0; i < 3; ++i) cells.push_back(static_cast<ColourIndex>(std::min(triple / 3, level - 1)));
    std::mt19937 random(seed);
    std::shuffle(cells.begin(), cells.end(), random);
    Board board{};
    for (int cell = 0; cell < CellCount; ++cell) board(cell / BoardSide, cell % BoardSide) = cells[static_cast<std::size_t>(cell)];
    return board;
}

Board Dealt(int level, unsigned seed) {
    testsupport::ScriptedRandom random(seed);
    Board board{};
    DealBoard(board, level, random);
    return board;
}

struct Budget {
    const char* name;
    SolverOptions options;
};

std::vector<Budget> Budgets() {
    SolverOptions cyclesOnly;  // below 1 MiB: no beam, the cell-by-cell finish alone
    cyclesOnly.memoryBudget = 0;
    SolverOptions narrow;  // a beam a few dozen boards wide, no sequence table
    narrow.memoryBudget = std::size_t{3} << 19;
    SolverOptions quick;  // the hint's first answer
    quick.quick = true;
    return {{"cyclesOnly", cyclesOnly}, {"narrowBeam", narrow}, {"quick", quick}};
}

#ifdef BIMORA_SANITIZED_BUILD
constexpr unsigned SeedsPerLevel = 1;
#else
constexpr unsigned SeedsPerLevel = 3;
#endif

class SolverProperty : public testing::TestWithParam<int> {};

TEST_P(SolverProperty, EveryAnswerOnRandomBoardsReplaysToAWin) {
    const int level = GetParam();
    for (unsigned i = 0; i < SeedsPerLevel; ++i) {
        const unsigned seed = 7919u * static_cast<unsigned>(level) + i;
        for (const Board& board : {Dealt(level, seed), Shuffled(level, seed)}) {
            if (IsSolved(board)) continue;
            const int bound = SolutionLowerBound(board);
            for (const Budget& budget : Budgets()) {
                const SolveResult result = Solve(board, budget.options);
                ASSERT_EQ(result.status, SolveStatus::Solved) << budget.name << " seed " << seed;
                Board replay = board;
                for (const Move move : result.moves) ApplyMove(replay, move);
                EXPECT_TRUE(IsSolved(replay)) << budget.name << " seed " << seed;
                EXPECT_GE(static_cast<int>(result.moves.size()), bound) << budget.name << " seed " << seed;
                // Far inside the game's 1000-move history, so a hint can always be followed.
                EXPECT_LE(result.moves.size(), 600u) << budget.name << " seed " << seed;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, SolverProperty, testing::Range(MinLevel, MaxLevel + 1),
                         [](const testing::TestParamInfo<int>& info) { return "level" + std::to_string(info.param); });

// The hint's first answer must come without the sequence table's build.
// CTest runs each test in a process of its own; run with the others, an
// earlier test may have built the table already.
TEST(SolverQuick, NeverBuildsTheSequenceTable) {
    if (solver::MacrosBuilt()) GTEST_SKIP() << "an earlier test in this process built the table";
    SolverOptions quick;
    quick.quick = true;
    for (int level : {5, 9}) {
        const SolveResult result = Solve(Dealt(level, 11), quick);
        ASSERT_EQ(result.status, SolveStatus::Solved);
    }
    EXPECT_FALSE(solver::MacrosBuilt());
    // While the full search does build it.
    SolverOptions full;
    full.memoryBudget = std::size_t{40} << 20;
    ASSERT_EQ(Solve(Dealt(2, 11), full).status, SolveStatus::Solved);
    EXPECT_TRUE(solver::MacrosBuilt());
}

}  // namespace
