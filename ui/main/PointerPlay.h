#pragma once
// The mouse's side of a move. A press on an inner cell turns its ring, and an
// arrow's click shifts its line, at once on the board view; the release that
// follows plays what the presses made in the session, which records it as one
// move (a release after a press that turned nothing records the position
// unchanged). So the session never holds half a move: what the player sees
// between a press and its release lives here.
//
// The board changing under the held button (a deal, undo, a loaded game, a
// key's move) drops what the press made; the release then records the
// position as it stands. A pause changes nothing here: the press was taken,
// so its release records the turn.

#include <optional>
#include <vector>

#include "GameSession.h"
#include "Moves.h"

namespace ui {

class BoardView;

class PointerPlay : private engine::SessionObserver {
public:
    PointerPlay(engine::GameSession& session, BoardView& board);
    ~PointerPlay() override;
    PointerPlay(const PointerPlay&) = delete;
    PointerPlay& operator=(const PointerPlay&) = delete;

    // A press that makes `move` (none: a press that turns nothing).
    void Press(std::optional<engine::Move> move);
    // The button came up: one move of the game.
    void Release();
    // A press was taken and its release has not come yet.
    bool Held() const { return held_; }
    // The button came up where no move may be recorded: what the press made
    // is forgotten and the view shows the session's board again.
    void Cancel();

private:
    engine::GameSession& session_;
    BoardView& board_;
    std::vector<engine::Move> pending_;
    bool playing_ = false;  // our own release is being played
    bool held_ = false;

    void Drop();
    void TileDealt(int col, int row, engine::ColourIndex colour) override;
    void MoveApplied(engine::Move move) override;
    void BoardReplaced() override;
};

}  // namespace ui
