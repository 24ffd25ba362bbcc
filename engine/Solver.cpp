#include "Solver.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

namespace {

// Cells are numbered col*9 + row here (dense, no unused bytes); the triple of
// cell p is p / 3, so each column holds triples 3c, 3c+1, 3c+2.
constexpr int Cells = CellCount;
constexpr int Triples = Cells / 3;
using Grid = std::array<std::uint8_t, Cells>;
using Mask = std::bitset<Cells>;

constexpr int CellOf(int col, int row) { return col * BoardSide + row; }

// Everything a search needs to know about the moves, taken from the game's own
// move code applied to a board of labelled cells, so the two can never differ.
struct MoveTables {
    // After move m, cell q holds what cell src[m][q] held; dst is the inverse.
    std::array<Grid, MoveCount> src{};
    std::array<Grid, MoveCount> dst{};
    std::array<std::uint8_t, MoveCount> inverse{};
    // Cells a move changes (at most nine) and the triples they lie in.
    std::array<std::array<std::uint8_t, 9>, MoveCount> changed{};
    std::array<std::uint8_t, MoveCount> changedCount{};
    std::array<std::array<std::uint8_t, 9>, MoveCount> triples{};
    std::array<std::uint8_t, MoveCount> tripleCount{};
    std::array<Mask, MoveCount> support{};
    // Moves as powers of a generator: a row or column shift (order 3) or a
    // ring turn (order 4). `power` is 1 for right, down, clockwise.
    std::array<std::uint8_t, MoveCount> generator{};
    std::array<std::uint8_t, MoveCount> power{};
    std::array<std::uint8_t, 18 + 49> order{};
    std::array<std::uint8_t, 18 + 49> forward{};   // the move of power 1
    std::array<std::uint8_t, 18 + 49> backward{};  // the move of power order-1

    // Three-cell cycles made by a commutator a b a' b' of two moves whose
    // cells overlap: the piece on x goes to y, the one on y to z, z's to x.
    // Indexed by y, since the searches look for what can land on one cell.
    struct Cycle {
        std::uint8_t x, z;
        std::uint8_t a, b;
    };
    std::array<std::vector<Cycle>, Cells> cyclesInto;

