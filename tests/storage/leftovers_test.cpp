// What interrupted writes of earlier runs left: removed at the first use of
// the folder, but only files named like the program's temporary files, no
// larger than their format, last changed before this run began.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Leftovers.h"
#include "SavedGameSamples.h"
#include "SavedGames.h"
#include "ScratchFolder.h"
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

TEST(Leftovers, TheWorkingFolderKeepsEverythingButOwnOldTemporaryFiles) {
    testsupport::ScratchWorkingFolder scratch;
    ASSERT_TRUE(scratch.Enter());
    const QDateTime before = storage::ProgramStart().addSecs(-3600);
    const QDateTime after = storage::ProgramStart().addSecs(60);
    Put(QStringLiteral("Result.ini.aB3dE9"), 1203840, before);  // whole, from a kill at the rename
    Put(QStringLiteral("Result.ini.Zz0000"), 1000, before);     // cut short
    Put(QStringLiteral("op.txt.q1W2e3"), 1812, before);
    const QStringList kept = {
        QStringLiteral("Result.ini"),         QStringLiteral("op.txt"),
        QStringLiteral("Result.ini.bak"),     QStringLiteral("Result.ini.1.bak"),
        QStringLiteral("Result.ini.abcdefg"),  // seven characters
        QStringLiteral("Result.ini.abc-ef"),   // not a letter or digit
        QStringLiteral("op.txt.Ab12Cd"),       // another run's, still being written
        QStringLiteral("op.txt.LARGE1"),       // larger than the options format
        QStringLiteral("notes.txt.Ab12Cd"),    // not a file of ours
    };
    for (const QString& name : kept) {
        const qint64 size = name == QLatin1String("op.txt.LARGE1") ? 1813 : 10;
        Put(name, size, name == QLatin1String("op.txt.Ab12Cd") ? after : before);
    }
    QDir().mkdir(QStringLiteral("op.txt.Folder"));  // a folder is never removed

    EXPECT_EQ(storage::RemoveWorkingFolderLeftovers(), 3);
    EXPECT_EQ(Entries(QStringLiteral(".")), Sorted(kept + QStringList{QStringLiteral("op.txt.Folder")}));
}

TEST(Leftovers, TheFirstSaveInAFolderRemovesOldSavedGameLeftovers) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("Save"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QDateTime before = storage::ProgramStart().addSecs(-3600);
    Put(QDir(folder).filePath(QStringLiteral("game.svg2.X1y2Z3")), 120128, before);
    Put(QDir(folder).filePath(QStringLiteral(".svg2.000000")), 5, before);  // the empty name's
    Put(QDir(folder).filePath(QStringLiteral("game.svg2")), 120128, before);
    Put(QDir(folder).filePath(QStringLiteral("game.svg2.bak")), 120128, before);
    Put(QDir(folder).filePath(QStringLiteral("other.svg2.Newer1")), 120128, storage::ProgramStart().addSecs(60));

    storage::SavedGames(folder).Save(QStringLiteral("new"), *testsupport::DistinctGame(3, 4));
    EXPECT_EQ(Entries(folder), Sorted({QStringLiteral("game.svg2"), QStringLiteral("game.svg2.bak"),
                                       QStringLiteral("new.svg2"), QStringLiteral("other.svg2.Newer1")}));
}

}  // namespace
