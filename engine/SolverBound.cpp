// The lower bound on a solution's length, from how far the pieces must travel.
//
// d(p, q) is the fewest moves that carry one piece from cell p to cell q with
// no regard for the others. A move carries at most nine pieces one step each,
// so along any solution of length L the pieces travel at most 9L steps in all;
// each piece ends on a cell of a won board, so it travels at least d(from, to).
// The pieces of one colour must end filling whole triples (a third of their
// count), and their cheapest such filling is the cheapest choice of triples
// with the cheapest assignment of pieces to their cells. The sum of those
// per-colour minima is at most 9L, so L >= ceil(sum / 9).
//
// A colour of three triples is solved exactly (every choice of three of the 27
// triples, each an assignment problem of nine pieces). A larger colour is
// bounded from below by letting each cell take its nearest piece of the colour
// and choosing the cheapest triples, which can only lower its term.

#include "SolverDetail.h"

namespace engine::solver {

namespace {

// Each triple's cost on its own: each of its cells takes its nearest piece.
std::array<int, Triples> TriplesAlone(const MoveTables& t, const std::vector<int>& cells) {
    std::array<int, Triples> alone{};
    for (int tri = 0; tri < Triples; ++tri)
        for (int i = 0; i < 3; ++i) {
            int nearest = 1 << 28;
            for (const int p : cells) nearest = std::min<int>(nearest, t.distance[p][tri * 3 + i]);
            alone[tri] += nearest;
        }
    return alone;
}

// The cheapest filling of three triples by the nine pieces at `cells`.
int ExactThreeTriples(const MoveTables& t, const std::vector<int>& cells) {
    int best = 1 << 28;
    std::array<std::array<int, 9>, 9> cost{};
    // A choice whose triples alone already cost as much as the best is not tried.
    const std::array<int, Triples> alone = TriplesAlone(t, cells);
    for (int a = 0; a < Triples; ++a)
        for (int b = a + 1; b < Triples; ++b)
            for (int c = b + 1; c < Triples; ++c) {
                if (alone[a] + alone[b] + alone[c] >= best) continue;
                const int tris[3] = {a, b, c};
                for (int piece = 0; piece < 9; ++piece)
                    for (int slot = 0; slot < 9; ++slot)
                        cost[piece][slot] = t.distance[cells[piece]][tris[slot / 3] * 3 + slot % 3];
                const auto at = [&cost](int piece, int slot) { return cost[piece][slot]; };
                const std::array<int, 9> pieceOf = CheapestAssignment<9>(at);
                int total = 0;
                for (int slot = 0; slot < 9; ++slot) total += cost[pieceOf[slot]][slot];
                best = std::min(best, total);
            }
    return best;
}

// Each cell takes its nearest piece; the cheapest `triples` triples.
int RelaxedTriples(const MoveTables& t, const std::vector<int>& cells, int triples) {
    std::array<int, Triples> alone = TriplesAlone(t, cells);
    std::sort(alone.begin(), alone.end());
    int total = 0;
    for (int i = 0; i < triples; ++i) total += alone[i];
    return total;
}

}  // namespace

int TravelLowerBound(const MoveTables& t, const Colouring& colouring) {
    int travel = 0;
    for (int k = 0; k < colouring.colours; ++k) {
        std::vector<int> cells;
        for (int q = 0; q < Cells; ++q)
            if (colouring.grid[q] == k) cells.push_back(q);
        const int triples = static_cast<int>(cells.size()) / 3;
        travel += triples == 3 ? ExactThreeTriples(t, cells) : RelaxedTriples(t, cells, triples);
    }
    return (travel + 8) / 9;
}

}  // namespace engine::solver
