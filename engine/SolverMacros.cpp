// The table of short sequences that move few cells: commutators of two
// overlapping moves that leave at most six cells changed, and the same
// conjugated by one setup move. Found by composing the game's own moves (via
// the move tables), once per process, and shared read-only afterwards. A
// column shift at the end of a sequence is left out when it is played (see
// Macro), which turns a shift conjugated by another move into a three-move
// cycle. Each pair's list is ordered cheapest first.

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "SolverDetail.h"

namespace engine::solver {

namespace {

// The cells a sequence changes, as (to, from) pairs sorted by `to`.
struct Effect {
    std::uint8_t count = 0;
    std::array<std::uint8_t, MaxMacroCells> to{}, from{};
};

struct EffectKey {
    std::uint64_t a = 0, b = 0;
    friend bool operator==(const EffectKey&, const EffectKey&) = default;
};
struct EffectHash {
    std::size_t operator()(const EffectKey& k) const { return k.a * 0x9e3779b97f4a7c15ull ^ (k.b + 0x632be59bd9b4e019ull); }
};

EffectKey KeyOf(const Effect& e) {
    EffectKey k;
    for (int i = 0; i < e.count; ++i) {
        const std::uint64_t pair = (std::uint64_t{e.to[i]} << 7 | e.from[i]) & 0x3fff;
        if (i < 4) k.a |= pair << (14 * i);
        else k.b |= pair << (14 * (i - 4));
    }
    k.b |= std::uint64_t{e.count} << 60;
    return k;
}

// Moves once the neighbours of one generator are merged, as the move list
// merges them when it collects a solution.
int MergedLength(const MoveTables& t, const std::uint8_t* moves, int n) {
    int gens[MaxMacroMoves], powers[MaxMacroMoves], k = 0;
    for (int i = 0; i < n; ++i) {
        const int g = t.generator[moves[i]];
        if (k > 0 && gens[k - 1] == g) {
            powers[k - 1] = (powers[k - 1] + t.power[moves[i]]) % t.order[g];
            if (powers[k - 1] == 0) --k;
        } else {
            gens[k] = g, powers[k] = t.power[moves[i]], ++k;
        }
    }
    int length = 0;
    for (int i = 0; i < k; ++i) length += powers[i] == t.order[gens[i]] - 1 ? 1 : powers[i];
    return length;
}

class Builder {
public:
    explicit Builder(const MoveTables& t, MacroTable& table) : t_(t), table_(table) {}

    // False when `stop` (if any) asked to stop halfway; the table is then unusable.
    bool Build(StopCheck* stop) {
        // Commutators a b a' b' of overlapping moves.
        std::vector<std::uint32_t> base;
        for (int a = 0; a < MoveCount; ++a)
            for (int b = 0; b < MoveCount; ++b) {
                if (t_.generator[a] == t_.generator[b] || (t_.support[a] & t_.support[b]).none()) continue;
                const std::uint8_t seq[4] = {std::uint8_t(a), std::uint8_t(b), t_.inverse[a], t_.inverse[b]};
                Offer(seq, 4);
            }
        const std::size_t baseCount = table_.macros.size();
        // Each conjugated by one setup: the piece on src[p][s] goes to src[p][d].
        std::uint8_t seq[MaxMacroMoves];
        for (std::size_t i = 0; i < baseCount; ++i) {
            if (stop && (*stop)()) return false;
            for (int p = 0; p < MoveCount; ++p) {
                const Macro m = table_.macros[i];  // copied: Offer may grow the vector
                seq[0] = static_cast<std::uint8_t>(p);
                for (int k = 0; k < m.length; ++k) seq[k + 1] = m.moves[k];
                seq[m.length + 1] = t_.inverse[p];
                Offer(seq, m.length + 2);
            }
        }
        std::unordered_map<EffectKey, std::uint32_t, EffectHash>().swap(seen_);  // room for the index
        // Index by the cell written and the cell read.
        std::vector<std::uint32_t> count(Cells * Cells + 1, 0);
        for (const Macro& m : table_.macros)
            for (int i = 0; i < m.count; ++i) ++count[m.to[i] * Cells + m.from[i] + 1];
        for (std::size_t k = 1; k < count.size(); ++k) count[k] += count[k - 1];
        table_.start.assign(count.begin(), count.end());
        table_.byPair.resize(count.back());
        for (std::uint32_t id = 0; id < table_.macros.size(); ++id) {
            const Macro& m = table_.macros[id];
            bool shares = false;
            for (int i = 1; i < m.count; ++i) shares = shares || m.to[i] / 3 == m.to[i - 1] / 3;
            for (int i = 0; i < m.count; ++i)
                table_.byPair[count[m.to[i] * Cells + m.from[i]]++] = {id, m.count, m.keepCost, shares, m.to, m.from};
        }
        // Cheapest first within each pair, so a search may stop early.
        for (std::size_t pair = 0; pair + 1 < table_.start.size(); ++pair)
            std::stable_sort(table_.byPair.begin() + table_.start[pair], table_.byPair.begin() + table_.start[pair + 1],
                             [](const MacroRef& a, const MacroRef& b) { return a.cost < b.cost; });
        return true;
    }

private:
    const MoveTables& t_;
    MacroTable& table_;
    std::unordered_map<EffectKey, std::uint32_t, EffectHash> seen_;

