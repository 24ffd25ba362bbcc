// The table of short sequences that move few cells: commutators of two
// overlapping moves that leave at most six cells changed, and the same
// conjugated by one setup move. Found by composing the game's own moves (via
// the move tables), once per process, and shared read-only afterwards. A
// column shift at the end of a sequence is left out when it is played (see
// Macro), which turns a shift conjugated by another move into a three-move
// cycle. Each pair's list is ordered cheapest first.

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

#include "SolverDetail.h"

namespace engine::solver {

namespace {

// The cells a sequence changes, as (to, from) pairs sorted by `to`.
struct Effect {
    std::uint8_t count = 0;
    std::array<std::uint8_t, MaxMacroCells> to{}, from{};
};

struct EffectKey {
    std::uint64_t a = 0, b = 0;  // b is never 0: it holds the count
    friend bool operator==(const EffectKey&, const EffectKey&) = default;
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

// The effects seen so far and the macro that has each: open addressing in
// one flat array, as the build looks up each of about 800,000 sequences.
// The array comes from calloc, whose fresh pages are zero already: an empty
// slot is all zero bytes, and clearing megabytes a second time is a
// noticeable part of the build.
class EffectIndex {
public:
    EffectIndex() : slots_(Zeroed(std::size_t{1} << 18)), size_(std::size_t{1} << 18) {}
    // The slot's macro id, and whether the effect is new (the id is then `id`).
    std::pair<std::uint32_t*, bool> Find(const EffectKey& key, std::uint32_t id) {
        const std::size_t mask = size_ - 1;
        std::size_t i = static_cast<std::size_t>((key.a * 0x9e3779b97f4a7c15ull ^ (key.b + 0x632be59bd9b4e019ull)) >> 20);
        for (i &= mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.key.b == 0) {
                if (++used_ * 2 > size_) return Grow(key, id);
                slot = {key, id};
                return {&slot.id, true};
            }
            if (slot.key == key) return {&slot.id, false};
        }
    }

private:
    struct Slot {
        EffectKey key;
        std::uint32_t id;
    };
    struct Free {
        void operator()(Slot* slots) const { std::free(slots); }
    };
    using Slots = std::unique_ptr<Slot[], Free>;
    Slots slots_;
    std::size_t size_ = 0, used_ = 0;

    static Slots Zeroed(std::size_t count) {
        auto* slots = static_cast<Slot*>(std::calloc(count, sizeof(Slot)));
        if (!slots) throw std::bad_alloc();
        return Slots(slots);
    }

    std::pair<std::uint32_t*, bool> Grow(const EffectKey& key, std::uint32_t id) {
        Slots old = std::exchange(slots_, Zeroed(size_ * 2));
        const std::size_t oldSize = std::exchange(size_, size_ * 2);
        used_ = 0;
        for (std::size_t i = 0; i < oldSize; ++i)
            if (old[i].key.b != 0) Find(old[i].key, old[i].id);
        return Find(key, id);
    }
};
static_assert(std::is_trivially_copyable_v<EffectKey>);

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
        for (int a = 0; a < MoveCount; ++a) {
            if (stop && (*stop)()) return false;
            for (int b = 0; b < MoveCount; ++b) {
                if (t_.generator[a] == t_.generator[b] || (t_.support[a] & t_.support[b]).none()) continue;
                const std::uint8_t seq[4] = {std::uint8_t(a), std::uint8_t(b), t_.inverse[a], t_.inverse[b]};
                const Effect e = EffectOf(seq, 4);
                if (e.count > 0) Offer(seq, 4, e);
            }
        }
        const std::size_t baseCount = table_.macros.size();
        // Each conjugated by one setup p: what moved from s to d now moves
        // from src[p][s] to src[p][d], so the effect is relabelled rather
        // than replayed.
        std::uint8_t seq[MaxMacroMoves];
        for (std::size_t i = 0; i < baseCount; ++i) {
            if (stop && (*stop)()) return false;
            for (int p = 0; p < MoveCount; ++p) {
                const Macro m = table_.macros[i];  // copied: Offer may grow the vector
                if (m.length + 2 > MaxMacroMoves) continue;  // replaced by a conjugate already
                seq[0] = static_cast<std::uint8_t>(p);
                for (int k = 0; k < m.length; ++k) seq[k + 1] = m.moves[k];
                seq[m.length + 1] = t_.inverse[p];
                Offer(seq, m.length + 2, Relabelled(m, t_.src[p]));
            }
        }
        seen_.reset();  // room for the index
        Index();
        return true;
    }

private:
    const MoveTables& t_;
    MacroTable& table_;
    std::optional<EffectIndex> seen_{std::in_place};

