// The beam shared between two threads gives exactly what one thread gives:
// the same path to the same board. The offers of every other board are
// pushed afterwards in board order, so a fault in that order shows here.

#include <gtest/gtest.h>

#include <thread>

#include "Board.h"
#include "Deal.h"
#include "FakeRandom.h"
#include "SolverDetail.h"

namespace {

using namespace engine;
using namespace engine::solver;

TEST(SolverThreads, TwoThreadsGiveTheOneThreadPath) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one core: the beam never shares";
    const MoveTables tables;
    const struct {
        int level;
        unsigned seed;
    } cases[] = {
        {3, 1}, {5, 2},
#ifndef BIMORA_SANITIZED_BUILD
        {7, 3},  // several times slower in a sanitized build
#endif
    };
    for (const auto& c : cases) {
        testsupport::ScriptedRandom random(c.seed);
        Board board{};
        DealBoard(board, c.level, random);
        SearchParams params;
        params.width = 400;  // two blocks a layer, quick in sanitizer builds
        SolverOptions none;
        StopCheck stop(none);
        Grid one{}, two{};
        params.threads = 1;
        const std::vector<int> alone = MacroBeam(tables, stop, ReadColours(board).grid, params, one);
        params.threads = 2;
        const std::vector<int> shared = MacroBeam(tables, stop, ReadColours(board).grid, params, two);
        ASSERT_FALSE(alone.empty()) << c.level;
        EXPECT_EQ(shared, alone) << c.level;
        EXPECT_EQ(two, one) << c.level;
    }
}

}  // namespace
