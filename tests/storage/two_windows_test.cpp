// Two windows of the game in one folder, as two real processes storing at
// the same time: every record and every counted game of both must be on
// disk afterwards, none replacing another's.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <memory>

#include "RecordsFile.h"
#include "StatisticsFile.h"
#include "TextCodec.h"

namespace {

// Starts every helper run at once, then waits for each to end.
void RunTogether(const std::vector<QStringList>& runs) {
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const QStringList& arguments : runs) {
        processes.push_back(std::make_unique<QProcess>());
        processes.back()->start(QStringLiteral(STORE_HELPER), arguments);
    }
    for (auto& process : processes) {
        ASSERT_TRUE(process->waitForStarted());
        // A safety net only: each run is a handful of small writes.
        ASSERT_TRUE(process->waitForFinished(60000));
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
}

TEST(TwoWindows, BothWindowsRecordsAreKept) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(storage::RecordsFileName);
    // Five records each, interleaved in move counts: all ten fit the table.
    RunTogether({{QStringLiteral("records"), path, QStringLiteral("a"), QStringLiteral("10"), QStringLiteral("5")},
                 {QStringLiteral("records"), path, QStringLiteral("b"), QStringLiteral("11"), QStringLiteral("5")}});

    const auto table = storage::NewRecordsTable();
    ASSERT_EQ(storage::LoadRecords(*table, {}, path).kind, storage::RecordsLoad::Current);
    QSet<QString> names;
    for (int s = 0; s < storage::RecordSlots; ++s) {
        const storage::RecordEntry& entry = table->Entries[static_cast<std::size_t>(s)];
        names.insert(storage::TextOf(entry.Name));
        EXPECT_EQ(storage::RecordMoves(entry), 10 + s) << "slot " << s;
    }
    EXPECT_EQ(names.size(), 10);
}

TEST(TwoWindows, BothWindowsGamesAreCounted) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(storage::StatisticsFileName);
    RunTogether({{QStringLiteral("statistics"), path, QStringLiteral("40")},
                 {QStringLiteral("statistics"), path, QStringLiteral("40")}});

    const storage::StatisticsRead read = storage::ReadStatistics(path);
    ASSERT_EQ(read.kind, storage::StatisticsRead::Read) << read.problem.toStdString();
    EXPECT_EQ(read.stored.figures.Level(5).played, 80);
    EXPECT_EQ(read.stored.figures.Level(5).won, 80);
}

}  // namespace