    MoveTables();
};

int MoveIndexOf(const Move& move) {
    const auto& all = AllMoves();
    for (int i = 0; i < MoveCount; ++i)
        if (all[static_cast<std::size_t>(i)] == move) return i;
    return -1;
}

MoveTables::MoveTables() {
    const auto& all = AllMoves();
    Board labels{};
    for (int col = 0; col < BoardSide; ++col)
        for (int row = 0; row < BoardSide; ++row) labels(col, row) = static_cast<std::uint8_t>(CellOf(col, row));
    for (int m = 0; m < MoveCount; ++m) {
        const Move move = all[static_cast<std::size_t>(m)];
        const Board moved = Applied(labels, move);
        std::uint8_t n = 0;
        for (int col = 0; col < BoardSide; ++col)
            for (int row = 0; row < BoardSide; ++row) {
                const int q = CellOf(col, row);
                const std::uint8_t from = moved(col, row);
                src[m][q] = from;
                dst[m][from] = static_cast<std::uint8_t>(q);
                if (from != q) {
                    changed[m][n++] = static_cast<std::uint8_t>(q);
                    support[m].set(static_cast<std::size_t>(q));
                }
            }
        changedCount[m] = n;
        std::uint8_t t = 0;
        for (std::uint8_t i = 0; i < n; ++i) {
            const auto triple = static_cast<std::uint8_t>(changed[m][i] / 3);
            if (std::find(triples[m].begin(), triples[m].begin() + t, triple) == triples[m].begin() + t)
                triples[m][t++] = triple;
        }
        tripleCount[m] = t;

        Move back = move;
        int gen = 0;
        bool positive = true;
        switch (move.kind) {
            case MoveKind::ShiftRowRight: back = Move::RowLeft(move.row); gen = move.row; break;
            case MoveKind::ShiftRowLeft: back = Move::RowRight(move.row); gen = move.row; positive = false; break;
            case MoveKind::ShiftColumnDown: back = Move::ColumnUp(move.col); gen = 9 + move.col; break;
            case MoveKind::ShiftColumnUp:
                back = Move::ColumnDown(move.col); gen = 9 + move.col; positive = false; break;
            case MoveKind::RotateClockwise:
                back = Move::CounterClockwise(move.col, move.row);
                gen = 18 + (move.col - 1) * 7 + (move.row - 1);
                break;
            case MoveKind::RotateCounterClockwise:
                back = Move::Clockwise(move.col, move.row);
                gen = 18 + (move.col - 1) * 7 + (move.row - 1);
                positive = false;
                break;
        }
        inverse[m] = static_cast<std::uint8_t>(MoveIndexOf(back));
        generator[m] = static_cast<std::uint8_t>(gen);
        order[gen] = move.IsRotation() ? 4 : 3;
        power[m] = static_cast<std::uint8_t>(positive ? 1 : order[gen] - 1);
        (positive ? forward : backward)[gen] = static_cast<std::uint8_t>(m);
    }

    // Commutators that move exactly three cells. Only moves whose cells
    // overlap can give one; each cycle is filed under all three of its cells.
    for (int a = 0; a < MoveCount; ++a)
        for (int b = 0; b < MoveCount; ++b) {
            if (generator[a] == generator[b] || (support[a] & support[b]).none()) continue;
            // Piece at p goes through a, b, a', b'; only cells of a or b can move.
            int moved[4];
            int count = 0;
            const Mask both = support[a] | support[b];
            for (int p = 0; p < Cells && count <= 3; ++p) {
                if (!both.test(static_cast<std::size_t>(p))) continue;
                const int q = dst[inverse[b]][dst[inverse[a]][dst[b][dst[a][p]]]];
                if (q != p) {
                    if (count < 3) moved[count] = p;
                    ++count;
                }
            }
            if (count != 3) continue;
            const auto go = [&](int p) { return dst[inverse[b]][dst[inverse[a]][dst[b][dst[a][p]]]]; };
            const int x = moved[0], y = go(x), z = go(y);
            const auto ua = static_cast<std::uint8_t>(a), ub = static_cast<std::uint8_t>(b);
            cyclesInto[y].push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(z), ua, ub});
            cyclesInto[z].push_back({static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x), ua, ub});
            cyclesInto[x].push_back({static_cast<std::uint8_t>(z), static_cast<std::uint8_t>(y), ua, ub});
        }
}

// ---- Cancelling ------------------------------------------------------------

class StopCheck {
public:
    explicit StopCheck(const SolverOptions& options) : flag_(options.cancel), token_(options.stopToken) {}
    bool operator()() {
        if (stopped_) return true;
        stopped_ = (flag_ && flag_->load(std::memory_order_relaxed)) || token_.stop_requested();
        return stopped_;
    }
    // For inner loops: looks at the flags every few thousand calls.
    bool Poll() { return (++calls_ & 1023u) == 0 ? (*this)() : stopped_; }
    bool Stopped() const { return stopped_; }

private:
    const std::atomic<bool>* flag_;
    std::stop_token token_;
    unsigned calls_ = 0;
    bool stopped_ = false;
};

// ---- The move list ------------------------------------------------------------

// Collects moves as powers of generators and merges each new move with an
// earlier one of the same generator when only moves on other cells lie
// between, so the sequence a setup and its undoing leave behind shrinks.
class MoveList {
public:
    explicit MoveList(const MoveTables& tables) : t_(tables) {}

