// The beam search over whole boards, the first part of the default strategy.

#include "SolverDetail.h"

namespace engine::solver {

namespace {

// One node of the beam: a board, how it was reached and its estimate.
struct BeamNode {
    Grid grid;
    std::uint8_t move;
    std::uint8_t estimate;
    std::int32_t parent;
    std::uint64_t hash;
};

std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// A child of a beam node before it is kept: its estimate in the top byte of
// the key and a hash below it, so ties are broken in a fixed but mixed order.
struct Candidate {
    std::uint64_t key;
    std::uint64_t hash;
    std::uint32_t parent;
    std::uint8_t move;
};

}  // namespace

// Keeps the `width` boards of lowest estimate at each depth, expanding each by
// every move, until a board is won or the best estimate stops falling. Returns
// the path to the best board found (won or not) and that board.
std::vector<int> Beam(const MoveTables& t, StopCheck& stop, const Grid& start, std::size_t budget, Grid& reached) {
    // Measured on seeded deals: a wider beam or a longer wait for progress
    // costs time without shortening the solutions.
    constexpr int stallLimit = 8;
    constexpr std::size_t maxWidth = 600;
    constexpr std::size_t maxDepth = 120;
    constexpr std::size_t candidateBytes = sizeof(Candidate);
    // Room for the nodes of every layer plus one layer of candidates.
    const std::size_t width =
        std::clamp<std::size_t>(budget / (sizeof(BeamNode) * maxDepth + candidateBytes * MoveCount), 1, maxWidth);
    const std::size_t capacity = std::min(width * maxDepth, (budget - std::min(budget, width * MoveCount * candidateBytes)) / sizeof(BeamNode));

    std::array<std::array<std::uint64_t, 64>, Cells> zobrist{};
    for (int p = 0; p < Cells; ++p)
        for (int k = 0; k < 64; ++k) zobrist[p][k] = Mix(static_cast<std::uint64_t>(p * 64 + k));
    auto hashOf = [&](const Grid& g) {
        std::uint64_t h = 0;
        for (int p = 0; p < Cells; ++p) h ^= zobrist[p][g[p] & 63];
        return h;
    };

    std::vector<BeamNode> nodes;
    nodes.reserve(capacity);  // never grows past this, so never reallocates
    nodes.push_back({start, 0, static_cast<std::uint8_t>(Estimate(start)), -1, hashOf(start)});
    std::size_t layerBegin = 0, layerEnd = 1;
    std::size_t bestNode = 0;
    int stalled = 0;

    std::vector<Candidate> candidates;
    candidates.reserve(width * MoveCount);
    std::vector<std::uint64_t> previous, current;

    while (nodes[bestNode].estimate > 0 && stalled < stallLimit) {
        if (stop()) return {};
        candidates.clear();
        for (std::size_t i = layerBegin; i < layerEnd; ++i) {
            const BeamNode& node = nodes[i];
            for (int m = 0; m < MoveCount; ++m) {
                if (node.parent >= 0 && m == t.inverse[node.move]) continue;
                int estimate = node.estimate;
                std::uint64_t hash = node.hash;
                for (int k = 0; k < t.tripleCount[m]; ++k) {
                    const int tri = t.triples[m][k] * 3;
                    estimate -= TripleCost(node.grid[tri], node.grid[tri + 1], node.grid[tri + 2]);
                    estimate += TripleCost(node.grid[t.src[m][tri]], node.grid[t.src[m][tri + 1]],
                                           node.grid[t.src[m][tri + 2]]);
                }
                for (int k = 0; k < t.changedCount[m]; ++k) {
                    const int q = t.changed[m][k];
                    hash ^= zobrist[q][node.grid[q] & 63] ^ zobrist[q][node.grid[t.src[m][q]] & 63];
                }
                const std::uint64_t key = (static_cast<std::uint64_t>(estimate) << 56) | (Mix(hash) >> 8);
                candidates.push_back({key, hash, static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(m)});
            }
        }
        const std::size_t keep = std::min(candidates.size(), width * 2);
        std::nth_element(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(keep - 1), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.key < b.key; });
        std::sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(keep),
                  [](const Candidate& a, const Candidate& b) { return a.key < b.key; });
        std::sort(previous.begin(), previous.end());
        current.clear();
        const std::size_t next = nodes.size();
        for (std::size_t i = 0; i < keep && current.size() < width; ++i) {
            const Candidate& c = candidates[i];
            if (i > 0 && c.hash == candidates[i - 1].hash) continue;
            if (std::binary_search(previous.begin(), previous.end(), c.hash)) continue;
            if (nodes.size() >= capacity) break;
            const BeamNode& parent = nodes[c.parent];
            BeamNode child;
            for (int q = 0; q < Cells; ++q) child.grid[q] = parent.grid[t.src[c.move][q]];
            child.move = c.move;
            child.estimate = static_cast<std::uint8_t>(c.key >> 56);
            child.parent = static_cast<std::int32_t>(c.parent);
            child.hash = c.hash;
            nodes.push_back(child);
            current.push_back(c.hash);
        }
        if (nodes.size() == next) break;  // out of room or nowhere new to go
        layerBegin = next;
        layerEnd = nodes.size();
        previous.swap(current);
        if (nodes[layerBegin].estimate < nodes[bestNode].estimate) {
            bestNode = layerBegin;
            stalled = 0;
        } else {
            ++stalled;
        }
    }
    std::vector<int> path;
    for (std::int32_t i = static_cast<std::int32_t>(bestNode); nodes[static_cast<std::size_t>(i)].parent >= 0;
         i = nodes[static_cast<std::size_t>(i)].parent)
        path.push_back(nodes[static_cast<std::size_t>(i)].move);
    std::reverse(path.begin(), path.end());
    reached = nodes[bestNode].grid;
    return path;
}

}  // namespace engine::solver
