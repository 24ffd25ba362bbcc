// Estimates of how far a board is from won: the gathering cost that orders
// the beam.

#include "SolverDetail.h"

namespace engine::solver {

int GatherCost(const MoveTables& t, const Grid& g) {
    // Free pieces of each colour: not in a triple of one colour. As two
    // words per colour; only the colours on the board are cleared and read.
    std::array<std::array<std::uint64_t, 2>, 64> free;
    for (const std::uint8_t colour : g) free[colour & 63] = {0, 0};
    std::array<bool, Triples> done{};
    for (int tri = 0; tri < Triples; ++tri) {
        const std::uint8_t a = g[tri * 3], b = g[tri * 3 + 1], c = g[tri * 3 + 2];
        done[tri] = a == b && b == c;
        if (done[tri]) continue;
        for (int i = 0; i < 3; ++i) {
            const int q = tri * 3 + i;
            free[g[q] & 63][q / 64] |= std::uint64_t{1} << (q % 64);
        }
    }
    auto reach = [&](std::uint64_t lo, std::uint64_t hi, int q) {
        for (int k = 0; k < 3; ++k)
            if ((lo & t.within[k][q][0]) | (hi & t.within[k][q][1])) return k + 1;
        return 4;
    };
    int total = 0;
    for (int tri = 0; tri < Triples; ++tri) {
        if (done[tri]) continue;
        // This triple's own cells are no source for it.
        std::uint64_t own[2] = {0, 0};
        for (int j = 0; j < 3; ++j) own[(tri * 3 + j) / 64] |= std::uint64_t{1} << ((tri * 3 + j) % 64);
        int best = 1 << 20;
        for (int i = 0; i < 3; ++i) {
            const std::uint8_t colour = g[tri * 3 + i];
            if (i > 0 && (colour == g[tri * 3] || (i == 2 && colour == g[tri * 3 + 1]))) continue;
            const std::uint64_t lo = free[colour & 63][0] & ~own[0], hi = free[colour & 63][1] & ~own[1];
            int cost = 0;
            for (int j = 0; j < 3; ++j)
                if (g[tri * 3 + j] != colour) cost += reach(lo, hi, tri * 3 + j);
            best = std::min(best, cost);
        }
        total += best;
    }
    return total;
}

}  // namespace engine::solver
