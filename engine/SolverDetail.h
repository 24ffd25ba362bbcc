#pragma once
// What the solver's sources share: the dense board, the move tables, the
// cancel check, the move list, the colour reading, the sequence table and the
// estimates. Internal to the solver; only engine/Solver*.cpp and the solver's
// own tests include it.

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "Solver.h"

namespace engine::solver {

// The cheapest perfect matching of the rows and columns of an N x N cost
// (the Hungarian method, with potentials): the row matched to each column.
template <int N, class Cost>
std::array<int, N> CheapestAssignment(const Cost& cost) {
    constexpr int inf = std::numeric_limits<int>::max();
    // Potentials u, v and matching p (1-based, column j matched to row p[j]).
    std::array<int, N + 1> u{}, v{}, p{}, way{};
    for (int i = 1; i <= N; ++i) {
        p[0] = i;
        int j0 = 0;
        std::array<int, N + 1> minv;
        minv.fill(inf);
        std::array<bool, N + 1> used{};
        do {
            used[j0] = true;
            const int i0 = p[j0];
            int delta = inf, j1 = 0;
            for (int j = 1; j <= N; ++j) {
                if (used[j]) continue;
                const int cur = cost(i0 - 1, j - 1) - u[i0] - v[j];
                if (cur < minv[j]) minv[j] = cur, way[j] = j0;
                if (minv[j] < delta) delta = minv[j], j1 = j;
            }
            for (int j = 0; j <= N; ++j) {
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
    std::array<int, N> rowOf{};
    for (int j = 1; j <= N; ++j) rowOf[static_cast<std::size_t>(j - 1)] = p[j] - 1;
    return rowOf;
}

// The ways a solution can be found. The public Solve uses the first; the
// others are slower or longer, kept for the solver bench and the tests.
enum class SolverStrategy : std::uint8_t {
    // The beam, then the cell-by-cell finish should it stall.
    BeamThenCycles,
    // Builds the vertical triples one after another in a fixed order; each
    // step keeps every finished cell in place, with a short direct sequence
    // where one exists and a three-cell cycle where none does.
    Staged,
    // Keeps every cell that is already right and fixes the others with the
    // sequence that fixes the most cells per move.
    Cycles,
};

SolveResult SolveWith(const Board& board, const SolverOptions& options, SolverStrategy strategy);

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
    // Cells a move changes (at most nine) and the triples whose cost it can
    // change (none for a shift that carries whole triples).
    std::array<std::array<std::uint8_t, 9>, MoveCount> changed{};
    std::array<std::uint8_t, MoveCount> changedCount{};
    std::array<std::array<std::uint8_t, 9>, MoveCount> triples{};
    std::array<std::uint8_t, MoveCount> tripleCount{};
    // A column shift carries whole triples onto whole triples within their
    // column: it changes no triple's cost, and a won board stays won.
    std::array<bool, MoveCount> carriesWholeTriples{};
    std::array<Mask, MoveCount> support{};
    // Moves as powers of a generator: a row or column shift (order 3) or a
    // ring turn (order 4). `power` is 1 for right, down, clockwise.
    // Generators are numbered rows, then columns, then ring centres.
    static constexpr int ShiftGenerators = 2 * BoardSide;
    static constexpr int Generators = ShiftGenerators + (BoardSide - 2) * (BoardSide - 2);
    std::array<std::uint8_t, MoveCount> generator{};
    std::array<std::uint8_t, MoveCount> power{};
    std::array<std::uint8_t, Generators> order{};
    std::array<std::uint8_t, Generators> forward{};   // the move of power 1
    std::array<std::uint8_t, Generators> backward{};  // the move of power order-1

    // Three-cell cycles made by a commutator a b a' b' of two moves whose
    // cells overlap: the piece on x goes to y, the one on y to z, z's to x.
    // Indexed by y, since the searches look for what can land on one cell.
    struct Cycle {
        std::uint8_t x, z;
        std::uint8_t a, b;
    };
    std::array<std::vector<Cycle>, Cells> cyclesInto;

    // Fewest moves that carry one piece from cell p to cell q, whatever
    // happens to the others, and the cells within 1, 2 and 3 moves of q.
    std::array<std::array<std::uint8_t, Cells>, Cells> distance{};
    // As two words each (cells 0..63, 64..80), for the estimate's inner loop.
    std::array<std::array<std::array<std::uint64_t, 2>, Cells>, 3> within{};

    MoveTables();

private:
    void ReadMove(int m, const Board& labels);
    void ReadGenerator(int m);
    void FindDistances();
    void FindCycles();
};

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

    // As indices into AllMoves().
    std::vector<int> Indices() const {
        std::vector<int> moves;
        for (const Item& item : items_) {
            if (item.power == t_.order[item.generator] - 1) {
                moves.push_back(t_.backward[item.generator]);
            } else {
                for (int k = 0; k < item.power; ++k) moves.push_back(t_.forward[item.generator]);
            }
        }
        return moves;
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

// The board's colours as dense ids 0..colours-1, and whether each count is a
// multiple of three.
Colouring ReadColours(const Board& board);

// The won board nearest to `grid`: each triple gets a colour (each colour as
// many triples as a third of its cells) so that the fewest cells differ. An
// assignment problem on 27 triples, solved exactly by the Hungarian method.
Grid NearestTarget(const Grid& grid, const Colouring& colouring, int* distance);

// Cells wrong within a triple, counting its commonest colour as right: 0, 1
// or 2. The sum over all triples is 0 exactly on a won board.
constexpr int TripleCost(std::uint8_t a, std::uint8_t b, std::uint8_t c) {
    // Unequal pairs: 0, 2 or 3; without branches, as the searches call it
    // for every cell they look at.
    return ((a != b) + (b != c) + (a != c) + 1) >> 1;
}

inline int Estimate(const Grid& g) {
    int sum = 0;
    for (int t = 0; t < Triples; ++t) sum += TripleCost(g[t * 3], g[t * 3 + 1], g[t * 3 + 2]);
    return sum;
}

// ---- Short sequences that move few cells (SolverMacros.cpp) -------------------

inline constexpr int MaxMacroCells = 6;
inline constexpr int MaxMacroMoves = 6;

// After the moves, cell to[i] holds what cell from[i] held; no other cell
// changes. `cost` is the length once neighbouring moves of one generator merge.
// A column shift at the end only carries whole triples within their column,
// which changes no triple's cost, so the searches play just the first `keep`
// moves (merged: `keepCost`) and take the column as it falls.
struct Macro {
    std::uint8_t count = 0;
    std::uint8_t length = 0;
    std::uint8_t cost = 0;
    std::uint8_t keep = 0;
    std::uint8_t keepCost = 0;
    std::array<std::uint8_t, MaxMacroCells> to{}, from{};
    std::array<std::uint8_t, MaxMacroMoves> moves{};
};

// A macro's cells copied into the index, so a search reads them in order.
struct MacroRef {
    std::uint32_t id;
    std::uint8_t count;
    std::uint8_t cost;  // the macro's keepCost
    bool sharesTriple;  // two of its cells lie in one triple
    std::array<std::uint8_t, MaxMacroCells> to, from;
};

// Leaves new elements uninitialised: the index is filled out of order, all of
// it, and clearing 12 MB first costs about a tenth of the table's build.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    template <class U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

struct MacroTable {
    std::vector<Macro> macros;
    // The macros that write cell y with what cell x held are
    // byPair[start[y*Cells + x] .. start[y*Cells + x + 1]).
    std::vector<std::uint32_t> start;
    std::vector<MacroRef, UninitialisedAllocator<MacroRef>> byPair;
    // Bit x of sources[c][y] (two words: cells 0..63, 64..80): some macro of
    // at most c moves writes y with what x held. Lets a search pass over the
    // many pairs with nothing that cheap without reading the index.
    std::array<std::array<std::array<std::uint64_t, 2>, Cells>, MaxMacroMoves + 1> sources{};
};

// Built on first use (thread-safe) and never changed afterwards; null when
// `stop` asks to stop before it is ready. The second form never gives up.
const MacroTable* Macros(StopCheck& stop);
const MacroTable& Macros();
// Whether some search has built it in this process.
bool MacrosBuilt();
// Room the table takes (about 15 MB: the index copies each macro's cells
// beside each pair it serves), with a margin.
inline constexpr std::size_t MacroTableBytes = std::size_t{16} << 20;

// How far the wrong cells are from pieces that could fill them: for each
// triple not yet of one colour, the colour that is cheapest to complete it
// with, each of its other cells charged the moves that bring the nearest
// free piece of that colour (one not in a finished triple or this one) there,
// 1 to 4. Sharper than counting wrong cells; not a bound (SolverEstimate.cpp).
int GatherCost(const MoveTables& t, const Grid& g);

// ceil(travel / 9), where travel is the least total of single-piece distances
// that brings every colour onto whole triples (SolverBound.cpp).
int TravelLowerBound(const MoveTables& t, const Colouring& colouring);

// The beam over single moves and macros (SolverSearch.cpp): layers by moves
// made, each keeping the `width` boards of lowest estimate, until a board is
// won, `maxCost` moves are spent or the best estimate has not fallen for
// `stallLimit` layers. Every board tries the macros of at most `cheapCost`
// moves (the three-move cycles a conjugated column shift makes); the first
// `macroNodes` boards of a layer try them all once their estimate is at most
// `macroFrom` (macroFrom < 0: no macros at all). Returns the path to the best
// board found and that board.
struct SearchParams {
    // The widest beam. Wider beams shorten little for their time and room
    // (level 9, 20 deals: 1500 boards 50 moves median; 3000 boards 48 moves
    // for 1.8 times the CPU time; 5000 boards 47 for 2.8 times), and 2400
    // boards took a solve past 64 MB.
    std::size_t width = 1500;
    int macroFrom = 16;
    std::size_t macroNodes = 150;  // the best of each layer that try every macro
    int cheapCost = 3;  // macros of at most this many moves are tried on every board
    int stallLimit = 12;
    int maxCost = 120;
    int threads = 2;  // at most: one where the machine has one core or the beam is narrow
};
std::vector<int> MacroBeam(const MoveTables& t, StopCheck& stop, const Grid& start, const SearchParams& params,
                           Grid& reached);
// What one unit of width costs the beam at most, in bytes.
std::size_t SearchBytesPerWidth(const SearchParams& params);

// Shortens a solution (SolverShorten.cpp): drops single moves, then pairs of
// moves, whenever what is left still wins from `start`, merging neighbours
// of one generator after each drop. The result is always still a solution.
std::vector<int> Shorten(const MoveTables& t, StopCheck& stop, const Grid& start, std::vector<int> moves);

// The cell-by-cell finish (SolverFinish.cpp): runs from `grid` to a won board,
// pushing its moves onto `list`; staged keeps a growing prefix of cells,
// otherwise every right cell. False when cancelled or (never expected) stuck.
bool FinishCellByCell(const MoveTables& tables, StopCheck& stop, const Grid& grid, const Colouring& colouring,
                      bool staged, MoveList& list);

}  // namespace engine::solver
