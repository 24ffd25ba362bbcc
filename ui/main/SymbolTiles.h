#pragma once
// Where the tile sheet with symbols is: installed beside the program's data
// (share/bimora/tilesets), or in the source tree when the game runs from
// its build folder. Empty when neither is there.

#include <QString>

namespace ui {

QString SymbolTileSheetPath();

}  // namespace ui
