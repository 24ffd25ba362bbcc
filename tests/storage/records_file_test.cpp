// "Result.ini" on disk: each kind of file as the start meets it, the
// conversion with its backup, damaged files moved aside, and backups that
// never replace each other. A full disk is in full_disk_test.cpp.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "RecordsFile.h"
#include "RecordsFixtures.h"
#include "TestSupport.h"
#include "ScratchFolder.h"

using namespace storage;
using namespace recordsfixtures;

namespace {

// Copies the bytes, so the result may outlive a temporary vector passed in. The size is given
// explicitly because the images contain zero bytes, which would end a C string.
QByteArray AsBytes(const std::vector<std::uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// A file that cannot be opened reads as empty, the same as an empty file. Tests that care about
// the difference ask whether the file exists.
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
    // Entering makes the scratch folder the working directory, which the bare file names depend
    // on; if it fails, the test body does not run.
    void SetUp() override {
        ASSERT_TRUE(scratch_.Enter());
    }
    void TearDown() override { scratch_.Leave(); }

    // Lists folders as well as files, so that a stray entry of either kind is noticed. Names
    // starting with a dot are hidden and do not appear.
    QStringList Files() const { return QDir(scratch_.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }

    testsupport::ScratchWorkingFolder scratch_;
};

TEST_F(RecordsFile, MissingFileGivesEmptyNamesAndWritesNothing) {
    auto table = NewRecordsTable();
    // A record left in the table beforehand shows that a missing file clears the names instead of
    // leaving them alone.
    PutRecord(*table, 0, "stale", 9);
    int notices = 0;
    const RecordsLoad load = LoadRecords(*table, [&] { ++notices; });
    EXPECT_EQ(load.kind, RecordsLoad::Missing);
    EXPECT_EQ(notices, 0);
    for (const RecordEntry& e : table->Entries) EXPECT_TRUE(e.Name.Empty());
    EXPECT_TRUE(Files().isEmpty());
}

TEST_F(RecordsFile, EachKindOfFileAsTheStartMeetsIt) {
    std::vector<OldEntry> old(10);
    old[0] = {"Old", testsupport::Hms(0, 1, 2), 33, MarkedBoard(5)};
    const QByteArray current = AsBytes(PlausiblePattern(11));
    // What must be on disk after the load: the file untouched, the file replaced by its converted
    // form, or no file under its own name, only the backup.
    enum After { Same, Rewritten, MovedAside };
    struct Case {
        const char* what;
        QByteArray file;
        RecordsLoad::Kind kind;
        After after;
    };
    // The sizes sit on the limits. 3679 bytes are too few for the old layout, 5000 still count as
    // old records, 1203839 are one byte short of the new layout, and 17 bytes beyond it are
    // ignored.
    const Case cases[] = {
        {"exactly the old size", AsBytes(OldImage(old)), RecordsLoad::Converted, Rewritten},
        {"old records and more bytes", AsBytes(OldImage(old, 5000)), RecordsLoad::Converted, Rewritten},
        {"exactly the new size", current, RecordsLoad::Current, Same},
        {"longer than the new size", current + QByteArray(17, '\x42'), RecordsLoad::Current, Same},
        {"the new layout cut short", current.left(1203839), RecordsLoad::Damaged, MovedAside},
        {"random bytes of the new size", AsBytes(PatternBytes(RecordsImageSize, 3)), RecordsLoad::Damaged, MovedAside},
        {"the new size, one name with a control character", [&] {
             // Changes a copy, since the other cases still compare with the original. Only byte 1
             // differs from a file that loads as Current, so the right size alone is not enough.
             QByteArray bytes = current;
             bytes[1] = '\x07';
             return bytes;
         }(), RecordsLoad::Damaged, MovedAside},
        {"shorter than the old size", AsBytes(OldImage(old, 3679)), RecordsLoad::Damaged, MovedAside},
        {"empty", QByteArray(), RecordsLoad::Damaged, MovedAside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the backup of the previous case too. If it stayed, the next backup would take a
        // numbered name and the checks for RecordsBackupName would fail.
        for (const QString& name : Files()) QFile::remove(name);
        WriteAll(RecordsFileName, c.file);
        auto table = NewRecordsTable();
        PutRecord(*table, 0, "stale", 9);
        int notices = 0;
        const RecordsLoad load = LoadRecords(*table, [&] { ++notices; });
        EXPECT_EQ(load.kind, c.kind);
        // The callback runs once for a conversion and not at all for a current or damaged file.
        EXPECT_EQ(notices, c.kind == RecordsLoad::Converted ? 1 : 0);
        switch (c.after) {
            case Same:
                EXPECT_EQ(ReadAll(RecordsFileName), c.file) << "the file must stay as it was";
                EXPECT_EQ(Files(), QStringList{RecordsFileName});
                EXPECT_TRUE(load.backup.isEmpty());
                // Compared with the plain image even for the longer file, so its 17 extra bytes
                // must not reach the table.
                EXPECT_EQ(AsBytes(EncodeRecordsImage(*table)), current);
                break;
            case Rewritten:
                EXPECT_TRUE(load.problem.isEmpty()) << load.problem.toStdString();
                // The new file must be the image of the table in memory, so the next start would
                // read the same records without converting again.
                EXPECT_EQ(ReadAll(RecordsFileName), AsBytes(EncodeRecordsImage(*table)));
                EXPECT_EQ(table->Entries[0].Name.Bytes(), "Old");
                EXPECT_EQ(RecordMoves(table->Entries[0]), 33);
                EXPECT_EQ(RecordTime(table->Entries[0]), testsupport::Hms(0, 1, 2));
                EXPECT_EQ(RecordDeal(table->Entries[0]), MarkedBoard(5));
                // The replaced bytes are kept whole beside it, and named.
                EXPECT_EQ(load.backup, RecordsBackupName);
                EXPECT_EQ(ReadAll(RecordsBackupName), c.file);
                break;
            case MovedAside:
                // Not met again at the next start, and not lost.
                EXPECT_FALSE(QFileInfo::exists(RecordsFileName));
                EXPECT_EQ(load.backup, RecordsBackupName);
                EXPECT_EQ(ReadAll(RecordsBackupName), c.file);
                EXPECT_FALSE(load.problem.isEmpty());
                // A damaged file leaves each slot free, including the one that held the stale
                // record.
                for (const RecordEntry& e : table->Entries) EXPECT_TRUE(IsFree(e));
                break;
        }
    }
}

// A backup never replaces an earlier one: each conversion or damaged file
// takes the next free name, and the result names the one it took.
TEST_F(RecordsFile, BackupsNeverReplaceEachOther) {
    std::vector<OldEntry> old(10);
    old[0] = {"Old", 0.0, 33, MarkedBoard(5)};
    const QByteArray first = AsBytes(OldImage(old));
    const QByteArray damaged(100, '\x07');
    WriteAll(QStringLiteral("Result.ini.bak"), "a player's own backup");
    WriteAll(QStringLiteral("Result.ini.2.bak"), "another");
    struct Step {
        QByteArray file;
        RecordsLoad::Kind kind;
        const char* backup;
    };
    // With the plain name and number 2 already taken, the search gives 1, then passes over 2 to
    // give 3, then 4. Each step relies on the backups of the steps before it, so the order
    // matters.
    for (const Step& step : {Step{first, RecordsLoad::Converted, "Result.ini.1.bak"},
                             Step{damaged, RecordsLoad::Damaged, "Result.ini.3.bak"},
                             Step{QByteArray(), RecordsLoad::Damaged, "Result.ini.4.bak"}}) {
        SCOPED_TRACE(step.backup);
        // Replaces whatever the step before left: the converted table after the first, nothing
        // after the second, whose file was moved away.
        WriteAll(RecordsFileName, step.file);
        auto table = NewRecordsTable();
        const RecordsLoad load = LoadRecords(*table);
        EXPECT_EQ(load.kind, step.kind);
        EXPECT_EQ(load.backup, QString::fromLatin1(step.backup));
        // The backup holds the bytes as they were before the load, not the converted ones.
        EXPECT_EQ(ReadAll(load.backup), step.file);
    }
    EXPECT_EQ(ReadAll(QStringLiteral("Result.ini.bak")), "a player's own backup");
    EXPECT_EQ(ReadAll(QStringLiteral("Result.ini.2.bak")), "another");
}

// The table is filled from the file page by page; a table said to hold only
// zeros gets no writes for the file's zero pages. Either way it then holds
// the file's bytes, zero runs of every shape included.
TEST_F(RecordsFile, TheTableHoldsExactlyTheFilesBytes) {
    // The zero runs are cut into a pattern that still loads as Current afterwards; a damaged image
    // would be moved aside and never fill the table.
    std::vector<std::uint8_t> image = PlausiblePattern(7);
    std::fill(image.begin() + 8192, image.begin() + 16384, 0);   // whole pages
    // With pages of 4096 bytes this starts 3616 bytes into page 4, covers pages 5 and 6 whole and
    // ends 1328 bytes into page 7, so partly zero pages lie next to wholly zero ones.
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
    // The third case is the one that would expose a skipped zero page: its old 0xAB bytes would
    // remain. Zeros is paired only with untouched calloc memory, because it is a promise by the
    // caller that the load relies on.
    for (const Case& c : {Case{"calloc, said zeros", -1, TableContents::Zeros},
                          Case{"calloc, not said", -1, TableContents::Any},
                          Case{"stale records, not said", 0xAB, TableContents::Any}}) {
        SCOPED_TRACE(c.what);
        // Memory from calloc must go back through free, hence the deleter; the default one would
        // call delete on it.
        std::unique_ptr<RecordsTable, void (*)(void*)> table(
            static_cast<RecordsTable*>(std::calloc(1, sizeof(RecordsTable))), std::free);
        ASSERT_NE(table, nullptr);
        if (c.fill >= 0) std::memset(static_cast<void*>(table.get()), c.fill, sizeof(RecordsTable));
        // The empty callback is there only to reach the later arguments; a current file gives no
        // notice.
        const RecordsLoad load = LoadRecords(*table, {}, RecordsFileName, c.contents);
        EXPECT_EQ(load.kind, RecordsLoad::Current);
        EXPECT_TRUE(load.problem.isEmpty()) << load.problem.toStdString();
        // Compares the raw memory of the table, so unused bytes of the entries count as well as
        // the fields.
        EXPECT_EQ(std::memcmp(table.get(), image.data(), sizeof(RecordsTable)), 0);
    }
}

// Loading leaves the 100 extra bytes on disk; it is SaveRecords that writes the file anew at its
// exact size.
TEST_F(RecordsFile, ALongerFileIsCutToSizeByTheNextSave) {
    const QByteArray current = AsBytes(PlausiblePattern(5));
    WriteAll(RecordsFileName, current + QByteArray(100, 'x'));
    auto table = NewRecordsTable();
    ASSERT_EQ(LoadRecords(*table).kind, RecordsLoad::Current);
    SaveRecords(*table);
    EXPECT_EQ(ReadAll(RecordsFileName), current);
}

TEST_F(RecordsFile, AWrittenTableReloadsByteForByte) {
    auto table = NewRecordsTable();
    // 255 is the longest name a one-byte length can describe, and 0xE9 is outside ASCII, so
    // neither a cut nor a conversion of the text would go unnoticed.
    PutRecord(*table, 0, std::string(255, '\xE9'), 14, 14, 7, testsupport::Hms(0, 0, 42));
    PutRecord(*table, 1, "\xC0\xED\xFF", 20, 20, 0, testsupport::Hms(2, 3, 4));
    // A control character within a name makes a file damaged, but here it lies in a slot without a
    // name, so the file must load as Current and keep the byte.
    table->Entries[5].Name.chars[100] = 9;  // unused bytes of a free slot
    SaveRecords(*table);
    EXPECT_EQ(QFileInfo(RecordsFileName).size(), 1203840);
    auto again = NewRecordsTable();
    ASSERT_EQ(LoadRecords(*again).kind, RecordsLoad::Current);
    EXPECT_EQ(EncodeRecordsImage(*again), EncodeRecordsImage(*table));
}

}  // namespace
