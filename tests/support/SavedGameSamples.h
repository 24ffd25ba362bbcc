#pragma once
// A saved game whose every snapshot differs, so a test can tell any two apart
// after a round trip through a file.

#include <cstdint>
#include <memory>

#include "SavedGameImage.h"
#include "TestSupport.h"

namespace testsupport {

// Every snapshot distinct: snapshot k has k moves, k seconds on the stopwatch,
// 9:00:00 + k as its time, and a board whose cells are the 81-cell sequence
// of nine of each colour turned by k places (a deal at level 9, as every
// position of a real game is), with k in the unused bytes 90 and 91.
inline std::unique_ptr<storage::SavedGame> DistinctGame(std::int32_t lastIndex, std::int32_t level) {
    auto game = storage::NewSavedGame();
    for (int k = 0; k < engine::HistorySize; ++k) {
        auto& snapshot = game->GameHistory[static_cast<std::size_t>(k)];
        snapshot.ClockTime = testsupport::Hms(9, 0, 0) + k * testsupport::kSecond;
        snapshot.Elapsed = k * testsupport::kSecond;
        snapshot.Moves = k;
        for (int col = 0; col < engine::BoardSide; ++col)
            for (int row = 0; row < engine::BoardSide; ++row)
                snapshot.Board(col, row) = static_cast<std::uint8_t>((col * engine::BoardSide + row + k) % 81 / 9);
        snapshot.Board.bytes[90] = static_cast<std::uint8_t>(k & 0xFF);
        snapshot.Board.bytes[91] = static_cast<std::uint8_t>(k >> 8);
    }
    game->LastIndex = lastIndex;
    game->Level = level;
    return game;
}

}  // namespace testsupport
