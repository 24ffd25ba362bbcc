#pragma once
// Writing the game's files so that a failure never costs the file that was
// there: the new bytes go to a file of their own and take the name only when
// every one of them is on the disk. The bytes are written through to the
// disk before that step, since a full disk may otherwise show only when the
// file is closed, after the step (and Qt's QSaveFile then does not say so).

#include <QString>

#include <cstddef>

namespace storage {

// Replaces (or creates) `path` with the bytes, all or nothing. Empty when
// done; otherwise why not, in Russian ("на диске нет места"), and `path` is
// then byte for byte what it was.
QString ReplaceFile(const QString& path, const void* data, std::size_t size);

// A backup that never replaces another: the bytes under the first free name
// of "NAME.bak", "NAME.1.bak", "NAME.2.bak", ... beside `path`, made whole
// before it takes the name.
struct Backup {
    QString path;    // the backup written, or empty
    QString reason;  // why none was written, in Russian
};
Backup WriteBackup(const QString& path, const void* data, std::size_t size);
// Moves `path` itself aside under the first free one of those names.
Backup MoveAside(const QString& path);

// The name of backup `n` of `path`: "NAME.bak" for 0, "NAME.n.bak" after it.
QString BackupName(const QString& path, int n);

}  // namespace storage
