/*
 * Turns the bytes of a records file into a checked table and back. ReadRecordsFile opens the file
 * and hands it to ReadRecordsFrom, which fills the caller's table directly and then judges it by
 * size and content. A full-size table must pass FirstImplausibleSlot; a shorter one must pass
 * PlausibleOldRecords before ConvertOldRecords rebuilds the table. Bytes that pass neither are
 * wiped, so nothing rejected stays in the table. The outcome travels in RecordsRead, which
 * DescribeRecordsRead turns into text for the player.
 */
#include "RecordsImage.h"

#include "ByteImage.h"
#include "DealCode.h"
#include "Deal.h"
#include "Localized.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace storage {

// The memset clears every byte, unused ones too, which lets a caller pass the new table as
// TableContents::Zeros.
std::unique_ptr<RecordsTable> NewRecordsTable() {
    auto table = std::make_unique<RecordsTable>();
    std::memset(static_cast<void*>(table.get()), 0, sizeof(RecordsTable));
    return table;
}

bool HasValidIndex(const RecordEntry& entry) {
    const std::int32_t index = entry.LastIndex;
    return index >= 0 && index <= engine::MaxMoveIndex;
}

bool IsFree(const RecordEntry& entry) { return entry.Name.Empty() || !HasValidIndex(entry); }

// The check has to come before the cast: a LastIndex of -1 would become a huge std::size_t and
// index far outside the history.
std::int32_t RecordMoves(const RecordEntry& entry) {
    if (!HasValidIndex(entry)) return 0;
    return entry.GameHistory[static_cast<std::size_t>(entry.LastIndex)].Moves;
}

engine::DayFraction RecordTime(const RecordEntry& entry) {
    if (!HasValidIndex(entry)) return 0.0;
    return entry.GameHistory[static_cast<std::size_t>(entry.LastIndex)].Elapsed;
}

// Snapshot 0 exists whatever LastIndex says, so no index check is needed. In a free entry the
// board need not be a deal, so ask IsFree first.
const engine::Board& RecordDeal(const RecordEntry& entry) { return entry.GameHistory[0].Board; }

std::vector<std::uint8_t> EncodeRecordsImage(const RecordsTable& table) { return EncodeImage(table); }

namespace {

// Code page 1251 text: no control characters and not the one unassigned byte.
bool Printable(std::uint8_t c) { return c >= 0x20 && c != 0x7F && c != 0x98; }

// The upper bound is exclusive: cell value 8 passes and 9 fails.
bool ColoursInRange(const engine::Board& board) {
    for (int col = 0; col < engine::BoardSide; ++col)
        for (int row = 0; row < engine::BoardSide; ++row)
            if (board(col, row) >= engine::MaxLevel) return false;
    return true;
}

// NaN already fails the comparison with 0.0; isfinite is what stops positive infinity.
bool PlausibleTime(engine::DayFraction time) { return std::isfinite(time) && time >= 0.0; }

// Unlike PlausibleEntry, this checks the numbers and colours of unnamed entries too, which makes
// it harder for a cut file of the current layout to pass as old records. Only the deal test is
// limited to named entries, so an all-zero slot passes.
bool PlausibleOldEntry(const OldRecordEntry& old) {
    return PrintableName(old.Name) && old.Moves >= 0 && old.Moves <= engine::MaxMoveIndex &&
           PlausibleTime(old.Elapsed) && ColoursInRange(old.Board) &&
           // A named entry becomes a record whose deal this board is.
           (old.Name.Empty() || engine::DealLevelOf(old.Board).has_value());
}

// The caller must have checked that bytes holds all ten entries. They lie back to back, so slot 2
// starts at 2 * 368 = 736. The result is a copy and stays valid when the source is overwritten.
OldRecordEntry OldEntryAt(std::span<const std::uint8_t> bytes, int slot) {
    OldRecordEntry old;
    std::memcpy(static_cast<void*>(&old), bytes.data() + static_cast<std::size_t>(slot) * sizeof(OldRecordEntry),
                sizeof(OldRecordEntry));
    return old;
}

// Reads the table's own bytes from `source` through a small block, one
// memory page of the table at a time. With `zeros` (the table holds only
// zeros) a page's worth of zeros is not written, so it stays untouched memory.
bool ReadTablePages(ByteSource& source, RecordsTable& table, bool zeros, std::size_t& done) {
    constexpr std::size_t PageSize = 4096;
    constexpr std::size_t BlockSize = 4 * PageSize;
    static const std::array<std::uint8_t, PageSize> zeroPage{};
    auto* const target = reinterpret_cast<std::uint8_t*>(&table);
    std::array<std::uint8_t, BlockSize> block;  // on the stack: no allocation per read
    done = 0;
    while (done < RecordsImageSize) {
        std::size_t got = 0;
        // The min keeps the last request within the table: after 73 full blocks of 16,384 bytes,
        // 7,808 remain.
        const bool read = ReadUpTo(source, block.data(), std::min(BlockSize, RecordsImageSize - done), got);
        for (std::size_t at = 0; at < got;) {
            // Up to the end of the target's page, so each write touches one page.
            const auto address = reinterpret_cast<std::uintptr_t>(target + done + at);
            // If the table begins 16 bytes into a page, a full block is written in pieces of
            // 4,080, three times 4,096, and 16 bytes. No piece exceeds PageSize, which also keeps
            // the memcmp below within zeroPage.
            const std::size_t n = std::min(got - at, PageSize - address % PageSize);
            const std::uint8_t* from = block.data() + at;
            // Skipping zeros is right only for a table known to hold zeros; in any other, the
            // former bytes would show through.
            if (!zeros || std::memcmp(from, zeroPage.data(), n) != 0) std::memcpy(target + done + at, from, n);
            at += n;
        }
        // Counted before a failure is reported: ReadRecordsFrom clears just this many bytes of a
        // Zeros table, so those copied ahead of a read error must be included.
        done += got;
        if (!read) return false;
        // The end of the source is no failure; a short file shows only in done.
        if (got == 0) break;
    }
    return true;
}

}  // namespace

