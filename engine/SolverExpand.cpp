// What a board's children are in the beam (see SolverBeam.h): every single
// move, the table's cheapest sequences, and on the best boards once few
// cells are wrong all of them, each offered with the estimate it reaches.

#include <bit>

#include "SolverBeam.h"

namespace engine::solver {

namespace {

// The first cell of each cell's triple.
constexpr std::array<std::uint8_t, Cells> TripleBase = [] {
    std::array<std::uint8_t, Cells> base{};
    for (int q = 0; q < Cells; ++q) base[static_cast<std::size_t>(q)] = static_cast<std::uint8_t>(q / 3 * 3);
    return base;
}();

}  // namespace

int Expander::LastMoveOf(const Node& node) const {
    if (node.parent < 0) return -1;
    if (node.action < MoveCount) return static_cast<int>(node.action);
    const Macro& m = s_.macros->macros[node.action - MoveCount];
    return m.moves[static_cast<std::size_t>(m.keep - 1)];
}


void Expander::Expand(std::size_t index, int cost, bool amongBest, const Cutoffs& cutoff, std::vector<Offer>& out) {
    cutoff_ = &cutoff;
    out_ = &out;
    const Node& node = s_.nodes[index];
    const Grid& g = node.grid;
    const int lastMove = LastMoveOf(node);
    for (int t = 0; t < Triples; ++t)
        tripleCost_[t] = static_cast<std::uint8_t>(TripleCost(g[t * 3], g[t * 3 + 1], g[t * 3 + 2]));
    for (int m = 0; m < MoveCount; ++m) {
        // Undoing the last move, or repeating a shift (which is the other
        // shift of that line), never helps; two quarter turns can.
        if (lastMove >= 0 && (m == s_.t.inverse[lastMove] || (m == lastMove && s_.t.order[s_.t.generator[m]] == 3)))
            continue;
        int estimate = node.estimate;
        std::uint64_t hash = node.hash;
        for (int k = 0; k < s_.t.tripleCount[m]; ++k) {
            const int tri = s_.t.triples[m][k] * 3;
            estimate += TripleCost(g[s_.t.src[m][tri]], g[s_.t.src[m][tri + 1]], g[s_.t.src[m][tri + 2]]) -
                        tripleCost_[tri / 3];
        }
        if (estimate > (*cutoff_)[static_cast<std::size_t>((cost + 1) % Ahead)]) continue;
        for (int k = 0; k < s_.t.changedCount[m]; ++k) {
            const int q = s_.t.changed[m][k];
            hash ^= s_.zobrist[q][g[q] & 63] ^ s_.zobrist[q][g[s_.t.src[m][q]] & 63];
        }
        out_->push_back({hash, static_cast<std::uint32_t>(index), static_cast<std::uint32_t>(m), cost + 1, estimate});
    }
    // The cheapest sequences are tried on every board; all of them on the
    // best boards once few cells are wrong.
    const int macroCost = amongBest && node.estimate <= s_.p.macroFrom ? MaxMacroMoves : s_.p.cheapCost;
    if (s_.macros && macroCost > 0) OfferMacros(node, index, cost, macroCost);
}

// Sequences of at most `maxCost` moves that bring a wanted colour onto a
// wrong cell from a loose piece (one that is neither in a finished triple
// nor part of a pair) and lower the estimate. A wrong cell of a pair wants
// the pair's colour; a cell of a triple of three colours wants either of
// the other two.
void Expander::OfferMacros(const Node& node, std::size_t index, int cost, int maxCost) {
    const Grid& g = node.grid;
    for (int c = 0; c < s_.colours; ++c) looseOf_[c] = {};
    for (int q = 0; q < Cells; ++q) {
        const int t = q / 3 * 3;
        const std::uint8_t a = g[t], b = g[t + 1], c = g[t + 2];
        loose_[q] = a != b ? (a == c ? g[q] == b : b == c ? g[q] == a : true) : (b != c && g[q] == c);
        wants_[q] = 0;
        if (!loose_[q]) continue;
        looseOf_[g[q] & 63][q / 64] |= std::uint64_t{1} << (q % 64);
        for (int i = 0; i < 3; ++i)
            if (t + i != q) wants_[q] |= std::uint64_t{1} << (g[t + i] & 63);
    }
    // What one cell's change alone does to its triple's cost: worth
    // its making only for the many sequences of a full offer.
    withGains_ = maxCost > s_.p.cheapCost;
    for (int q = 0; q < Cells && withGains_; ++q) {
        const int t = q / 3 * 3;
        std::uint8_t v[3] = {g[t], g[t + 1], g[t + 2]};
        for (int c = 0; c < s_.colours; ++c) {
            v[q - t] = static_cast<std::uint8_t>(c);
            gain_[q][c] = static_cast<std::int8_t>(TripleCost(v[0], v[1], v[2]) - tripleCost_[t / 3]);
        }
    }
    // The worst estimate each cost could still bring into its layers (a
    // sequence merged with the last move lands up to two layers sooner).
    for (int k = 0; k <= MaxMacroMoves; ++k) {
        reachable_[k] = 0;
        for (int steps = std::max(k - 2, 1); steps <= std::max(k, 1); ++steps)
            reachable_[k] = std::max(reachable_[k], (*cutoff_)[static_cast<std::size_t>((cost + steps) % Ahead)]);
    }
    for (int y = 0; y < Cells; ++y) {
        const std::array<std::uint64_t, 2>& sources = s_.macros->sources[static_cast<std::size_t>(maxCost)][y];
        for (std::uint64_t want = wants_[y]; want != 0; want &= want - 1) {
            const int colour = std::countr_zero(want);
            // The loose pieces of that colour, lowest cell first.
            for (int word = 0; word < 2; ++word)
                for (std::uint64_t from = looseOf_[colour][word] & sources[word]; from != 0; from &= from - 1) {
                    const auto pair = static_cast<std::size_t>(y * Cells + word * 64 + std::countr_zero(from));
                    for (std::uint32_t e = s_.macros->start[pair]; e < s_.macros->start[pair + 1]; ++e) {
                        if (s_.macros->byPair[e].cost > maxCost) break;  // cheapest first
                        OfferMacro(node, index, cost, s_.macros->byPair[e], y);
                    }
                }
        }
    }
}

[[gnu::always_inline]] inline void Expander::OfferMacro(const Node& node, std::size_t index, int cost, const MacroRef& m, int y) {
    const Grid& g = node.grid;
    // Even fixing every cell it writes could not make the layers it may land in.
    if (node.estimate - m.count > reachable_[m.cost]) return;
    int delta = 0;
    if (withGains_ && !m.sharesTriple) {
        for (int i = 0; i < m.count; ++i) delta += gain_[m.to[i]][g[m.from[i]] & 63];
    } else {
        // The cells are sorted, so the cells of one triple come together.
        for (int i = 0; i < m.count;) {
            const int base = TripleBase[m.to[i]];
            std::uint8_t a = g[base], b = g[base + 1], c = g[base + 2];
            for (; i < m.count && m.to[i] < base + 3; ++i) {
                const std::uint8_t v = g[m.from[i]];
                const int at = m.to[i] - base;
                a = at == 0 ? v : a;
                b = at == 1 ? v : b;
                c = at == 2 ? v : c;
            }
            delta += TripleCost(a, b, c) - tripleCost_[base / 3];
        }
    }
    if (delta >= 0) return;
    // A sequence that serves several wrong cells is offered from the first.
    for (int i = 0; i < m.count && m.to[i] < y; ++i)
        if (loose_[m.from[i]] && ((wants_[m.to[i]] >> (g[m.from[i]] & 63)) & 1)) return;
    std::uint64_t hash = node.hash;
    for (int i = 0; i < m.count; ++i)
        hash ^= s_.zobrist[m.to[i]][g[m.to[i]] & 63] ^ s_.zobrist[m.to[i]][g[m.from[i]] & 63];
    // A sequence that starts by undoing (or continuing) the last move is
    // cheaper than it looks: the move list merges the two.
    int steps = m.cost;
    const int last = LastMoveOf(node), first = s_.macros->macros[m.id].moves[0];
    if (last >= 0 && s_.t.generator[last] == s_.t.generator[first]) {
        const int order = s_.t.order[s_.t.generator[first]];
        const int power = (s_.t.power[last] + s_.t.power[first]) % order;
        steps -= 2 - (power == 0 ? 0 : power == order - 1 ? 1 : power);
    }
    out_->push_back({hash, static_cast<std::uint32_t>(index), MoveCount + m.id, cost + std::max(steps, 1), node.estimate + delta});
}

}  // namespace engine::solver
