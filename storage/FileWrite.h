#pragma once
// Writing the game's files so that a failure never costs the file that was
// there: the new bytes go to a file of their own (".NAME.bimora-tmp-XXXXXX"
// beside the file, a name no player gives a copy), are written through to the
// disk, and only then take the name in one step; the folder is then synced so
// that the new name itself survives a power loss.
//
// Only a regular file is replaced, or a missing one created. A symbolic link
// to a regular file is written through: the file it points to gets the new
// bytes (in that file's folder) and the link stays a link. A link to anything
// else, a dangling link, a folder, a named pipe or a device under the name is
// refused with a message and left alone.

#include <QString>

#include <cstddef>

namespace storage {

// What a temporary file of ours is called: "." + the final name + this mark +
// six letters or digits. The start-up clean-up removes only names of this form.
inline const QString TemporaryMark = QStringLiteral(".bimora-tmp-");
inline constexpr int TemporarySuffixLength = 6;

// Replaces (or creates) `path` with the bytes, all or nothing. Empty when
// done; otherwise why not, in Russian ("на диске нет места"), and `path` is
// then byte for byte what it was.
QString ReplaceFile(const QString& path, const void* data, std::size_t size);

// Why a file could not be made beside `path`, from the system's error number,
// in the player's language: a folder that is gone is named as such.
QString CreationProblem(const QString& path, int error);

// Why `path` may not be written at all (a folder, a device, a link to one),
// in Russian; empty when a write may go ahead.
QString RefusalToWrite(const QString& path);

// What the player is told after a failed write of `path`: the reason, and
// whether the former file stands as it was or there was none.
QString KeptOrMissing(const QString& path);

// A backup that never replaces another: the bytes under the first free name
// of "NAME.bak", "NAME.1.bak", "NAME.2.bak", ... beside `path`, made whole
// before it takes the name.
struct Backup {
    QString path;    // the backup written, or empty
    QString reason;  // why none was written, in Russian
};
Backup WriteBackup(const QString& path, const void* data, std::size_t size);
// Moves `path` itself aside under the first free one of those names (a
// symbolic link moves as a link; what it points to is not touched).
Backup MoveAside(const QString& path);

// The name of backup `n` of `path`: "NAME.bak" for 0, "NAME.n.bak" after it.
QString BackupName(const QString& path, int n);

}  // namespace storage
