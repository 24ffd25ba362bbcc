// The solver on seeded deals: success rate, time and solution length per
// level for each strategy, next to a lower bound on the optimal length.
//
// The lower bound (SolutionLowerBound) is the larger of two:
//  - cells: the fewest cells that differ from the nearest won board (an exact
//    assignment of colours to the 27 triples) over 9, as a move changes at
//    most nine cells;
//  - travel: d(p, q), the fewest moves that carry one piece from p to q, is
//    taken from the game's moves. A move carries at most nine pieces one step
//    each, so a solution of L moves lets the pieces travel at most 9L steps,
//    while each piece must travel at least d(start, end). Every colour's
//    pieces must end filling whole triples: for a colour of nine pieces the
//    cheapest choice of three triples with the cheapest assignment of pieces
//    to cells (exact, every choice tried); for a larger colour each cell of
//    the cheapest triples takes its nearest piece, which can only be less.
//    The sum over colours, over 9, rounded up.
// "cells LB" shows the first alone, as the bench reported it before; the
// ratio is the median length over the median bound.
//
//   solver_bench [deals per level = 200] [strategy: all|beam|cycles|staged] [level]
//
// Every solution is replayed with the game's own moves and must end on a won
// board; a failure is counted and makes the exit status 1.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "Board.h"
#include "Deal.h"
#include "Moves.h"
#include "Solver.h"
#include "SolverDetail.h"

namespace {

using namespace engine;
using engine::solver::SolverStrategy;

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(unsigned seed) : generator_(seed) {}
    int Uniform(int bound) override { return std::uniform_int_distribution<int>(0, bound - 1)(generator_); }

private:
    std::mt19937 generator_;
};

struct Named {
    const char* name;
    SolverStrategy strategy;
};
constexpr Named kStrategies[] = {
    {"beam", SolverStrategy::BeamThenCycles},
    {"cycles", SolverStrategy::Cycles},
    {"staged", SolverStrategy::Staged},
};

// CPU time of the process in milliseconds, all its threads (a wide beam
// shares its layers with a second thread): the machine is shared, so wall
// clock would count other work. Only one search runs at a time here.
double CpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

template <class T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const int deals = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const std::string only = argc > 2 ? argv[2] : "all";
    const int onlyLevel = argc > 3 ? std::atoi(argv[3]) : 0;  // 0: every level
    bool allSolved = true;

    std::printf("Deals per level: %d, seeds level*100000 + i. Times are CPU time of all the threads.\n", deals);
    std::printf("Lower bound: the larger of the misplaced cells over 9 and the least travel of the\n"
                "pieces onto whole triples (single-piece move distances) over 9, rounded up; see\n"
                "the comment at the top of solver_bench.cpp. Ratio: median length / median bound.\n\n");
    std::printf("%-8s %5s %8s %10s %10s %10s %8s %8s %8s %8s %8s %9s %6s\n", "strategy", "level", "solved", "median ms",
                "max ms", "mean ms", "med len", "mean len", "max len", "med LB", "max LB", "cells LB", "ratio");
    for (const Named& named : kStrategies) {
        if (only != "all" && only != named.name) continue;
        double totalSeconds = 0;
        for (int level = MinLevel; level <= MaxLevel; ++level) {
            if (onlyLevel != 0 && level != onlyLevel) continue;
            std::vector<double> times;
            std::vector<int> lengths, bounds, cellBounds;
            int solved = 0;
            for (int i = 0; i < deals; ++i) {
                SeededRandom random(static_cast<unsigned>(level * 100000 + i));
                Board board{};
                DealBoard(board, level, random);
                const double start = CpuMs();
                const SolveResult result = solver::SolveWith(board, {}, named.strategy);
                const double ms = CpuMs() - start;
                Board replay = board;
                for (const Move move : result.moves) ApplyMove(replay, move);
                const bool ok = result.status == SolveStatus::Solved && IsSolved(replay);
                if (ok) {
                    ++solved;
                } else {
                    std::printf("FAILED: strategy %s level %d deal %d\n", named.name, level, i);
                }
                times.push_back(ms);
                lengths.push_back(static_cast<int>(result.moves.size()));
                bounds.push_back(SolutionLowerBound(board));
                cellBounds.push_back((MisplacedCells(board) + 8) / 9);
                totalSeconds += ms / 1000;
            }
            allSolved = allSolved && solved == deals;
            double mean = 0, meanLength = 0;
            for (const double t : times) mean += t / static_cast<double>(times.size());
            for (const int n : lengths) meanLength += n / static_cast<double>(lengths.size());
            const int medianBound = Median(bounds);
            std::printf("%-8s %5d %7.1f%% %10.1f %10.1f %10.1f %8d %8.1f %8d %8d %8d %9d %6.1f\n", named.name,
                        level, 100.0 * solved / deals, Median(times), *std::max_element(times.begin(), times.end()),
                        mean, Median(lengths), meanLength, *std::max_element(lengths.begin(), lengths.end()), medianBound,
                        *std::max_element(bounds.begin(), bounds.end()), Median(cellBounds),
                        medianBound > 0 ? static_cast<double>(Median(lengths)) / medianBound : 0.0);
            std::fflush(stdout);
        }
        std::printf("%-8s total %.1f s\n\n", named.name, totalSeconds);
    }
    return allSolved ? 0 : 1;
}
