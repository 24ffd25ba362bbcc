/*
 * Turns the options file's bytes into a block and tells why that failed. ReadOptionsFile opens the
 * file and hands it to ReadOptionsFrom, so both sources share one reading path. The outcome
 * travels in OptionsRead, which DescribeOptionsRead puts into words.
 */
#include "OptionsImage.h"

#include "ByteImage.h"
#include "Localized.h"
#include "Deal.h"

#include <cstring>

namespace storage {

std::int32_t SoundDifficultyIndex(std::int32_t stored) {
    return stored >= 0 && stored < DifficultyChoices ? stored : 0;
}

std::int32_t LevelOfDifficulty(std::int32_t stored) { return engine::LevelOfDifficultyIndex(SoundDifficultyIndex(stored)); }

OptionsRead ReadOptionsFrom(ByteSource& source) {
    OptionsRead read;
    // Only a failed read sets `file`; a short one shows in `size` alone, so callers must test
    // Ok().
    if (!ReadImage(source, read.block, read.size)) read.file = {FileProblem::CannotRead, source.error};
    return read;
}

OptionsRead ReadOptionsFile(const std::string& path) {
    RegularFile file(path);
    if (file.Problem()) {
        OptionsRead read;
        read.file = file.Problem();
        return read;
    }
    return ReadOptionsFrom(file);
}

std::string DescribeOptionsRead(const OptionsRead& read) {
    // Checked first, since an unread file also has too few bytes and would be described as short.
    if (read.file) return DescribeFileProblem(read.file);
    if (read.size < OptionsImageSize)
        return engine::WithArgs(engine::Localized("storage", "в файле %n байт, а в файле настроек их %1", nullptr,
                                                  int(read.size)),
                                {std::to_string(OptionsImageSize)});
    return {};
}

std::vector<std::uint8_t> EncodeOptionsImage(const OptionsBlock& block) { return EncodeImage(block); }

void ClearPathsAndFontName(OptionsBlock& block) {
    // Only the length is cleared; the old characters stay in the block and are still encoded with
    // it.
    for (ShortString255& path : block.PicturePaths) path.length = 0;
    block.FontName.length = 0;
}

}  // namespace storage
