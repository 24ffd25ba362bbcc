#include "FileWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <memory>

#include "FileLock.h"
#include "FileRead.h"
#include "NativeNames.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#else
#include <QSaveFile>
#endif

namespace storage {
namespace {

// More backups than this beside one file means something else is wrong.
constexpr int MostBackups = 1000;
// Names tried for a temporary file before giving up: each is random, so a
// clash is a freak.
constexpr int TemporaryTries = 100;

QString Text(const std::string& text) { return QString::fromStdString(text); }

QString FileName(const QString& path) { return QDir::toNativeSeparators(path); }

#ifdef Q_OS_UNIX

QByteArray Native(const QString& path) { return NativeFromName(path); }

// What stands under a name that is not a regular file, for the refusal.
QString NotAFile(mode_t mode, bool link) {
    if (S_ISDIR(mode)) return link ? QCoreApplication::translate("storage", "это ссылка на папку, а не на файл")
                                   : QCoreApplication::translate("storage", "на месте файла стоит папка");
    return link ? QCoreApplication::translate("storage", "это ссылка на канал, устройство или сокет, а не на обычный файл")
                : QCoreApplication::translate("storage", "на месте файла стоит канал, устройство или сокет");
}

// The file a write of `path` replaces: `path` itself, or for a link the
// regular file it points to. `refusal` says why there is none.
struct Target {
    QString path;
    bool exists = false;
    mode_t mode = 0;
    QString refusal;
};

Target FindTarget(const QString& path) {
    Target target;
    target.path = path;
    struct stat info {};
    if (::lstat(Native(path).constData(), &info) != 0) {
        if (errno != ENOENT) target.refusal = Text(SystemErrorText(errno));
        return target;
    }
    if (S_ISLNK(info.st_mode)) {
        if (::stat(Native(path).constData(), &info) != 0) {
            target.refusal = errno == ENOENT ? QCoreApplication::translate("storage", "это ссылка на файл, которого нет")
                                             : Text(SystemErrorText(errno));
            return target;
        }
        if (!S_ISREG(info.st_mode)) {
            target.refusal = NotAFile(info.st_mode, true);
            return target;
        }
        // Written through: the file the link points to takes the new bytes.
        char* real = ::realpath(Native(path).constData(), nullptr);
        if (!real) {
            target.refusal = Text(SystemErrorText(errno));
            return target;
        }
        target.path = NameFromNative(real);
        std::free(real);
    } else if (!S_ISREG(info.st_mode)) {
        target.refusal = NotAFile(info.st_mode, false);
        return target;
    }
    target.exists = true;
    target.mode = info.st_mode & 07777;
    return target;
}

// Syncs a folder, so that a name just given in it survives a power loss.
// Best effort: the name is given already, and no failure here could take it back.
void SyncFolder(const QString& folder) {
    const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

QString TemporaryName(const QString& path) {
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < TemporarySuffixLength; ++i)
        suffix += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)]);
    const QFileInfo info(path);
    return QDir(info.path()).filePath(QLatin1Char('.') + info.fileName() + TemporaryMark + suffix);
}

// A new temporary file beside `path` holding every byte, synced and closed,
// and marked as being written until it has its final name (the start-up
// clean-up of another window passes it by). Its name is empty, with
// `problem` set, when it could not be made (nothing is left behind then).
struct Temporary {
    QString name;
    std::unique_ptr<WriterMark> mark;
};

Temporary WriteTemporary(const QString& path, const void* data, std::size_t size, mode_t mode, QString& problem) {
    Temporary made;
    QString& name = made.name;
    int fd = -1;
    for (int tries = 0; fd < 0 && tries < TemporaryTries; ++tries) {
        name = TemporaryName(path);
        fd = ::open(Native(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) {
            problem = CreationProblem(path, errno);
            return {};
        }
    }
    if (fd < 0) {
        problem = Text(SystemErrorText(EEXIST));
        return {};
    }
    made.mark = std::make_unique<WriterMark>(fd);
    int error = 0;
    const auto* at = static_cast<const char*>(data);
    for (std::size_t done = 0; done < size && !error;) {
        const ssize_t n = ::write(fd, at + done, size - done);
        if (n >= 0)
            done += static_cast<std::size_t>(n);
        else if (errno != EINTR)
            error = errno;
    }
    // Some file systems cannot sync and say so; that is no failure of ours.
    if (!error && ::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) error = errno;
    if (::close(fd) != 0 && !error && errno != EINTR) error = errno;
    if (error) {
        ::unlink(Native(name).constData());
        problem = Text(SystemErrorText(error));
        return {};
    }
    return made;
}

#endif

// Gives `from` the name `to` only when `to` is free: 0, or the system's
// error number (EEXIST when another file took the name meanwhile). A symbolic
// link is renamed as a link.
int RenameNoReplace(const QString& from, const QString& to) {
#ifdef Q_OS_UNIX
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, Native(from).constData(), AT_FDCWD, Native(to).constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
#endif
    // A second name and the first one dropped: link() refuses an existing name too.
    if (::link(Native(from).constData(), Native(to).constData()) == 0) {
        ::unlink(Native(from).constData());
        return 0;
    }
    if (errno == EEXIST) return errno;
    // A file system without hard links: looked at, then renamed.
    struct stat info {};
    if (::lstat(Native(to).constData(), &info) == 0) return EEXIST;
    return ::rename(Native(from).constData(), Native(to).constData()) == 0 ? 0 : errno;
#else
    if (QFileInfo::exists(to)) return EEXIST;
    return QFile::rename(from, to) ? 0 : EIO;
#endif
}

// Moves `from` to the first free backup name of `path`; a backup that
// appears meanwhile is not replaced either: the next name is tried.
Backup RenameToFreeBackupName(const QString& from, const QString& path) {
    Backup backup;
    for (int n = 0; n < MostBackups; ++n) {
        const QString name = BackupName(path, n);
        if (QFileInfo::exists(name) || QFileInfo(name).isSymLink()) continue;
        const int error = RenameNoReplace(from, name);
        if (error == EEXIST) continue;
        if (error) {
            backup.reason = Text(SystemErrorText(error));
            return backup;
        }
        backup.path = name;
#ifdef Q_OS_UNIX
        SyncFolder(QFileInfo(name).absolutePath());
#endif
        return backup;
    }
    backup.reason = QCoreApplication::translate("storage", "заняты все имена копий до «%1»").arg(BackupName(path, MostBackups - 1));
    return backup;
}

}  // namespace

