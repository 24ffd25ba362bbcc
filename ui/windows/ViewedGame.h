#pragma once
// What the game viewer shows: the game being viewed, the board of the
// position shown and that position. They belong to the program, not to the
// viewer window, so a later opening goes on where the last one stopped; at
// the start of a run they are all zero.

#include <algorithm>
#include <cstdint>
#include <memory>

#include "Board.h"
#include "SavedGameImage.h"

namespace ui {

struct ViewedGame {
    // ViewedGame: the history and N (its LastIndex); its Level is kept from a
    // file and never used.
    std::unique_ptr<storage::SavedGame> game = storage::NewSavedGame();
    engine::Board board{};      // ViewedBoard
    std::int32_t position = 0;  // ViewPosition, k

    // N as the step buttons use it: a LastIndex outside the history (a
    // damaged record) counts as 0, so no step ever leaves the history.
    std::int32_t Last() const {
        const std::int32_t n = game->LastIndex;
        return n >= 0 && n <= engine::MaxMoveIndex ? n : 0;
    }
    // k within 0..N.
    std::int32_t Position() const { return std::clamp(position, 0, Last()); }
};

}  // namespace ui
