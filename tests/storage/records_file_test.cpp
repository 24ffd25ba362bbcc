// "Result.ini" on disk: each size class as the loader meets it, the
// conversion with its backup, and the atomic save.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/resource.h>

#include "RecordsFile.h"
#include "RecordsFixtures.h"
#include "TestSupport.h"
#include "ScratchFolder.h"

using namespace storage;
using namespace recordsfixtures;

namespace {

QByteArray AsBytes(const std::vector<std::uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Every test works in a scratch folder: the file is opened by its bare name.
class RecordsFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.Enter());
    }
    void TearDown() override { scratch_.Leave(); }

    QStringList Files() const { return QDir(scratch_.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }

    testsupport::ScratchWorkingFolder scratch_;
};

TEST_F(RecordsFile, MissingFileGivesEmptyNamesAndWritesNothing) {
    auto table = NewRecordsTable();
    PutRecord(*table, 0, "stale", 9);
    int notices = 0;
    const RecordsLoad load = LoadRecords(*table, [&] { ++notices; });
    EXPECT_EQ(load.kind, RecordsLoad::Missing);
    EXPECT_EQ(notices, 0);
    for (const RecordEntry& e : table->Entries) EXPECT_TRUE(e.Name.Empty());
    EXPECT_TRUE(Files().isEmpty());
}

TEST_F(RecordsFile, EachSizeClass) {
    std::vector<OldEntry> old(10);
    old[0] = {"Old", testsupport::Hms(0, 1, 2), 33, MarkedBoard(5)};
    const QByteArray current = AsBytes(PatternBytes(RecordsImageSize, 11));
    struct Case {
        const char* what;
        QByteArray file;
        RecordsLoad::Kind kind;
        bool notice;
        bool rewritten;  // the file afterwards holds the converted table
    };
    const Case cases[] = {
        {"exactly the old size", AsBytes(OldImage(old)), RecordsLoad::Converted, true, true},
        {"between the sizes (a damaged new file)", AsBytes(OldImage(old, 1203839)), RecordsLoad::Converted, true, true},
        {"exactly the new size", current, RecordsLoad::Current, false, false},
        {"longer than the new size", current + QByteArray(17, '\x42'), RecordsLoad::Current, false, false},
        {"shorter than the old size", AsBytes(OldImage(old, 3679)), RecordsLoad::Unreadable, false, false},
        {"empty", QByteArray(), RecordsLoad::Unreadable, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(RecordsFileName);
        QFile::remove(RecordsBackupName);
        WriteAll(RecordsFileName, c.file);
        auto table = NewRecordsTable();
        int notices = 0;
        const RecordsLoad load = LoadRecords(*table, [&] { ++notices; });
        EXPECT_EQ(load.kind, c.kind);
        EXPECT_EQ(notices, c.notice ? 1 : 0);
        const QByteArray after = ReadAll(RecordsFileName);
        if (c.rewritten) {
            EXPECT_TRUE(load.problem.isEmpty()) << load.problem.toStdString();
            EXPECT_EQ(after.size(), 1203840);
            EXPECT_EQ(after, AsBytes(EncodeRecordsImage(*table)));
            EXPECT_EQ(table->Entries[0].Name.Bytes(), "Old");
            EXPECT_EQ(RecordMoves(table->Entries[0]), 33);
            EXPECT_EQ(RecordTime(table->Entries[0]), testsupport::Hms(0, 1, 2));
            EXPECT_EQ(RecordDeal(table->Entries[0]), MarkedBoard(5));
            // The replaced bytes are kept whole beside it.
            EXPECT_EQ(ReadAll(RecordsBackupName), c.file);
        } else {
            EXPECT_EQ(after, c.file) << "the file must stay as it was";
        }
        if (c.kind == RecordsLoad::Current) {
            EXPECT_EQ(AsBytes(EncodeRecordsImage(*table)), current);
            EXPECT_FALSE(QFile::exists(RecordsBackupName));
        }
        if (c.kind == RecordsLoad::Unreadable) {
            EXPECT_FALSE(load.problem.isEmpty());
            for (const RecordEntry& e : table->Entries) EXPECT_TRUE(IsFree(e));
        }
    }
}

TEST_F(RecordsFile, AFileThatCannotBeReadIsLeftAloneAndGivesAnEmptyTable) {
    ASSERT_TRUE(QDir().mkdir(RecordsFileName));  // exists, but cannot be read as a file
    auto table = NewRecordsTable();
    PutRecord(*table, 0, "stale", 9);
    const RecordsLoad load = LoadRecords(*table);
    EXPECT_EQ(load.kind, RecordsLoad::Unreadable);
    EXPECT_FALSE(load.problem.isEmpty());
    EXPECT_TRUE(QFileInfo(RecordsFileName).isDir());
    EXPECT_TRUE(IsFree(table->Entries[0]));
}

// The table is filled from the file page by page; a table said to hold only
// zeros gets no writes for the file's zero pages. Either way it then holds
// the file's bytes, zero runs of every shape included.
TEST_F(RecordsFile, TheTableHoldsExactlyTheFilesBytes) {
    std::vector<std::uint8_t> image = PatternBytes(RecordsImageSize, 7);
    std::fill(image.begin() + 8192, image.begin() + 16384, 0);   // whole pages
    std::fill(image.begin() + 20000, image.begin() + 30000, 0);  // across page boundaries
    std::fill(image.begin(), image.begin() + 5, 0);              // the first bytes
    std::fill(image.end() - 3, image.end(), 0);                  // the last bytes
    std::fill(image.end() - 70000, image.end() - 9000, 0);       // a long run near the end
    WriteAll(RecordsFileName, AsBytes(image));

    struct Case {
        const char* what;
        int fill;  // the table's bytes before the load; -1: as calloc gives them
        TableContents contents;
    };
    for (const Case& c : {Case{"calloc, said zeros", -1, TableContents::Zeros},
                          Case{"calloc, not said", -1, TableContents::Any},
                          Case{"stale records, not said", 0xAB, TableContents::Any}}) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<RecordsTable, void (*)(void*)> table(
            static_cast<RecordsTable*>(std::calloc(1, sizeof(RecordsTable))), std::free);
        ASSERT_NE(table, nullptr);
        if (c.fill >= 0) std::memset(static_cast<void*>(table.get()), c.fill, sizeof(RecordsTable));
        const RecordsLoad load = LoadRecords(*table, {}, RecordsFileName, c.contents);
        EXPECT_EQ(load.kind, RecordsLoad::Current);
        EXPECT_TRUE(load.problem.isEmpty()) << load.problem.toStdString();
        EXPECT_EQ(std::memcmp(table.get(), image.data(), sizeof(RecordsTable)), 0);
    }
}

