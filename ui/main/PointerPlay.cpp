#include "PointerPlay.h"

#include "BoardView.h"

namespace ui {

PointerPlay::PointerPlay(engine::GameSession& session, BoardView& board) : session_(session), board_(board) {
    session_.AddObserver(this);
}

PointerPlay::~PointerPlay() { session_.RemoveObserver(this); }

void PointerPlay::Press(std::optional<engine::Move> move) {
    held_ = true;
    if (!move) return;
    pending_.push_back(*move);
    board_.RedrawMove(*move);
}

void PointerPlay::Release() {
    const std::vector<engine::Move> moves = std::move(pending_);
    pending_.clear();
    held_ = false;
    playing_ = true;
    session_.PlayMoves(moves);
    playing_ = false;
}

void PointerPlay::Drop() { pending_.clear(); }

void PointerPlay::TileDealt(int, int, engine::ColourIndex) { Drop(); }
void PointerPlay::BoardReplaced() { Drop(); }

void PointerPlay::MoveApplied(engine::Move) {
    // Another way of playing (a key) changed the board under the held button;
    // the view follows the session, so what the press drew is gone.
    if (!playing_) Drop();
}

void PointerPlay::Cancel() {
    held_ = false;
    if (pending_.empty()) return;
    Drop();
    // Nothing in the session changed, so nobody else redraws the board.
    board_.PaintAll(session_.Board());
}

}  // namespace ui
