#pragma once
// Files no game writes, made on the spot, and a disk that fills up: a
// file-size limit on this process (the writes past it fail as on a full
// disk), lifted again when the object goes.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace testsupport {

inline void WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray FileContents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// What stands at `path`, links not followed, without opening anything but a
// regular file: "nothing", "file " + its bytes as hex, "folder", "pipe",
// "device", "other", or "link to TARGET " + what stands there.
inline QString DescribeEntry(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return QStringLiteral("nothing");
    if (S_ISLNK(info.st_mode)) {
        const QString target = QFileInfo(path).symLinkTarget();
        return QStringLiteral("link to ") + target + QLatin1Char(' ') + DescribeEntry(target);
    }
    if (S_ISREG(info.st_mode)) return QStringLiteral("file ") + QString::fromLatin1(FileContents(path).toHex());
    if (S_ISDIR(info.st_mode)) return QStringLiteral("folder");
    if (S_ISFIFO(info.st_mode)) return QStringLiteral("pipe");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return QStringLiteral("device");
    return QStringLiteral("other");
}

// A named pipe nobody writes to: opening it for reading would wait for ever.
inline void MakePipe(const QString& path) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
}

// A symbolic link to a device that never ends.
inline void MakeDeviceLink(const QString& path) {
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)) << path.toStdString();
}

// A character device like /dev/null made at `path` (a scratch folder's, never
// a system one); false, with errno EPERM, when this user may not make devices.
inline bool MakeScratchDevice(const QString& path) {
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}

inline void MakeFolder(const QString& path) { ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString(); }

// Writes of this process end at `bytes` per file while it lives, as if the
// disk were full there; the signal such a write raises is ignored, so the
// write fails instead.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        valid_ = getrlimit(RLIMIT_FSIZE, &saved_) == 0;
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        valid_ = valid_ && setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool Valid() const { return valid_; }

private:
    rlimit saved_{};
    void (*handler_)(int) = SIG_DFL;
    bool valid_ = false;
};

}  // namespace testsupport
