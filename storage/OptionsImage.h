#pragma once
// "op.txt" as bytes: the appearance options and the chosen difficulty, one
// fixed 1,812-byte record in the raw little-endian layout the file has always
// had, and its one reader. Plain C++ so the fuzz target builds it alone; the
// program reaches it through OptionsFile, which also writes the file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FileRead.h"
#include "ShortString.h"

namespace storage {

// The picture slots, also the tags of the options dialog's picture controls.
enum PictureSlot : int {
    LeftStripSlot = 0,    // Image1..Image9, arrows pointing right
    RightStripSlot = 1,   // Image19..Image27, arrows pointing left
    BottomStripSlot = 2,  // Image28..Image36, arrows pointing up
    TopStripSlot = 3,     // Image10..Image18, arrows pointing down
    TileSheetSlot = 4,    // the tile sheet
    BackgroundSlot = 5,   // the window's background picture
};
inline constexpr int PictureSlots = 6;

// Bits of FontStyle.
enum FontStyleBit : std::uint8_t { StyleBold = 1, StyleItalic = 2, StyleUnderline = 4, StyleStrikeOut = 8 };

#pragma pack(push, 1)
struct OptionsBlock {
    // Full file names in code page 1251; empty = the built-in picture stays.
    std::array<ShortString255, PictureSlots> PicturePaths;
    // Colours are the toolkit's 32-bit values: 0x00BBGGRR, or 0xFF000000 + n
    // for system colour n (see ui/main/Colours.h). Kept as the bit pattern.
    std::uint32_t FontColor = 0;
    std::int32_t FontSize = 0;  // points
    ShortString255 FontName;    // empty: no font chosen, the other font fields mean nothing
    std::uint8_t FontStyle = 0;
    std::array<std::uint8_t, 3> Gap{};  // alignment bytes without meaning, kept as read
    std::uint32_t BackgroundColor = 0;
    std::int32_t DifficultyIndex = 0;  // 0..7 in a sound file; Level = 9 - index
};
#pragma pack(pop)

static_assert(sizeof(OptionsBlock) == 1812);
static_assert(offsetof(OptionsBlock, PicturePaths) == 0);
static_assert(sizeof(OptionsBlock::PicturePaths) == 6 * 256);
static_assert(offsetof(OptionsBlock, FontColor) == 1536);
static_assert(offsetof(OptionsBlock, FontSize) == 1540);
static_assert(offsetof(OptionsBlock, FontName) == 1544);
static_assert(offsetof(OptionsBlock, FontStyle) == 1800);
static_assert(offsetof(OptionsBlock, Gap) == 1801);
static_assert(offsetof(OptionsBlock, BackgroundColor) == 1804);
static_assert(offsetof(OptionsBlock, DifficultyIndex) == 1808);

inline constexpr std::size_t OptionsImageSize = sizeof(OptionsBlock);

// The eight difficulty choices, DifficultyIndex 0..7 = Level 9..2.
inline constexpr std::int32_t DifficultyChoices = 8;

// A stored index outside 0..7 (a damaged file) counts as 0, "Нормальная":
// the level then stays within 2..9 and the next write repairs the file.
std::int32_t SoundDifficultyIndex(std::int32_t stored);
std::int32_t LevelOfDifficulty(std::int32_t stored);

// The options file as its one reader found it: the whole block, or why not.
struct OptionsRead {
    OptionsBlock block;    // meaningful only when Ok()
    FileProblem file;      // the file could not be read at all
    std::size_t size = 0;  // the bytes read: fewer than 1,812 means too short
    bool Ok() const { return !file && size == OptionsImageSize; }
};

// The one reader of the options file: the first 1,812 bytes (a longer file
// is accepted, the rest never read).
OptionsRead ReadOptionsFrom(ByteSource& source);
// The same from a file (the name as the system spells it); anything but a
// regular file is refused unopened.
OptionsRead ReadOptionsFile(const std::string& path);

// Why a read failed, in Russian, for the player.
std::string DescribeOptionsRead(const OptionsRead& read);

// The 1,812 bytes of the block, unused bytes included.
std::vector<std::uint8_t> EncodeOptionsImage(const OptionsBlock& block);

// What the options dialog does when it is first made: every path and the font
// name become empty (length 0); all other fields stay.
void ClearPathsAndFontName(OptionsBlock& block);

}  // namespace storage
