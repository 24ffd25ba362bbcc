// The default strategy's search: a beam over whole boards whose steps are
// single moves, the three-move cycles of the macro table throughout and,
// once few cells are wrong, all of its short sequences. Layers are numbered
// by moves made, so a six-move sequence competes with six single moves.

#include <atomic>
#include <bit>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "SolverBeam.h"

namespace engine::solver {

namespace {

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

constexpr std::size_t CandidatesPerWidth = 16;  // a layer's waiting room, trimmed when full
constexpr std::size_t ScoredPerWidth = 3;       // built and ordered by gathering cost
// Boards are shared between two threads in blocks of this many, and only
// where a layer has at least ShareFrom (below that, starting the thread
// costs more than it saves).
constexpr std::size_t ShareBlock = 256;
constexpr std::size_t ShareFrom = 64;
constexpr std::size_t BuildChunk = 64;  // candidates a thread builds at a time

bool ByKey(const Candidate& a, const Candidate& b) { return a.key < b.key; }

// A second thread kept for the whole search. Each job is offered to it and
// run here at once; the helper joins in only if it claims the job before
// this thread has finished it, so a helper that the system has not yet
// scheduled never holds the search up, and no thread is started per job.
class Helper {
public:
    Helper() : thread_([this](std::stop_token stop) { Loop(stop); }) {}

    // Runs `job` here and, when the helper claims it in time, there too;
    // returns once every run of it has ended.
    void Share(const std::function<void()>& job) {
        {
            const std::lock_guard lock(mutex_);
            job_ = &job;
            state_ = State::Offered;
        }
        changed_.notify_all();
        job();
        std::unique_lock lock(mutex_);
        if (state_ == State::Offered) state_ = State::Idle;  // too late to join in
        changed_.wait(lock, [&] { return state_ != State::Claimed; });
        state_ = State::Idle;
    }

private:
    enum class State : std::uint8_t { Idle, Offered, Claimed, Done };
    std::mutex mutex_;
    std::condition_variable_any changed_;
    const std::function<void()>* job_ = nullptr;
    State state_ = State::Idle;
    std::jthread thread_;  // last: it starts once the rest is ready

    void Loop(const std::stop_token& stop) {
        for (;;) {
            std::unique_lock lock(mutex_);
            if (!changed_.wait(lock, stop, [&] { return state_ == State::Offered; })) return;
            state_ = State::Claimed;
            const std::function<void()>& job = *job_;
            lock.unlock();
            job();
            lock.lock();
            state_ = State::Done;
            lock.unlock();
            changed_.notify_all();
        }
    }
};

// The hashes of the boards kept so far, in one flat array (open addressing):
// the beam asks it about every candidate it builds. Hashes are Zobrist
// hashes, already well mixed, so their low bits pick the slot.
class SeenSet {
public:
    void Reserve(std::size_t count) { Rehash(std::bit_ceil(2 * count + 16)); }
    bool Contains(std::uint64_t hash) const {
        if (hash == 0) return zero_;
        for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
            if (slots_[i] == hash) return true;
            if (slots_[i] == 0) return false;
        }
    }
    // False when it was there already.
    bool Insert(std::uint64_t hash) {
        if (hash == 0) return !std::exchange(zero_, true);
        if (2 * (used_ + 1) > slots_.size()) Rehash(2 * slots_.size());
        std::size_t i = hash & mask_;
        for (; slots_[i] != 0; i = (i + 1) & mask_)
            if (slots_[i] == hash) return false;
        slots_[i] = hash;
        ++used_;
        return true;
    }

private:
    std::vector<std::uint64_t> slots_;
    std::size_t mask_ = 0, used_ = 0;
    bool zero_ = false;

