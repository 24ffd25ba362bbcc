#include "RecordsImage.h"

#include "ByteImage.h"

#include <algorithm>
#include <cstring>

namespace storage {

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

std::int32_t RecordMoves(const RecordEntry& entry) {
    if (!HasValidIndex(entry)) return 0;
    return entry.GameHistory[static_cast<std::size_t>(entry.LastIndex)].Moves;
}

engine::DayFraction RecordTime(const RecordEntry& entry) {
    if (!HasValidIndex(entry)) return 0.0;
    return entry.GameHistory[static_cast<std::size_t>(entry.LastIndex)].Elapsed;
}

const engine::Board& RecordDeal(const RecordEntry& entry) { return entry.GameHistory[0].Board; }

RecordsImageKind ClassifyRecordsImage(std::size_t size) {
    if (size >= RecordsImageSize) return RecordsImageKind::Current;
    if (size >= OldRecordsImageSize) return RecordsImageKind::Old;
    return RecordsImageKind::Unreadable;
}

bool DecodeRecordsImage(std::span<const std::uint8_t> bytes, RecordsTable& table) { return DecodeImage(bytes, table); }

std::vector<std::uint8_t> EncodeRecordsImage(const RecordsTable& table) { return EncodeImage(table); }

bool ConvertOldRecords(std::span<const std::uint8_t> bytes, RecordsTable& table) {
    if (bytes.size() < OldRecordsImageSize) return false;
    std::memset(static_cast<void*>(&table), 0, sizeof(RecordsTable));
    for (int s = 0; s < RecordSlots; ++s) {
        OldRecordEntry old;
        std::memcpy(static_cast<void*>(&old), bytes.data() + static_cast<std::size_t>(s) * sizeof(OldRecordEntry),
                    sizeof(OldRecordEntry));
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

RecordsImageKind ReadRecordsImage(std::span<const std::uint8_t> bytes, RecordsTable& table) {
    const RecordsImageKind kind = ClassifyRecordsImage(bytes.size());
    switch (kind) {
        case RecordsImageKind::Current: DecodeRecordsImage(bytes, table); break;
        case RecordsImageKind::Old: ConvertOldRecords(bytes, table); break;
        case RecordsImageKind::Unreadable: break;
    }
    return kind;
}

}  // namespace storage
