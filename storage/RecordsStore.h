#pragma once
// Storing won games in the records file while other windows of the game may
// store theirs in the same folder. Each store holds the file's lock, reads
// the table as it stands on disk now, places the games there by the
// leaderboard rules and writes it, so no window's record replaces another's.

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

#include "Board.h"
#include "GameSession.h"
#include "RecordsFile.h"
#include "ShortString.h"

namespace storage {

// A won game waiting to be stored, with the name given for it.
struct NewRecord {
    ShortString255 name;
    std::int32_t difficulty = 0;
    std::int32_t lastIndex = 0;
    std::int32_t moves = 0;
    int challengeSlot = -1;  // the record challenged, by its slot when the challenge began; -1 for none
    engine::GameHistory history;
};

NewRecord RecordOf(const engine::WonGame& won, const ShortString255& name);

struct RecordsStored {
    // Where each game went, in order; NoPlace for a game the table as stored
    // now has no place for (other windows stored better games meanwhile).
    std::vector<int> places;
    // What the player is told besides, in Russian, or empty: a file that was
    // moved aside, a game that no longer placed.
    QString notice;
};

// Places the games, in order, in the table on disk and writes it:
// - a normal game goes where FindPlace puts it in that table;
// - a challenge goes to the slot that holds the challenged record now (the
//   non-free slot with the same deal, the one it was challenged in first),
//   when it has strictly fewer moves; a challenged record that has left the
//   table meanwhile makes the game a normal one.
// A game whose history no game could have played (see PlausibleHistory) is
// not placed (NoPlace, and the notice says so): the file stays a table its
// reader takes for one. A missing file counts as an empty table. A file that cannot be used is
// never written over: a damaged or unreadable file is moved aside first, an
// old-layout one backed up first; if that fails, or the name holds something
// that is not a regular file, nothing is written. On success `table` becomes
// the table as written. Throws std::runtime_error with a text saying the
// record was not saved and why; `table` and the file are then unchanged. That
// is storage::LockBusy when another copy of the game holds the file's lock:
// the same store may simply be tried again a moment later.
RecordsStored StoreRecordsLocked(std::span<const NewRecord> records, RecordsTable& table,
                                 const QString& path = RecordsFileName);

// The table as it stands on disk, for a window that shows the records: into
// `table` when the file reads as the current or the old layout (or is missing:
// an empty table); false, and `table` untouched, otherwise.
bool ReloadRecords(RecordsTable& table, const QString& path = RecordsFileName);

}  // namespace storage
