#include "OptionsImage.h"

#include <cstring>

namespace storage {

std::int32_t SoundDifficultyIndex(std::int32_t stored) {
    return stored >= 0 && stored < DifficultyChoices ? stored : 0;
}

std::int32_t LevelOfDifficulty(std::int32_t stored) { return 9 - SoundDifficultyIndex(stored); }

bool DecodeOptionsImage(std::span<const std::uint8_t> bytes, OptionsBlock& block) {
    if (bytes.size() < OptionsImageSize) return false;
    std::memcpy(static_cast<void*>(&block), bytes.data(), OptionsImageSize);
    return true;
}

std::vector<std::uint8_t> EncodeOptionsImage(const OptionsBlock& block) {
    std::vector<std::uint8_t> bytes(OptionsImageSize);
    std::memcpy(bytes.data(), static_cast<const void*>(&block), OptionsImageSize);
    return bytes;
}

void ClearPathsAndFontName(OptionsBlock& block) {
    for (ShortString255& path : block.PicturePaths) path.length = 0;
    block.FontName.length = 0;
}

}  // namespace storage