    // The effect of a sequence, or count 0 when it changes nothing or more
    // than MaxMacroCells cells.
    Effect EffectOf(const std::uint8_t* moves, int n) const {
        Mask touched;
        for (int i = 0; i < n; ++i) touched |= t_.support[moves[i]];
        Effect e;
        for (int q = 0; q < Cells; ++q) {
            if (!touched.test(static_cast<std::size_t>(q))) continue;
            int from = q;
            for (int i = n; i-- > 0;) from = t_.src[moves[i]][from];
            if (from == q) continue;
            if (e.count == MaxMacroCells) return {};
            e.to[e.count] = static_cast<std::uint8_t>(q);
            e.from[e.count] = static_cast<std::uint8_t>(from);
            ++e.count;
        }
        return e;
    }

    void Offer(const std::uint8_t* moves, int n) {
        const Effect e = EffectOf(moves, n);
        if (e.count == 0) return;

        const int length = MergedLength(t_, moves, n);
        int keep = n;
        while (keep > 1 && t_.carriesWholeTriples[moves[keep - 1]]) --keep;
        const int keepCost = MergedLength(t_, moves, keep);
        const auto [it, fresh] = seen_.try_emplace(KeyOf(e), static_cast<std::uint32_t>(table_.macros.size()));
        if (!fresh) {
            const Macro& old = table_.macros[it->second];
            if (std::pair{int{old.keepCost}, int{old.cost}} <= std::pair{keepCost, length}) return;
        }
        Macro m;
        m.count = e.count;
        m.to = e.to;
        m.from = e.from;
        m.length = static_cast<std::uint8_t>(n);
        m.cost = static_cast<std::uint8_t>(length);
        m.keep = static_cast<std::uint8_t>(keep);
        m.keepCost = static_cast<std::uint8_t>(keepCost);
        std::copy(moves, moves + n, m.moves.begin());
        if (fresh) table_.macros.push_back(m);
        else table_.macros[it->second] = m;
    }
};

}  // namespace

const MacroTable* Macros(StopCheck& stop) {
    // Built by the first search that needs it while others wait; a search
    // cancelled meanwhile gives up (the next one builds it afresh). Once
    // built the table never changes, so readers need no lock.
    static std::timed_mutex building;
    static std::atomic<const MacroTable*> ready{nullptr};
    static std::unique_ptr<MacroTable> table;
    if (const MacroTable* done = ready.load(std::memory_order_acquire)) return done;
    while (!building.try_lock_for(std::chrono::milliseconds(5)))
        if (stop()) return nullptr;
    const std::lock_guard<std::timed_mutex> lock(building, std::adopt_lock);
    if (!table) {
        const MoveTables tables;
        auto built = std::make_unique<MacroTable>();
        if (!Builder(tables, *built).Build(&stop)) return nullptr;
        table = std::move(built);
        ready.store(table.get(), std::memory_order_release);
    }
    return table.get();
}

const MacroTable& Macros() {
    SolverOptions never;
    StopCheck stop(never);
    return *Macros(stop);
}

}  // namespace engine::solver
