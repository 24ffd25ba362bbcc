#pragma once
// The solution a hint came from, kept so that the next hint along it is
// shown at once: each step is the board it starts from and its move. Its
// first steps may come from the quick search; a full search's answer from a
// board on the plan replaces the rest when it is no longer.

#include <vector>

#include "Board.h"
#include "Moves.h"

namespace ui {

class HintPlan {
public:
    // `moves` played from `start`; `refined` when a full search found them.
    void Reset(const engine::Board& start, const std::vector<engine::Move>& moves, bool refined);
    void Clear();
    bool Empty() const { return steps_.empty(); }
    int Size() const { return static_cast<int>(steps_.size()); }

    // The step that starts from `board`, or -1.
    int Find(const engine::Board& board) const;
    engine::Move MoveAt(int step) const { return steps_[static_cast<std::size_t>(step)].move; }
    const engine::Board& BoardAt(int step) const { return steps_[static_cast<std::size_t>(step)].before; }
    // Whether the steps from `step` on need no full search any more.
    bool RefinedFrom(int step) const { return step >= refinedFrom_; }

    // A full search's answer from `start`: when `start` is on the plan, the
    // plan from there on becomes it (unless it is longer than what it would
    // replace) and counts as refined. False when `start` is not on the plan.
    bool Splice(const engine::Board& start, const std::vector<engine::Move>& moves);

private:
    struct Step {
        engine::Board before;
        engine::Move move;
    };
    std::vector<Step> steps_;
    int refinedFrom_ = 0;

    void Append(engine::Board board, const std::vector<engine::Move>& moves);
};

}  // namespace ui
