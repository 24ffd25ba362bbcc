// The default strategy's search: a beam over whole boards whose steps are
// single moves, the three-move cycles of the macro table throughout and,
// once few cells are wrong, all of its short sequences. Layers are numbered
// by moves made, so a six-move sequence competes with six single moves.

#include <bit>
#include <unordered_set>

#include "SolverDetail.h"

namespace engine::solver {

namespace {

std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

struct Node {
    Grid grid;
    std::int32_t parent;
    std::uint32_t action;  // a move below MoveCount, else MoveCount + macro id
    std::uint8_t estimate;
    std::uint64_t hash;
};

// A child before it is built: estimate in the top byte of the key, a mixed
// hash below it, so ties fall in a fixed but unbiased order.
struct Candidate {
    std::uint64_t key;
    std::uint64_t hash;
    std::uint32_t parent;
    std::uint32_t action;
};

struct Scored {
    std::uint64_t key;
    Node node;
};

constexpr int Ahead = MaxMacroMoves + 1;  // a step lands at most this many layers on
constexpr std::size_t CandidatesPerWidth = 16;  // a layer's waiting room, trimmed when full
constexpr std::size_t ScoredPerWidth = 3;       // built and ordered by gathering cost

// The first cell of each cell's triple.
constexpr std::array<std::uint8_t, Cells> TripleBase = [] {
    std::array<std::uint8_t, Cells> base{};
    for (int q = 0; q < Cells; ++q) base[static_cast<std::size_t>(q)] = static_cast<std::uint8_t>(q / 3 * 3);
    return base;
}();

bool ByKey(const Candidate& a, const Candidate& b) { return a.key < b.key; }

class Search {
public:
    Search(const MoveTables& t, StopCheck& stop, const SearchParams& params)
        : t_(t), macros_(params.macroFrom >= 0 ? Macros(stop) : nullptr), stop_(stop), p_(params) {
        for (int q = 0; q < Cells; ++q)
            for (int k = 0; k < 64; ++k) zobrist_[q][k] = Mix(static_cast<std::uint64_t>(q * 64 + k));
        cutoff_.fill(255);
    }

    std::vector<int> Run(const Grid& start, Grid& reached) {
        nodes_.reserve(p_.width * static_cast<std::size_t>(p_.maxCost) + 1);
        for (auto& bucket : buckets_) bucket.reserve(p_.width * CandidatesPerWidth);
        nodes_.push_back({start, -1, 0, static_cast<std::uint8_t>(Estimate(start)), HashOf(start)});
        for (const std::uint8_t c : start) colours_ = std::max(colours_, (c & 63) + 1);
        seen_.insert(nodes_[0].hash);
        std::size_t best = 0;
        int bestCost = 0;
        if (nodes_[0].estimate > 0) Expand(0, 0, true);
        for (int cost = 1; cost <= p_.maxCost && nodes_[best].estimate > 0; ++cost) {
            if (stop_()) return {};
            if (cost - bestCost > p_.stallLimit) break;
            std::vector<Candidate>& bucket = buckets_[static_cast<std::size_t>(cost % Ahead)];
            const std::size_t first = nodes_.size();
            Keep(bucket);
            bucket.clear();
            cutoff_[static_cast<std::size_t>(cost % Ahead)] = 255;
            for (std::size_t i = first; i < nodes_.size(); ++i)
                if (nodes_[i].estimate < nodes_[best].estimate) best = i, bestCost = cost;
            if (nodes_[best].estimate == 0) break;
            for (std::size_t i = first; i < nodes_.size(); ++i) {
                Expand(i, cost, i - first < p_.macroNodes);
                if (stop_.Poll()) return {};
            }
        }
        reached = nodes_[best].grid;
        std::vector<int> path;
        for (auto i = static_cast<std::int32_t>(best); nodes_[static_cast<std::size_t>(i)].parent >= 0;
             i = nodes_[static_cast<std::size_t>(i)].parent) {
            const std::uint32_t action = nodes_[static_cast<std::size_t>(i)].action;
            if (action < MoveCount) {
                path.push_back(static_cast<int>(action));
            } else {
                const Macro& m = macros_->macros[action - MoveCount];
                for (int k = m.keep; k-- > 0;) path.push_back(m.moves[static_cast<std::size_t>(k)]);
            }
        }
        std::reverse(path.begin(), path.end());
        return path;
    }

private:
    const MoveTables& t_;
    const MacroTable* macros_;  // none when there is no room for it (or cancelled)
    StopCheck& stop_;
    SearchParams p_;
    std::array<std::array<std::uint64_t, 64>, Cells> zobrist_{};
    std::vector<Node> nodes_;
    std::array<std::vector<Candidate>, Ahead> buckets_;
    std::array<int, Ahead> cutoff_;
    std::array<std::uint8_t, Triples> tripleCost_{};  // of the board being expanded  // estimates above it cannot make their layer
    std::unordered_set<std::uint64_t> seen_;
    std::vector<Scored> scored_;
    // Of the board whose macros are being offered.
    std::array<bool, Cells> loose_{};
    std::array<std::uint64_t, Cells> wants_{};
    std::array<std::array<std::uint64_t, 2>, 64> looseOf_{};  // loose cells by colour
    std::array<std::array<std::int8_t, 64>, Cells> gain_{};
    std::array<int, MaxMacroMoves + 1> reachable_{};  // by cost: the worst estimate that could be kept
    int colours_ = 0;
    bool withGains_ = false;

