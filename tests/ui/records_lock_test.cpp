// The window never waits on another window's lock: a lock file a crash left
// holds nothing, so a win is stored at once; a lock another process holds
// keeps the record (and the statistics) in memory, says so in the title,
// and stores them once it is free, the game going on meanwhile; and quitting with something still
// unstored asks first, without blocking the game.

#include <gtest/gtest.h>

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

#include "FileLock.h"
#include "RecordsFile.h"
#include "RecordsTestSupport.h"
#include "StatisticsFile.h"
#include "StatisticsKeeper.h"
#include "StoreWait.h"
#include "TestSupport.h"
#include "TextCodec.h"

using namespace recordstest;

namespace {

// Another window of the game holding the lock of `path`, in a process of
// its own (tests/storage/helper), until Release or its end.
class LockHolder {
public:
    explicit LockHolder(const QString& path) {
        process_.start(QStringLiteral(STORE_HELPER), {QStringLiteral("hold"), path});
        while (!process_.readAllStandardOutput().contains("held") && process_.state() != QProcess::NotRunning)
            process_.waitForReadyRead(1000);
    }
    ~LockHolder() { Release(); }
    bool Holds() const { return process_.state() == QProcess::Running; }
    // Its input ends: it lets go and ends.
    void Release() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.closeWriteChannel();
        process_.waitForFinished(60000);
    }

private:
    QProcess process_;
};

QString StoredName(int slot) {
    auto table = storage::NewRecordsTable();
    if (storage::LoadRecords(*table).kind != storage::RecordsLoad::Current) return QStringLiteral("(no table)");
    return storage::TextOf(table->Entries[static_cast<std::size_t>(slot)].Name);
}

int StoredWins(const QString& statisticsPath) {
    const storage::StatisticsRead read = storage::ReadStatistics(statisticsPath);
    return read.kind == storage::StatisticsRead::Read ? read.stored.figures.Level(3).won : -1;
}

// The statistics the same way, on a file of the test's own: the games are
// counted in memory at once and in the file once the lock is free.
TEST(StatisticsLock, GamesAnotherWindowsLockTurnsAwayAreCountedOnceItIsFree) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(storage::StatisticsFileName);
    testsupport::FakeClock clock;
    testsupport::ScriptedRandom random{2024};
    engine::GameSession session{clock, random};
    ui::StatisticsKeeper keeper(session, path);
    int changes = 0;
    QObject::connect(&keeper, &ui::StatisticsKeeper::changed, [&] { ++changes; });
    LockHolder holder(path);
    ASSERT_TRUE(holder.Holds());

    // A level-3 deal dealt solved: two turns win it.
    session.SetLevel(3);
    random.script = testsupport::SolvedDealScript();
    session.NewDeal();
    session.PlayMove(engine::Move::Clockwise(1, 3));
    session.PlayMove(engine::Move::CounterClockwise(1, 3));
    EXPECT_EQ(keeper.Current().Level(3).won, 1);
    EXPECT_TRUE(keeper.HasUnsaved());
    EXPECT_TRUE(keeper.Wait().Waiting());
    EXPECT_FALSE(QFileInfo::exists(path));

    holder.Release();
    QTRY_VERIFY_WITH_TIMEOUT(!keeper.HasUnsaved(), 20000);
    EXPECT_FALSE(keeper.Wait().Waiting());
    EXPECT_EQ(StoredWins(path), 1);
    EXPECT_EQ(keeper.Current().Level(3).won, 1);
    EXPECT_EQ(changes, 2) << "counted, then stored";
}

class RecordsLock : public RecordsFixture {
protected:
    void Win(const QString& name) {
        OneMoveFromWinning(5);
        ClickWinningArrow();
        GiveName(name);
    }
    QString Lock(const QString& file) { return storage::FileLock::LockName(QDir::current().absoluteFilePath(file)); }
};

