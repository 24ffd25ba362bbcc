#pragma once
// Where the keyboard is, shown as a two-tone frame (a dark ring outside a
// light one), so it stands out on black, on white and on every tile colour.
// The controls that take the focus draw it while they have it, but only
// once the keyboard is in use: after a key press, until the next mouse
// press. A mouse player never sees a frame the keyboard did not ask for.
// The board's cell cursor is drawn with the same frame.

#include <QColor>
#include <QRect>

#include <functional>

class QPainter;
class QWidget;

namespace ui {

// The two rings: the dark one outside, the light one inside it.
inline const QColor FocusFrameDark(0, 0, 0);
inline const QColor FocusFrameLight(255, 255, 255);

// Draws the frame inside `area`, each ring `ring` pixels wide.
void PaintFocusFrame(QPainter& painter, const QRect& area, int ring = 1);

// Whether a key was pressed since the last mouse press anywhere in the
// program. Watching starts with the first call of either function below
// (or of WatchKeyboardUse); a change repaints the window with the focus.
void WatchKeyboardUse();
bool KeyboardInUse();
// Whether `widget` should show its focus frame now.
bool ShowsFocusFrame(const QWidget& widget);
// Draws the frame just outside `widget` (over its neighbours, taking no
// clicks) while it shows one, so that a text sized to its glyphs keeps
// them all in view.
void FrameFocusAround(QWidget* widget);

// Calls `act` when Enter (or the keypad's Enter) is pressed on `target`
// with no modifier; a held key's repeats do nothing, and the key goes no
// further. The watch belongs to `target`.
void OnEnterKey(QWidget* target, std::function<void()> act);

}  // namespace ui
