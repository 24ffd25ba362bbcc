// Estimates of how far a board is from won: the gathering cost that orders
// the beam.

#include "SolverDetail.h"

namespace engine::solver {

int GatherCost(const MoveTables& t, const Grid& g) {
    // Free pieces of each colour: not in a triple of one colour.
    std::array<Mask, 64> free{};
    std::array<bool, Triples> done{};
    for (int tri = 0; tri < Triples; ++tri) {
        const std::uint8_t a = g[tri * 3], b = g[tri * 3 + 1], c = g[tri * 3 + 2];
        done[tri] = a == b && b == c;
        if (done[tri]) continue;
        for (int i = 0; i < 3; ++i) free[g[tri * 3 + i] & 63].set(static_cast<std::size_t>(tri * 3 + i));
    }
    auto reach = [&](const Mask& pieces, int q) {
        for (int k = 0; k < 3; ++k)
            if ((pieces & t.within[k][q]).any()) return k + 1;
        return 4;
    };
    int total = 0;
    for (int tri = 0; tri < Triples; ++tri) {
        if (done[tri]) continue;
        int best = 1 << 20;
        for (int i = 0; i < 3; ++i) {
            const std::uint8_t colour = g[tri * 3 + i];
            if (i > 0 && (colour == g[tri * 3] || (i == 2 && colour == g[tri * 3 + 1]))) continue;
            Mask pieces = free[colour & 63];
            for (int j = 0; j < 3; ++j) pieces.reset(static_cast<std::size_t>(tri * 3 + j));
            int cost = 0;
            for (int j = 0; j < 3; ++j)
                if (g[tri * 3 + j] != colour) cost += reach(pieces, tri * 3 + j);
            best = std::min(best, cost);
        }
        total += best;
    }
    return total;
}

}  // namespace engine::solver