QString CreationProblem(const QString& path, int error) {
    // The file that was there went with its folder.
    const QString folder = QFileInfo(path).absolutePath();
    if (error == ENOENT && !QFileInfo(folder).isDir())
        return QCoreApplication::translate("storage", "папки «%1» больше нет").arg(FileName(folder));
    return Text(SystemErrorText(error));
}

#ifdef Q_OS_UNIX

QString RefusalToWrite(const QString& path) { return FindTarget(path).refusal; }

QString ReplaceFile(const QString& path, const void* data, std::size_t size) {
    const Target target = FindTarget(path);
    if (!target.refusal.isEmpty()) return target.refusal;
    // A new file gets the usual permissions (the umask applies); a replaced
    // one keeps its own.
    QString problem;
    const Temporary written = WriteTemporary(target.path, data, size, target.exists ? 0600 : 0666, problem);
    const QString& temporary = written.name;
    if (temporary.isEmpty()) return problem;
    if (target.exists && ::chmod(Native(temporary).constData(), target.mode) != 0) {
        const int error = errno;
        ::unlink(Native(temporary).constData());
        return Text(SystemErrorText(error));
    }
    if (::rename(Native(temporary).constData(), Native(target.path).constData()) != 0) {
        const int error = errno;
        ::unlink(Native(temporary).constData());
        return Text(SystemErrorText(error));
    }
    SyncFolder(QFileInfo(target.path).absolutePath());
    return {};
}

Backup WriteBackup(const QString& path, const void* data, std::size_t size) {
    QString problem;
    const Temporary written = WriteTemporary(path, data, size, 0666, problem);
    const QString& temporary = written.name;
    if (temporary.isEmpty()) return {{}, problem};
    const Backup backup = RenameToFreeBackupName(temporary, path);
    if (backup.path.isEmpty()) ::unlink(Native(temporary).constData());
    return backup;
}

#else

// Without POSIX calls: Qt's own all-or-nothing write.
QString RefusalToWrite(const QString& path) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) return QCoreApplication::translate("storage", "на месте файла стоит папка или устройство");
    return {};
}

QString ReplaceFile(const QString& path, const void* data, std::size_t size) {
    if (const QString refusal = RefusalToWrite(path); !refusal.isEmpty()) return refusal;
    QSaveFile file(path);
    const auto n = static_cast<qint64>(size);
    if (!file.open(QIODevice::WriteOnly) || file.write(static_cast<const char*>(data), n) != n || !file.commit())
        return QCoreApplication::translate("storage", "файл не удалось записать");
    return {};
}

Backup WriteBackup(const QString& path, const void* data, std::size_t size) {
    const QString temporary = path + TemporaryMark + QStringLiteral("backup");
    if (const QString failed = ReplaceFile(temporary, data, size); !failed.isEmpty()) return {{}, failed};
    const Backup backup = RenameToFreeBackupName(temporary, path);
    if (backup.path.isEmpty()) QFile::remove(temporary);
    return backup;
}

#endif

QString KeptOrMissing(const QString& path) {
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return QCoreApplication::translate("storage", "Файл «%1» остался прежним.").arg(FileName(path));
    return QCoreApplication::translate("storage", "Файла «%1» нет.").arg(FileName(path));
}

QString BackupName(const QString& path, int n) {
    return n == 0 ? path + QStringLiteral(".bak") : QStringLiteral("%1.%2.bak").arg(path).arg(n);
}

Backup MoveAside(const QString& path) { return RenameToFreeBackupName(path, path); }

}  // namespace storage
