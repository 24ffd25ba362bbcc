/*
 * Finds the arrow that plays a shift: the move's kind picks the strip, its row or column picks the
 * line in it, and a turn gives null.
 */
#include "Appearance.h"

namespace ui {

ImageControl* Appearance::ArrowFor(engine::Move shift) const {
    const auto at = [this](StripSide side, int line) { return strips[side][static_cast<std::size_t>(line)]; };
    switch (shift.kind) {
        case engine::MoveKind::ShiftRowRight: return at(LeftStrip, shift.row);
        case engine::MoveKind::ShiftRowLeft: return at(RightStrip, shift.row);
        case engine::MoveKind::ShiftColumnDown: return at(TopStrip, shift.col);
        case engine::MoveKind::ShiftColumnUp: return at(BottomStrip, shift.col);
        default: return nullptr;
    }
}

}  // namespace ui
