// A disk that fills up while a file is written (a file-size limit on the
// process stands in for it): every format's write fails with a Russian text
// saying what was not saved, and leaves the file that was there byte for byte,
// with no temporary file beside it. The 1,812 bytes of "op.txt" fit in a
// write buffer, the case where a failure once showed only on closing.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <functional>
#include <stdexcept>
#include <string>

#include "OptionsFile.h"
#include "RecordsFile.h"
#include "RecordsFixtures.h"
#include "SavedGameSamples.h"
#include "SavedGames.h"
#include "ScratchFolder.h"
#include "StrangeFiles.h"

namespace {

using namespace storage;
using testsupport::FileContents;
using testsupport::FileSizeLimit;
using testsupport::WriteFileBytes;

class FullDisk : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(scratch_.Enter()); }
    void TearDown() override { scratch_.Leave(); }
    QStringList Entries(const QString& folder = QStringLiteral(".")) const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    testsupport::ScratchWorkingFolder scratch_;
};

struct WriteCase {
    const char* what;
    QString file;                           // the file the write replaces
    std::function<void()> write;            // throws when it fails
    const char* says;                       // what the message says was not saved
};

TEST_F(FullDisk, AFailedWriteLeavesTheFileByteForByteAndSaysSo) {
    auto table = NewRecordsTable();
    recordsfixtures::PutRecord(*table, 0, "new", 5);
    OptionsBlock options;
    options.DifficultyIndex = 6;
    const auto game = testsupport::DistinctGame(30, 7);
    const SavedGames games(QStringLiteral("Save"));
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Save")));
    const WriteCase cases[] = {
        {"records", RecordsFileName, [&] { SaveRecords(*table); }, "Рекорд не сохранён"},
        {"options", OptionsFileName, [&] { WriteOptions(options); }, "Настройки не сохранены"},
        {"saved game", QStringLiteral("Save/g.svg2"), [&] { games.Save(QStringLiteral("g"), *game); },
         "Игра не сохранена"},
    };
    for (const WriteCase& c : cases) {
        for (const bool existed : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (existed ? ", over a file" : ", a new file"));
            QFile::remove(c.file);
            const QByteArray before = existed ? QByteArray(700, '\x33') : QByteArray();
            if (existed) WriteFileBytes(c.file, before);
            const QString folder = QFileInfo(c.file).path();
            const QStringList entries = Entries(folder);
            std::string message;
            {
                // Room for less than the smallest format.
                FileSizeLimit limit(1000);
                ASSERT_TRUE(limit.Valid());
                try {
                    c.write();
                } catch (const std::exception& failure) {
                    message = failure.what();
                }
            }
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
            EXPECT_NE(message.find("превысил"), std::string::npos) << "the reason: " << message;
            EXPECT_EQ(QFileInfo::exists(c.file), existed);
            EXPECT_EQ(FileContents(c.file), before);
            EXPECT_EQ(Entries(folder), entries) << "no temporary file is left";
        }
    }
}

// A conversion that cannot keep the original, or cannot write the new file,
// overwrites nothing: the old file stays, no backup is named, and the
// converted records serve this run.
TEST_F(FullDisk, AConversionThatCannotWriteLeavesTheOldFile) {
    std::vector<recordsfixtures::OldEntry> old(10);
    old[0] = {"Old", 0.0, 33, recordsfixtures::MarkedBoard(5)};
    const auto image = recordsfixtures::OldImage(old);
    const QByteArray original(reinterpret_cast<const char*>(image.data()), static_cast<qsizetype>(image.size()));
    struct Case {
        const char* what;
        rlim_t limit;
    };
    for (const Case& c : {Case{"no room for the backup", 1000}, Case{"no room for the new file", 100000}}) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(RecordsFileName, original);
        auto table = NewRecordsTable();
        RecordsLoad load;
        {
            FileSizeLimit limit(c.limit);
            ASSERT_TRUE(limit.Valid());
            load = LoadRecords(*table);
        }
        EXPECT_EQ(load.kind, RecordsLoad::Converted);
        EXPECT_FALSE(load.problem.isEmpty());
        EXPECT_TRUE(load.backup.isEmpty());
        EXPECT_EQ(FileContents(RecordsFileName), original);
        EXPECT_EQ(Entries(), QStringList{RecordsFileName}) << "no backup and no temporary file";
        EXPECT_EQ(RecordMoves(table->Entries[0]), 33);
    }
}

TEST(FileWriteText, AFullDiskIsCalledSo) { EXPECT_EQ(SystemErrorText(ENOSPC), "на диске нет места"); }

}  // namespace
