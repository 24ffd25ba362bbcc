// Any bytes as the options file, through its one reader: the block is read
// only from 1,812 bytes or more, writes back byte for byte, and whatever it
// holds gives a difficulty within the eight choices and paths no longer than
// their fields.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "FileRead.h"
#include "OptionsImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    storage::MemorySource source(std::span<const std::uint8_t>(data, size));
    storage::OptionsRead read = storage::ReadOptionsFrom(source);
    if (read.Ok() != (size >= storage::OptionsImageSize)) std::abort();
    if (!read.Ok()) {
        if (storage::DescribeOptionsRead(read).empty()) std::abort();
        return 0;
    }
    storage::OptionsBlock& block = read.block;

    const std::vector<std::uint8_t> again = storage::EncodeOptionsImage(block);
    if (again.size() != storage::OptionsImageSize || std::memcmp(again.data(), data, again.size()) != 0) std::abort();

    const std::int32_t index = storage::SoundDifficultyIndex(block.DifficultyIndex);
    const std::int32_t level = storage::LevelOfDifficulty(block.DifficultyIndex);
    if (index < 0 || index >= storage::DifficultyChoices || level != 9 - index || level < 2) std::abort();

    std::size_t total = block.FontName.Bytes().size();
    for (const storage::ShortString255& path : block.PicturePaths) total += path.Bytes().size();
    if (total > 7 * 255) std::abort();

    storage::ClearPathsAndFontName(block);
    for (const storage::ShortString255& path : block.PicturePaths)
        if (!path.Empty()) std::abort();
    std::int32_t stored = 0;
    std::memcpy(&stored, data + 1808, 4);
    if (block.DifficultyIndex != stored) std::abort();  // clearing leaves the other fields
    return 0;
}
