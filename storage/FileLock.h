#pragma once
// One store at a time per file, across every running copy of the game: a
// store of a record or of statistics re-reads the file, changes it and
// writes it while it holds the lock ".NAME.bimora-lock" beside the file
// (Qt's QLockFile: a lock left by a process that is gone is taken over).

#include <QLockFile>
#include <QString>

#include <memory>

namespace storage {

class FileLock {
public:
    // Waits at most `waitMs` for the lock of `path`.
    explicit FileLock(const QString& path, int waitMs = 10000);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Empty when the lock is held; otherwise why not, in Russian.
    const QString& Problem() const { return problem_; }

    static QString LockName(const QString& path);

private:
    std::unique_ptr<QLockFile> lock_;
    QString problem_;
};

}  // namespace storage
