#include "FileLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <thread>

#include "FileWrite.h"
#include "NativeNames.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QLockFile>
#endif

namespace storage {
namespace {

QString BusyText(const QString& lockName) {
    return QCoreApplication::translate("storage", "файл сейчас записывает другое окно игры (замок «%1»)")
        .arg(QDir::toNativeSeparators(lockName));
}

}  // namespace

QString FileLock::LockName(const QString& path) {
    const QFileInfo info(path);
    return QDir(info.path()).filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".bimora-lock"));
}

#ifdef Q_OS_UNIX

namespace {

bool IsRegular(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// Opens (or creates) the lock file: a regular file, never through a link,
// and nothing else under its name is even opened (opening a device may act
// on it). -1 with `error` set (ENXIO: not a regular file) when it cannot be had.
int OpenLockFile(const QByteArray& name, int& error) {
    struct stat info {};
    if (::lstat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        error = ENXIO;
        return -1;
    }
    constexpr int Flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = -1;
    do fd = ::open(name.constData(), O_RDWR | O_CREAT | Flags, 0666);
    while (fd < 0 && errno == EINTR);
    // A lock file that is there but not ours to write (another user's, a
    // read-only disk) locks as well read-only.
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        const int first = errno;
        do fd = ::open(name.constData(), O_RDONLY | Flags);
        while (fd < 0 && errno == EINTR);
        if (fd < 0) errno = first;
    }
    if (fd >= 0 && !IsRegular(fd)) {
        ::close(fd);
        fd = -1;
        errno = ENXIO;
    }
    if (fd < 0) error = errno == EISDIR || errno == ELOOP ? ENXIO : errno;
    return fd;
}

// flock without waiting, a signal aside: 0, or the system's error number.
int TryFlock(int fd) {
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
        if (errno != EINTR) return errno;
    }
}

bool HeldElsewhere(int error) { return error == EWOULDBLOCK || error == EAGAIN; }

}  // namespace

struct FileLock::Handle {
    int fd = -1;
    ~Handle() {
        if (fd >= 0) ::close(fd);
    }
};

FileLock::FileLock(const QString& path, int tryMs) : handle_(std::make_unique<Handle>()) {
    const QString lockName = LockName(path);
    int error = 0;
    handle_->fd = OpenLockFile(NativeFromName(lockName), error);
    if (handle_->fd < 0) {
        // The real cause: a folder that is gone, a full or read-only disk...
        problem_ = error == ENXIO ? QCoreApplication::translate("storage", "под именем замка «%1» стоит не обычный файл, а "
                                                                           "папка, ссылка или устройство; уберите его, и "
                                                                           "запись пойдёт")
                                        .arg(QDir::toNativeSeparators(lockName))
                                  : CreationProblem(path, error);
        return;
    }
    // A few tries, a few milliseconds apart: a store of another window
    // takes about that long, and nothing here ever waits on its holder.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(tryMs);
    for (;;) {
        const int result = TryFlock(handle_->fd);
        if (result == 0) return;
        // No locks on this file system (some network ones): the store goes
        // ahead unlocked rather than never.
        if (!HeldElsewhere(result)) return;
        if (std::chrono::steady_clock::now() >= until) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    handle_.reset();
    busy_ = true;
    problem_ = BusyText(lockName);
}

FileLock::~FileLock() = default;

WriterMark::WriterMark(int fd) : fd_(::fcntl(fd, F_DUPFD_CLOEXEC, 0)) {
    // Without the lock the clean-up still spares files newer than its start.
    if (fd_ >= 0) TryFlock(fd_);
}

WriterMark::~WriterMark() {
    if (fd_ >= 0) ::close(fd_);
}

bool RemoveIfNotHeld(const QByteArray& nativePath) {
    int fd = -1;
    do fd = ::open(nativePath.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    bool removed = false;
    struct stat opened {}, named {};
    // Held while removed, so no writer can be starting on it; and only the
    // very file that was opened and locked goes, should the name have moved on.
    if (!HeldElsewhere(TryFlock(fd)) && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
        ::lstat(nativePath.constData(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
        removed = ::unlink(nativePath.constData()) == 0;
    ::close(fd);
    return removed;
}

#else

// Without POSIX locks: Qt's lock file, tried and never waited for.
struct FileLock::Handle {
    explicit Handle(const QString& name) : lock(name) {}
    QLockFile lock;
};

FileLock::FileLock(const QString& path, int tryMs) : handle_(std::make_unique<Handle>(LockName(path))) {
    if (handle_->lock.tryLock(tryMs)) return;
    const bool held = handle_->lock.error() == QLockFile::LockFailedError;
    handle_.reset();
    busy_ = held;
    problem_ = held ? BusyText(LockName(path)) : QCoreApplication::translate("storage", "замок «%1» не удалось создать").arg(LockName(path));
}

FileLock::~FileLock() = default;

WriterMark::WriterMark(int) {}
WriterMark::~WriterMark() = default;

bool RemoveIfNotHeld(const QByteArray& nativePath) { return QFile::remove(QFile::decodeName(nativePath)); }

#endif

}  // namespace storage
