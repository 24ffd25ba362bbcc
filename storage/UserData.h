#pragma once
// The user's own data folder, where the statistics and the fallback folder of
// saved games live, and which --user-data makes the working folder. In the
// header, so that every target building a file that names it has it.

#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <QtGlobal>

namespace storage {

// QStandardPaths' AppDataLocation (the application name must be set), or
// empty when there is none. On Unix without HOME (and without an absolute
// XDG_DATA_HOME) Qt would name a folder under the root ("//.local/share/..."),
// which is no user's: none then, and the callers keep to their other folder.
inline QString UserDataLocation() {
#ifdef Q_OS_UNIX
    if (qEnvironmentVariableIsEmpty("HOME") && !QDir::isAbsolutePath(qEnvironmentVariable("XDG_DATA_HOME")))
        return {};
#endif
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

}  // namespace storage
