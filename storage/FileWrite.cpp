#include "FileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>

#include "FileRead.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace storage {
namespace {

// More backups than this beside one file means something else is wrong.
constexpr int MostBackups = 1000;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Why a step of Qt's failed: the system's error number when it left one,
// otherwise what the file says, never Qt's own (English) text.
QString ReasonOf(const QFileDevice& file, int error, const QString& path) {
    if (error != 0) return Text(SystemErrorText(error));
    if (QFileInfo(path).isDir()) return QStringLiteral("на месте файла стоит папка");
    switch (file.error()) {
        case QFileDevice::PermissionsError: return QStringLiteral("нет прав доступа");
        case QFileDevice::ResourceError: return QStringLiteral("на диске нет места");
        case QFileDevice::RenameError: return QStringLiteral("файл не удалось заменить");
        case QFileDevice::OpenError: return QStringLiteral("файл не удалось создать");
        default: return QStringLiteral("файл не удалось записать");
    }
}

// Writes every byte through the file's own descriptor and then to the disk,
// so that no failure is left for closing to find. 0, or the error number.
int WriteThrough(QFileDevice& file, const void* data, std::size_t size) {
#ifdef Q_OS_UNIX
    const int fd = file.handle();
    const auto* at = static_cast<const char*>(data);
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::write(fd, at + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    // Some file systems cannot sync and say so; that is no failure of ours.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) return errno;
    return 0;
#else
    const auto n = static_cast<qint64>(size);
    if (file.write(static_cast<const char*>(data), n) != n || !file.flush()) return EIO;
    return 0;
#endif
}

}  // namespace

QString ReplaceFile(const QString& path, const void* data, std::size_t size) {
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) return ReasonOf(file, errno, path);
    if (const int error = WriteThrough(file, data, size)) {
        file.cancelWriting();
        return Text(SystemErrorText(error));
    }
    errno = 0;
    if (!file.commit()) return ReasonOf(file, errno, path);
    return {};
}

QString BackupName(const QString& path, int n) {
    return n == 0 ? path + QStringLiteral(".bak") : QStringLiteral("%1.%2.bak").arg(path).arg(n);
}

namespace {

// Moves `file` to the first free backup name of `path`. The rename (QFile's,
// or QTemporaryFile's own, which is why this is a template) refuses an
// existing name, so a backup that appears meanwhile is not replaced either:
// the next name is tried.
template <class File>
Backup RenameToFreeBackupName(File& file, const QString& path) {
    Backup backup;
    for (int n = 0; n < MostBackups; ++n) {
        const QString name = BackupName(path, n);
        if (QFileInfo::exists(name) || QFileInfo(name).isSymLink()) continue;
        errno = 0;
        if (file.rename(name)) {
            backup.path = name;
            return backup;
        }
        if (!QFileInfo::exists(name)) {
            backup.reason = ReasonOf(file, errno, name);
            return backup;
        }
    }
    backup.reason = QStringLiteral("заняты все имена копий до «%1»").arg(BackupName(path, MostBackups - 1));
    return backup;
}

}  // namespace

Backup WriteBackup(const QString& path, const void* data, std::size_t size) {
    // Named like the program's other temporary files, so a kill leaves
    // nothing the start-up clean-up does not know.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    errno = 0;
    if (!file.open()) return {{}, ReasonOf(file, errno, path)};
    if (const int error = WriteThrough(file, data, size)) return {{}, Text(SystemErrorText(error))};
    const Backup backup = RenameToFreeBackupName(file, path);
    if (!backup.path.isEmpty()) file.setAutoRemove(false);
    return backup;
}

Backup MoveAside(const QString& path) {
    QFile file(path);
    return RenameToFreeBackupName(file, path);
}

}  // namespace storage
