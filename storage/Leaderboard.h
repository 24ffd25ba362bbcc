#pragma once
// The rules that place a won game among the ten records and judge a
// challenge, on the table alone. Plain C++: the name entry, the file and the
// messages around them belong to the program's record keeper.

#include <cstdint>

#include "Board.h"
#include "RecordsImage.h"
#include "ShortString.h"

namespace storage {

// Where a game of `moves` moves goes: looking from slot 9 up, the first slot
// that holds a record of at most `moves` gives the slot below it; no such slot
// gives 0. Free slots are passed over; difficulty plays no part. 10 means the
// game is not good enough.
int FindPlace(const RecordsTable& table, std::int32_t moves);
inline constexpr int NoPlace = RecordSlots;

// Entries place..8 move down one slot, whole, starting at the bottom; the
// former entry 9 is lost. Nothing moves for place 9 or beyond.
void MoveDown(RecordsTable& table, int place);

// Stores a won game in an entry. The name is taken as it is (already code
// page 1251, at most 255 bytes). An index beyond 0..1000 is brought into
// it, so a stored entry always points into its history.
void FillSlot(RecordEntry& entry, const ShortString255& name, std::int32_t difficulty, std::int32_t lastIndex,
              const engine::GameHistory& history);

// A challenge is won only with strictly fewer moves than the record it replays.
bool BeatsRecord(const RecordsTable& table, int slot, std::int32_t moves);

}  // namespace storage
