#pragma once
// The faces of the built-in tiles (resources/images/tiles.png) by colour
// index, in the normal and the highlighted look, as 0xRRGGBB. The program
// shows the sheet as it was drawn; these are what it was drawn with.
//
// Plain C++ on purpose: the picture generator paints the tiles (and the
// application icon) with these, and the tests read the compiled-in sheet
// against them.

#include <array>
#include <cstdint>

namespace ui {

struct TileFace {
    std::uint32_t normal;
    std::uint32_t highlighted;
};

inline constexpr std::array<TileFace, 9> BuiltInTileFaces{{
    {0xff4800, 0xff4800},  // red-orange
    {0xc281ff, 0xc281ff},  // lilac
    {0x00e92a, 0x00e92a},  // green
    {0x05d0fa, 0x05d0fa},  // sky blue
    {0xffae00, 0xffae00},  // amber
    {0x005c00, 0x005c00},  // dark green
    {0x36ffff, 0x36ffff},  // cyan
    {0xc18383, 0x8f1f1f},  // rosy brown, highlighted dark red
    {0xffc183, 0xff8f1f},  // peach, highlighted orange
}};

}  // namespace ui
