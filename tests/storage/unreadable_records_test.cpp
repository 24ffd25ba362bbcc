// A records file the game cannot read is never written over: a file that
// fails to open or read is moved aside (at the start, or at the next store
// when it went bad since) and the message names where its bytes are; anything
// that is not a regular file stays where it is and no record is written.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <functional>
#include <string>
#include <stdexcept>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "RecordsFile.h"
#include "RecordsFixtures.h"
#include "RecordsStore.h"
#include "ScratchFolder.h"
#include "StrangeFiles.h"

namespace {

using namespace storage;

// A regular file whose every read fails with EIO: this process's own memory
// at address 0, which nothing maps.
void MakeFailingFile(const QString& path) { ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path)); }

// A file with the records' bytes that this user may not read.
void MakeForbiddenFile(const QString& path) {
    testsupport::WriteFileBytes(path, QByteArray(3000, '\x07'));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0200), 0);
}

std::vector<NewRecord> OneRecord(int moves) {
    std::vector<NewRecord> records(1);
    records[0].name.Assign("new");
    records[0].moves = moves;
    records[0].lastIndex = 1;
    records[0].history[1].Moves = moves;
    records[0].history[0].Board = recordsfixtures::MarkedBoard(1);  // a deal of nine colours
    return records;
}

struct Unreadable {
    const char* what;
    std::function<void(const QString&)> make;
    bool needsNonRoot;
};

const Unreadable Cases[] = {
    {"a read that fails (EIO)", MakeFailingFile, false},
    {"no permission to read", MakeForbiddenFile, true},
};

// Met at the start, or first at a store (the file went bad since): either
// way it is moved aside, the message names the backup, and the record is stored.
TEST(UnreadableRecords, TheFileIsMovedAsideNamedAndNotWrittenOver) {
    for (const Unreadable& c : Cases) {
        for (const bool atStart : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (atStart ? ", at the start" : ", at a store"));
            if (c.needsNonRoot && ::geteuid() == 0) continue;  // the superuser reads any file
            testsupport::ScratchWorkingFolder scratch;
            ASSERT_TRUE(scratch.Enter());
            c.make(RecordsFileName);
            const QString before = testsupport::DescribeEntry(RecordsFileName);
            auto table = NewRecordsTable();
            QString named;
            if (atStart) {
                const RecordsLoad load = LoadRecords(*table);
                EXPECT_EQ(load.kind, RecordsLoad::Unreadable);
                named = load.backup;
            }
            const RecordsStored stored = StoreRecordsLocked(OneRecord(12), *table);
            if (!atStart) named = stored.notice;
            EXPECT_TRUE(named.contains(RecordsBackupName)) << named.toStdString();
            EXPECT_EQ(testsupport::DescribeEntry(RecordsBackupName), before) << "the old bytes are where the message says";
            ASSERT_EQ(LoadRecords(*table).kind, RecordsLoad::Current);
            EXPECT_EQ(RecordMoves(table->Entries[0]), 12);
        }
    }
}

TEST(UnreadableRecords, WhatIsNoFileIsNeitherMovedNorWrittenOver) {
    const struct {
        const char* what;
        std::function<void(const QString&)> make;
    } cases[] = {
        {"a named pipe", testsupport::MakePipe},
        {"a folder", testsupport::MakeFolder},
        {"a link to a device (a pipe where no device can be made)",
         [](const QString& path) {
             const QString target = path + QStringLiteral(".target");
             if (!testsupport::MakeScratchDevice(target)) testsupport::MakePipe(target);
             ASSERT_TRUE(QFile::link(target, path));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ScratchWorkingFolder scratch;
        ASSERT_TRUE(scratch.Enter());
        c.make(RecordsFileName);
        const QString before = testsupport::DescribeEntry(RecordsFileName);
        auto table = NewRecordsTable();
        const RecordsLoad load = LoadRecords(*table);
        EXPECT_EQ(load.kind, RecordsLoad::Unreadable);
        EXPECT_TRUE(load.backup.isEmpty());
        try {
            StoreRecordsLocked(OneRecord(12), *table);
            ADD_FAILURE() << "a record was stored over it";
        } catch (const std::runtime_error& refusal) {
            EXPECT_TRUE(QString::fromUtf8(refusal.what()).startsWith(QStringLiteral("Рекорд не сохранён: ")))
                << refusal.what();
        }
        EXPECT_EQ(testsupport::DescribeEntry(RecordsFileName), before);
        EXPECT_FALSE(QFileInfo::exists(RecordsBackupName));
        EXPECT_TRUE(IsFree(table->Entries[0])) << "the table is left as it was";
    }
}

}  // namespace

namespace {

// Random bytes exactly as long as a table: no table, whatever their size.
// Met at the start or first at a store, they are moved aside whole and a new
// table starts with the record.
TEST(UnreadableRecords, RandomBytesOfTheRightSizeAreMovedAsideAndANewTableStarts) {
    const std::vector<std::uint8_t> junk = recordsfixtures::PatternBytes(RecordsImageSize, 9);
    const QByteArray bytes(reinterpret_cast<const char*>(junk.data()), static_cast<qsizetype>(junk.size()));
    for (const bool atStart : {true, false}) {
        SCOPED_TRACE(atStart ? "at the start" : "at a store");
        testsupport::ScratchWorkingFolder scratch;
        ASSERT_TRUE(scratch.Enter());
        testsupport::WriteFileBytes(RecordsFileName, bytes);
        auto table = NewRecordsTable();
        if (atStart) {
            const RecordsLoad load = LoadRecords(*table);
            EXPECT_EQ(load.kind, RecordsLoad::Damaged);
            EXPECT_EQ(load.backup, RecordsBackupName);
            for (const RecordEntry& e : table->Entries) EXPECT_TRUE(IsFree(e));
        }
        const RecordsStored stored = StoreRecordsLocked(OneRecord(12), *table);
        if (!atStart) {
            EXPECT_TRUE(stored.notice.contains(RecordsBackupName)) << stored.notice.toStdString();
        }
        EXPECT_EQ(testsupport::FileContents(RecordsBackupName), bytes) << "kept whole";
        ASSERT_EQ(LoadRecords(*table).kind, RecordsLoad::Current);
        EXPECT_EQ(table->Entries[0].Name.Bytes(), "new");
        for (int s = 1; s < RecordSlots; ++s) EXPECT_TRUE(IsFree(table->Entries[static_cast<std::size_t>(s)]));
    }
}

}  // namespace