TEST_F(RecordsFile, ALongerFileIsCutToSizeByTheNextSave) {
    const QByteArray current = AsBytes(PatternBytes(RecordsImageSize, 5));
    WriteAll(RecordsFileName, current + QByteArray(100, 'x'));
    auto table = NewRecordsTable();
    ASSERT_EQ(LoadRecords(*table).kind, RecordsLoad::Current);
    SaveRecords(*table);
    EXPECT_EQ(ReadAll(RecordsFileName), current);
}

TEST_F(RecordsFile, AWrittenTableReloadsByteForByte) {
    auto table = NewRecordsTable();
    PutRecord(*table, 0, std::string(255, '\xE9'), 14, 14, 7, testsupport::Hms(0, 0, 42));
    PutRecord(*table, 1, "\xC0\xED\xFF", 20, 20, 0, testsupport::Hms(2, 3, 4));
    table->Entries[5].Name.chars[100] = 9;  // unused bytes of a free slot
    SaveRecords(*table);
    EXPECT_EQ(QFileInfo(RecordsFileName).size(), 1203840);
    auto again = NewRecordsTable();
    ASSERT_EQ(LoadRecords(*again).kind, RecordsLoad::Current);
    EXPECT_EQ(EncodeRecordsImage(*again), EncodeRecordsImage(*table));
}

// A save cut short (here by a file-size limit, as a full disk would) leaves
// the previous file whole and no stray temporary file beside it.
TEST_F(RecordsFile, AFailedSaveLeavesTheOldFileUntouched) {
    const QByteArray previous = AsBytes(PatternBytes(RecordsImageSize, 21));
    WriteAll(RecordsFileName, previous);
    auto table = NewRecordsTable();
    PutRecord(*table, 0, "new", 5);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    try {
        SaveRecords(*table);
    } catch (const std::runtime_error& failure) {
        message = failure.what();
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(message.empty()) << "the failure must be reported";
    EXPECT_EQ(ReadAll(RecordsFileName), previous);
    EXPECT_EQ(Files(), QStringList{RecordsFileName});
}

TEST_F(RecordsFile, AConversionThatCannotKeepTheOriginalDoesNotOverwriteIt) {
    std::vector<OldEntry> old(10);
    old[0] = {"Old", 0.0, 33, MarkedBoard(5)};
    const QByteArray original = AsBytes(OldImage(old));
    WriteAll(RecordsFileName, original);
    ASSERT_TRUE(QDir().mkdir(RecordsBackupName));  // the backup's name is taken
    auto table = NewRecordsTable();
    const RecordsLoad load = LoadRecords(*table);
    EXPECT_EQ(load.kind, RecordsLoad::Converted);
    EXPECT_FALSE(load.problem.isEmpty());
    EXPECT_EQ(ReadAll(RecordsFileName), original);
    EXPECT_EQ(RecordMoves(table->Entries[0]), 33);  // in use for this run all the same
}

}  // namespace