    void Rehash(std::size_t size) {
        std::vector<std::uint64_t> old(size, 0);
        old.swap(slots_);
        mask_ = size - 1;
        used_ = 0;
        for (const std::uint64_t hash : old)
            if (hash != 0) Insert(hash);
    }
};

class Search {
public:
    Search(const MoveTables& t, StopCheck& stop, const SearchParams& params)
        : t_(t), macros_(params.macroFrom >= 0 ? Macros(stop) : nullptr), stop_(stop), p_(params) {
        for (int q = 0; q < Cells; ++q)
            for (int k = 0; k < 64; ++k) zobrist_[q][k] = Mix(static_cast<std::uint64_t>(q * 64 + k));
        cutoff_.fill(255);
    }

    std::vector<int> Run(const Grid& start, Grid& reached) {
        if (stop_()) return {};  // cancelled while waiting for the table: no room taken
        nodes_.reserve(p_.width * static_cast<std::size_t>(p_.maxCost) + 1);
        for (auto& bucket : buckets_) bucket.reserve(p_.width * CandidatesPerWidth);
        nodes_.push_back({start, -1, 0, static_cast<std::uint8_t>(Estimate(start)), HashOf(start)});
        for (const std::uint8_t c : start) colours_ = std::max(colours_, (c & 63) + 1);
        seen_.Reserve(nodes_.capacity());
        seen_.Insert(nodes_[0].hash);
        const Expander::Shared shared{t_, macros_, p_, zobrist_, nodes_, colours_};
        // A second thread where the beam is wide enough to share out.
        const bool twoThreads =
            p_.threads >= 2 && std::thread::hardware_concurrency() >= 2 && p_.width >= 2 * ShareFrom;
        expanders_.clear();
        for (int i = 0; i < (twoThreads ? 2 : 1); ++i) expanders_.emplace_back(shared);
        if (twoThreads) helper_.emplace();
        std::size_t best = 0;
        int bestCost = 0;
        if (nodes_[0].estimate > 0 && !ExpandLayer(0, 1, 0)) return {};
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
            // In blocks, so the offers waiting to be pushed stay few.
            for (std::size_t from = first; from < nodes_.size(); from += ShareBlock)
                if (!ExpandLayer(from, std::min(from + ShareBlock, nodes_.size()), cost, first)) return {};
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
    SeenSet seen_;
    std::vector<Scored> scored_;
    int colours_ = 0;
    // The expansion: one expander per thread, their offers, and per board
    // where its offers end.
    std::vector<Expander> expanders_;
    std::array<std::vector<Offer>, 2> offers_;
    struct Taken {
        std::size_t board;
        std::size_t end;  // of its offers
    };
    std::array<std::vector<Taken>, 2> taken_;
    std::vector<std::optional<Scored>> built_;  // by candidate
    std::optional<Helper> helper_;  // where two threads share the work

    std::uint64_t HashOf(const Grid& g) const {
        std::uint64_t h = 0;
        for (int q = 0; q < Cells; ++q) h ^= zobrist_[q][g[q] & 63];
        return h;
    }

    // Expands boards [from, to) of layer `cost`, whose first board is
    // `layerFirst`. With two threads, each takes boards as it goes, against
    // the cutoffs as they are now, and the offers are then pushed in board
    // order. Cutoffs only fall while boards are expanded, so the offers hold
    // all that a serial expansion would push, and Push drops the rest: the
    // beam is the serial one exactly.
    bool ExpandLayer(std::size_t from, std::size_t to, int cost, std::size_t layerFirst = 0) {
        const auto amongBest = [&](std::size_t i) { return i - layerFirst < p_.macroNodes; };
        if (expanders_.size() < 2 || to - from < ShareFrom) {
            for (std::size_t i = from; i < to; ++i) {
                offers_[0].clear();
                expanders_[0].Expand(i, cost, amongBest(i), cutoff_, offers_[0]);
                for (const Offer& o : offers_[0]) Push(o);
                if (stop_.Poll()) return false;
            }
            return true;
        }
        // Boards are taken one at a time from a shared counter, so neither
        // thread waits for the other: on a busy machine this one may well
        // expand them all. Each run has its own part: the first to start
        // takes part 0.
        const Cutoffs now = cutoff_;
        std::atomic<std::size_t> next{from};
        std::atomic<std::size_t> parts{0};
        offers_[1].clear();
        taken_[1].clear();
        const std::function<void()> work = [&] {
            const std::size_t part = parts.fetch_add(1, std::memory_order_relaxed);
            StopCheck stop = stop_;
            offers_[part].clear();
            taken_[part].clear();
            for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < to;) {
                expanders_[part].Expand(i, cost, amongBest(i), now, offers_[part]);
                taken_[part].push_back({i, offers_[part].size()});
                if (stop.Poll()) return;
            }
        };
        helper_->Share(work);
        if (stop_()) return false;
        // Each thread took its boards in rising order: merged, board by board.
        std::array<std::size_t, 2> at{}, begin{};
        for (std::size_t i = from; i < to; ++i) {
            const std::size_t part = at[0] < taken_[0].size() && taken_[0][at[0]].board == i ? 0 : 1;
            const std::size_t end = taken_[part][at[part]++].end;
            for (std::size_t k = begin[part]; k < end; ++k) Push(offers_[part][k]);
            begin[part] = end;
        }
        return true;
    }

