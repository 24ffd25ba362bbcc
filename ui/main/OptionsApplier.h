#pragma once
// `onas`: loads the options file into the program's options and applies it
// to the main window, step by step in a fixed order. A failing step ends it
// with a thrown failure (for ui::Guarded); what the earlier steps applied
// stays.

namespace engine {
class GameSession;
}

namespace ui {

struct Appearance;
class GameOptions;
class TileSheet;

// Changes the arrow strips, the counters, their frames and the surface of
// `parts`, the board's tile sheet and the session's level, which is stored
// back (a damaged index repaired).
void ApplyOptions(GameOptions& options, const Appearance& parts, TileSheet& tileSheet, engine::GameSession& session);

}  // namespace ui
