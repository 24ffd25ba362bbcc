#include "Leftovers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "OptionsFile.h"
#include "RecordsFile.h"
#include "SavedGameImage.h"
#include "SavedGames.h"

namespace storage {
namespace {

// Taken while the program's static data is set up, before anything runs.
const QDateTime StartedAt = QDateTime::currentDateTimeUtc();

constexpr int SuffixLength = 6;

// The six characters Qt puts after the final name and a dot.
bool TemporarySuffix(const QString& name) {
    if (name.size() <= SuffixLength + 1 || name.at(name.size() - SuffixLength - 1) != QLatin1Char('.')) return false;
    for (qsizetype i = name.size() - SuffixLength; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))) return false;
    }
    return true;
}

// Removes the regular files of `folder` matching `pattern` (a final name,
// or "*" and its end, then ".??????") with a temporary suffix, no larger
// than `largest` bytes, last changed before `before`.
int Remove(const QString& folder, const QString& pattern, qint64 largest, const QDateTime& before) {
    int removed = 0;
    QDirIterator entries(folder, QStringList{pattern + QStringLiteral(".??????")},
                         QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
    while (entries.hasNext()) {
        const QFileInfo info = entries.nextFileInfo();
        if (!TemporarySuffix(info.fileName()) || info.isSymLink() || info.size() > largest ||
            info.lastModified() >= before)
            continue;
        if (QFile::remove(info.filePath())) ++removed;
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

}  // namespace storage
