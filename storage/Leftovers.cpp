#include "Leftovers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>

#include "OptionsFile.h"
#include "RecordsFile.h"
#include "SavedGameImage.h"
#include "SavedGames.h"

namespace storage {
namespace {

// Taken while the program's static data is set up, before anything runs.
const QDateTime StartedAt = QDateTime::currentDateTimeUtc();

// The name a temporary file of ours has: the final name, a dot, six letters or digits.
const QRegularExpression& TemporaryName() {
    static const QRegularExpression name(QStringLiteral("^(.+)\\.[A-Za-z0-9]{6}$"));
    return name;
}

// Removes the regular files of `folder` whose name is an own final name (as
// `largest` judges it: the format's size, or -1 for a name not ours) plus
// the temporary suffix, no larger than that size, last changed before `before`.
int Remove(const QString& folder, const std::function<qint64(const QString&)>& largest, const QDateTime& before) {
    int removed = 0;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        const QFileInfo info = entries.nextFileInfo();
        const QRegularExpressionMatch match = TemporaryName().match(info.fileName());
        if (!match.hasMatch() || info.isSymLink()) continue;
        const qint64 limit = largest(match.captured(1));
        if (limit < 0 || info.size() > limit || info.lastModified() >= before) continue;
        if (QFile::remove(info.filePath())) ++removed;
    }
    return removed;
}

}  // namespace

QDateTime ProgramStart() { return StartedAt; }

int RemoveWorkingFolderLeftovers(const QDateTime& before) {
    return Remove(
        QDir::currentPath(),
        [](const QString& name) -> qint64 {
            if (name == RecordsFileName) return static_cast<qint64>(RecordsImageSize);
            if (name == OptionsFileName) return static_cast<qint64>(OptionsImageSize);
            return -1;
        },
        before);
}

int RemoveSavedGameLeftovers(const QString& folder, const QDateTime& before) {
    return Remove(
        folder,
        [](const QString& name) -> qint64 {
            return name.endsWith(SavedGameSuffix) ? static_cast<qint64>(SavedGameImageSize) : -1;
        },
        before);
}

}  // namespace storage
