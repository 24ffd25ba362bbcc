// The board, snapshot and history are written to disk as raw images, so these
// tests look at the bytes themselves rather than at the field accessors.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "Board.h"
#include "TestSupport.h"
#include "Deal.h"
#include "GameSession.h"
#include "Moves.h"

namespace {

using namespace engine;

// The bytes are taken with memcpy, so padding inside T would show up in the image as well, and T
// has to be trivially copyable.
template <class T>
std::array<std::uint8_t, sizeof(T)> ImageOf(const T& value) {
    std::array<std::uint8_t, sizeof(T)> image{};
    std::memcpy(image.data(), &value, sizeof(T));
    return image;
}

// Every index whose row part is 9, then 90..99.
std::vector<int> UnusedBoardBytes() {
    // Nine indices come from the column loop (9, 19, ... 89) and ten from the tail, 19 in all;
    // with the 81 cells they make up the 100 bytes.
    std::vector<int> unused;
    for (int c = 0; c < 9; ++c) unused.push_back(c * 10 + 9);
    for (int i = 90; i < 100; ++i) unused.push_back(i);
    return unused;
}

// A board whose unused bytes hold values no cell could ever hold.
Board BoardWithMarkedSpareBytes() {
    // The cells get ordinary colours 0..8, so the board can be shifted, turned and dealt over like
    // any other.
    Board board{};
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) board.bytes[static_cast<std::size_t>(c * 10 + r)] = static_cast<std::uint8_t>((c + r) % 9);
    int k = 0;
    // The marks run from 0xA0 to 0xB2, one value per spare byte, so two spare bytes that swapped
    // places would be noticed as well as one overwritten.
    for (int i : UnusedBoardBytes()) board.bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0xA0 + k++);
    return board;
}

// Compares only the 19 spare bytes, so it can be used after the cells themselves have been moved
// or dealt anew.
void ExpectSpareBytesEqual(const Board& expected, const Board& actual) {
    for (int i : UnusedBoardBytes()) {
        SCOPED_TRACE(::testing::Message() << "byte " << i);
        EXPECT_EQ(expected.bytes[static_cast<std::size_t>(i)], actual.bytes[static_cast<std::size_t>(i)]);
    }
}

TEST(BoardLayout, CellAddressesAreColumnTimesTenPlusRow) {
    struct Case { int col, row, byte; };
    const Case cases[] = {{0, 0, 0}, {0, 8, 8}, {8, 0, 80}, {8, 8, 88}, {1, 0, 10}, {0, 1, 1}, {3, 5, 35}, {7, 2, 72}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "cell (" << c.col << "," << c.row << ")");
        // A fresh zeroed board for each case leaves the one written cell as the only byte that may
        // be non-zero.
        Board board{};
        board(c.col, c.row) = 0xCC;
        EXPECT_EQ(Board::Index(c.col, c.row), c.byte);
        const auto image = ImageOf(board);
        // All 100 bytes are looked at, not just the expected one, so an accessor that reached a
        // second byte would fail too.
        for (int i = 0; i < 100; ++i) EXPECT_EQ(image[static_cast<std::size_t>(i)], i == c.byte ? 0xCC : 0x00) << "byte " << i;
    }
}

TEST(BoardLayout, ColumnIsNineConsecutiveBytes) {
    Board board{};
    // Column 4 starts at byte 40. The values 1..9 are all non-zero, so a cell that was never
    // written cannot pass for a right one.
    for (int r = 0; r < 9; ++r) board(4, r) = static_cast<ColourIndex>(r + 1);
    const auto image = ImageOf(board);
    for (int r = 0; r < 9; ++r) EXPECT_EQ(image[static_cast<std::size_t>(40 + r)], r + 1);
    // Bytes 49 and 39 are the spare bytes just after and just before the column; both must still
    // be zero.
    EXPECT_EQ(image[49], 0);
    EXPECT_EQ(image[39], 0);
}

TEST(SnapshotLayout, HandBuiltImageMatchesFields) {
    Snapshot snapshot{};
    snapshot.ClockTime = 0.5;                       // 12:00:00
    snapshot.Elapsed = SecondsToDayFraction(1);     // 0:00:01
    // Four different bytes, so the order in which they are stored is visible at offsets 16..19.
    snapshot.Moves = 0x01020304;
    snapshot.Board(0, 0) = 0x11;
    snapshot.Board(0, 8) = 0x22;
    snapshot.Board(8, 0) = 0x33;
    snapshot.Board(8, 8) = 0x44;
    // The last byte of the board is a spare one; it pins the end of the snapshot at offset 20 + 99
    // = 119.
    snapshot.Board.bytes[99] = 0x55;

    // 8 + 8 + 4 + 100 = 120 bytes with no padding. The comparison below needs both arrays to have
    // one size, so a snapshot that grew would not even compile here.
    std::array<std::uint8_t, 120> expected{};
    // 0.5 as a little-endian IEEE double: 0x3FE0000000000000 with its lowest byte first.
    const std::uint8_t noon[8] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F};
    // 1/86400 as a double is 0x3EE845C8A0CE5129, again lowest byte first.
    const std::uint8_t oneSecond[8] = {0x29, 0x51, 0xCE, 0xA0, 0xC8, 0x45, 0xE8, 0x3E};
    std::memcpy(&expected[0], noon, 8);
    std::memcpy(&expected[8], oneSecond, 8);
    expected[16] = 0x04;
    expected[17] = 0x03;
    expected[18] = 0x02;
    expected[19] = 0x01;
    expected[20 + 0] = 0x11;
    expected[20 + 8] = 0x22;
    expected[20 + 80] = 0x33;
    expected[20 + 88] = 0x44;
    expected[20 + 99] = 0x55;

    EXPECT_EQ(ImageOf(snapshot), expected);
}

