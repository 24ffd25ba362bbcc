// Each format's one reader against files no game writes: a named pipe and a
// link to a device (refused unopened, so nothing waits or reads without end),
// a folder, a missing file, empty, short, longer and cut-short files, and
// for the records the old layout, plausible or not.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "OptionsImage.h"
#include "RecordsFixtures.h"
#include "RecordsImage.h"
#include "SavedGameImage.h"
#include "SavedGameSamples.h"
#include "StrangeFiles.h"

namespace {

using namespace storage;
using testsupport::MakeDeviceLink;
using testsupport::MakeFolder;
using testsupport::MakePipe;

// Makes a deep copy, so the result outlives the vector, which is often a temporary.
QByteArray AsBytes(const std::vector<std::uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// What a reader made of a file, in a word (and a number) a table can hold.
std::string FileWord(const FileProblem& problem) {
    // There is no default, so a compiler that warns about unhandled enumerators points here when a
    // kind is added. The "?" after the switch matches no expected outcome and would fail the
    // table.
    switch (problem.kind) {
        case FileProblem::None: return "none";
        case FileProblem::Missing: return "missing";
        case FileProblem::Folder: return "folder";
        case FileProblem::Special: return "special";
        case FileProblem::CannotOpen: return "cannot open";
        case FileProblem::CannotRead: return "cannot read";
    }
    return "?";
}

// The reader fills a table its caller owns, and here that table already holds a record, so it does
// not meet an untouched one. Only the kind of result is reported, with the size for a damaged
// file, so the tables can tell at which length it was refused.
std::string RecordsOutcome(const std::string& path) {
    auto table = NewRecordsTable();
    recordsfixtures::PutRecord(*table, 0, "stale", 9);
    const RecordsRead read = ReadRecordsFile(path, *table);
    switch (read.kind) {
        case RecordsRead::Missing: return "missing";
        case RecordsRead::Current: return "read";
        case RecordsRead::Converted: return "converted";
        case RecordsRead::Damaged: return "damaged " + std::to_string(read.size);
        case RecordsRead::Unreadable: return FileWord(read.file);
    }
    return "?";
}

std::string SavedGameOutcome(const std::string& path) {
    const SavedGameRead read = ReadSavedGameFile(path);
    switch (read.problem) {
        case SavedGameProblem::None: return "read";
        case SavedGameProblem::Unreadable: return FileWord(read.file);
        case SavedGameProblem::TooShort: return "short " + std::to_string(read.size);
        case SavedGameProblem::BadLastIndex: return "bad index";
        case SavedGameProblem::BadLevel: return "bad level";
        // The three ways a position can be impossible share one word, because no case in this
        // table tells them apart.
        case SavedGameProblem::BadMoves:
        case SavedGameProblem::BadColour:
        case SavedGameProblem::NotADeal: return "impossible position";
    }
    return "?";
}

std::string OptionsOutcome(const std::string& path) {
    const OptionsRead read = ReadOptionsFile(path);
    // A problem with the file itself comes first: nothing was read then, and the size would say
    // nothing about the image.
    if (read.file) return FileWord(read.file);
    return read.Ok() ? "read" : "short " + std::to_string(read.size);
}

// One row of a table: how to make the file, and the word its reader is expected to come to.
struct Case {
    const char* what;
    std::function<void(const QString&)> make;  // makes the file at the path
    std::string outcome;
};

// The bytes are captured by copy, as the file is only written when RunTable reaches the case, long
// after a temporary argument has gone.
std::function<void(const QString&)> Bytes(const QByteArray& bytes) {
    return [bytes](const QString& path) { testsupport::WriteFileBytes(path, bytes); };
}

// The cases every format shares, around a sound image of it.
std::vector<Case> Common(const QByteArray& sound, const std::string& empty, const std::string& oneShort) {
    // Only the outcomes for an empty and a one byte short file differ between formats, so they are
    // passed in. The 4096 extra bytes have to be ignored, not refused.
    return {
        {"a named pipe", MakePipe, "special"},
        {"a link to a device", MakeDeviceLink, "special"},
        {"a folder", MakeFolder, "folder"},
        {"missing", [](const QString&) {}, "missing"},
        {"empty", Bytes(QByteArray()), empty},
        {"one byte short", Bytes(sound.left(sound.size() - 1)), oneShort},
        {"longer", Bytes(sound + QByteArray(4096, '\x5A')), "read"},
        {"exactly whole", Bytes(sound), "read"},
        {"a link to a whole file", [sound](const QString& path) {
             // The link is followed and its target judged: a whole file behind a link is read,
             // while a device behind one is refused as special.
             testsupport::WriteFileBytes(path + QStringLiteral(".target"), sound);
             ASSERT_TRUE(QFile::link(path + QStringLiteral(".target"), path));
         }, "read"},
    };
}

void RunTable(const std::vector<Case>& cases, const std::function<std::string(const std::string&)>& outcome) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so a pipe, a folder or a link target left by one cannot
        // stand in the way of the next.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("file"));
        c.make(path);
        // The readers take the path as bytes, so it is converted the way Qt encodes file names for
        // the system.
        EXPECT_EQ(outcome(QFile::encodeName(path).toStdString()), c.outcome);
    }
}