    static Effect Relabelled(const Macro& m, const Grid& by) {
        Effect e;
        e.count = m.count;
        for (int i = 0; i < m.count; ++i) {
            // Insertion by `to`, as EffectOf lists the cells.
            const std::uint8_t to = by[m.to[i]], from = by[m.from[i]];
            int k = i;
            for (; k > 0 && e.to[k - 1] > to; --k) e.to[k] = e.to[k - 1], e.from[k] = e.from[k - 1];
            e.to[k] = to;
            e.from[k] = from;
        }
        return e;
    }

    // Lists each macro under every (cell written, cell read) pair it has,
    // cheapest first within a pair and in the order of ids among equals, so
    // a search may stop early. A counting sort on (pair, cost).
    void Index() {
        constexpr std::size_t costs = MaxMacroMoves + 1;
        std::vector<std::uint32_t> count(Cells * Cells * costs + 1, 0);
        const auto slot = [](int to, int from, int cost) {
            return (static_cast<std::size_t>(to) * Cells + static_cast<std::size_t>(from)) * costs +
                   static_cast<std::size_t>(cost);
        };
        for (const Macro& m : table_.macros)
            for (int i = 0; i < m.count; ++i) {
                ++count[slot(m.to[i], m.from[i], m.keepCost) + 1];
                for (int c = m.keepCost; c <= MaxMacroMoves; ++c)
                    table_.sources[c][m.to[i]][m.from[i] / 64] |= std::uint64_t{1} << (m.from[i] % 64);
            }
        for (std::size_t k = 1; k < count.size(); ++k) count[k] += count[k - 1];
        table_.start.resize(Cells * Cells + 1);
        for (std::size_t pair = 0; pair < table_.start.size(); ++pair) table_.start[pair] = count[pair * costs];
        table_.byPair.resize(count.back());
        for (std::uint32_t id = 0; id < table_.macros.size(); ++id) {
            const Macro& m = table_.macros[id];
            bool shares = false;
            for (int i = 1; i < m.count; ++i) shares = shares || m.to[i] / 3 == m.to[i - 1] / 3;
            for (int i = 0; i < m.count; ++i)
                table_.byPair[count[slot(m.to[i], m.from[i], m.keepCost)]++] = {id, m.count, m.keepCost, shares, m.to,
                                                                                 m.from};
        }
    }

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

    void Offer(const std::uint8_t* moves, int n, const Effect& e) {
        const int length = MergedLength(t_, moves, n);
        int keep = n;
        while (keep > 1 && t_.carriesWholeTriples[moves[keep - 1]]) --keep;
        const int keepCost = MergedLength(t_, moves, keep);
        const auto [id, fresh] = seen_->Find(KeyOf(e), static_cast<std::uint32_t>(table_.macros.size()));
        if (!fresh) {
            const Macro& old = table_.macros[*id];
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
        else table_.macros[*id] = m;
    }
};

}  // namespace

namespace {

// Built by the first search that needs it while others wait; a search
// cancelled meanwhile gives up (the next one builds it afresh). Once built
// the table never changes, so readers need no lock. The waiters poll a plain
// mutex rather than wait on a timed one: ThreadSanitizer sees a plain
// mutex's try_lock, and not a timed mutex's try_lock_for.
std::mutex building;
std::atomic<const MacroTable*> ready{nullptr};
std::unique_ptr<MacroTable> table;

}  // namespace

bool MacrosBuilt() { return ready.load(std::memory_order_acquire) != nullptr; }

const MacroTable* Macros(StopCheck& stop) {
    if (const MacroTable* done = ready.load(std::memory_order_acquire)) return done;
    while (!building.try_lock()) {
        if (stop()) return nullptr;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const std::lock_guard<std::mutex> lock(building, std::adopt_lock);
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
