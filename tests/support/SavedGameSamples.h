#pragma once
// A saved game whose every snapshot differs, so a test can tell any two apart
// after a round trip through a file.

#include <cstdint>
#include <memory>

#include "SavedGameImage.h"
#include "TestSupport.h"

namespace testsupport {

// Every snapshot distinct: snapshot k has k moves, k seconds on the stopwatch,
// 9:00:00 + k as its time, and a board of colours (k + byte) % 9.
inline std::unique_ptr<storage::SavedGame> DistinctGame(std::int32_t lastIndex, std::int32_t level) {
    auto game = storage::NewSavedGame();
    for (int k = 0; k < engine::HistorySize; ++k) {
        auto& snapshot = game->GameHistory[static_cast<std::size_t>(k)];
        snapshot.ClockTime = testsupport::Hms(9, 0, 0) + k * testsupport::kSecond;
        snapshot.Elapsed = k * testsupport::kSecond;
        snapshot.Moves = k;
        for (std::size_t b = 0; b < snapshot.Board.bytes.size(); ++b)
            snapshot.Board.bytes[b] = static_cast<std::uint8_t>((k + b) % 9);
    }
    game->LastIndex = lastIndex;
    game->Level = level;
    return game;
}

}  // namespace testsupport
