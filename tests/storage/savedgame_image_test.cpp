// The saved-game image: its exact layout, what its one reader accepts, and
// which positions and levels a loaded game may have.

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "FileRead.h"
#include "SavedGameImage.h"
#include "TestSupport.h"

namespace {

using storage::SavedGameProblem;

void PutInt32(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t value) {
    std::memcpy(bytes.data() + at, &value, 4);
}

// Every byte a function of its offset, then the two fields set, so a shifted
// or truncated copy anywhere shows. Each snapshot's move count and cells are
// what a game can hold (its number, and the colours of a deal at level 9
// turned by that many cells); its times and unused bytes keep the pattern.
std::vector<std::uint8_t> PatternedImage(std::int32_t lastIndex, std::int32_t level, std::size_t size = 120128) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>((i * 7 + i / 251) & 0xff);
    for (int k = 0; k <= engine::MaxMoveIndex; ++k) {
        const std::size_t at = static_cast<std::size_t>(k) * sizeof(engine::Snapshot);
        if (at + sizeof(engine::Snapshot) > size) break;
        PutInt32(bytes, at + 16, k);
        for (int cell = 0; cell < engine::CellCount; ++cell)
            bytes[at + 20 + static_cast<std::size_t>(engine::Board::Index(cell / 9, cell % 9))] =
                static_cast<std::uint8_t>((cell + k) % 81 / 9);
    }
    PutInt32(bytes, 120120, lastIndex);
    PutInt32(bytes, 120124, level);
    return bytes;
}

// The one reader on bytes in memory.
storage::SavedGameRead Read(std::span<const std::uint8_t> bytes) {
    storage::MemorySource source(bytes);
    return storage::ReadSavedGameFrom(source);
}

TEST(SavedGameImage, FieldsSitAtTheirOffsetsInLittleEndian) {
    auto game = storage::NewSavedGame();
    game->LastIndex = 0x0304;  // 772
    game->Level = 5;
    game->GameHistory[0].Moves = 0;
    game->GameHistory[1000].Moves = 0x11223344;
    game->GameHistory[1000].Board.bytes[99] = 0xAB;
    game->GameHistory[3].Elapsed = testsupport::Hms(0, 0, 7);
    const std::vector<std::uint8_t> bytes = storage::EncodeSavedGameImage(*game);
    ASSERT_EQ(bytes.size(), 120128u);
    // LastIndex 772 = 0x0304, Level 5.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 120120, bytes.end()),
              (std::vector<std::uint8_t>{0x04, 0x03, 0, 0, 5, 0, 0, 0}));
    // Snapshot 1000 starts at 120000: Moves at +16, the board at +20.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 120016, bytes.begin() + 120020),
              (std::vector<std::uint8_t>{0x44, 0x33, 0x22, 0x11}));
    EXPECT_EQ(bytes[120000 + 20 + 99], 0xAB);
    double elapsed = 0;
    std::memcpy(&elapsed, bytes.data() + 3 * 120 + 8, 8);
    EXPECT_EQ(elapsed, 7.0 / 86400.0);
}

TEST(SavedGameImage, ReadThenEncodeGivesTheSameBytesWithEverySnapshot) {
    const std::vector<std::uint8_t> bytes = PatternedImage(12, 4);
    const storage::SavedGameRead read = Read(bytes);
    ASSERT_NE(read.game, nullptr);
    EXPECT_EQ(read.game->LastIndex, 12);
    EXPECT_EQ(read.game->Level, 4);
    EXPECT_EQ(storage::EncodeSavedGameImage(*read.game), bytes);
    // The snapshots past LastIndex are there too.
    EXPECT_EQ(std::memcmp(&read.game->GameHistory[1000], bytes.data() + 120000, 120), 0);
}

TEST(SavedGameImage, ALongerImageIsReadFromItsFirstBytes) {
    std::vector<std::uint8_t> bytes = PatternedImage(3, 9, 120128 + 37);
    const storage::SavedGameRead read = Read(bytes);
    ASSERT_NE(read.game, nullptr);
    EXPECT_EQ(storage::EncodeSavedGameImage(*read.game),
              std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 120128));
}

TEST(SavedGameImage, AShorterImageIsRefusedWithItsSize) {
    for (std::size_t size : {std::size_t{0}, std::size_t{120}, std::size_t{120127}}) {
        SCOPED_TRACE(size);
        const std::vector<std::uint8_t> bytes = PatternedImage(1, 5);
        const storage::SavedGameRead read = Read(std::span(bytes.data(), size));
        EXPECT_EQ(read.problem, SavedGameProblem::TooShort);
        EXPECT_EQ(read.game, nullptr);
        EXPECT_EQ(storage::DescribeSavedGameRead(read),
                  "в файле " + std::to_string(size) + " байт, а в сохранённой игре их 120128");
    }
}

struct CheckCase {
    std::int32_t lastIndex;
    std::int32_t level;
    SavedGameProblem expected;
};

class SavedGameCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(SavedGameCheck, RefusesPositionsOutsideTheHistoryAndImpossibleLevels) {
    const CheckCase c = GetParam();
    const std::vector<std::uint8_t> bytes = PatternedImage(c.lastIndex, c.level);
    const storage::SavedGameRead read = Read(bytes);
    EXPECT_EQ(read.problem, c.expected);
    if (c.expected == SavedGameProblem::None) {
        ASSERT_NE(read.game, nullptr);
        EXPECT_EQ(storage::EncodeSavedGameImage(*read.game), bytes);
    } else {
        EXPECT_EQ(read.game, nullptr) << "a refused image gives no game";
        // The message names the value that is wrong.
        const std::int32_t wrong = c.expected == SavedGameProblem::BadLevel ? c.level : c.lastIndex;
        EXPECT_NE(storage::DescribeSavedGameRead(read).find(std::to_string(wrong)), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SavedGameCheck,
    ::testing::Values(CheckCase{0, 2, SavedGameProblem::None}, CheckCase{1000, 9, SavedGameProblem::None},
                      CheckCase{500, 5, SavedGameProblem::None}, CheckCase{-1, 5, SavedGameProblem::BadLastIndex},
                      CheckCase{1001, 5, SavedGameProblem::BadLastIndex},
                      CheckCase{INT_MIN, 5, SavedGameProblem::BadLastIndex},
                      CheckCase{INT_MAX, 5, SavedGameProblem::BadLastIndex}, CheckCase{10, 1, SavedGameProblem::BadLevel},
                      CheckCase{10, 10, SavedGameProblem::BadLevel}, CheckCase{10, 0, SavedGameProblem::BadLevel},
                      CheckCase{10, -9, SavedGameProblem::BadLevel}));

}  // namespace
