#pragma once
// One store at a time per file, across every running copy of the game: a
// store of a record or of statistics re-reads the file, changes it and
// writes it while it holds the lock of ".NAME.bimora-lock" beside the file.
//
// The lock is the operating system's own (flock) on that file, which stays in
// place between stores: the system releases it when its holder ends, however
// it ends, so whatever a crash leaves under the name (an empty file, other
// bytes) holds nothing. The lock is only tried, for a few tens of
// milliseconds at most, never waited for: a copy of the game that finds it
// held keeps its store for later (Busy). On a file system that has no locks
// the store goes ahead without one; the writes stay whole all the same.

#include <QString>

#include <memory>
#include <stdexcept>

namespace storage {

// A store not made because another running copy of the game holds the
// file's lock: nothing was written, and the same store may be tried again.
class LockBusy : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FileLock {
public:
    // How long a store tries the lock before it counts as busy.
    static constexpr int TryMs = 40;

    // Tries the lock of `path` for at most `tryMs`, without waiting on its holder.
    explicit FileLock(const QString& path, int tryMs = TryMs);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Another copy of the game holds it.
    bool Busy() const { return busy_; }
    // Empty when the lock is held (or the file system has none); otherwise
    // why not, in the player's language. Busy gives a text too.
    const QString& Problem() const { return problem_; }

    static QString LockName(const QString& path);

private:
    bool busy_ = false;
    QString problem_;
    struct Handle;
    std::unique_ptr<Handle> handle_;
};

// Holds the system's lock of an open file of ours (a temporary being
// written) on a descriptor of its own, so the start-up clean-up can tell it
// is in use: `fd` may be closed meanwhile, the lock stays until this goes.
class WriterMark {
public:
    explicit WriterMark(int fd);
    ~WriterMark();
    WriterMark(const WriterMark&) = delete;
    WriterMark& operator=(const WriterMark&) = delete;

private:
    int fd_ = -1;
};

// Removes the regular file at `nativePath` (the name as the system spells
// it) unless a running writer holds it (see WriterMark). True when it went.
bool RemoveIfNotHeld(const QByteArray& nativePath);

}  // namespace storage