bool PrintableName(const ShortString255& name) {
    for (std::size_t i = 0; i < name.length; ++i)
        if (!Printable(name.chars[i])) return false;
    return true;
}

ShortString255 PrintableVersion(ShortString255 name) {
    for (std::size_t i = 0; i < name.length; ++i)
        if (!Printable(name.chars[i])) name.chars[i] = '?';
    return name;
}

bool PlausibleHistory(const engine::GameHistory& history, std::int32_t lastIndex) {
    if (lastIndex < 0 || lastIndex > engine::MaxMoveIndex) return false;
    std::int32_t moves = 0;
    for (std::size_t i = 0; i <= static_cast<std::size_t>(lastIndex); ++i) {
        const engine::Snapshot& snap = history[i];
        // As moves starts at 0, the first comparison refuses negative counts as well as a drop: 0,
        // 1, 1, 2 passes, while 0, 2, 1 fails at the third snapshot.
        if (snap.Moves < moves || snap.Moves > engine::MaxMoveIndex) return false;
        moves = snap.Moves;
        if (!PlausibleTime(snap.ClockTime) || !PlausibleTime(snap.Elapsed) || !ColoursInRange(snap.Board)) return false;
    }
    // The loop has run at least for snapshot 0, so this board's colours are known to be in range.
    return engine::DealLevelOf(history[0].Board).has_value();
}

// A named entry with a LastIndex out of range is free to IsFree but implausible here, so a file
// holding one is read as Damaged.
bool PlausibleEntry(const RecordEntry& entry) {
    if (entry.Name.Empty()) return true;
    return PrintableName(entry.Name) && entry.Difficulty >= 0 &&
           entry.Difficulty <= engine::DifficultyIndexOf(engine::MinLevel) &&
           PlausibleHistory(entry.GameHistory, entry.LastIndex);
}

int FirstImplausibleSlot(const RecordsTable& table) {
    for (int s = 0; s < RecordSlots; ++s)
        if (!PlausibleEntry(table.Entries[static_cast<std::size_t>(s)])) return s;
    return -1;
}

bool PlausibleOldRecords(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < OldRecordsImageSize) return false;
    for (int s = 0; s < RecordSlots; ++s)
        if (!PlausibleOldEntry(OldEntryAt(bytes, s))) return false;
    return true;
}

