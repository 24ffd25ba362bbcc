#pragma once
// `onas`: reads "op.txt" into the program's options block and applies it to
// the main window, step by step in a fixed order. A failing step ends it with
// a thrown failure (for ui::Guarded); what the earlier steps applied stays.

#include "OptionsImage.h"

class QWidget;

namespace ui {

class DifficultyPanel;
class SurfacePaint;
class TileSheet;

// What applying the options changes. The arrow images (`Image1`..`Image36`),
// the counters (`stg`, `sttm`) and the frames (`shtm`, `shrec`) are found in
// `window` by their names.
struct AppearanceTargets {
    QWidget& window;
    TileSheet& tileSheet;
    SurfacePaint& surface;
    DifficultyPanel& difficulty;
};

void ApplyOptions(storage::OptionsBlock& options, const AppearanceTargets& targets);

}  // namespace ui
