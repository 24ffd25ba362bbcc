#pragma once
// Every key of the main window in one table: which keys, what they ask the
// input gate for, and the words the Keys window shows for them. The window's
// key handler looks keys up here and nowhere else, and the Keys window is
// filled from the same rows, so the two cannot disagree.

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QPoint>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

#include "InputGate.h"
#include "KeyboardPlay.h"

namespace ui {

// What a key press asks for: the gate's input, and for the board's keys the
// command with its cell or move.
struct KeyRequest {
    Input input = Input::Count;
    KeyCommand command;
};

// The request of a key pressed with the cursor on `cursor`; none for a key
// the window has no use for. The keypad counts as the main keys.
std::optional<KeyRequest> RequestForKey(QKeyCombination key, QPoint cursor);

// The keys that ask for `input`, the first the one menus show; none for the
// board's keys, whose meaning depends on the cursor.
QList<QKeySequence> KeysFor(Input input);

// The rows of the Keys window: the keys as written there, and what they do.
// Those of the main window come from the table RequestForKey reads; the last
// ones are the keys of the name field and of every window.
std::vector<std::pair<QString, QString>> KeyRows();

}  // namespace ui
