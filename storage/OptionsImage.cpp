#include "OptionsImage.h"

#include "ByteImage.h"

#include <cstring>

namespace storage {

std::int32_t SoundDifficultyIndex(std::int32_t stored) {
    return stored >= 0 && stored < DifficultyChoices ? stored : 0;
}

std::int32_t LevelOfDifficulty(std::int32_t stored) { return 9 - SoundDifficultyIndex(stored); }

bool DecodeOptionsImage(std::span<const std::uint8_t> bytes, OptionsBlock& block) { return DecodeImage(bytes, block); }

std::vector<std::uint8_t> EncodeOptionsImage(const OptionsBlock& block) { return EncodeImage(block); }

void ClearPathsAndFontName(OptionsBlock& block) {
    for (ShortString255& path : block.PicturePaths) path.length = 0;
    block.FontName.length = 0;
}

}  // namespace storage
