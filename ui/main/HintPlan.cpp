/*
 * Keeps a solution as pairs of a board and the move played on it, so a later board can be found
 * among them and the moves from there on exchanged for a full search's answer.
 */
#include "HintPlan.h"

#include <algorithm>

namespace ui {

void HintPlan::Append(engine::Board board, const std::vector<engine::Move>& moves) {
    for (const engine::Move move : moves) {
        steps_.push_back({board, move});
        engine::ApplyMove(board, move);
    }
}

void HintPlan::Reset(const engine::Board& start, const std::vector<engine::Move>& moves, bool refined) {
    steps_.clear();
    Append(start, moves);
    // With refined false the mark equals Size(), so no step counts as refined until a splice
    // lowers it.
    refinedFrom_ = refined ? 0 : Size();
}

void HintPlan::Clear() {
    steps_.clear();
    refinedFrom_ = 0;
}

int HintPlan::Find(const engine::Board& board) const {
    for (int i = 0; i < Size(); ++i)
        if (steps_[static_cast<std::size_t>(i)].before == board) return i;
    return -1;
}

bool HintPlan::Splice(const engine::Board& start, const std::vector<engine::Move>& moves) {
    const int at = Find(start);
    if (at < 0) return false;
    // Equal length replaces too: with 10 steps and at = 4, 6 moves are taken and 7 are not.
    if (moves.size() <= static_cast<std::size_t>(Size() - at)) {
        steps_.resize(static_cast<std::size_t>(at));
        Append(start, moves);
    }
    // Either way the full search has had its say from here on.
    refinedFrom_ = std::min(refinedFrom_, at);
    return true;
}

}  // namespace ui
