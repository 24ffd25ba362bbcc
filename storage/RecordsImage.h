#pragma once
// "Result.ini" as bytes: the ten best games, each with its whole history, in
// the raw little-endian layout the file has always had, and the older
// 3,680-byte layout (ten entries without histories) that is converted once.
// Plain C++ so the fuzz targets can build it alone; the file itself is read
// and written in RecordsFile.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Board.h"
#include "DayFraction.h"
#include "ShortString.h"

namespace storage {

inline constexpr int RecordSlots = 10;

#pragma pack(push, 1)
struct RecordEntry {
    ShortString255 Name;          // empty name = free slot
    std::int32_t Difficulty = 0;  // 9 - Level at the win, 0..7
    std::int32_t LastIndex = 0;   // the last snapshot of GameHistory, 0..1000
    engine::GameHistory GameHistory;
};

struct RecordsTable {
    std::array<RecordEntry, RecordSlots> Entries;
};

// The earlier layout: a name and the final values, with the deal.
struct OldRecordEntry {
    ShortString255 Name;
    engine::DayFraction Elapsed;
    std::int32_t Moves;
    engine::Board Board;
};
#pragma pack(pop)

static_assert(sizeof(RecordEntry) == 120384);
static_assert(offsetof(RecordEntry, Name) == 0);
static_assert(offsetof(RecordEntry, Difficulty) == 256);
static_assert(offsetof(RecordEntry, LastIndex) == 260);
static_assert(offsetof(RecordEntry, GameHistory) == 264);
static_assert(sizeof(RecordsTable) == 1203840);
static_assert(sizeof(OldRecordEntry) == 368);
static_assert(offsetof(OldRecordEntry, Elapsed) == 256);
static_assert(offsetof(OldRecordEntry, Moves) == 264);
static_assert(offsetof(OldRecordEntry, Board) == 268);

inline constexpr std::size_t RecordsImageSize = sizeof(RecordsTable);
inline constexpr std::size_t OldRecordsImageSize = RecordSlots * sizeof(OldRecordEntry);
static_assert(OldRecordsImageSize == 3680);

// The table is 1.2 MB: kept on the heap, zero-filled like the program-wide
// storage it stands for.
std::unique_ptr<RecordsTable> NewRecordsTable();

// An entry holds a record when its name is not empty and its LastIndex points
// into its history. An entry whose LastIndex lies outside 0..1000 (a damaged
// file) counts as free everywhere: it is shown blank, cannot be challenged and
// is passed over by the placement, so its index is never used. Its bytes stay
// as they are until the placement moves it down or a game takes its slot.
bool HasValidIndex(const RecordEntry& entry);
bool IsFree(const RecordEntry& entry);

// The record's move count and final stopwatch value, read at LastIndex; 0 for
// an entry whose LastIndex is out of range (the name is not looked at, so a
// zero-filled slot 0 gives 0 as the record label expects).
std::int32_t RecordMoves(const RecordEntry& entry);
engine::DayFraction RecordTime(const RecordEntry& entry);
// The record's deal.
const engine::Board& RecordDeal(const RecordEntry& entry);

// What a byte image of the file is, by its size alone, as the loader decides it.
enum class RecordsImageKind {
    Current,     // at least 1,203,840 bytes: the first 1,203,840 are the table
    Old,         // 3,680 .. 1,203,839 bytes: the first 3,680 are read as the old layout
    Unreadable,  // fewer than 3,680 bytes: neither layout
};
RecordsImageKind ClassifyRecordsImage(std::size_t size);

// The table from the first 1,203,840 bytes; false (table untouched) when shorter.
bool DecodeRecordsImage(std::span<const std::uint8_t> bytes, RecordsTable& table);
// The 1,203,840 bytes of the table, unused bytes included.
std::vector<std::uint8_t> EncodeRecordsImage(const RecordsTable& table);

// Rebuilds the table from the first 3,680 bytes of the old layout: each name
// copied whole (all 256 bytes), Difficulty 0, LastIndex 0, and snapshot 0 =
// { ClockTime 0, the old Elapsed, the old Moves, the old Board }. Everything
// else of the table is zero. False (table untouched) when shorter.
bool ConvertOldRecords(std::span<const std::uint8_t> bytes, RecordsTable& table);

// The whole load decision on a byte image: the table decoded or converted,
// or nothing changed for an unreadable one. Returns the kind found.
RecordsImageKind ReadRecordsImage(std::span<const std::uint8_t> bytes, RecordsTable& table);

}  // namespace storage