bool ConvertOldRecords(std::span<const std::uint8_t> bytes, RecordsTable& table) {
    if (!PlausibleOldRecords(bytes)) return false;
    // The table's former bytes are gone from here on, so bytes must not point into it.
    std::memset(static_cast<void*>(&table), 0, sizeof(RecordsTable));
    for (int s = 0; s < RecordSlots; ++s) {
        const OldRecordEntry old = OldEntryAt(bytes, s);
        RecordEntry& entry = table.Entries[static_cast<std::size_t>(s)];
        entry.Name = old.Name;
        entry.Difficulty = 0;
        entry.LastIndex = 0;
        engine::Snapshot& first = entry.GameHistory[0];
        first.ClockTime = 0.0;
        first.Elapsed = old.Elapsed;
        first.Moves = old.Moves;
        first.Board = old.Board;
    }
    return true;
}

RecordsRead ReadRecordsFrom(ByteSource& source, RecordsTable& table, TableContents contents) {
    const bool zeros = contents == TableContents::Zeros;
    RecordsRead read;
    const bool whole = ReadTablePages(source, table, zeros, read.size);
    // At most RecordsImageSize bytes are read, so a longer file is judged by its leading part
    // alone.
    if (whole && read.size == RecordsImageSize) {
        read.implausibleSlot = FirstImplausibleSlot(table);
        if (read.implausibleSlot < 0) {
            read.kind = RecordsRead::Current;
            return read;
        }
    }
    // A full-size table that failed above skips this and ends as Damaged. Sizes from 3,680 to
    // 1,203,839 are tried as the old layout.
    if (whole && read.size >= OldRecordsImageSize && read.size < RecordsImageSize) {
        // The file's bytes are the table's first bytes now; copied out, as
        // the conversion rebuilds the table over them and the backup keeps them.
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&table);
        if (PlausibleOldRecords(std::span(bytes, read.size))) {
            read.original.assign(bytes, bytes + read.size);
            ConvertOldRecords(read.original, table);
            read.kind = RecordsRead::Converted;
            return read;
        }
    }
    read.kind = whole ? RecordsRead::Damaged : RecordsRead::Unreadable;
    if (!whole) read.file = {FileProblem::CannotRead, source.error};
    // Only the bytes read can differ from zero in a table that held zeros.
    std::memset(static_cast<void*>(&table), 0, zeros ? read.size : sizeof(RecordsTable));
    return read;
}

RecordsRead ReadRecordsFile(const std::string& path, RecordsTable& table, TableContents contents) {
    RegularFile file(path);
    // A missing file is a normal first start, not a problem. Emptying the names is enough for
    // IsFree to count each slot as free.
    if (file.Problem().kind == FileProblem::Missing) {
        if (contents == TableContents::Any)
            for (RecordEntry& entry : table.Entries) entry.Name.length = 0;
        return {};
    }
    if (file.Problem()) {
        RecordsRead read;
        read.kind = RecordsRead::Unreadable;
        read.file = file.Problem();
        std::memset(static_cast<void*>(&table), 0, sizeof(RecordsTable));
        return read;
    }
    return ReadRecordsFrom(file, table, contents);
}

std::string DescribeRecordsRead(const RecordsRead& read) {
    switch (read.kind) {
        case RecordsRead::Missing:
        case RecordsRead::Current:
        case RecordsRead::Converted: return {};
        case RecordsRead::Unreadable: return DescribeFileProblem(read.file);
        case RecordsRead::Damaged:
            // Set only after a full-size read, so it is tested before the size texts. Slots count
            // from 0 and the text from 1: slot 0 is named as entry 1.
            if (read.implausibleSlot >= 0)
                return engine::WithArgs(engine::Localized("storage", "запись %1 не похожа на рекорд игры: файл испорчен"),
                                        {std::to_string(read.implausibleSlot + 1)});
            if (read.size == 0) return engine::Localized("storage", "файл пуст");
            if (read.size < OldRecordsImageSize)
                return engine::Localized("storage", "в файле %n байт: это меньше, чем в файле рекордов любой версии",
                                         nullptr, int(read.size));
            return engine::WithArgs(engine::Localized("storage",
                                                      "в файле %n байт вместо %1, и это не записи старой версии: "
                                                      "файл обрезан или испорчен",
                                                      nullptr, int(read.size)),
                                    {std::to_string(RecordsImageSize)});
    }
    // Reached only by a value outside the enumerators, as each case above returns.
    return {};
}

}  // namespace storage
