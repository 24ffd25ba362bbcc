/*
 * Ranks won games by move count. A new record needs three calls in order: FindPlace gives the
 * slot, MoveDown frees it, FillSlot writes it; filling first would lose the record already there.
 */
#include "Leaderboard.h"

namespace storage {

int FindPlace(const RecordsTable& table, std::int32_t moves) {
    for (int s = RecordSlots - 1; s >= 0; --s) {
        const RecordEntry& entry = table.Entries[static_cast<std::size_t>(s)];
        // With records of 40 and 60 moves in slots 0 and 1, a game of 60 gets slot 2: a tie ranks
        // below the older record.
        if (!IsFree(entry) && RecordMoves(entry) <= moves) return s + 1;
    }
    return 0;
}

void MoveDown(RecordsTable& table, int place) {
    if (place < 0) place = 0;
    // Going upwards from the bottom copies each entry before it is overwritten.
    for (int s = RecordSlots - 1; s > place; --s)
        table.Entries[static_cast<std::size_t>(s)] = table.Entries[static_cast<std::size_t>(s - 1)];
}

void FillSlot(RecordEntry& entry, const ShortString255& name, std::int32_t difficulty, std::int32_t lastIndex,
              const engine::GameHistory& history) {
    entry.Name = name;
    entry.Difficulty = difficulty;
    // An index parked beyond the limit still means the last recorded move.
    if (lastIndex < 0) lastIndex = 0;
    if (lastIndex > engine::MaxMoveIndex) lastIndex = engine::MaxMoveIndex;
    entry.LastIndex = lastIndex;
    entry.GameHistory = history;
}

bool BeatsRecord(const RecordsTable& table, int slot, std::int32_t moves) {
    if (slot < 0 || slot >= RecordSlots) return false;
    return moves < RecordMoves(table.Entries[static_cast<std::size_t>(slot)]);
}

}  // namespace storage