    std::uint64_t HashOf(const Grid& g) const {
        std::uint64_t h = 0;
        for (int q = 0; q < Cells; ++q) h ^= zobrist_[q][g[q] & 63];
        return h;
    }

    // Whether a child of this estimate could still be kept in its layer.
    bool Wanted(int cost, int estimate) const { return estimate <= cutoff_[static_cast<std::size_t>(cost % Ahead)]; }

    void Push(int cost, int estimate, std::uint64_t hash, std::size_t parent, std::uint32_t action) {
        const auto b = static_cast<std::size_t>(cost % Ahead);
        if (estimate > cutoff_[b]) return;
        std::vector<Candidate>& bucket = buckets_[b];
        const std::uint64_t key = (static_cast<std::uint64_t>(estimate) << 56) | (Mix(hash) >> 8);
        bucket.push_back({key, hash, static_cast<std::uint32_t>(parent), action});
        if (bucket.size() >= p_.width * CandidatesPerWidth) {
            Trim(bucket, p_.width * ScoredPerWidth);
            cutoff_[b] = static_cast<int>(bucket.back().key >> 56);  // the worst kept
        }
    }

    // Keeps the `keep` smallest keys, the largest of them last.
    static void Trim(std::vector<Candidate>& bucket, std::size_t keep) {
        if (bucket.size() <= keep) return;
        std::nth_element(bucket.begin(), bucket.begin() + static_cast<std::ptrdiff_t>(keep - 1), bucket.end(), ByKey);
        bucket.resize(keep);
    }

    // The `width` best new boards of a layer become nodes: the candidates of
    // lowest estimate are built, then ordered by how far their wrong cells are
    // from pieces that could fill them (measured: shorter than the count of
    // wrong cells alone, which ties too often to steer).
    void Keep(std::vector<Candidate>& bucket) {
        Trim(bucket, p_.width * ScoredPerWidth);
        scored_.clear();
        for (const Candidate& c : bucket) {
            const Macro* macro = c.action < MoveCount ? nullptr : &macros_->macros[c.action - MoveCount];
            // A macro that leaves a column shifted was pushed under the hash
            // of its cells' effect alone; its true hash comes once it is built.
            const bool shifted = macro && macro->keep < macro->length;
            if (!shifted && seen_.count(c.hash)) continue;
            const Node& parent = nodes_[c.parent];
            Node child{parent.grid, static_cast<std::int32_t>(c.parent), c.action,
                       static_cast<std::uint8_t>(c.key >> 56), c.hash};
            if (!macro) {
                for (int q = 0; q < Cells; ++q) child.grid[q] = parent.grid[t_.src[c.action][q]];
            } else if (!shifted) {
                for (int i = 0; i < macro->count; ++i) child.grid[macro->to[i]] = parent.grid[macro->from[i]];
            } else {
                for (int k = 0; k < macro->keep; ++k) {
                    const Grid before = child.grid;
                    for (int q = 0; q < Cells; ++q) child.grid[q] = before[t_.src[macro->moves[k]][q]];
                }
                child.hash = HashOf(child.grid);
                if (seen_.count(child.hash)) continue;
            }
            const auto score = static_cast<std::uint64_t>(GatherCost(t_, child.grid)) * 16 + child.estimate;
            scored_.push_back({score << 40 | (c.key & ((std::uint64_t{1} << 40) - 1)), child});
        }
        std::sort(scored_.begin(), scored_.end(), [](const Scored& a, const Scored& b) { return a.key < b.key; });
        std::size_t kept = 0;
        for (const Scored& s : scored_) {
            if (kept == p_.width || nodes_.size() == nodes_.capacity()) break;
            if (!seen_.insert(s.node.hash).second) continue;
            nodes_.push_back(s.node);
            ++kept;
        }
    }

    int LastMoveOf(const Node& node) const {
        if (node.parent < 0) return -1;
        if (node.action < MoveCount) return static_cast<int>(node.action);
        const Macro& m = macros_->macros[node.action - MoveCount];
        return m.moves[static_cast<std::size_t>(m.keep - 1)];
    }

