// Any bytes as the options file: the block is read only from 1,812 bytes or
// more, writes back byte for byte, and whatever it holds gives a difficulty
// within the eight choices and paths no longer than their fields.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "OptionsImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    storage::OptionsBlock block;
    const bool read = storage::DecodeOptionsImage(bytes, block);
    if (read != (size >= storage::OptionsImageSize)) std::abort();
    if (!read) return 0;

    const std::vector<std::uint8_t> again = storage::EncodeOptionsImage(block);
    if (again.size() != storage::OptionsImageSize) std::abort();
    for (std::size_t i = 0; i < again.size(); ++i)
        if (again[i] != data[i]) std::abort();

    const std::int32_t index = storage::SoundDifficultyIndex(block.DifficultyIndex);
    const std::int32_t level = storage::LevelOfDifficulty(block.DifficultyIndex);
    if (index < 0 || index >= storage::DifficultyChoices || level != 9 - index || level < 2) std::abort();

    std::size_t total = block.FontName.Bytes().size();
    for (const storage::ShortString255& path : block.PicturePaths) total += path.Bytes().size();
    if (total > 7 * 255) std::abort();

    storage::ClearPathsAndFontName(block);
    for (const storage::ShortString255& path : block.PicturePaths)
        if (!path.Empty()) std::abort();
    if (block.DifficultyIndex != static_cast<std::int32_t>(data[1808] | data[1809] << 8 | data[1810] << 16 |
                                                            static_cast<std::uint32_t>(data[1811]) << 24))
        std::abort();  // clearing leaves the other fields
    return 0;
}
