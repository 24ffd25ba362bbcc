// The last pass over a solution: moves that turn out not to be needed go.
// Colours repeat, so a setup and its undoing, or a shift whose only effect is
// to move whole triples, often leave a won board without them.

#include "SolverDetail.h"

namespace engine::solver {

namespace {

Grid After(const MoveTables& t, Grid g, int move) {
    Grid next;
    for (int q = 0; q < Cells; ++q) next[q] = g[t.src[move][q]];
    return next;
}

// Whether `moves` with move `first` and move `second` left out (first <
// second; second may be moves.size(), leaving out one move only) ends on a
// won board; `states[k]` is the board before move k, so the replay starts
// at `first`.
bool WinsWithout(const MoveTables& t, const std::vector<Grid>& states, const std::vector<int>& moves,
                 std::size_t first, std::size_t second) {
    Grid g = states[first];
    for (std::size_t k = first + 1; k < moves.size(); ++k)
        if (k != second) g = After(t, g, moves[k]);
    return Estimate(g) == 0;
}

std::vector<int> Merged(const MoveTables& t, const std::vector<int>& moves) {
    MoveList list(t);
    for (const int m : moves) list.Push(m);
    return list.Indices();
}

}  // namespace

std::vector<int> Shorten(const MoveTables& t, StopCheck& stop, const Grid& start, std::vector<int> moves) {
    for (bool changed = true; changed && !stop();) {
        changed = false;
        std::vector<Grid> states{start};
        for (const int m : moves) states.push_back(After(t, states.back(), m));
        const std::size_t n = moves.size();
        for (std::size_t i = 0; i < n && !changed; ++i) {
            if (WinsWithout(t, states, moves, i, n)) {
                moves.erase(moves.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            }
        }
        for (std::size_t i = 0; i < n && !changed; ++i) {
            if (stop.Poll()) break;
            for (std::size_t j = i + 1; j < n && !changed; ++j) {
                if (!WinsWithout(t, states, moves, i, j)) continue;
                moves.erase(moves.begin() + static_cast<std::ptrdiff_t>(j));
                moves.erase(moves.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            }
        }
        if (changed) moves = Merged(t, moves);
    }
    return moves;
}

}  // namespace engine::solver
