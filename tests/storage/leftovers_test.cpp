// What interrupted writes of earlier runs left: removed at the first use of
// the folder, but only the program's own temporary names (".NAME.bimora-tmp-"
// and six letters or digits), regular files no larger than their format,
// last changed before this run began. Whatever a player may call a copy stays.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Leftovers.h"
#include "SavedGameSamples.h"
#include "SavedGames.h"
#include "ScratchFolder.h"
#include "StatisticsFile.h"
#include "StrangeFiles.h"

namespace {

using testsupport::WriteFileBytes;

// A file of `size` bytes last changed at `when`.
void Put(const QString& path, qint64 size, const QDateTime& when) {
    WriteFileBytes(path, QByteArray(size, '\x01'));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

QStringList Sorted(QStringList names) {
    names.sort();
    return names;
}

QStringList Entries(const QString& folder) {
    return Sorted(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

const QDateTime Before() { return storage::ProgramStart().addSecs(-3600); }

// The names a player may give copies of a file: none is ever removed.
QStringList PlayerCopies(const QString& file) {
    QStringList names;
    for (const char* end : {".backup", ".old123", ".bak", ".1", ".aB3dE9", ".Zz0000", ".1.bak", "~"})
        names << file + QLatin1String(end);
    names << QLatin1Char('.') + file + QStringLiteral(".aB3dE9") << QStringLiteral("copy of ") + file;
    return names;
}

TEST(Leftovers, TheWorkingFolderLosesOnlyItsOwnOldTemporaryFiles) {
    testsupport::ScratchWorkingFolder scratch;
    ASSERT_TRUE(scratch.Enter());
    Put(QStringLiteral(".Result.ini.bimora-tmp-aB3dE9"), 1203840, Before());  // whole, from a kill at the rename
    Put(QStringLiteral(".Result.ini.bimora-tmp-Zz0000"), 1000, Before());     // cut short
    Put(QStringLiteral(".op.txt.bimora-tmp-q1W2e3"), 1812, Before());
    QStringList kept = {
        QStringLiteral("Result.ini"),
        QStringLiteral("op.txt"),
        QStringLiteral(".Result.ini.bimora-tmp-abcdefg"),  // seven characters
        QStringLiteral(".Result.ini.bimora-tmp-abc-ef"),   // not a letter or digit
        QStringLiteral(".op.txt.bimora-tmp-Ab12Cd"),       // another run's, still being written
        QStringLiteral(".op.txt.bimora-tmp-LARGE1"),       // larger than the options format
        QStringLiteral(".notes.txt.bimora-tmp-Ab12Cd"),    // not a file of ours
    };
    kept << PlayerCopies(QStringLiteral("Result.ini")) << PlayerCopies(QStringLiteral("op.txt"));
    for (const QString& name : kept) {
        const qint64 size = name.contains(QLatin1String("LARGE1")) ? 1813 : 10;
        Put(name, size, name.contains(QLatin1String("Ab12Cd")) && name.startsWith(QLatin1String(".op"))
                            ? storage::ProgramStart().addSecs(60)
                            : Before());
    }
    QDir().mkdir(QStringLiteral(".op.txt.bimora-tmp-Folder"));  // a folder is never removed

    EXPECT_EQ(storage::RemoveWorkingFolderLeftovers(), 3);
    EXPECT_EQ(Entries(QStringLiteral(".")), Sorted(kept + QStringList{QStringLiteral(".op.txt.bimora-tmp-Folder")}));
}

TEST(Leftovers, TheFirstSaveInAFolderLosesOnlyOldSavedGameTemporaryFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("Save"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QDir save(folder);
    Put(save.filePath(QStringLiteral(".game.svg2.bimora-tmp-X1y2Z3")), 120128, Before());
    Put(save.filePath(QStringLiteral("..svg2.bimora-tmp-000000")), 5, Before());  // the empty name's
    QStringList kept = PlayerCopies(QStringLiteral("game.svg2"));
    kept << QStringLiteral("game.svg2") << QStringLiteral(".other.svg2.bimora-tmp-Newer1");
    for (const QString& name : kept)
        Put(save.filePath(name), 120128,
            name.contains(QLatin1String("Newer1")) ? storage::ProgramStart().addSecs(60) : Before());

    storage::SavedGames(folder).Save(QStringLiteral("new"), *testsupport::DistinctGame(3, 4));
    EXPECT_EQ(Entries(folder), Sorted(kept + QStringList{QStringLiteral("new.svg2")}));
}

TEST(Leftovers, TheStatisticsFolderLosesOnlyItsOwnOldTemporaryFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(storage::StatisticsFileName);
    Put(dir.filePath(QStringLiteral(".statistics.json.bimora-tmp-k1LL3d")), 300, Before());
    Put(dir.filePath(QStringLiteral(".statistics.json.bimora-tmp-k2LL3d")), 300, Before());
    const QStringList kept = PlayerCopies(storage::StatisticsFileName);
    for (const QString& name : kept) Put(dir.filePath(name), 300, Before());

    EXPECT_EQ(storage::RemoveStatisticsLeftovers(path), 2);
    EXPECT_EQ(Entries(dir.path()), Sorted(kept));
}

}  // namespace
