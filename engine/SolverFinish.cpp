// Finishing cell by cell, the whole of the Cycles strategy and of the
// Staged one, and the last part of the beam's.

#include "SolverDetail.h"

namespace engine::solver {

namespace {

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
        Walk(best, targets, setup, 0, depth);
    }

    void Walk(Best& best, const std::vector<int>& targets, int* setup, int level, int depth) {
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
            Walk(best, targets, setup, level + 1, depth);
            if (stop_.Stopped()) return;
        }
    }
};

}  // namespace

bool FinishCellByCell(const MoveTables& tables, StopCheck& stop, const Grid& grid, const Colouring& colouring,
                      bool staged, MoveList& list) {
    Finisher finisher(tables, stop, grid, colouring, staged);
    return finisher.Run(list);
}

}  // namespace engine::solver