    void Push(int move) {
        const int gen = t_.generator[move];
        for (std::size_t i = items_.size(); i-- > 0;) {
            Item& item = items_[i];
            if (item.generator == gen) {
                item.power = static_cast<std::uint8_t>((item.power + t_.power[move]) % t_.order[gen]);
                if (item.power == 0) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
            if ((t_.support[t_.forward[item.generator]] & t_.support[move]).any()) break;
        }
        items_.push_back({static_cast<std::uint8_t>(gen), t_.power[move]});
    }

    std::vector<Move> Moves() const {
        const auto& all = AllMoves();
        std::vector<Move> moves;
        for (const Item& item : items_) {
            if (item.power == t_.order[item.generator] - 1) {
                moves.push_back(all[t_.backward[item.generator]]);
            } else {
                for (int k = 0; k < item.power; ++k) moves.push_back(all[t_.forward[item.generator]]);
            }
        }
        return moves;
    }

    int Length() const {
        int n = 0;
        for (const Item& item : items_) n += item.power == t_.order[item.generator] - 1 ? 1 : item.power;
        return n;
    }

private:
    struct Item {
        std::uint8_t generator;
        std::uint8_t power;
    };
    const MoveTables& t_;
    std::vector<Item> items_;
};

// ---- Colours and the nearest won board ---------------------------------------

struct Colouring {
    Grid grid{};          // dense colour ids 0..colours-1
    int colours = 0;
    std::array<int, Cells> count{};  // cells per dense colour
    bool solvable = false;
};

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

// The won board nearest to `grid`: each triple gets a colour (each colour as
// many triples as a third of its cells) so that the fewest cells differ. An
// assignment problem on 27 triples, solved exactly by the Hungarian method.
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
    // Potentials u, v and matching p (1-based, slot j matched to row p[j]).
    std::array<int, n + 1> u{}, v{}, p{}, way{};
    for (int i = 1; i <= n; ++i) {
        p[0] = i;
        int j0 = 0;
        std::array<int, n + 1> minv;
        minv.fill(std::numeric_limits<int>::max());
        std::array<bool, n + 1> used{};
        do {
            used[j0] = true;
            const int i0 = p[j0];
            int delta = std::numeric_limits<int>::max(), j1 = 0;
            for (int j = 1; j <= n; ++j) {
                if (used[j]) continue;
                const int cur = cost(i0 - 1, j - 1) - u[i0] - v[j];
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
    Grid target{};
    int differ = 0;
    for (int j = 1; j <= n; ++j) {
        const int triple = p[j] - 1;
        for (int i = 0; i < 3; ++i) {
            target[triple * 3 + i] = static_cast<std::uint8_t>(slotColour[j - 1]);
            differ += grid[triple * 3 + i] != slotColour[j - 1];
        }
    }
    if (distance) *distance = differ;
    return target;
}

// ---- Finishing cell by cell ---------------------------------------------------

// Repeatedly applies the short sequence that gains most right cells per move
// while every protected cell stays right. Two ways of protecting:
//  - all right cells (Cycles): any gain counts;
//  - a prefix of a fixed cell order (Staged): the triples are built one after
//    another, and a step must extend the finished prefix.
// Candidates are every sequence of one or two moves, and every three-cell
// cycle (a four-move commutator) conjugated by up to three setup moves.
class Finisher {
public:
    Finisher(const MoveTables& tables, StopCheck& stop, Grid grid, const Colouring& colouring, bool staged)
        : t_(tables), stop_(stop), grid_(grid), colouring_(colouring), staged_(staged) {
        target_ = NearestTarget(grid_, colouring_, nullptr);
        for (int p = 0; p < Cells; ++p) order_[p] = static_cast<std::uint8_t>(p);
    }

    // False when cancelled or (should never happen) stuck.
    bool Run(MoveList& list) {
        while (!Done()) {
            if (stop_()) return false;
            if (!Step(list)) return false;
        }
        return true;
    }

private:
    struct Best {
        int gain = 0;
        int length = 1;
        std::vector<int> moves;
        bool Beats(int gain2, int length2) const { return gain2 * length > gain * length2; }
    };

    const MoveTables& t_;
    StopCheck& stop_;
    Grid grid_;
    const Colouring& colouring_;
    Grid target_{};
    bool staged_;
    std::array<std::uint8_t, Cells> order_{};
    Mask protected_;
    int prefix_ = 0;  // staged: cells of order_ finished so far

    bool Right(const Grid& g, int p) const { return g[p] == target_[p]; }

    bool Done() const {
        for (int p = 0; p < Cells; ++p)
            if (!Right(grid_, p)) return false;
        return true;
    }

    int PrefixOf(const Grid& g, int from) const {
        int k = from;
        while (k < Cells && Right(g, order_[k])) ++k;
        return k;
    }

    void Protect() {
        protected_.reset();
        if (staged_) {
            prefix_ = PrefixOf(grid_, 0);
            for (int k = 0; k < prefix_; ++k) protected_.set(order_[k]);
        } else {
            for (int p = 0; p < Cells; ++p)
                if (Right(grid_, p)) protected_.set(static_cast<std::size_t>(p));
        }
    }

    void Apply(MoveList& list, const std::vector<int>& moves) {
        for (const int m : moves) {
            Grid next;
            for (int q = 0; q < Cells; ++q) next[q] = grid_[t_.src[m][q]];
            grid_ = next;
            list.Push(m);
        }
    }

    bool Step(MoveList& list) {
        Protect();
        Best best;
        Direct(best);
        // Deeper setups only while nothing good enough has turned up: a cycle
        // with d setup moves costs 2d + 4 moves.
        for (int depth = 0; depth <= 3; ++depth) {
            if (best.gain > 0 && (depth >= 2 || best.gain * (2 * depth + 4) >= 2 * best.length)) break;
            Cycles(best, depth);
            if (stop_.Stopped()) return false;
        }
        if (best.gain <= 0) return false;
        Apply(list, best.moves);
        return true;
    }

    // Gain of a candidate board that differs from grid_ at most in `cells`;
    // 0 or less when it breaks a protected cell or, staged, misses the next.
    template <class CellRange>
    int Gain(const Grid& g, const CellRange& cells) const {
        int gain = 0;
        for (const int q : cells) {
            const bool was = Right(grid_, q), now = Right(g, q);
            if (protected_.test(static_cast<std::size_t>(q)) && !now) return 0;
            gain += int(now) - int(was);
        }
        if (!staged_) return gain;
        if (!Right(g, order_[prefix_])) return 0;
        return PrefixOf(g, prefix_) - prefix_;
    }

    // Gain of the cycle s -> target -> u -> s, which makes the target right.
    int CycleGain(int target, int s, int u) const {
        const std::uint8_t ns = grid_[u], nu = grid_[target];
        if (protected_.test(static_cast<std::size_t>(s)) && ns != target_[s]) return 0;
        if (protected_.test(static_cast<std::size_t>(u)) && nu != target_[u]) return 0;
        if (!staged_) {
            return 1 - int(Right(grid_, target)) + int(ns == target_[s]) - int(Right(grid_, s)) +
                   int(nu == target_[u]) - int(Right(grid_, u));
        }
        Grid g = grid_;
        g[target] = grid_[s], g[s] = ns, g[u] = nu;
        return PrefixOf(g, prefix_) - prefix_;
    }

    void Direct(Best& best) {
        Grid one, two;
        std::uint8_t cells[18];
        for (int a = 0; a < MoveCount; ++a) {
            for (int q = 0; q < Cells; ++q) one[q] = grid_[t_.src[a][q]];
            const auto* ca = t_.changed[a].data();
            const int gainA = Gain(one, std::vector<int>(ca, ca + t_.changedCount[a]));
            if (gainA > 0 && best.Beats(gainA, 1)) best = {gainA, 1, {a}};
            for (int b = 0; b < MoveCount; ++b) {
                if (t_.generator[a] == t_.generator[b] && (t_.order[t_.generator[a]] == 3 || b != a)) continue;
                if (a > b && (t_.support[a] & t_.support[b]).none()) continue;  // same pair in the other order
                int n = 0;
                for (int i = 0; i < t_.changedCount[a]; ++i) cells[n++] = t_.changed[a][i];
                for (int i = 0; i < t_.changedCount[b]; ++i) cells[n++] = t_.changed[b][i];
                for (int i = 0; i < n; ++i) two[cells[i]] = grid_[t_.src[a][t_.src[b][cells[i]]]];
                // Cells outside both moves keep grid_'s values; Gain reads only `cells`.
                int gain = 0;
                bool ok = true;
                for (int i = 0; i < n && ok; ++i) {
                    const int q = cells[i];
                    bool seen = false;
                    for (int j = 0; j < i; ++j) seen = seen || cells[j] == q;
                    if (seen) continue;
                    const bool was = Right(grid_, q), now = two[q] == target_[q];
                    if (protected_.test(static_cast<std::size_t>(q)) && !now) ok = false;
                    gain += int(now) - int(was);
                }
                if (!ok) continue;
                if (staged_) {
                    if (gain <= 0) continue;  // cheap filter before the full test
                    Grid full = grid_;
                    for (int i = 0; i < n; ++i) full[cells[i]] = two[cells[i]];
                    gain = Right(full, order_[prefix_]) ? PrefixOf(full, prefix_) - prefix_ : 0;
                }
                if (gain > 0 && best.Beats(gain, 2)) best = {gain, 2, {a, b}};
            }
        }
    }

    // Setups P of `depth` moves: a cycle x -> y -> z carried out after P and
    // undone with P' moves the pieces on P'(x), P'(y), P'(z) in a cycle.
    void Cycles(Best& best, int depth) {
        std::vector<int> targets;
        if (staged_) {
            targets.push_back(order_[prefix_]);
        } else {
            for (int p = 0; p < Cells; ++p)
                if (!Right(grid_, p)) targets.push_back(p);
        }
        int setup[3] = {};
        std::vector<std::uint8_t> at(targets.size());
        Walk(best, targets, setup, 0, depth, at);
    }

    void Walk(Best& best, const std::vector<int>& targets, int* setup, int level, int depth,
              std::vector<std::uint8_t>& at) {
        if (stop_.Poll()) return;
        if (level == depth) {
            const auto back = [&](int cell) {
                for (int i = depth; i-- > 0;) cell = t_.src[setup[i]][cell];
                return cell;
            };
            const int length = 2 * depth + 4;
            for (std::size_t i = 0; i < targets.size(); ++i) {
                int y = targets[i];
                for (int k = 0; k < depth; ++k) y = t_.dst[setup[k]][y];
                const int target = targets[i];
                for (const auto& cycle : t_.cyclesInto[y]) {
                    // Only cycles that put the right colour on the target:
                    // any other gain shows up under another target.
                    const int s = back(cycle.x);
                    if (grid_[s] != target_[target]) continue;
                    const int u = back(cycle.z);
                    const int gain = CycleGain(target, s, u);
                    if (gain <= 0 || !best.Beats(gain, length)) continue;
                    best.gain = gain, best.length = length;
                    best.moves.assign(setup, setup + depth);
                    best.moves.insert(best.moves.end(), {cycle.a, cycle.b, t_.inverse[cycle.a], t_.inverse[cycle.b]});
                    for (int k = depth; k-- > 0;) best.moves.push_back(t_.inverse[setup[k]]);
                }
            }
            return;
        }
        for (int m = 0; m < MoveCount; ++m) {
            if (level > 0) {
                const int last = setup[level - 1];
                if (t_.generator[m] == t_.generator[last]) continue;
                if (m < last && (t_.support[m] & t_.support[last]).none()) continue;
            }
            setup[level] = m;
            Walk(best, targets, setup, level + 1, depth, at);
            if (stop_.Stopped()) return;
        }
    }
};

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
    return misplaced < 0 ? -1 : (misplaced + 8) / 9;
}

// ---- The beam ----------------------------------------------------------------

namespace {

// One node of the beam: a board, how it was reached and its estimate.
struct BeamNode {
    Grid grid;
    std::uint8_t move;
    std::uint8_t estimate;
    std::int32_t parent;
    std::uint64_t hash;
};

// Cells wrong within a triple, counting its commonest colour as right: 0, 1
// or 2. The sum over all triples is 0 exactly on a won board.
constexpr int TripleCost(std::uint8_t a, std::uint8_t b, std::uint8_t c) {
    return a == b && b == c ? 0 : (a == b || b == c || a == c) ? 1 : 2;
}

int Estimate(const Grid& g) {
    int sum = 0;
    for (int t = 0; t < Triples; ++t) sum += TripleCost(g[t * 3], g[t * 3 + 1], g[t * 3 + 2]);
    return sum;
}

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

}  // namespace

SolveResult Solve(const Board& board, const SolverOptions& options) {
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
    const std::size_t room = options.memoryBudget > tablesBytes ? options.memoryBudget - tablesBytes : 0;
    if (options.strategy == SolverStrategy::BeamThenCycles && room >= (std::size_t{1} << 20)) {
        Grid reached{};
        const std::vector<int> path = Beam(tables, stop, grid, room, reached);
        if (stop()) {
            result.status = SolveStatus::Cancelled;
            return result;
        }
        for (const int m : path) list.Push(m);
        grid = reached;

    }
    if (Estimate(grid) > 0) {
        Finisher finisher(tables, stop, grid, colouring, options.strategy == SolverStrategy::Staged);
        if (!finisher.Run(list)) {
            result.status = stop() ? SolveStatus::Cancelled : SolveStatus::Unsolvable;
            return result;
        }
    }
    result.moves = list.Moves();
    result.status = SolveStatus::Solved;
    return result;
}

}  // namespace engine