    void Expand(std::size_t index, int cost, bool amongBest) {
        const Node& node = nodes_[index];
        const Grid& g = node.grid;
        const int lastMove = LastMoveOf(node);
        for (int t = 0; t < Triples; ++t)
            tripleCost_[t] = static_cast<std::uint8_t>(TripleCost(g[t * 3], g[t * 3 + 1], g[t * 3 + 2]));
        for (int m = 0; m < MoveCount; ++m) {
            // Undoing the last move, or repeating a shift (which is the other
            // shift of that line), never helps; two quarter turns can.
            if (lastMove >= 0 && (m == t_.inverse[lastMove] || (m == lastMove && t_.order[t_.generator[m]] == 3)))
                continue;
            int estimate = node.estimate;
            std::uint64_t hash = node.hash;
            for (int k = 0; k < t_.tripleCount[m]; ++k) {
                const int tri = t_.triples[m][k] * 3;
                estimate += TripleCost(g[t_.src[m][tri]], g[t_.src[m][tri + 1]], g[t_.src[m][tri + 2]]) -
                            tripleCost_[tri / 3];
            }
            if (!Wanted(cost + 1, estimate)) continue;
            for (int k = 0; k < t_.changedCount[m]; ++k) {
                const int q = t_.changed[m][k];
                hash ^= zobrist_[q][g[q] & 63] ^ zobrist_[q][g[t_.src[m][q]] & 63];
            }
            Push(cost + 1, estimate, hash, index, static_cast<std::uint32_t>(m));
        }
        // The cheapest sequences are tried on every board; all of them on the
        // best boards once few cells are wrong.
        const int macroCost = amongBest && node.estimate <= p_.macroFrom ? MaxMacroMoves : p_.cheapCost;
        if (macros_ && macroCost > 0) OfferMacros(node, index, cost, macroCost);
    }

    // Sequences of at most `maxCost` moves that bring a wanted colour onto a
    // wrong cell from a loose piece (one that is neither in a finished triple
    // nor part of a pair) and lower the estimate. A wrong cell of a pair wants
    // the pair's colour; a cell of a triple of three colours wants either of
    // the other two.
    void OfferMacros(const Node& node, std::size_t index, int cost, int maxCost) {
        const Grid& g = node.grid;
        for (int c = 0; c < colours_; ++c) looseOf_[c] = {};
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
        withGains_ = maxCost > p_.cheapCost;
        for (int q = 0; q < Cells && withGains_; ++q) {
            const int t = q / 3 * 3;
            std::uint8_t v[3] = {g[t], g[t + 1], g[t + 2]};
            for (int c = 0; c < colours_; ++c) {
                v[q - t] = static_cast<std::uint8_t>(c);
                gain_[q][c] = static_cast<std::int8_t>(TripleCost(v[0], v[1], v[2]) - tripleCost_[t / 3]);
            }
        }
        // The worst estimate each cost could still bring into its layers (a
        // sequence merged with the last move lands up to two layers sooner).
        for (int k = 0; k <= MaxMacroMoves; ++k) {
            reachable_[k] = 0;
            for (int steps = std::max(k - 2, 1); steps <= std::max(k, 1); ++steps)
                reachable_[k] = std::max(reachable_[k], cutoff_[static_cast<std::size_t>((cost + steps) % Ahead)]);
        }
        for (int y = 0; y < Cells; ++y) {
            const std::array<std::uint64_t, 2>& sources = macros_->sources[static_cast<std::size_t>(maxCost)][y];
            for (std::uint64_t want = wants_[y]; want != 0; want &= want - 1) {
                const int colour = std::countr_zero(want);
                // The loose pieces of that colour, lowest cell first.
                for (int word = 0; word < 2; ++word)
                    for (std::uint64_t from = looseOf_[colour][word] & sources[word]; from != 0; from &= from - 1) {
                        const auto pair = static_cast<std::size_t>(y * Cells + word * 64 + std::countr_zero(from));
                        for (std::uint32_t e = macros_->start[pair]; e < macros_->start[pair + 1]; ++e) {
                            if (macros_->byPair[e].cost > maxCost) break;  // cheapest first
                            OfferMacro(node, index, cost, macros_->byPair[e], y);
                        }
                    }
            }
        }
    }

    void OfferMacro(const Node& node, std::size_t index, int cost, const MacroRef& m, int y) {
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
            hash ^= zobrist_[m.to[i]][g[m.to[i]] & 63] ^ zobrist_[m.to[i]][g[m.from[i]] & 63];
        // A sequence that starts by undoing (or continuing) the last move is
        // cheaper than it looks: the move list merges the two.
        int steps = m.cost;
        const int last = LastMoveOf(node), first = macros_->macros[m.id].moves[0];
        if (last >= 0 && t_.generator[last] == t_.generator[first]) {
            const int order = t_.order[t_.generator[first]];
            const int power = (t_.power[last] + t_.power[first]) % order;
            steps -= 2 - (power == 0 ? 0 : power == order - 1 ? 1 : power);
        }
        Push(cost + std::max(steps, 1), node.estimate + delta, hash, index, MoveCount + m.id);
    }
};

}  // namespace

std::size_t SearchBytesPerWidth(const SearchParams& params) {
    const auto layers = static_cast<std::size_t>(params.maxCost);
    // Nodes of every layer with their entries in the seen set, the waiting
    // candidates of the layers ahead, and the built candidates of one layer.
    return layers * (sizeof(Node) + 4 * sizeof(std::uint64_t)) + Ahead * CandidatesPerWidth * sizeof(Candidate) +
           ScoredPerWidth * sizeof(Scored);
}

std::vector<int> MacroBeam(const MoveTables& t, StopCheck& stop, const Grid& start, const SearchParams& params,
                           Grid& reached) {
    Search search(t, stop, params);
    return search.Run(start, reached);
}

}  // namespace engine::solver
