#include "Leftovers.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStringList>

#include "FileLock.h"
#include "FileWrite.h"
#include "NativeNames.h"
#include "OptionsFile.h"
#include "RecordsFile.h"
#include "SavedGameImage.h"
#include "SavedGames.h"
#include "StatisticsFile.h"

namespace storage {
namespace {

// Taken while the program's static data is set up, before anything runs.
const QDateTime StartedAt = QDateTime::currentDateTimeUtc();

// ".", the final name (any, for "*"), the mark, then six letters or digits.
bool TemporaryName(const QString& name) {
    const qsizetype mark = name.size() - TemporarySuffixLength - TemporaryMark.size();
    if (!name.startsWith(QLatin1Char('.')) || mark < 1 || name.mid(mark, TemporaryMark.size()) != TemporaryMark)
        return false;
    for (qsizetype i = name.size() - TemporarySuffixLength; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))) return false;
    }
    return true;
}

// Removes the regular files of `folder` named "." + `finalName` (a name, or
// "*" and its end) + the mark + six letters or digits, no larger than
// `largest` bytes, last changed before `before`, that no writer holds.
int Remove(const QString& folder, const QString& finalName, qint64 largest, const QDateTime& before) {
    int removed = 0;
    const QString pattern = QLatin1Char('.') + finalName + TemporaryMark + QString(TemporarySuffixLength, u'?');
    QDirIterator entries(folder, QStringList{pattern}, QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
    while (entries.hasNext()) {
        const QFileInfo info = entries.nextFileInfo();
        if (!TemporaryName(info.fileName()) || info.isSymLink() || !info.isFile() || info.size() > largest ||
            info.lastModified() >= before)
            continue;
        // A writer still at work holds its temporary: that one stays.
        if (RemoveIfNotHeld(NativeFromName(info.filePath()))) ++removed;
    }
    return removed;
}

}  // namespace

QDateTime ProgramStart() { return StartedAt; }

int RemoveWorkingFolderLeftovers(const QDateTime& before) {
    const QString here = QDir::currentPath();
    return Remove(here, RecordsFileName, static_cast<qint64>(RecordsImageSize), before) +
           Remove(here, OptionsFileName, static_cast<qint64>(OptionsImageSize), before);
}

int RemoveSavedGameLeftovers(const QString& folder, const QDateTime& before) {
    return Remove(folder, QStringLiteral("*") + SavedGameSuffix, static_cast<qint64>(SavedGameImageSize), before);
}

int RemoveStatisticsLeftovers(const QString& path, const QDateTime& before) {
    const QFileInfo file(path);
    return Remove(file.absolutePath(), file.fileName(), static_cast<qint64>(StatisticsFileLimit), before);
}

}  // namespace storage
