#pragma once
// The groups of pictures, one file each. Each draws its pictures at every
// scale they come in and writes them to `out`, reporting there what went
// wrong.

#include "Output.h"

namespace pictures {

// Tiles, hover cell, shift arrows, board cursor.
void DrawBoardPictures(Output& out);
// Record stars, win rosette, sponsor banners, difficulty drop-down, panel buttons.
void DrawMainWindowPictures(Output& out);
void DrawToolbar(Output& out);
// The window icons: the application's and the game viewer's.
void DrawIcons(Output& out);
// The about window's title (Russian and English) and the credits' portrait.
void DrawAboutPictures(Output& out);

// Every picture the program compiles in.
inline void DrawAll(Output& out) {
    DrawBoardPictures(out);
    DrawMainWindowPictures(out);
    DrawToolbar(out);
    DrawIcons(out);
    DrawAboutPictures(out);
}

// tiles-symbols.bmp: the tile sheet a colour-blind player may choose; not
// compiled in.
void DrawSymbolTileSheet(Output& out);

}  // namespace pictures
