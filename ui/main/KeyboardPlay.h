#pragma once
// Play without a mouse: a cell cursor moved by the arrow keys, ring turns and
// row/column shifts at the cursor, undo, redo, a new deal and a restart.
//
// CommandForKey is the whole key mapping as a pure function (tested as a
// table); KeyboardPlay carries a command out through the session's intents:
// a key plays its move and records it at once, on the press.

#include <QPoint>
#include <Qt>

#include "Moves.h"

namespace engine {
class GameSession;
}

namespace ui {

class BoardView;

struct KeyCommand {
    enum class Kind {
        None,         // the key means nothing to the game
        MoveCursor,   // `cursor` is the new cursor cell
        PlayMove,     // `move` is played and recorded
    };
    Kind kind = Kind::None;
    QPoint cursor;
    engine::Move move{};

    friend bool operator==(const KeyCommand& a, const KeyCommand& b) {
        return a.kind == b.kind && a.cursor == b.cursor && a.move == b.move;
    }
};

// The cursor's first cell: the centre of the board.
inline constexpr QPoint StartCursor{4, 4};

// What a key press means with the cursor on `cursor` (column, row):
//   arrows                 the cursor one cell that way, wrapping at the edges
//   Enter / Space          the ring around the cursor clockwise,
//   Shift+Enter / +Space   counter-clockwise; on a border cell nothing
//   Ctrl+Left / Right      the cursor's row shifted left / right
//   Ctrl+Up / Down         the cursor's column shifted up / down
//   Ctrl+Z / Ctrl+Y        undo / redo
//   F2 / Shift+F2          a new deal / the deal from its start
//   H                      a hint
// The keypad's Enter and arrows count as the main ones; any other modifier
// combination means nothing.
KeyCommand CommandForKey(int key, Qt::KeyboardModifiers modifiers, QPoint cursor);

class KeyboardPlay {
public:
    KeyboardPlay(engine::GameSession& session, BoardView& board);

    // Moves the cursor or plays the move of a board key's command (the
    // window's input gate has let it through).
    void Carry(const KeyCommand& command);

    QPoint Cursor() const { return cursor_; }

private:
    engine::GameSession& session_;
    BoardView& board_;
    QPoint cursor_ = StartCursor;
};

}  // namespace ui