TEST(SnapshotLayout, OneSecondIsOneOver86400) {
    Snapshot snapshot{};
    snapshot.Elapsed = SecondsToDayFraction(1);
    double stored = 0;
    // The temporary image lives until the end of this full expression, so its data may be read
    // here but not kept for later.
    std::memcpy(&stored, ImageOf(snapshot).data() + 8, 8);
    // Exact equality is meant: the stored value must be the very double this division gives, with
    // no rounding through a narrower type.
    EXPECT_EQ(stored, 1.0 / 86400.0);
}

TEST(SnapshotLayout, NegativeMovesAreTwosComplementLittleEndian) {
    Snapshot snapshot{};
    // -2 is 0xFFFFFFFE in 32 bits, so only the lowest byte, stored first, differs from 0xFF.
    snapshot.Moves = -2;
    const auto image = ImageOf(snapshot);
    EXPECT_EQ(image[16], 0xFE);
    EXPECT_EQ(image[17], 0xFF);
    EXPECT_EQ(image[18], 0xFF);
    EXPECT_EQ(image[19], 0xFF);
}

TEST(HistoryLayout, SnapshotsFollowEachOtherWithoutHeader) {
    auto history = std::make_unique<GameHistory>();
    (*history)[0].Moves = 7;
    (*history)[1].ClockTime = 0.5;
    (*history)[1000].Moves = 1000;
    (*history)[1000].Board(8, 8) = 0x09;

    std::vector<std::uint8_t> image(sizeof(GameHistory));
    std::memcpy(image.data(), history.get(), image.size());

    // 1001 snapshots (0..1000) of 120 bytes make 120120. Snapshot n starts at n * 120, and every
    // byte not set below must be zero.
    std::vector<std::uint8_t> expected(120120, 0);
    expected[16] = 7;
    // The two non-zero bytes of 0.5 are the highest ones, at offsets 6 and 7 of snapshot 1.
    expected[120 + 6] = 0xE0;
    expected[120 + 7] = 0x3F;
    expected[120000 + 16] = 0xE8;  // 1000 = 0x03E8
    expected[120000 + 17] = 0x03;
    expected[120000 + 20 + 88] = 0x09;
    EXPECT_EQ(image, expected);
}

TEST(HistoryLayout, AnInstalledImageIsKeptByteForByte) {
    // A loaded game or record goes back to disk from the session's history:
    // whatever the image held, meaningful or not, must come back unchanged.
    std::vector<std::uint8_t> image(sizeof(GameHistory));
    // A fixed seed gives the same bytes on each run. Some of them may form NaN times, which never
    // compare equal as doubles, so the check below is on bytes.
    std::mt19937 bytes(42);
    for (auto& b : image) b = static_cast<std::uint8_t>(bytes());
    auto history = std::make_unique<GameHistory>();
    std::memcpy(history.get(), image.data(), image.size());

    testsupport::FakeClock clock;
    testsupport::ScriptedRandom random;
    auto session = std::make_unique<GameSession>(clock, random);
    ASSERT_TRUE(session->Install(*history, 500, 9));
    EXPECT_EQ(testsupport::BytesOf(session->History()), image);
}

TEST(SpareBoardBytes, TravelThroughTheSessionsHistory) {
    const Board original = BoardWithMarkedSpareBytes();
    auto history = std::make_unique<GameHistory>();
    (*history)[0].Board = original;
    testsupport::FakeClock clock;
    testsupport::ScriptedRandom random;
    auto session = std::make_unique<GameSession>(clock, random);
    ASSERT_TRUE(session->Install(*history, 0, 9));
    session->PlayMove(Move::RowRight(2));
    session->PlayMove(Move::Clockwise(4, 4));
    // Undo and redo take the board back out of the history, so the marks must survive being
    // restored as well as being recorded.
    session->UndoMove();
    session->RedoMove();
    ASSERT_EQ(session->MoveIndex(), 2);
    for (int i = 0; i <= 2; ++i) {
        SCOPED_TRACE(::testing::Message() << "snapshot " << i);
        ExpectSpareBytesEqual(original, session->History()[static_cast<std::size_t>(i)].Board);
    }
    ExpectSpareBytesEqual(original, session->Board());
}

TEST(SpareBoardBytes, SurviveEveryMove) {
    const Board original = BoardWithMarkedSpareBytes();
    Board board = original;
    // The first four shifts cancel in pairs; the last two leave the row and column displaced, so
    // the later lines work on a mixed board.
    for (int line = 0; line < 9; ++line) {
        ShiftRowRight(board, line);
        ShiftRowLeft(board, line);
        ShiftColumnDown(board, line);
        ShiftColumnUp(board, line);
        ShiftRowRight(board, line);
        ShiftColumnDown(board, line);
    }
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 7; ++r) {
            // Swapping c and r makes neighbouring calls use different centres. Both loops run over
            // 1..7, so each interior centre is still turned in both directions.
            RotateClockwise(board, c, r);
            RotateCounterClockwise(board, r, c);
            RotateClockwise(board, r, c);
        }
    ExpectSpareBytesEqual(original, board);
}

TEST(SpareBoardBytes, UntouchedByDealingAtAnyLevel) {
    for (int level = MinLevel; level <= MaxLevel; ++level) {
        SCOPED_TRACE(::testing::Message() << "level " << level);
        const Board original = BoardWithMarkedSpareBytes();
        Board board = original;
        // The level is the seed, so each level deals from its own repeatable sequence.
        testsupport::ScriptedRandom random(static_cast<unsigned>(level));
        DealBoard(board, level, random);
        ExpectSpareBytesEqual(original, board);
    }
}

}  // namespace
