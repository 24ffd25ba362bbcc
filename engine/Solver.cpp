// The solver's entry: colours read, the strategy chosen, the beam and (when
// it stops short) the cell-by-cell finish run in turn, then the shortening
// pass; also the nearest won board and the bounds.

#include "Solver.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <limits>
#include <vector>

#include "SolverDetail.h"

namespace engine {

namespace solver {

Colouring ReadColours(const Board& board) {
    Colouring c;
    std::array<int, 256> dense;
    dense.fill(-1);
    for (int col = 0; col < BoardSide; ++col)
        for (int row = 0; row < BoardSide; ++row) {
            const ColourIndex value = board(col, row);
            if (dense[value] < 0) dense[value] = c.colours++;
            c.grid[CellOf(col, row)] = static_cast<std::uint8_t>(dense[value]);
            ++c.count[static_cast<std::size_t>(dense[value])];
        }
    c.solvable = true;
    for (int k = 0; k < c.colours; ++k) c.solvable = c.solvable && c.count[static_cast<std::size_t>(k)] % 3 == 0;
    return c;
}

Grid NearestTarget(const Grid& grid, const Colouring& colouring, int* distance) {
    std::array<int, Triples> slotColour{};
    int slots = 0;
    for (int k = 0; k < colouring.colours; ++k)
        for (int i = 0; i < colouring.count[static_cast<std::size_t>(k)] / 3; ++i) slotColour[slots++] = k;
    constexpr int n = Triples;
    auto cost = [&](int triple, int slot) {
        int same = 0;
        for (int i = 0; i < 3; ++i) same += grid[triple * 3 + i] == slotColour[slot];
        return 3 - same;
    };
    const std::array<int, n> tripleOf = CheapestAssignment<n>(cost);
    Grid target{};
    int differ = 0;
    for (int slot = 0; slot < n; ++slot) {
        const int triple = tripleOf[static_cast<std::size_t>(slot)];
        for (int i = 0; i < 3; ++i) {
            target[triple * 3 + i] = static_cast<std::uint8_t>(slotColour[slot]);
            differ += grid[triple * 3 + i] != slotColour[slot];
        }
    }
    if (distance) *distance = differ;
    return target;
}

}  // namespace solver

using namespace solver;

namespace {

// A quick search's room: a beam about 200 boards wide with no table, which
// at level 9 answers in about 70 ms with solutions of about 80 moves
// (measured: half of it, 45 ms and 90 moves; twice, 125 ms and 82).
constexpr std::size_t QuickRoom = std::size_t{4} << 20;

constexpr std::size_t SharingBytes = std::size_t{2} << 20;

// The beam's width from the memory it may take: its nodes for every layer,
// the candidates waiting in the layers ahead, and the shared macro table.
SearchParams ParamsFor(std::size_t room) {
    SearchParams params;
    const std::size_t perWidth = SearchBytesPerWidth(params);
    const std::size_t table = MacroTableBytes;
    if (room <= 2 * table) params.macroFrom = -1;  // little room: single moves, and no table
    // With the table comes the width that two threads share, and with that
    // the offers of a block of boards waiting to be pushed and the candidates
    // built in two halves: a few megabytes.
    const std::size_t width = (params.macroFrom < 0 ? room : room - table - SharingBytes) / perWidth;
    params.width = std::clamp<std::size_t>(width, 8, params.width);
    return params;
}

}  // namespace

bool IsSolvable(const Board& board) { return ReadColours(board).solvable; }

int MisplacedCells(const Board& board) {
    const Colouring colouring = ReadColours(board);
    if (!colouring.solvable) return -1;
    int distance = 0;
    NearestTarget(colouring.grid, colouring, &distance);
    return distance;
}

int SolutionLowerBound(const Board& board) {
    const int misplaced = MisplacedCells(board);
    if (misplaced <= 0) return misplaced;
    const MoveTables tables;
    return std::max((misplaced + 8) / 9, TravelLowerBound(tables, ReadColours(board)));
}

SolveResult Solve(const Board& board, const SolverOptions& options) {
    return SolveWith(board, options, SolverStrategy::BeamThenCycles);
}

SolveResult solver::SolveWith(const Board& board, const SolverOptions& options, SolverStrategy strategy) {
    SolveResult result;
    const Colouring colouring = ReadColours(board);
    if (!colouring.solvable) return result;
    StopCheck stop(options);
    if (stop()) {
        result.status = SolveStatus::Cancelled;
        return result;
    }
    if (IsSolved(board)) {
        result.status = SolveStatus::Solved;
        return result;
    }
    const MoveTables tables;
    MoveList list(tables);
    Grid grid = colouring.grid;
    const std::size_t tablesBytes = sizeof(MoveTables) + 4096 * sizeof(MoveTables::Cycle);
    std::size_t room = options.memoryBudget > tablesBytes ? options.memoryBudget - tablesBytes : 0;
    if (options.quick) room = std::min(room, QuickRoom);
    if (strategy == SolverStrategy::BeamThenCycles && room >= (std::size_t{1} << 20)) {
        Grid reached{};
        const std::vector<int> path = MacroBeam(tables, stop, grid, ParamsFor(room), reached);
        if (stop()) {
            result.status = SolveStatus::Cancelled;
            return result;
        }
        for (const int m : path) list.Push(m);
        grid = reached;
    }
    if (Estimate(grid) > 0) {
        if (!FinishCellByCell(tables, stop, grid, colouring, strategy == SolverStrategy::Staged, list)) {
            result.status = stop() ? SolveStatus::Cancelled : SolveStatus::Unsolvable;
            return result;
        }
    }
    // Only the beam's solutions are shortened: the others are long, and the
    // pass takes time cubic in the length.
    const std::vector<int> shortened = strategy == SolverStrategy::BeamThenCycles
                                           ? Shorten(tables, stop, colouring.grid, list.Indices())
                                           : list.Indices();
    if (stop()) {
        result.status = SolveStatus::Cancelled;
        return result;
    }
    for (const int m : shortened) result.moves.push_back(AllMoves()[static_cast<std::size_t>(m)]);
    result.status = SolveStatus::Solved;
    return result;
}

}  // namespace engine
