// The options file's bytes: every field at its offset, strings cut at 255,
// short images refused, and the difficulty index kept within its eight choices.

#include <gtest/gtest.h>

#include <QString>

#include <cstring>

#include "FileRead.h"
#include "OptionsImage.h"
#include "TestSupport.h"
#include "TextCodec.h"

using namespace storage;

namespace {

void Put32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

void PutString(std::vector<std::uint8_t>& bytes, std::size_t offset, const std::string& text) {
    bytes[offset] = static_cast<std::uint8_t>(text.size());
    std::memcpy(bytes.data() + offset + 1, text.data(), text.size());
}

// The one reader on bytes in memory; the block only when it read whole.
bool Read(std::span<const std::uint8_t> bytes, OptionsBlock& block) {
    MemorySource source(bytes);
    const OptionsRead read = ReadOptionsFrom(source);
    if (read.Ok()) block = read.block;
    return read.Ok();
}

// A hand-built image with a different value in every field.
std::vector<std::uint8_t> SampleImage() {
    std::vector<std::uint8_t> bytes(1812, 0xEE);  // unused bytes hold rubbish
    const char* paths[] = {"C:\\l.bmp", "C:\\r.bmp", "C:\\b.ico", "C:\\t.ico", "D:\\tiles.bmp", "E:\\fon.bmp"};
    for (std::size_t slot = 0; slot < 6; ++slot) PutString(bytes, slot * 256, paths[slot]);
    Put32(bytes, 1536, 0x0000FF00);  // lime
    Put32(bytes, 1540, 14);
    PutString(bytes, 1544, "Arial");
    bytes[1800] = 0x05;  // bold, underlined
    bytes[1801] = 0x11;
    bytes[1802] = 0x22;
    bytes[1803] = 0x33;
    Put32(bytes, 1804, 0xFF00000F);  // system colour 15
    Put32(bytes, 1808, 3);
    return bytes;
}

TEST(OptionsImage, DecodesEveryFieldFromItsOffset) {
    const std::vector<std::uint8_t> bytes = SampleImage();
    OptionsBlock block;
    ASSERT_TRUE(Read(bytes, block));
    const char* paths[] = {"C:\\l.bmp", "C:\\r.bmp", "C:\\b.ico", "C:\\t.ico", "D:\\tiles.bmp", "E:\\fon.bmp"};
    for (std::size_t slot = 0; slot < 6; ++slot) EXPECT_EQ(block.PicturePaths[slot].Bytes(), paths[slot]) << slot;
    EXPECT_EQ(block.FontColor, 0x0000FF00u);
    EXPECT_EQ(block.FontSize, 14);
    EXPECT_EQ(block.FontName.Bytes(), "Arial");
    EXPECT_EQ(block.FontStyle, StyleBold | StyleUnderline);
    EXPECT_EQ(block.BackgroundColor, 0xFF00000Fu);
    EXPECT_EQ(block.DifficultyIndex, 3);
}

TEST(OptionsImage, EncodesTheBlockByteForByte) {
    // Rubbish after a string's length and in the gap is kept, so a file read
    // and written again is unchanged.
    const std::vector<std::uint8_t> bytes = SampleImage();
    OptionsBlock block;
    ASSERT_TRUE(Read(bytes, block));
    EXPECT_EQ(EncodeOptionsImage(block), bytes);
    EXPECT_EQ(testsupport::BytesOf(block), bytes);
}

TEST(OptionsImage, ShortImageIsRefusedAndLongerOneReadToItsFirst1812Bytes) {
    OptionsBlock block;
    block.DifficultyIndex = 6;
    std::vector<std::uint8_t> bytes = SampleImage();
    EXPECT_FALSE(Read(std::span(bytes.data(), 1811), block));
    EXPECT_EQ(block.DifficultyIndex, 6);  // untouched
    EXPECT_FALSE(Read({}, block));
    MemorySource shortSource(std::span(bytes.data(), 1811));
    EXPECT_EQ(DescribeOptionsRead(ReadOptionsFrom(shortSource)), "в файле 1811 байт, а в файле настроек их 1812");

    bytes.resize(5000, 0x7F);
    ASSERT_TRUE(Read(bytes, block));
    EXPECT_EQ(block.DifficultyIndex, 3);
    EXPECT_EQ(EncodeOptionsImage(block).size(), 1812u);
}

TEST(OptionsImage, PathOfMoreThan255CharactersIsStoredCutTo255) {
    OptionsBlock block;
    const QString longPath = QStringLiteral("/папка/") + QString(300, QLatin1Char('x')) + QStringLiteral(".bmp");
    AssignText(block.PicturePaths[BackgroundSlot], longPath);
    const std::vector<std::uint8_t> bytes = EncodeOptionsImage(block);
    EXPECT_EQ(bytes[1280], 255);
    // One byte per character in code page 1251.
    EXPECT_EQ(bytes[1281], 0x2F);
    EXPECT_EQ(bytes[1282], 0xEF);  // "п"
    EXPECT_EQ(TextOf(block.PicturePaths[BackgroundSlot]), longPath.left(255));
    EXPECT_EQ(bytes[1536], 0);  // the next field is untouched
}

TEST(OptionsImage, ClearingForTheDialogEmptiesOnlyPathsAndFontName) {
    OptionsBlock block;
    ASSERT_TRUE(Read(SampleImage(), block));
    ClearPathsAndFontName(block);
    for (const ShortString255& path : block.PicturePaths) EXPECT_TRUE(path.Empty());
    EXPECT_TRUE(block.FontName.Empty());
    EXPECT_EQ(block.FontSize, 14);
    EXPECT_EQ(block.FontColor, 0x0000FF00u);
    EXPECT_EQ(block.BackgroundColor, 0xFF00000Fu);
    EXPECT_EQ(block.DifficultyIndex, 3);
}

TEST(OptionsImage, DifficultyIndexOutsideItsChoicesCountsAsNormal) {
    struct Case {
        std::int32_t stored, index, level;
    };
    const Case cases[] = {{0, 0, 9}, {1, 1, 8}, {7, 7, 2}, {8, 0, 9}, {-1, 0, 9}, {INT32_MIN, 0, 9}, {INT32_MAX, 0, 9}};
    for (const Case& c : cases) {
        EXPECT_EQ(SoundDifficultyIndex(c.stored), c.index) << c.stored;
        EXPECT_EQ(LevelOfDifficulty(c.stored), c.level) << c.stored;
    }
}

}  // namespace
