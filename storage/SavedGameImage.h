#pragma once
// A saved game (".svg2") as bytes: the whole history of the game, the index of
// its current position and its level, in the raw little-endian layout the
// files have always had (120,128 bytes, no header). Plain C++ so the fuzz
// target can build it alone; the files themselves are SavedGames' business.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Board.h"

namespace storage {

#pragma pack(push, 1)
struct SavedGame {
    engine::GameHistory GameHistory;  // all 1001 snapshots, also those past LastIndex
    std::int32_t LastIndex = 0;       // the position the game stood at, 0..1000
    std::int32_t Level = 0;           // the number of colours, 2..9
};
#pragma pack(pop)

static_assert(sizeof(SavedGame) == 120128);
static_assert(offsetof(SavedGame, GameHistory) == 0);
static_assert(offsetof(SavedGame, LastIndex) == 120120);
static_assert(offsetof(SavedGame, Level) == 120124);

inline constexpr std::size_t SavedGameImageSize = sizeof(SavedGame);

// 120 KB: kept on the heap, zero-filled.
std::unique_ptr<SavedGame> NewSavedGame();

// What is wrong with a byte image or a decoded game, if anything.
enum class SavedGameProblem {
    None,
    TooShort,      // fewer than 120,128 bytes
    BadLastIndex,  // LastIndex outside 0..1000: it would index outside the history
    BadLevel,      // Level outside 2..9: no deal has that many colours
};

// Raw decode: the first 120,128 bytes (a longer image is accepted, the rest
// ignored), nothing checked. False (game untouched) when shorter.
bool DecodeSavedGameImage(std::span<const std::uint8_t> bytes, SavedGame& game);

// What a loaded game must satisfy before it may be played on.
SavedGameProblem CheckSavedGame(const SavedGame& game);

// Decode, then check: the game is filled only when the image is fit to play.
SavedGameProblem ReadSavedGameImage(std::span<const std::uint8_t> bytes, SavedGame& game);

// The 120,128 bytes, the snapshots past LastIndex included.
std::vector<std::uint8_t> EncodeSavedGameImage(const SavedGame& game);

}  // namespace storage
