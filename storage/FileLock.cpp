#include "FileLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace storage {

QString FileLock::LockName(const QString& path) {
    const QFileInfo info(path);
    return QDir(info.path()).filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".bimora-lock"));
}

FileLock::FileLock(const QString& path, int waitMs) : lock_(std::make_unique<QLockFile>(LockName(path))) {
    // A lock is held for one read and one write, never long: only a lock
    // whose process is gone counts as left over, however old it is.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(waitMs)) return;
    const QString name = QDir::toNativeSeparators(LockName(path));
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir()) {
        // The file went with its folder: say so, not that a lock failed.
        problem_ = QCoreApplication::translate("storage", "папки «%1» больше нет").arg(QDir::toNativeSeparators(folder));
        return;
    }
    switch (lock_->error()) {
        case QLockFile::LockFailedError:
            problem_ = QCoreApplication::translate("storage", "файл занят другим окном игры дольше %1 с (замок «%2»)").arg(waitMs / 1000).arg(name);
            break;
        case QLockFile::PermissionError:
            problem_ = QCoreApplication::translate("storage", "нет прав создать замок «%1» в папке файла").arg(name);
            break;
        default: problem_ = QCoreApplication::translate("storage", "замок «%1» не удалось создать").arg(name); break;
    }
}

}  // namespace storage
