#pragma once
// The size of one board cell on screen, defined once for the whole program:
// the tile sheet, the off-screen board picture, the board view and the hover
// image all measure in it; and where the main window shows the board.

#include <QPoint>

#include "Board.h"

namespace ui {

inline constexpr int CellPixels = 25;
inline constexpr int BoardPixels = engine::BoardSide * CellPixels;
// The board's top-left corner in the main window, inside its arrow strips.
inline constexpr QPoint BoardOrigin{48, 96};

}  // namespace ui
