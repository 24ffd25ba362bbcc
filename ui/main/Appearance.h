#pragma once
// The parts of the main window whose look the player's options set and
// that the hint marks: the four arrow strips, the two counters, their two
// frames, the painted surface and where marks over the board stack; and
// where the window places its board. The window's view fills this as it
// builds the parts; the options and the hint are handed it, the options
// dialog a copy of its looks (LooksOf), so none of them looks a part up by
// its name.

#include <QPoint>

#include <array>
#include <functional>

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
    // Puts a mark over the board just under the panels and the name field,
    // so that they still cover it when open.
    std::function<void(QWidget*)> placeUnderPanels;

    // The arrow that plays a shift: it lies on the side the cells move away
    // from, level with their row or column. Null for a turn.
    ImageControl* ArrowFor(engine::Move shift) const;
};

}  // namespace ui