// The expected 1203839 is one byte less than a whole image of 1203840 bytes. Files in the old
// layout are much smaller, 3680 bytes for ten records, and are either converted or reported
// damaged with that size.
TEST(StrangeFiles, Records) {
    auto table = NewRecordsTable();
    for (int s = 0; s < 10; ++s) {
        recordsfixtures::PutRecord(*table, s, "P" + std::to_string(s), 20 + s, 10 + s, s % 8);
        table->Entries[static_cast<std::size_t>(s)].GameHistory[0].ClockTime = 0.6;
    }
    const QByteArray sound = AsBytes(EncodeRecordsImage(*table));
    std::vector<recordsfixtures::OldEntry> old(10);
    old[0] = {"Old", 0.001, 40, recordsfixtures::MarkedBoard(2)};
    std::vector<Case> cases = Common(sound, "damaged 0", "damaged 1203839");
    cases.push_back({"the current layout cut to 600,000 bytes", Bytes(sound.left(600000)), "damaged 600000"});
    cases.push_back({"plausible old records", Bytes(AsBytes(recordsfixtures::OldImage(old))), "converted"});
    // Changes a single move count, so it alone turns the same file from converted into damaged.
    // The case before is not affected, as its bytes were encoded when it was added.
    old[3].moves = 526549603;
    cases.push_back({"implausible old records", Bytes(AsBytes(recordsfixtures::OldImage(old))), "damaged 3680"});
    RunTable(cases, RecordsOutcome);
}

// A whole image has 120128 bytes, so one byte short is 120127, and the last case keeps a tenth,
// 12012 bytes.
TEST(StrangeFiles, SavedGames) {
    const QByteArray sound = AsBytes(EncodeSavedGameImage(*testsupport::DistinctGame(7, 5)));
    std::vector<Case> cases = Common(sound, "short 0", "short 120127");
    cases.push_back({"cut to a tenth", Bytes(sound.left(12012)), "short 12012"});
    RunTable(cases, SavedGameOutcome);
}

// The one byte short case expects 1811, which puts a whole options image at 1812 bytes.
TEST(StrangeFiles, Options) {
    OptionsBlock block;
    block.DifficultyIndex = 4;
    const QByteArray sound = AsBytes(EncodeOptionsImage(block));
    RunTable(Common(sound, "short 0", "short 1811"), OptionsOutcome);
}

// The texts the player reads say what is wrong, in Russian.
TEST(StrangeFiles, ProblemsAreToldInWords) {
    // The second value is the system's error number, 0 where the refusal has none. With ENOSPC the
    // system's reason follows the colon, and a number without a text of its own is shown as it is.
    EXPECT_EQ(DescribeFileProblem({FileProblem::Special, 0}), "это не обычный файл, а канал, устройство или сокет");
    EXPECT_EQ(DescribeFileProblem({FileProblem::Folder, 0}), "это папка, а не файл");
    EXPECT_EQ(DescribeFileProblem({FileProblem::CannotRead, ENOSPC}), "файл не удалось прочитать: на диске нет места");
    EXPECT_EQ(SystemErrorText(12345), "системная ошибка 12345");
}

}  // namespace
