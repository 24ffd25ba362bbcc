#pragma once
// The parts of the main window whose look the player's options set and
// that the hint marks: the four arrow strips, the two counters, their two
// frames, the painted surface and the lowest panel over the board; and where
// the window places its board. The main window fills this as it builds the
// parts; the options and the hint are handed it, the options dialog a copy
// of its looks (LooksOf), so none of them looks a part up by its name.

#include <QPoint>

#include <array>

#include "Board.h"
#include "Moves.h"

class QLabel;
class QWidget;

namespace ui {

// The board's top-left corner in the main window, inside its arrow strips.
inline constexpr QPoint BoardOrigin{48, 96};

class ImageControl;
class ShapeControl;
class SurfacePaint;

struct Appearance {
    // The strips in the order the options file keeps their pictures.
    enum StripSide { LeftStrip, RightStrip, BottomStrip, TopStrip, StripCount };
    using Strip = std::array<ImageControl*, engine::BoardSide>;  // line 0 (top row, left column) first

    QWidget* window = nullptr;
    std::array<Strip, StripCount> strips{};
    QLabel* moveCounter = nullptr;
    QLabel* stopwatch = nullptr;
    ShapeControl* stopwatchFrame = nullptr;
    ShapeControl* recordsFrame = nullptr;
    SurfacePaint* surface = nullptr;
    // Marks over the board stand just under this panel, so the panels still
    // cover them when open; null while no panel was ever opened.
    QWidget* lowestPanel = nullptr;

    // The arrow that plays a shift: it lies on the side the cells move away
    // from, level with their row or column. Null for a turn.
    ImageControl* ArrowFor(engine::Move shift) const;
};

}  // namespace ui
