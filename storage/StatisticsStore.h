#pragma once
// Counting finished games into the statistics file while other windows of
// the game may count theirs into the same file: each count holds the file's
// lock, reads the figures as they stand on disk now, adds the games and
// writes, so no window's games replace another's.

#include <QString>

#include <span>

#include "StatisticsFile.h"

namespace storage {

// Counts the games into the file's figures and writes them; the figures as
// written. A missing file counts as empty statistics. A file that cannot be
// read as statistics is never written over. Throws std::runtime_error with a
// text saying the statistics were not saved, and why; the file is then
// unchanged. That is storage::LockBusy when another copy of the game holds
// the file's lock: the same count may simply be tried again a moment later.
StoredStatistics CountLocked(std::span<const FinishedGame> games, const QString& path);

}  // namespace storage
