#pragma once
// `onas`: reads "op.txt" into the program's options block and applies it to
// the main window, step by step in a fixed order. A failing step ends it with
// a thrown failure (for ui::Guarded); what the earlier steps applied stays.

#include "OptionsImage.h"

namespace ui {

struct Appearance;
class DifficultyPanel;
class TileSheet;

// Changes the arrow strips, the counters, their frames and the surface of
// `parts`, the board's tile sheet and, through its panel, the difficulty.
void ApplyOptions(storage::OptionsBlock& options, const Appearance& parts, TileSheet& tileSheet,
                  DifficultyPanel& difficulty);

}  // namespace ui
