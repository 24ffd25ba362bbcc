/*
 * Turns a key press into a cursor step or a move, and carries that out. CommandForKey works only
 * from the key, the modifiers and the cell it is given, and changes nothing itself. Its command
 * takes effect when it reaches Carry, which updates the remembered cursor and the board, or plays
 * the move through the session.
 */
#include "KeyboardPlay.h"

#include "BoardView.h"
#include "GameSession.h"

namespace ui {

namespace {

using Kind = KeyCommand::Kind;

KeyCommand Cursor(QPoint cell) {
    // The remainder of a negative number is negative in C++, so the side is added before the
    // second one: on a side of 9, -1 becomes 8 and 9 becomes 0.
    const auto wrap = [](int v) { return (v % engine::BoardSide + engine::BoardSide) % engine::BoardSide; };
    return {Kind::MoveCursor, QPoint(wrap(cell.x()), wrap(cell.y())), {}};
}

KeyCommand Play(engine::Move move) { return {Kind::PlayMove, {}, move}; }

}  // namespace

KeyCommand CommandForKey(int key, Qt::KeyboardModifiers modifiers, QPoint cursor) {
    // Without the keypad flag, keypad keys compare equal to the main ones. The other modifiers
    // must match exactly, so Ctrl+Shift+Left gives the empty command.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    const int col = cursor.x(), row = cursor.y();
    const bool plain = held == Qt::NoModifier;
    const bool shift = held == Qt::ShiftModifier;
    const bool ctrl = held == Qt::ControlModifier;

    switch (key) {
        case Qt::Key_Left:
            if (plain) return Cursor({col - 1, row});
            if (ctrl) return Play(engine::Move::RowLeft(row));
            break;
        case Qt::Key_Right:
            if (plain) return Cursor({col + 1, row});
            if (ctrl) return Play(engine::Move::RowRight(row));
            break;
        case Qt::Key_Up:
            if (plain) return Cursor({col, row - 1});
            if (ctrl) return Play(engine::Move::ColumnUp(col));
            break;
        case Qt::Key_Down:
            if (plain) return Cursor({col, row + 1});
            if (ctrl) return Play(engine::Move::ColumnDown(col));
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (plain || shift) {
                // The same rule as a press of the mouse: only interior cells turn.
                const auto turn = engine::RotationAt(col, row, shift ? engine::Turn::CounterClockwise
                                                                     : engine::Turn::Clockwise);
                // On a border cell there is no turn, and the key ends as the empty command, which
                // Carry ignores.
                if (turn) return Play(*turn);
            }
            break;
        default: break;
    }
    return {};
}

KeyboardPlay::KeyboardPlay(engine::GameSession& session, BoardView& board) : session_(session), board_(board) {}

void KeyboardPlay::Carry(const KeyCommand& command) {
    switch (command.kind) {
        case Kind::MoveCursor:
            cursor_ = command.cursor;
            board_.SetCursorCell(cursor_);
            break;
        case Kind::PlayMove:
            // The cursor shows where the player plays, from the first key on.
            board_.SetCursorCell(cursor_);
            // The cursor stays where it is, so repeated keys go on acting on the same ring, row or
            // column.
            session_.PlayMove(command.move);
            break;
        default: break;
    }
}

}  // namespace ui
