#pragma once
// The size of one board cell on screen, defined once for the whole program:
// the tile sheet, the off-screen board picture, the board view and the hover
// image all measure in it.

#include "Board.h"

namespace ui {

inline constexpr int CellPixels = 25;
inline constexpr int BoardPixels = engine::BoardSide * CellPixels;

}  // namespace ui
