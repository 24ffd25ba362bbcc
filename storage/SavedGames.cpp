/*
 * Picks the folder of saved games, lists the names in it, and saves and loads a game by name. A
 * typed name goes through PathFor before Save or Load touches the disk, so both accept the same
 * names and reach the same file. Load hands the bytes to ReadSavedGameFile and Save hands them to
 * ReplaceFile; what either reports as failed becomes a SavedGameError with the path in its text.
 * The object holds only the folder's path, so the folder is looked at afresh on each call.
 */
#include "SavedGames.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>

#include <utility>

#ifdef Q_OS_UNIX
#include <dirent.h>
#endif

#include "FileWrite.h"
#include "UserData.h"
#include "Leftovers.h"
#include "NativeNames.h"

namespace storage {

namespace {

// Whether a file can be made in an existing folder: tried, not guessed from
// permission bits, so read-only mounts and access lists count too.
bool CanWriteIn(const QString& folder) {
    if (!QFileInfo(folder).isDir()) return false;
    // The probe's destructor removes the file again, so a successful test leaves nothing in the
    // folder.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("probe-XXXXXX")));
    return probe.open();
}

// For an existing path the test is made inside it, and a plain file of that name fails. For a
// missing one it is made in the parent, where the folder would have to be created; a missing
// parent fails too, as only one level is ever made.
bool CanUse(const QString& folder) {
    const QFileInfo info(folder);
    if (info.exists()) return info.isDir() && CanWriteIn(folder);
    return CanWriteIn(info.absolutePath());
}

}  // namespace

QString ChooseSaveFolder(const QString& preferred, const QString& fallback) {
    if (CanUse(preferred)) return preferred;
    // Save and ListCreatingFolder use mkdir, which makes one level only, so the parents of the
    // fallback have to be there before either runs.
    QDir().mkpath(QFileInfo(fallback).absolutePath());
    return fallback;
}

QString DefaultSaveFolder() {
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(SaveFolderName);
    const QString userData = UserDataLocation();
    if (userData.isEmpty()) return besideProgram;
    return ChooseSaveFolder(besideProgram, QDir(userData).filePath(SaveFolderName));
}

SavedGames::SavedGames(QString folder) : folder_(std::move(folder)) {}

QStringList SavedGames::List() const {
    QStringList names;
#ifdef Q_OS_UNIX
    // Read by the system's own calls: Qt's listing leaves out a name that is
    // not UTF-8, and such a file is still the player's saved game.
    DIR* folder = ::opendir(NativeFromName(folder_).constData());
    // A folder that cannot be opened lists nothing, the same as an empty one.
    if (!folder) return names;
    const QByteArray suffix = SavedGameSuffix.toUtf8();
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == ".." || !name.endsWith(suffix)) continue;
        // Only the suffix is cut off, so "a.b.svg2" is listed as "a.b", and PathFor, adding the
        // suffix again, leads back to the same file. A file named just ".svg2" gives the empty
        // name.
        names << NameFromNative(name.chopped(suffix.size()));
    }
    ::closedir(folder);
    return names;
#else
    const QDir::Filters every = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot
#ifndef Q_OS_WIN
                                | QDir::CaseSensitive  // the load adds ".svg2" in lower case
#endif
        ;
    QDirIterator entries(folder_, QStringList{QStringLiteral("*") + SavedGameSuffix}, every);
    while (entries.hasNext()) {
        const QString name = entries.nextFileInfo().fileName();
        // The pattern ends in ".svg2", so the last dot is where the suffix starts, in whatever
        // case the suffix is written.
        names << name.left(name.lastIndexOf(QLatin1Char('.')));
    }
    return names;
#endif
}

QStringList SavedGames::ListExisting() const {
    if (!QFileInfo(folder_).isDir()) return {};
    return List();
}

QStringList SavedGames::ListCreatingFolder() const {
    const QFileInfo info(folder_);
    if (!info.exists()) {
        if (!QDir().mkdir(folder_))
            throw SavedGameError(QCoreApplication::translate("storage", "Не удалось создать папку сохранённых игр «%1».")
                                     .arg(QDir::toNativeSeparators(folder_)));
        // A folder just made has nothing to list.
        return {};
    }
    if (!info.isDir())
        throw SavedGameError(QCoreApplication::translate("storage", "«%1» не является папкой: сохранённые игры там храниться не могут.")
                                 .arg(QDir::toNativeSeparators(folder_)));
    return List();
}

QString SavedGames::PathFor(const QString& name) const {
    // Two dots in a row are refused anywhere in the name, so "a..b" fails as "../a" does. The
    // result is gathered in one flag, and the throw comes after the last check.
    bool refused = name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
                   name.contains(QLatin1String("..")) || name.contains(QChar(u'\0'));
#ifdef Q_OS_WIN
    refused = refused || name.contains(QLatin1Char(':'));  // a drive or a stream, not a plain name
#endif
    const QDir folder(folder_);
    const QString path = folder.filePath(name + SavedGameSuffix);
    // Whatever else the name holds, the file must lie directly in the folder.
    refused = refused || QFileInfo(path).absolutePath() != folder.absolutePath();
    if (refused)
        throw SavedGameError(
            QCoreApplication::translate("storage", "Имя «%1» не подходит для сохранённой игры: в нём не должно быть знаков «/» и «\\», "
                           "двух точек подряд и нулевого символа.")
                .arg(QString(name).replace(QChar(u'\0'), QChar(u'\uFFFD'))));
    return path;
}

void SavedGames::Save(const QString& name, const SavedGame& game) const {
    const QString path = PathFor(name);
    // mkdir also fails when something other than a folder has this name, so that case ends in the
    // same error.
    if (!QFileInfo(folder_).isDir() && !QDir().mkdir(folder_))
        throw SavedGameError(QCoreApplication::translate("storage", "Не удалось создать папку сохранённых игр «%1».")
                                 .arg(QDir::toNativeSeparators(folder_)));
    // Once a run for each folder, before its first save: what earlier
    // runs' interrupted saves left there.
    static QSet<QString> tidied;
    if (!tidied.contains(folder_)) {
        tidied.insert(folder_);
        RemoveSavedGameLeftovers(folder_);
    }
    // An empty text means success; otherwise it is the reason, which goes into the message.
    const QString failed = ReplaceFile(path, &game, SavedGameImageSize);
    if (!failed.isEmpty())
        throw SavedGameError(QCoreApplication::translate("storage", "Игра не сохранена в файл «%1»: %2. Прежний файл с этим именем, если он "
                                            "был, остался как есть.")
                                 .arg(QDir::toNativeSeparators(path), failed));
}

// PathFor throws for a refused name before any file is opened. After that an empty `game` is the
// one sign of failure, and DescribeSavedGameRead turns the rest of the result into the reason.
std::unique_ptr<SavedGame> SavedGames::Load(const QString& name) const {
    const QString path = PathFor(name);
    SavedGameRead read = ReadSavedGameFile(NativeFromName(path).toStdString());
    if (!read.game)
        throw SavedGameError(QCoreApplication::translate("storage", "Не удалось прочитать сохранённую игру «%1»: %2.")
                                 .arg(QDir::toNativeSeparators(path), QString::fromStdString(DescribeSavedGameRead(read))));
    // The move is needed: `game` is a member of a local, not a local itself, so it would not be
    // moved by itself, and a unique_ptr cannot be copied.
    return std::move(read.game);
}

}  // namespace storage
