#pragma once
// "Result.ini" as bytes: the ten best games, each with its whole history, in
// the raw little-endian layout the file has always had, and the older
// 3,680-byte layout (ten entries without histories) that is converted once.
// With the file's one reader, conversion included. Plain C++ so the fuzz
// target builds it alone; the start-up reaches it through RecordsFile, which
// also writes the file and its backups.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Board.h"
#include "DayFraction.h"
#include "FileRead.h"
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

// Whether a game's history up to `lastIndex` is one the game could have
// played: `lastIndex` within 0..1000, and up to it move counts within 0..1000
// that never decrease, finite times of at least 0, colours 0..8 on every
// board, and a deal (snapshot 0) with the colour counts some level deals.
bool PlausibleHistory(const engine::GameHistory& history, std::int32_t lastIndex);
// Whether a name is code-page text: no control characters, not the one
// unassigned byte.
bool PrintableName(const ShortString255& name);
// The name with each character PrintableName refuses made a "?".
ShortString255 PrintableVersion(ShortString255 name);
// An empty entry always; a record when its name is printable, its Difficulty
// within 0..7 and its history plausible up to its LastIndex.
bool PlausibleEntry(const RecordEntry& entry);
// The first slot whose entry is not plausible, or -1: a table with one is
// no table the game wrote.
int FirstImplausibleSlot(const RecordsTable& table);

// The 1,203,840 bytes of the table, unused bytes included.
std::vector<std::uint8_t> EncodeRecordsImage(const RecordsTable& table);

// Whether the first 3,680 bytes look like ten entries a game of the old
// layout wrote: every name printable code-page text, every move count within
// 0..1000, every time a finite day fraction of at least 0, every board cell a
// colour 0..8, and every named entry's board a deal of some level. Anything
// else (a cut file of the current layout, say) would turn into junk records,
// so it is not converted; what is converted is a plausible table.
bool PlausibleOldRecords(std::span<const std::uint8_t> bytes);

// Rebuilds the table from the first 3,680 bytes of the old layout: each name
// copied whole (all 256 bytes), Difficulty 0, LastIndex 0, and snapshot 0 =
// { ClockTime 0, the old Elapsed, the old Moves, the old Board }. Everything
// else of the table is zero. False (table untouched) when shorter or not
// plausible.
bool ConvertOldRecords(std::span<const std::uint8_t> bytes, RecordsTable& table);

// What the table held before reading. Zeros promises only zeros (fresh from
// calloc, say): the zero runs of the file are then not written, so most of a
// table of short games never becomes resident memory.
enum class TableContents { Any, Zeros };

// The records file as its one reader found it. In every case the table is
// left fit for use.
struct RecordsRead {
    enum Kind {
        Missing,     // no file: every name emptied (a Zeros table is left as it is)
        Current,     // the table is the file's first 1,203,840 bytes
        Converted,   // the old layout, converted in the table (nothing written)
        Damaged,     // a regular file in neither layout, or a table no game wrote: the table is all zeros
        Unreadable,  // not a regular file, or failing: the table is all zeros
    };
    Kind kind = Missing;
    FileProblem file;      // Unreadable: why
    std::size_t size = 0;  // the bytes read (up to 1,203,840)
    int implausibleSlot = -1;  // Damaged, a whole file: the first slot no game wrote
    // Converted: the file's bytes as read, for the backup of the original.
    std::vector<std::uint8_t> original;
};

// The one reader of the records file: the table's own bytes go straight into
// it a memory page at a time, never more than 1,203,840 of them. A whole
// table is damaged unless every entry is plausible (random bytes of the right
// size, say). A shorter file is converted when its first 3,680 bytes are
// plausible old records, and is damaged otherwise.
RecordsRead ReadRecordsFrom(ByteSource& source, RecordsTable& table, TableContents contents = TableContents::Any);
// The same from a file (the name as the system spells it); anything but a
// regular file is refused unopened.
RecordsRead ReadRecordsFile(const std::string& path, RecordsTable& table, TableContents contents = TableContents::Any);

// What was wrong with a Damaged or Unreadable file, in Russian, for the player.
std::string DescribeRecordsRead(const RecordsRead& read);

}  // namespace storage