    void Push(const Offer& o) {
        const auto b = static_cast<std::size_t>(o.cost % Ahead);
        if (o.estimate > cutoff_[b]) return;
        std::vector<Candidate>& bucket = buckets_[b];
        const std::uint64_t key = (static_cast<std::uint64_t>(o.estimate) << 56) | (Mix(o.hash) >> 8);
        bucket.push_back({key, o.hash, o.parent, o.action});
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

    // Candidates [from, to) of `bucket` built into boards and scored, each
    // into its slot of built_ (left empty when the board was seen).
    void Build(const std::vector<Candidate>& bucket, std::size_t from, std::size_t to) {
        for (std::size_t n = from; n < to; ++n) {
            const Candidate& c = bucket[n];
            const Macro* macro = c.action < MoveCount ? nullptr : &macros_->macros[c.action - MoveCount];
            // A macro that leaves a column shifted was pushed under the hash
            // of its cells' effect alone; its true hash comes once it is built.
            const bool shifted = macro && macro->keep < macro->length;
            if (!shifted && seen_.Contains(c.hash)) continue;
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
                if (seen_.Contains(child.hash)) continue;
            }
            const auto score = static_cast<std::uint64_t>(GatherCost(t_, child.grid)) * 16 + child.estimate;
            built_[n] = Scored{score << 40 | (c.key & ((std::uint64_t{1} << 40) - 1)), child};
        }
    }

    // The `width` best new boards of a layer become nodes: the candidates of
    // lowest estimate are built, then ordered by how far their wrong cells are
    // from pieces that could fill them (measured: shorter than the count of
    // wrong cells alone, which ties too often to steer).
    void Keep(std::vector<Candidate>& bucket) {
        Trim(bucket, p_.width * ScoredPerWidth);
        // Built by both threads where there are enough, in chunks taken from
        // a shared counter, each into its own slot: the same boards in the
        // same order as one thread gives.
        const std::size_t size = bucket.size();
        built_.assign(size, std::nullopt);
        std::atomic<std::size_t> next{0};
        const std::function<void()> work = [&] {
            for (std::size_t n; (n = next.fetch_add(BuildChunk, std::memory_order_relaxed)) < size;)
                Build(bucket, n, std::min(n + BuildChunk, size));
        };
        if (helper_ && size >= 2 * ShareFrom) helper_->Share(work);
        else work();
        scored_.clear();
        for (const std::optional<Scored>& b : built_)
            if (b) scored_.push_back(*b);
        std::sort(scored_.begin(), scored_.end(), [](const Scored& a, const Scored& b) { return a.key < b.key; });
        std::size_t kept = 0;
        for (const Scored& s : scored_) {
            if (kept == p_.width || nodes_.size() == nodes_.capacity()) break;
            if (!seen_.Insert(s.node.hash)) continue;
            nodes_.push_back(s.node);
            ++kept;
        }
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
