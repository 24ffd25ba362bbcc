#pragma once
// What a screen reader sees of the kit's own controls. A clickable control
// is a button (a picture nothing listens to is a graphic), a toolbar button
// a button named by its tooltip, a counter label its spoken form ("Ходы: 12").
// The "Press" action of a button does what a left click on it does, the same
// signals in the same order, so whatever acts on the click asks the
// window's input gate just as a click does.

#include <QPoint>

class QWidget;

namespace ui {

// Lets Qt's accessibility find the interfaces above; the controls call it
// when they are made, so it is in place before a screen reader asks.
void InstallControlAccessibility();

// Whether a pointer could click `control` at `at` (in its own coordinates):
// enabled, shown and not covered there by another control of its window,
// other than `standIn` (a control that passes such clicks on to it).
bool PointerReaches(const QWidget& control, QPoint at, const QWidget* standIn = nullptr);

}  // namespace ui
