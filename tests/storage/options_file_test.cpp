// "op.txt" on disk: whole-block reads and writes, failures that leave the
// block in memory as it was, and deletion.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "OptionsFile.h"
#include "TestSupport.h"

using namespace storage;

namespace {

// Gives each test its own temporary folder and a path in it. SetUp creates no file there, so a
// test starts with "op.txt" missing.
class OptionsFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path;
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("op.txt"));
    }
    // Writes raw bytes without WriteOptions, so a test can make files of a wrong size. WriteOnly
    // truncates, so nothing of a longer earlier file remains.
    void WriteBytes(const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // Uses EXPECT because ASSERT needs a function returning void. A failed open is recorded and
    // the result is then empty.
    QByteArray ReadBytes() {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};

// Values that a failed read is compared against: a single byte changed in the block would show.
OptionsBlock Sample() {
    OptionsBlock block;
    block.PicturePaths[TileSheetSlot].Assign("/tmp/t.bmp");
    block.FontColor = 0x000000FF;
    block.FontSize = 12;
    block.FontName.Assign("Arial");
    block.FontStyle = StyleItalic;
    block.BackgroundColor = 0x00800000;
    block.DifficultyIndex = 5;
    return block;
}

TEST_F(OptionsFileTest, WritesTheWholeBlockAndReadsItBack) {
    const OptionsBlock written = Sample();
    WriteOptions(written, path);
    EXPECT_EQ(QFileInfo(path).size(), 1812);
    const QByteArray bytes = ReadBytes();
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), testsupport::BytesOf(written));

    // A separate block, so its bytes can match only by coming from the file.
    OptionsBlock read;
    ReadOptions(read, path);
    EXPECT_EQ(testsupport::BytesOf(read), testsupport::BytesOf(written));
    EXPECT_TRUE(OptionsFileExists(path));
}

// Both forms of the read meet the same files: one throws, the other returns false. The block is
// compared after both, so a partial copy by either is caught.
TEST_F(OptionsFileTest, FailedReadsLeaveTheBlockAsItWas) {
    struct Case {
        const char* what;
        int size;  // -1: no file
    };
    const Case cases[] = {{"missing", -1}, {"empty", 0}, {"one byte short", 1811}};
    for (const Case& c : cases) {
        // Clears the previous case's file; without this "missing" would depend on the order of the
        // cases.
        QFile::remove(path);
        if (c.size >= 0) WriteBytes(QByteArray(c.size, '\x01'));
        OptionsBlock block = Sample();
        EXPECT_THROW(ReadOptions(block, path), std::runtime_error) << c.what;
        EXPECT_FALSE(TryReadOptions(block, path)) << c.what;
        EXPECT_EQ(testsupport::BytesOf(block), testsupport::BytesOf(Sample())) << c.what;
    }
}

TEST_F(OptionsFileTest, LongerFileIsReadToItsFirst1812Bytes) {
    QByteArray bytes(1812, '\0');
    // The lowest byte of the difficulty index, which fills bytes 1808 to 1811 with the low byte
    // first, so it reads as 7. The 0x55 bytes start at 1812, just after it.
    bytes[1808] = 7;
    bytes.append(QByteArray(100, '\x55'));
    WriteBytes(bytes);
    OptionsBlock block;
    EXPECT_TRUE(TryReadOptions(block, path));
    EXPECT_EQ(block.DifficultyIndex, 7);
}

TEST_F(OptionsFileTest, FailedWriteThrowsAndKeepsThePreviousFile) {
    WriteOptions(Sample(), path);
    const QByteArray before = ReadBytes();
    // A folder in the way of the file's own name cannot be replaced.
    const QString blocked = dir.filePath(QStringLiteral("sub"));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("sub/op.txt")));
    EXPECT_THROW(WriteOptions(OptionsBlock{}, blocked + QStringLiteral("/op.txt")), std::runtime_error);
    // The parent folders do not exist, and the write must throw rather than create them.
    EXPECT_THROW(WriteOptions(OptionsBlock{}, dir.filePath(QStringLiteral("no/such/folder/op.txt"))), std::runtime_error);
    EXPECT_EQ(ReadBytes(), before);
}

TEST_F(OptionsFileTest, DeletingRemovesTheFileAndAMissingOneIsNoError) {
    WriteOptions(Sample(), path);
    DeleteOptions(path);
    EXPECT_FALSE(OptionsFileExists(path));
    // The file is already gone here, so this second call is the missing case.
    EXPECT_NO_THROW(DeleteOptions(path));
}

TEST_F(OptionsFileTest, BareNameMeansTheWorkingDirectory) {
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    WriteOptions(Sample());
    // The path is absolute, so finding the file there proves that the bare name was resolved
    // against the current folder.
    EXPECT_TRUE(QFileInfo::exists(path));
    OptionsBlock block;
    EXPECT_TRUE(TryReadOptions(block));
    EXPECT_EQ(block.DifficultyIndex, 5);
    // The working directory belongs to the whole process. It is put back before the fixture
    // removes the folder, or later tests would start in one that no longer exists.
    QDir::setCurrent(previous);
}

}  // namespace
