#pragma once
// What a screen reader sees of the main window: a window whose controls
// come in reading order (MainWindow::readingOrder: toolbar, counters, board,
// strips, banner), then the overlays, panels and messages, rather than in
// the order they are stacked for painting.

namespace ui {

// Lets Qt's accessibility find it; the window calls it when made.
void InstallMainWindowAccessibility();

}  // namespace ui
