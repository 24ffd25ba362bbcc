#pragma once
// Finds a sequence of the game's own moves that takes a board to a won one.
//
// Plain C++. The one piece of shared state is a read-only table of short
// sequences, built once on first use (thread-safe); so several searches may
// run at once on any threads. A search is cancelled through an atomic flag or
// a stop token and then returns within a few milliseconds. The memory a
// search may take is fixed in advance by its options. Where the machine has
// two cores, a wide beam shares each layer's boards with a second thread of
// its own; the answer is the same as one thread's, move for move.

#include <atomic>
#include <cstddef>
#include <stop_token>
#include <vector>

#include "Board.h"
#include "Moves.h"

namespace engine {

struct SolverOptions {
    // Upper bound on the working memory of one search. The beam is sized from
    // it, counting the shared sequence table (16 MiB) in; below 32 MiB the beam
    // takes single moves only, and below about 1 MiB the search skips the beam
    // and only finishes by cycles, which needs a few kilobytes.
    std::size_t memoryBudget = std::size_t{48} << 20;
    // A quick answer instead of a short one: a narrow beam over single moves
    // that never builds the sequence table. Tens of milliseconds at any
    // level, solutions about 60 % longer (level 9: about 80 moves against
    // 50). For an answer that must come at once, to be refined meanwhile.
    bool quick = false;
    // Either way of cancelling works; both may be left unset.
    const std::atomic<bool>* cancel = nullptr;
    std::stop_token stopToken;
};

enum class SolveStatus : std::uint8_t {
    Solved,      // `moves` takes the board to a won one (none when already won)
    Cancelled,   // stopped on request; `moves` is empty
    Unsolvable,  // some colour's count is not a multiple of three
};

struct SolveResult {
    SolveStatus status = SolveStatus::Unsolvable;
    std::vector<Move> moves;
};

// A beam search over whole boards whose steps are single moves, three-move
// cycles and, near the end, short sequences that move at most six cells;
// should it stall, a cell-by-cell finish. Colours are read from the board
// itself, so any level (and any board whose colour counts are multiples of
// three) is accepted. Only the 9x9 cells count.
SolveResult Solve(const Board& board, const SolverOptions& options = {});

// Whether a won board can be reached at all: each colour a multiple of 3 cells.
bool IsSolvable(const Board& board);

// The fewest cells that differ between this board and the nearest won board
// with the same colours (an exact assignment of colours to the 27 triples);
// -1 for an unsolvable board.
int MisplacedCells(const Board& board);

// A lower bound on the length of any solution: the larger of two. A move
// changes at most nine cells, so at least MisplacedCells / 9 moves. And a move
// carries at most nine pieces one step each, while every colour's pieces must
// travel (in single-piece move distances) onto whole triples: at least the
// least such travel / 9 moves. Both rounded up; -1 for an unsolvable board.
// Takes tens of milliseconds (it tries every three triples for each colour).
int SolutionLowerBound(const Board& board);

}  // namespace engine
