// The stores' lock is the system's own: whatever a crash left under the
// lock's name holds nothing, a holder that dies frees it, a held lock turns a
// store away at once (nothing written, the store may be tried again), and the
// start-up clean-up never removes a temporary a live writer holds.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <cstdio>

#include "FileLock.h"
#include "FileWrite.h"
#include "Leftovers.h"
#include "RecordsFixtures.h"
#include "RecordsStore.h"
#include "ScratchFolder.h"
#include "StatisticsStore.h"
#include "StrangeFiles.h"
#include "TextCodec.h"

namespace {

using namespace storage;

// Another window of the game as a process of its own (tests/storage/helper).
class Helper {
public:
    explicit Helper(const QStringList& arguments, const QString& program = QStringLiteral(STORE_HELPER)) {
        // A sanitized helper run under strace: LeakSanitizer cannot work
        // under ptrace and would end it with an error.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           asan.isEmpty() ? QStringLiteral("detect_leaks=0") : asan + QStringLiteral(":detect_leaks=0"));
        process_.setProcessEnvironment(environment);
        process_.start(program, arguments);
    }
    ~Helper() {
        if (process_.state() != QProcess::NotRunning) Kill();
    }
    // It says "held" once it holds what it was asked to.
    bool Held() {
        while (!process_.readAllStandardOutput().contains("held") && process_.state() != QProcess::NotRunning)
            process_.waitForReadyRead(1000);
        return process_.state() == QProcess::Running;
    }
    // kill -9: no chance to let go of anything itself.
    void Kill() {
        process_.kill();
        process_.waitForFinished(60000);
    }
    QProcess& Process() { return process_; }

private:
    QProcess process_;
};

std::vector<NewRecord> OneRecord(const char* name, int moves) {
    std::vector<NewRecord> records(1);
    records[0].name.Assign(name);
    records[0].moves = moves;
    records[0].lastIndex = 1;
    records[0].history[1].Moves = moves;
    records[0].history[0].Board = recordsfixtures::MarkedBoard(2);
    return records;
}

std::string NameInSlot0(const QString& path) {
    const auto table = NewRecordsTable();
    if (!ReloadRecords(*table, path)) return "(unreadable)";
    return table->Entries[0].Name.Bytes();
}

TEST(FileLock, WhatACrashLeftUnderTheLocksNameHoldsNothing) {
    const struct {
        const char* what;
        const char* bytes;  // null: no lock file at all
    } cases[] = {
        {"no lock file", nullptr},
        {"an empty one, as a power cut leaves it", ""},
        {"other bytes", "\x01\xFF garbage \x00\x7F"},
        {"another computer's process", "4242\nbimora\nfaraway-host\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ScratchWorkingFolder scratch;
        ASSERT_TRUE(scratch.Enter());
        const QString path = scratch.filePath(RecordsFileName);
        const QString lock = FileLock::LockName(path);
        if (c.bytes) testsupport::WriteFileBytes(lock, QByteArray(c.bytes));
        const auto table = NewRecordsTable();
        EXPECT_NO_THROW(StoreRecordsLocked(OneRecord("first", 20), *table, path));
        EXPECT_NO_THROW(StoreRecordsLocked(OneRecord("second", 10), *table, path));
        EXPECT_EQ(NameInSlot0(path), "second");
        EXPECT_TRUE(QFileInfo(lock).isFile()) << "the lock file stays in place";
        EXPECT_EQ(QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden).filter(TemporaryMark).size(), 0);
    }
}

TEST(FileLock, SomethingElseUnderTheLocksNameIsToldAndLosesNothing) {
    const struct {
        const char* what;
        void (*make)(const QString& lock);
    } cases[] = {
        {"a folder", testsupport::MakeFolder},
        {"a named pipe", testsupport::MakePipe},
        {"a link to a device", testsupport::MakeDeviceLink},
        {"a link to a file", [](const QString& lock) { ASSERT_TRUE(QFile::link(QStringLiteral("Result.ini"), lock)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ScratchWorkingFolder scratch;
        ASSERT_TRUE(scratch.Enter());
        const QString path = scratch.filePath(RecordsFileName);
        const auto table = NewRecordsTable();
        StoreRecordsLocked(OneRecord("kept", 20), *table, path);
        const QByteArray before = testsupport::FileContents(path);
        const QString lock = FileLock::LockName(path);
        QFile::remove(lock);  // made by the store above
        c.make(lock);
        const QString stands = testsupport::DescribeEntry(lock);
        try {
            StoreRecordsLocked(OneRecord("new", 10), *table, path);
            ADD_FAILURE() << "stored with no lock";
        } catch (const LockBusy&) {
            ADD_FAILURE() << "taken for another window's lock: it would be waited for in vain";
        } catch (const std::runtime_error& failure) {
            EXPECT_NE(std::string(failure.what()).find(".Result.ini.bimora-lock"), std::string::npos) << failure.what();
        }
        EXPECT_EQ(testsupport::FileContents(path), before);
        EXPECT_EQ(testsupport::DescribeEntry(lock), stands) << "left where it is";
    }
}

TEST(FileLock, AHeldLockTurnsAStoreAwayAtOnceAndItsHoldersDeathFreesIt) {
    testsupport::ScratchWorkingFolder scratch;
    ASSERT_TRUE(scratch.Enter());
    const QString records = scratch.filePath(RecordsFileName);
    const QString statistics = scratch.filePath(QStringLiteral("statistics.json"));
    Helper recordsHolder({QStringLiteral("hold"), records});
    Helper statisticsHolder({QStringLiteral("hold"), statistics});
    ASSERT_TRUE(recordsHolder.Held());
    ASSERT_TRUE(statisticsHolder.Held());

    const auto table = NewRecordsTable();
    EXPECT_THROW(StoreRecordsLocked(OneRecord("waits", 20), *table, records), LockBusy);
    FinishedGame game;
    game.level = 5;
    game.moves = 30;
    const FinishedGame games[] = {game};
    EXPECT_THROW(CountLocked(games, statistics), LockBusy);
    EXPECT_FALSE(QFileInfo::exists(records));
    EXPECT_FALSE(QFileInfo::exists(statistics));

    // The holders die without a word; the next store has the lock at its first try.
    recordsHolder.Kill();
    statisticsHolder.Kill();
    EXPECT_NO_THROW(StoreRecordsLocked(OneRecord("waits", 20), *table, records));
    EXPECT_EQ(NameInSlot0(records), "waits");
    EXPECT_NO_THROW(CountLocked(games, statistics));
    EXPECT_TRUE(QFileInfo(statistics).isFile());
}

// A temporary is held by its writer until it has its final name: however
// old it looks, the clean-up leaves it while the writer lives.
TEST(Leftovers, ATemporaryALiveWriterHoldsStays) {
    testsupport::ScratchWorkingFolder scratch;
    ASSERT_TRUE(scratch.Enter());
    const QString temporary = QStringLiteral(".Result.ini.bimora-tmp-aB3dE9");
    Helper writer({QStringLiteral("mark"), scratch.filePath(temporary)});
    ASSERT_TRUE(writer.Held());
    QFile file(temporary);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addDays(-1), QFileDevice::FileModificationTime));
    file.close();
    const QDateTime later = QDateTime::currentDateTimeUtc().addSecs(3600);

    EXPECT_EQ(RemoveWorkingFolderLeftovers(later), 0);
    EXPECT_TRUE(QFileInfo::exists(temporary));
    writer.Kill();
    EXPECT_EQ(RemoveWorkingFolderLeftovers(later), 1);
    EXPECT_FALSE(QFileInfo::exists(temporary));
}

// The same end to end: a window whose disk is slow to sync (its fsync held
// up by strace) is still writing when another window starts and cleans up;
// the write goes through and the record is in the file.
TEST(Leftovers, AWindowStartingWhileAnotherWritesLosesNothing) {
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty()) GTEST_SKIP() << "strace is not installed";
    testsupport::ScratchWorkingFolder scratch;
    ASSERT_TRUE(scratch.Enter());
    const QString path = scratch.filePath(RecordsFileName);
    Helper slow({QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                 QStringLiteral("-e"), QStringLiteral("trace=fsync"), QStringLiteral("-e"),
                 QStringLiteral("inject=fsync:delay_enter=3000000"), QStringLiteral(STORE_HELPER),
                 QStringLiteral("records"), path, QStringLiteral("slow"), QStringLiteral("10"), QStringLiteral("1")},
                strace);
    // Its temporary is there, written and waiting for its sync.
    QStringList temporaries;
    for (int tries = 0; tries < 6000 && temporaries.isEmpty() && slow.Process().state() != QProcess::NotRunning; ++tries) {
        temporaries = QDir(scratch.path()).entryList({QStringLiteral(".Result.ini.bimora-tmp-*")}, QDir::Files | QDir::Hidden);
        if (temporaries.isEmpty()) QThread::msleep(10);
    }
    if (temporaries.isEmpty()) GTEST_SKIP() << "strace could not hold the write up here";

    EXPECT_EQ(RemoveWorkingFolderLeftovers(QDateTime::currentDateTimeUtc().addSecs(3600)), 0);
    ASSERT_TRUE(slow.Process().waitForFinished(60000));
    EXPECT_EQ(slow.Process().exitCode(), 0) << slow.Process().readAllStandardError().toStdString();
    EXPECT_EQ(NameInSlot0(path), "slow0");
}

}  // namespace

namespace {

// A folder deleted under a running game: the store says so, not that some
// lock could not be made.
TEST(FileLock, AStoreIntoAFolderThatIsGoneSaysSo) {
    testsupport::ScratchWorkingFolder scratch;
    ASSERT_TRUE(scratch.Enter());
    const QString folder = scratch.filePath(QStringLiteral("gone"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Result.ini");
    ASSERT_TRUE(QDir(folder).removeRecursively());
    const auto table = NewRecordsTable();
    try {
        StoreRecordsLocked(OneRecord("lost?", 20), *table, path);
        ADD_FAILURE() << "stored into a folder that is gone";
    } catch (const std::runtime_error& failure) {
        const QString text = QString::fromUtf8(failure.what());
        EXPECT_TRUE(text.contains(QStringLiteral("папки «%1» больше нет").arg(folder))) << failure.what();
        EXPECT_FALSE(text.contains(QStringLiteral("замок"))) << failure.what();
    }
}

}  // namespace
