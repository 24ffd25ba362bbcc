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

// Minimum-cost perfect matching of an n x n cost matrix (Hungarian method).
int Assignment(const std::array<std::array<int, 9>, 9>& cost, int n) {
    constexpr int inf = 1 << 28;
    std::array<int, 10> u{}, v{}, p{}, way{};
    for (int i = 1; i <= n; ++i) {
        p[0] = i;
        int j0 = 0;
        std::array<int, 10> minv;
        minv.fill(inf);
        std::array<bool, 10> used{};
        do {
            used[j0] = true;
            const int i0 = p[j0];
            int delta = inf, j1 = 0;
            for (int j = 1; j <= n; ++j) {
                if (used[j]) continue;
                const int cur = cost[i0 - 1][j - 1] - u[i0] - v[j];
                if (cur < minv[j]) minv[j] = cur, way[j] = j0;
                if (minv[j] < delta) delta = minv[j], j1 = j;
            }
            for (int j = 0; j <= n; ++j) {
                if (used[j]) u[p[j]] += delta, v[j] -= delta;
                else minv[j] -= delta;
            }
            j0 = j1;
        } while (p[j0] != 0);
        do {
            const int j1 = way[j0];
            p[j0] = p[j1];
            j0 = j1;
        } while (j0);
    }
    int total = 0;
    for (int j = 1; j <= n; ++j) total += cost[p[j] - 1][j - 1];
    return total;
}

// The cheapest filling of three triples by the nine pieces at `cells`.
int ExactThreeTriples(const MoveTables& t, const std::vector<int>& cells) {
    int best = 1 << 28;
    std::array<std::array<int, 9>, 9> cost{};
    // Lower bound of a triple alone: each of its cells takes its nearest piece.
    std::array<int, Triples> alone{};
    for (int tri = 0; tri < Triples; ++tri)
        for (int i = 0; i < 3; ++i) {
            int nearest = 1 << 28;
            for (const int p : cells) nearest = std::min<int>(nearest, t.distance[p][tri * 3 + i]);
            alone[tri] += nearest;
        }
    for (int a = 0; a < Triples; ++a)
        for (int b = a + 1; b < Triples; ++b)
            for (int c = b + 1; c < Triples; ++c) {
                if (alone[a] + alone[b] + alone[c] >= best) continue;
                const int tris[3] = {a, b, c};
                for (int piece = 0; piece < 9; ++piece)
                    for (int slot = 0; slot < 9; ++slot)
                        cost[piece][slot] = t.distance[cells[piece]][tris[slot / 3] * 3 + slot % 3];
                best = std::min(best, Assignment(cost, 9));
            }
    return best;
}

// Each cell takes its nearest piece; the cheapest `triples` triples.
int RelaxedTriples(const MoveTables& t, const std::vector<int>& cells, int triples) {
    std::array<int, Triples> alone{};
    for (int tri = 0; tri < Triples; ++tri)
        for (int i = 0; i < 3; ++i) {
            int nearest = 1 << 28;
            for (const int p : cells) nearest = std::min<int>(nearest, t.distance[p][tri * 3 + i]);
            alone[tri] += nearest;
        }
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
