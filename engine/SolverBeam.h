#pragma once
// The beam search's parts shared by SolverSearch.cpp (the layers, the kept
// boards) and SolverExpand.cpp (what a board's children are). Internal.

#include <array>
#include <cstdint>
#include <vector>

#include "SolverDetail.h"

namespace engine::solver {

inline std::uint64_t Mix(std::uint64_t x) {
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

inline constexpr int Ahead = MaxMacroMoves + 1;  // a step lands at most this many layers on
using Cutoffs = std::array<int, Ahead>;          // by layer % Ahead: the worst estimate still kept

// A child offered to the layer it lands in, as the expansion reports it.
struct Offer {
    std::uint64_t hash;
    std::uint32_t parent;
    std::uint32_t action;
    std::int32_t cost;
    std::int32_t estimate;
};

// What one board's children are: single moves, then the sequences of the
// table. The search's shared state is only read, so two expanders may work
// on different boards of a layer at once; the offers go to `out` in the
// order a serial search would make them.
class Expander {
public:
    struct Shared {
        const MoveTables& t;
        const MacroTable* macros;
        const SearchParams& p;
        const std::array<std::array<std::uint64_t, 64>, Cells>& zobrist;
        const std::vector<Node>& nodes;
        int colours;
    };

    explicit Expander(const Shared& shared) : s_(shared) {}
    // Offers of board `index` (at layer `cost`) whose estimate could still
    // make their layer by `cutoff`; a later, lower cutoff may drop more.
    void Expand(std::size_t index, int cost, bool amongBest, const Cutoffs& cutoff, std::vector<Offer>& out);

private:
    Shared s_;
    const Cutoffs* cutoff_ = nullptr;
    std::vector<Offer>* out_ = nullptr;
    std::array<std::uint8_t, Triples> tripleCost_{};  // of the board being expanded
    // Of the board whose macros are being offered.
    std::array<bool, Cells> loose_{};
    std::array<std::uint64_t, Cells> wants_{};
    std::array<std::array<std::uint64_t, 2>, 64> looseOf_{};  // loose cells by colour
    std::array<std::array<std::int8_t, 64>, Cells> gain_{};
    std::array<int, MaxMacroMoves + 1> reachable_{};  // by cost: the worst estimate that could be kept
    bool withGains_ = false;

    int LastMoveOf(const Node& node) const;
    void OfferMacros(const Node& node, std::size_t index, int cost, int maxCost);
    void OfferMacro(const Node& node, std::size_t index, int cost, const MacroRef& m, int y);
};

}  // namespace engine::solver
