#pragma once
// A saved game (".svg2") as bytes: the whole history of the game, the index of
// its current position and its level, in the raw little-endian layout the
// files have always had (120,128 bytes, no header), and their one reader.
// Plain C++ so the fuzz target builds it alone; the folder and the names are
// SavedGames' business.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Board.h"
#include "FileRead.h"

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

// What is wrong with a saved game's file, if anything.
enum class SavedGameProblem {
    None,
    Unreadable,    // the file itself: missing, not a regular file, or failing (see `file`)
    TooShort,      // fewer than 120,128 bytes
    BadLastIndex,  // LastIndex outside 0..1000: it would index outside the history
    BadLevel,      // Level outside 2..9: no deal has that many colours
    BadMoves,      // a snapshot's move count outside 0..1000
    BadColour,     // a snapshot's board holds a colour outside 0..8
    NotADeal,      // a played position's colour counts are those of no deal, or not its deal's
};

// What a loaded game must satisfy before it may be played on, every one of
// them true of any game the program saves: the position and the level in
// range; in every snapshot (those past the position too, which redo may
// reach) a move count within 0..1000 and colours 0..8; and in the snapshots
// up to the position the colour counts of a deal (nine of each colour but the
// last, as dealt at some level), the same in all of them, since moves only
// move tiles. The first snapshot found wrong is `snapshot`.
SavedGameProblem CheckSavedGame(const SavedGame& game, int* snapshot = nullptr);

// A saved game as its one reader found it: the game, fit to play, or why not.
struct SavedGameRead {
    std::unique_ptr<SavedGame> game;  // only when `problem` is None
    SavedGameProblem problem = SavedGameProblem::None;
    FileProblem file;            // Unreadable: why
    std::size_t size = 0;        // TooShort: the bytes the file holds
    std::int32_t lastIndex = 0;  // BadLastIndex, BadLevel: the values found
    std::int32_t level = 0;
    int snapshot = 0;  // BadMoves, BadColour, NotADeal: the snapshot found wrong
};

// The one reader of saved games: the first 120,128 bytes (a longer file is
// accepted, the rest never read), checked by CheckSavedGame. It allocates one game and reads
// nothing beyond it, whatever the source holds.
SavedGameRead ReadSavedGameFrom(ByteSource& source);
// The same from a file (the name as the system spells it); anything but a
// regular file is refused unopened.
SavedGameRead ReadSavedGameFile(const std::string& path);

// Why a read failed, in Russian, for the player ("в файле 100 байт, ...").
std::string DescribeSavedGameRead(const SavedGameRead& read);

// The 120,128 bytes, the snapshots past LastIndex included.
std::vector<std::uint8_t> EncodeSavedGameImage(const SavedGame& game);

}  // namespace storage
