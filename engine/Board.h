#pragma once
// The board and the game history, laid out byte for byte as they are stored
// in the records file and in saved games.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "DayFraction.h"

namespace engine {

static_assert(std::endian::native == std::endian::little,
              "the game files are raw little-endian images of these records");
static_assert(sizeof(double) == 8 && sizeof(std::int32_t) == 4);

using ColourIndex = std::uint8_t;

inline constexpr int BoardSide = 9;
inline constexpr int CellCount = BoardSide * BoardSide;
inline constexpr int MaxLevel = 9;
inline constexpr int MinLevel = 2;

// 100 bytes; cell (col, row) is byte col*10 + row. Bytes 10c+9 and 90..99 are
// unused but travel with every copy, because files keep them as they stand.
struct Board {
    std::array<std::uint8_t, 100> bytes{};

    static constexpr int Index(int col, int row) { return col * 10 + row; }
    constexpr ColourIndex& operator()(int col, int row) { return bytes[static_cast<std::size_t>(Index(col, row))]; }
    constexpr ColourIndex operator()(int col, int row) const { return bytes[static_cast<std::size_t>(Index(col, row))]; }
    friend bool operator==(const Board&, const Board&) = default;
};
static_assert(sizeof(Board) == 100);

#pragma pack(push, 1)
struct Snapshot {
    DayFraction ClockTime;  // time of day the snapshot was taken
    DayFraction Elapsed;    // stopwatch value shown then, whole seconds
    std::int32_t Moves;     // move count after this move; 0 for the deal
    engine::Board Board;    // the board after this move
};
#pragma pack(pop)
static_assert(sizeof(Snapshot) == 120);
static_assert(offsetof(Snapshot, ClockTime) == 0);
static_assert(offsetof(Snapshot, Elapsed) == 8);
static_assert(offsetof(Snapshot, Moves) == 16);
static_assert(offsetof(Snapshot, Board) == 20);

inline constexpr int MaxMoveIndex = 1000;
inline constexpr int HistorySize = MaxMoveIndex + 1;

// Index 0 is the deal, index k the position after the k-th recorded move.
using GameHistory = std::array<Snapshot, HistorySize>;
static_assert(sizeof(GameHistory) == 120120);

// Every column made of three uniform vertical triples (rows 0-2, 3-5, 6-8).
bool IsSolved(const Board& board);

}  // namespace engine