TEST_F(RecordsLock, ALockFileACrashLeftDelaysNoRecord) {
    for (const QByteArray& left : {QByteArray(), QByteArray("\x01\x02 garbage \xFF", 13), QByteArray("99\nbimora\nother-host\n")}) {
        SCOPED_TRACE(left.toHex().toStdString());
        window_.reset();
        WriteFile(Lock(QStringLiteral("Result.ini")), left);
        QFile::remove(QStringLiteral("Result.ini"));
        Open();
        Win(QStringLiteral("Аня"));
        // Stored before Enter's handling returned: nothing was waited for.
        EXPECT_EQ(StoredName(0), QStringLiteral("Аня"));
        EXPECT_FALSE(K().HasUnsaved());
        EXPECT_FALSE(K().Wait().Waiting());
        EXPECT_EQ(W().windowTitle(), QStringLiteral("Бимора"));
    }
}

TEST_F(RecordsLock, WhatAnotherWindowsLockTurnsAwayIsKeptAndStoredOnceItIsFree) {
    Open();
    LockHolder records(QDir::current().absoluteFilePath(QStringLiteral("Result.ini")));
    ASSERT_TRUE(records.Holds());

    Win(QStringLiteral("Боря"));
    // Kept in memory and shown, the file untouched, the player told in the title.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("Result.ini")));
    EXPECT_EQ(storage::TextOf(K().Table().Entries[0].Name), QStringLiteral("Боря"));
    EXPECT_TRUE(K().HasUnsaved());
    EXPECT_NE(W().windowTitle(), QStringLiteral("Бимора"));
    EXPECT_TRUE(W().windowTitle().startsWith(QStringLiteral("Бимора")));

    // The game goes on meanwhile: the event loop runs the retries, and a
    // move is played and counted.
    QSignalSpy retried(&K().Wait(), &ui::StoreWait::waitingChanged);
    S().PlayMove(engine::Move::RowLeft(1));
    EXPECT_EQ(S().MoveCounter(), 6);
    QTest::qWait(3 * ui::StoreWait::RetryMs);
    EXPECT_TRUE(K().Wait().Waiting()) << "still kept while the lock is held";
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("Result.ini")));

    records.Release();
    QTRY_COMPARE_WITH_TIMEOUT(StoredName(0), QStringLiteral("Боря"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(W().windowTitle(), QStringLiteral("Бимора"), 20000);
    EXPECT_FALSE(K().HasUnsaved());
    EXPECT_EQ(retried.count(), 1) << "one end of the wait, told once";
}

TEST_F(RecordsLock, QuittingWithARecordStillTurnedAwayAsksFirst) {
    Open();
    LockHolder records(QDir::current().absoluteFilePath(QStringLiteral("Result.ini")));
    ASSERT_TRUE(records.Holds());
    Win(QStringLiteral("Вера"));
    ASSERT_TRUE(K().HasUnsaved());

    {
        BoxSeen asked;
        BoxAnswers answers{{&asked, QMessageBox::Cancel}};
        W().close();
        EXPECT_TRUE(answers.Done());
        EXPECT_TRUE(asked.text.contains(QStringLiteral("Рекорд пока не сохранён"))) << asked.text.toStdString();
        EXPECT_TRUE(W().isVisible()) << "the player stays";
    }
    // Once the lock is free the record goes in by itself, and the quit asks nothing.
    records.Release();
    QTRY_COMPARE_WITH_TIMEOUT(StoredName(0), QStringLiteral("Вера"), 20000);
    boxtest::BoxesOpened opened;
    W().close();
    EXPECT_FALSE(W().isVisible());
    EXPECT_TRUE(opened.seen.isEmpty());
}

TEST_F(RecordsLock, QuittingAnywayIsThePlayersChoice) {
    Open();
    LockHolder records(QDir::current().absoluteFilePath(QStringLiteral("Result.ini")));
    ASSERT_TRUE(records.Holds());
    Win(QStringLiteral("Гена"));
    BoxSeen asked;
    BoxAnswers answers{{&asked, QMessageBox::Discard}};
    W().close();
    EXPECT_TRUE(answers.Done());
    QTRY_VERIFY(!W().isVisible());
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("Result.ini")));
}

}  // namespace
