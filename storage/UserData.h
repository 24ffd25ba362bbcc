#pragma once
// The user's own data folder, where the statistics and the fallback folder of
// saved games live, and which --user-data makes the working folder. In the
// header, so that every target building a file that names it has it.

#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <QtGlobal>

namespace storage {

// The folder "Бимора" in QStandardPaths' GenericDataLocation (where
// AppDataLocation would be for that application name; the name the
// application gives itself follows the player's language, the folder does
// not), or empty when there is none. On Unix without HOME (and without an
// absolute XDG_DATA_HOME) Qt would name a folder under the root
// ("//.local/share/..."), which is no user's: none then, and the callers
// keep to their other folder.
inline QString UserDataLocation() {
#ifdef Q_OS_UNIX
    if (qEnvironmentVariableIsEmpty("HOME") && !QDir::isAbsolutePath(qEnvironmentVariable("XDG_DATA_HOME")))
        return {};
#endif
    const QString shared = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return shared.isEmpty() ? QString() : shared + QStringLiteral("/Бимора");
}

}  // namespace storage
