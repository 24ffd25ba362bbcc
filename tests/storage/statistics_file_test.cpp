// "statistics.json": the figures survive writing and reading, fields of a
// later version survive too, and a file that cannot be used is put aside
// whole, never written over, with a message, while counting starts afresh.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

#include "FileRead.h"
#include "FileWrite.h"
#include "StatisticsFile.h"
#include "StatisticsStore.h"
#include "StrangeFiles.h"

namespace {

using namespace storage;
using testsupport::FileContents;
using testsupport::WriteFileBytes;

// Compares field by field rather than as a whole, so a failure names the figure that differs. A
// figure added to Tally has to be added here as well, or its loss on the way through the file
// would pass unnoticed.
void ExpectSameTally(const Tally& actual, const Tally& expected) {
    EXPECT_EQ(actual.played, expected.played);
    EXPECT_EQ(actual.won, expected.won);
    EXPECT_EQ(actual.wonWithHint, expected.wonWithHint);
    EXPECT_EQ(actual.movesToWin, expected.movesToWin);
    EXPECT_EQ(actual.bestSeconds, expected.bestSeconds);
}

// Takes the range of levels from Statistics itself, so a change of FirstLevel or LastLevel is
// followed here without an edit. The trace inside the loop names the level, since ExpectSameTally
// does not know which one it compares.
void ExpectSameFigures(const Statistics& actual, const Statistics& expected) {
    for (int level = Statistics::FirstLevel; level <= Statistics::LastLevel; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ExpectSameTally(actual.Level(level), expected.Level(level));
    }
    // This trace holds to the end of the function, so a difference in the runs is reported under
    // "daily" too.
    SCOPED_TRACE("daily");
    ExpectSameTally(actual.daily, expected.daily);
    EXPECT_EQ(actual.runs.current, expected.runs.current);
    EXPECT_EQ(actual.runs.longest, expected.runs.longest);
    EXPECT_EQ(actual.runs.lastWon, expected.runs.lastWon);
}

// Games on several levels and three daily deals, two of them on days in a row.
Statistics Played() {
    // The other tests rely on the sums of these games. Level 3 has 4 played, 3 won, 1 of them with
    // a hint, wins in 41 and 57 moves and a best time of 95 seconds; the helped win in 12 moves
    // and 30 seconds enters neither of the last two. Level 9 has 2 played and 1 won, the daily
    // deals 3 played and 3 won. Levels 2, 4 and 5 stay unplayed. Changing a game here means
    // checking the expected numbers and the damaged cases below.
    Statistics s;
    Count(s, {3, std::nullopt, true, false, 41, 95});
    Count(s, {3, std::nullopt, true, false, 57, 120});
    Count(s, {3, std::nullopt, true, true, 12, 30});
    Count(s, {3, std::nullopt, false, false, 7, 20});
    Count(s, {9, std::nullopt, false, false, 3, 10});
    Count(s, {9, std::nullopt, true, false, 1000, 86'400 * 3});
    Count(s, {9, DayOf(2026, 12, 1), true, false, 140, 700});
    Count(s, {9, DayOf(2026, 12, 14), true, false, 130, 650});
    Count(s, {9, DayOf(2026, 12, 15), true, false, 130, 601});
    return s;
}

// Bytes that are no JSON object give an empty object here, so a broken document shows up as
// missing fields in the comparisons that follow.
QJsonObject Parsed(const QByteArray& bytes) { return QJsonDocument::fromJson(bytes).object(); }

// Each test gets its own fixture object and with it a fresh folder, which QTemporaryDir deletes
// again along with the files the test left.
class StatisticsFile : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    // Initialised from dir_, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    QString path_ = dir_.filePath(StatisticsFileName);
};

TEST_F(StatisticsFile, TheFiguresReadBackAsWritten) {
    ASSERT_TRUE(dir_.isValid());
    StoredStatistics stored;
    stored.figures = Played();
    // The folder does not exist yet: the first save makes it.
    const QString path = dir_.filePath(QStringLiteral("bimora/deeper/") + StatisticsFileName);
    // Saves into two folders that are both missing, "bimora" and "deeper" inside it, so making
    // only the last one would not be enough.
    SaveStatistics(stored, path);

    const StatisticsRead read = ReadStatistics(path);
    ASSERT_EQ(read.kind, StatisticsRead::Read) << read.problem.toStdString();
    ExpectSameFigures(read.stored.figures, stored.figures);
    // The wins of 14 and 15 December make a run of 2. The win of 1 December is a run of its own,
    // and being shorter it leaves the longest at 2 as well.
    EXPECT_EQ(read.stored.figures.runs.current, 2);
    EXPECT_EQ(read.stored.figures.runs.longest, 2);

    // The document is the one described for players who look into it.
    const QJsonObject root = Parsed(FileContents(path));
    EXPECT_EQ(root.value("version").toInt(), StatisticsVersion);
    EXPECT_EQ(root.value("dailyRuns").toObject().value("lastWon").toString(), QStringLiteral("2026-12-15"));
    const QJsonObject three = root.value("levels").toObject().value("3").toObject();
    // The whole object is compared, so the helped win in 12 moves would show as an extra key. The
    // keys are move counts written as text, the values how many games were won in that many moves.
    EXPECT_EQ(three.value("movesToWin").toObject(), (QJsonObject{{"41", 1}, {"57", 1}}));
    EXPECT_EQ(three.value("bestSeconds").toInt(), 95);
    // A level without a counted win has no best time, and the field is left out rather than
    // written as 0, which would read as a win in no time.
    EXPECT_FALSE(root.value("levels").toObject().value("2").toObject().contains("bestSeconds"));
}

// The case where the optional last day matters: it has to come back as absent, not as day number
// 0, which is a real day (1 January 1970).
TEST_F(StatisticsFile, EmptyStatisticsReadBackEmpty) {
    SaveStatistics({}, path_);
    const StatisticsRead read = ReadStatistics(path_);
    ASSERT_EQ(read.kind, StatisticsRead::Read) << read.problem.toStdString();
    EXPECT_TRUE(read.stored.figures.Empty());
    EXPECT_FALSE(read.stored.figures.runs.lastWon.has_value());
}

// Puts an unknown field at every depth the document has: the root, the set of levels, one level,
// the daily tally and the runs. A reader that kept only the unknown fields of the root would lose
// the others at the next save.
TEST_F(StatisticsFile, FieldsOfALaterVersionAreWrittenBack) {
    StoredStatistics first;
    first.figures = Played();
    QJsonObject later = Parsed(EncodeStatistics(first));
    later.insert("version", 7);
    later.insert("theme", "dark");
    // QJsonObject is a value, so this is a copy. Each changed part has to be inserted into its
    // parent again, innermost first, or the edit is lost: "three" goes back into "levels" before
    // "levels" goes back into the root.
    QJsonObject levels = later.value("levels").toObject();
    levels.insert("10", QJsonObject{{"played", 4}});
    QJsonObject three = levels.value("3").toObject();
    three.insert("fewestHints", 0);
    levels.insert("3", three);
    later.insert("levels", levels);
    QJsonObject daily = later.value("daily").toObject();
    daily.insert("sharedCodes", QJsonArray{"ABC", "DEF"});
    later.insert("daily", daily);
    QJsonObject runs = later.value("dailyRuns").toObject();
    runs.insert("longestFrom", "2026-12-14");
    later.insert("dailyRuns", runs);
    WriteFileBytes(path_, QJsonDocument(later).toJson());

    StatisticsLoad load = LoadStatistics(path_);
    ASSERT_TRUE(load.message.isEmpty()) << load.message.toStdString();
    ExpectSameFigures(load.stored.figures, first.figures);
    // A game is counted between loading and saving, so the file has to combine new figures with
    // the fields carried along. Level 3 goes from 4 games to 5 and its best time from 95 seconds
    // to 50.
    Count(load.stored.figures, {3, std::nullopt, true, false, 20, 50});
    SaveStatistics(load.stored, path_);

    const QJsonObject root = Parsed(FileContents(path_));
    EXPECT_EQ(root.value("version").toInt(), StatisticsVersion) << "the writer says which version wrote last";
    EXPECT_EQ(root.value("theme").toString(), QStringLiteral("dark"));
    const QJsonObject levelsAfter = root.value("levels").toObject();
    EXPECT_EQ(levelsAfter.value("10").toObject(), (QJsonObject{{"played", 4}}));
    const QJsonObject threeAfter = levelsAfter.value("3").toObject();
    // Compared as a QJsonValue because toInt() gives 0 for a missing field too, and the check
    // would then pass even if the field had been dropped.
    EXPECT_EQ(threeAfter.value("fewestHints"), QJsonValue(0));
    EXPECT_EQ(threeAfter.value("played").toInt(), 5) << "the known fields are this game's";
    EXPECT_EQ(threeAfter.value("bestSeconds").toInt(), 50);
    EXPECT_EQ(root.value("daily").toObject().value("sharedCodes").toArray(), (QJsonArray{"ABC", "DEF"}));
    EXPECT_EQ(root.value("dailyRuns").toObject().value("longestFrom").toString(), QStringLiteral("2026-12-14"));
}

// A first start is no fault: there is no message to show, and the empty figures may be saved.
TEST_F(StatisticsFile, AMissingFileGivesEmptyStatisticsSilently) {
    const StatisticsLoad load = LoadStatistics(path_);
    EXPECT_TRUE(load.message.isEmpty());
    EXPECT_TRUE(load.writable);
    EXPECT_TRUE(load.stored.figures.Empty());
    EXPECT_TRUE(QDir(dir_.path()).isEmpty()) << "loading writes nothing";
}

// A valid document with one thing changed by `edit`.
QByteArray Edited(const std::function<void(QJsonObject&)>& edit) {
    // Starts from played games, not empty statistics, because most edits only contradict something
    // when there are wins to contradict. The edit is made on the parsed document, so the result is
    // still well-formed JSON and only its content can be the reason for refusing it.
    StoredStatistics stored;
    stored.figures = Played();
    QJsonObject root = Parsed(EncodeStatistics(stored));
    edit(root);
    return QJsonDocument(root).toJson();
}

// Sets root[a][b] (and [c] below it, when given) to `value`.
std::function<void(QJsonObject&)> Set(const QString& a, const QString& b, const QJsonValue& value,
                                      const QString& c = {}) {
    // Captures by copy, since the arguments are often temporaries that are gone by the time Edited
    // calls the function. As an example, Set("levels", "3", 5.5, "played") replaces the "played"
    // of level 3 by 5.5 and leaves its other fields alone.
    return [=](QJsonObject& root) {
        QJsonObject outer = root.value(a).toObject();
        // Without a third name the value goes straight into the outer object, as for "longest" in
        // "dailyRuns".
        if (c.isEmpty()) {
            outer.insert(b, value);
        } else {
            QJsonObject inner = outer.value(b).toObject();
            // An undefined value means the field is to be taken out, which is how the case of wins
            // without a best time is made.
            if (value.isUndefined())
                inner.remove(c);
            else
                inner.insert(c, value);
            outer.insert(b, inner);
        }
        root.insert(a, outer);
    };
}

struct DamagedCase {
    const char* what;
    QByteArray bytes;
};

// Runs every case through the same steps: refused by the reader, moved aside by the loader, then a
// new file saved beside it. The contradictory cases are measured against the figures of Played():
// 6 wins exceed the 4 games of level 3, 4 helped wins exceed its 3 wins, and a longest run of 9
// exceeds the 3 daily wins.
TEST_F(StatisticsFile, ADamagedFileIsPutAsideWholeAndCountingStartsAfresh) {
    // Adding as many spaces as the limit allows bytes puts the document over the limit however
    // short it is. JSON permits trailing spaces, so size alone can be the reason for the refusal.
    QByteArray tooLarge = EncodeStatistics({});
    tooLarge.append(QByteArray(static_cast<qsizetype>(StatisticsFileLimit), ' '));  // valid JSON, but too much of it
    // The moves of the unaided wins have to add up: level 3 has 3 wins less 1 helped, so 2
    // entries, and {41: 2, 57: 1} gives 3. The garbage is given with its length because it
    // contains zero bytes, at the first of which a QByteArray made from the bare literal would
    // end.
    const DamagedCase cases[] = {
        {"empty", {}},
        {"garbage", QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 12)},
        {"cut short", EncodeStatistics({}).left(100)},
        {"an array", "[1, 2, 3]"},
        {"no version", Edited([](QJsonObject& root) { root.remove("version"); })},
        {"a level missing", Edited([](QJsonObject& root) {
             QJsonObject levels = root.value("levels").toObject();
             levels.remove("5");
             root.insert("levels", levels);
         })},
        {"a count as text", Edited(Set("levels", "3", "5", "played"))},
        {"a negative count", Edited(Set("levels", "4", -1, "played"))},
        {"a fraction", Edited(Set("levels", "3", 5.5, "played"))},
        {"a count too large", Edited(Set("levels", "2", 1e10, "played"))},
        {"more wins than games", Edited(Set("levels", "3", 6, "won"))},
        {"more hints than wins", Edited(Set("levels", "3", 4, "wonWithHint"))},
        {"moves that do not add up", Edited(Set("levels", "3", QJsonObject{{"41", 2}, {"57", 1}}, "movesToWin"))},
        {"a move count with a leading zero", Edited(Set("levels", "3", QJsonObject{{"041", 1}, {"57", 1}}, "movesToWin"))},
        {"zero moves", Edited(Set("levels", "3", QJsonObject{{"0", 1}, {"57", 1}}, "movesToWin"))},
        {"a best time without wins", Edited(Set("levels", "2", 10, "bestSeconds"))},
        {"wins without a best time", Edited(Set("levels", "3", QJsonValue::Undefined, "bestSeconds"))},
        {"a run longer than the wins", Edited(Set("dailyRuns", "longest", 9))},
        {"a run without its day", Edited([](QJsonObject& root) {
             QJsonObject runs = root.value("dailyRuns").toObject();
             runs.remove("lastWon");
             root.insert("dailyRuns", runs);
         })},
        {"no such day", Edited(Set("dailyRuns", "lastWon", "2026-02-30"))},
        {"a day in another form", Edited(Set("dailyRuns", "lastWon", "15.12.2026"))},
        {"too large", tooLarge},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The backup of the case before has to go too, or this one would be put aside as
        // "statistics.json.1.bak" and the name checks below would fail. Removing the folder itself
        // is why it is made again.
        QDir(dir_.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir_.path()));
        WriteFileBytes(path_, c.bytes);

        // ReadStatistics only judges the file and has to leave it in place, since LoadStatistics
        // must still find it on the next line. Its problem text is kept to look for in the
        // loader's message.
        const StatisticsRead read = ReadStatistics(path_);
        EXPECT_EQ(read.kind, StatisticsRead::Damaged);
        const StatisticsLoad load = LoadStatistics(path_);
        EXPECT_TRUE(load.stored.figures.Empty());
        // Saving is allowed although the file was damaged, because the path is free once the
        // damaged file has moved to its backup name.
        EXPECT_TRUE(load.writable);
        EXPECT_TRUE(load.message.contains(QStringLiteral("повреждён"))) << load.message.toStdString();
        EXPECT_TRUE(load.message.contains(read.problem)) << "the message says what is wrong";
        EXPECT_TRUE(load.message.contains(QStringLiteral("statistics.json.bak"))) << load.message.toStdString();
        EXPECT_EQ(load.aside, path_ + QStringLiteral(".bak"));
        EXPECT_FALSE(QFileInfo::exists(path_));
        EXPECT_EQ(FileContents(load.aside), c.bytes) << "the damaged file is kept byte for byte";

        // The next save makes a new file and leaves the damaged one alone.
        SaveStatistics(load.stored, path_);
        EXPECT_EQ(ReadStatistics(path_).kind, StatisticsRead::Read);
        EXPECT_EQ(FileContents(load.aside), c.bytes);
    }
}

// Not a file of the game's: left where it stands, as the records, the
// options and the saved games leave such things, and never written over.
TEST_F(StatisticsFile, WhatIsNoFileIsLeftInPlaceUnopened) {
    // The folder gets a file inside, so that emptying it or replacing it would be noticed as well.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a named pipe", [&] { testsupport::MakePipe(path_); }},
        {"a folder", [&] {
             testsupport::MakeFolder(path_);
             WriteFileBytes(path_ + QStringLiteral("/inside"), "kept");
         }},
        {"a link to a device", [&] { testsupport::MakeDeviceLink(path_); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        make();
        // Taken before anything touches the path and compared at the end, after reading, loading
        // and counting have each had their chance to change it.
        const QString stands = testsupport::DescribeEntry(path_);
        // Unreadable, not Damaged: a damaged file is moved aside, while an unreadable one stays
        // and makes the statistics unwritable.
        EXPECT_EQ(ReadStatistics(path_).kind, StatisticsRead::Unreadable);
        const StatisticsLoad load = LoadStatistics(path_);
        EXPECT_TRUE(load.stored.figures.Empty());
        EXPECT_TRUE(load.message.contains(QStringLiteral("не удалось прочитать"))) << load.message.toStdString();
        EXPECT_TRUE(load.message.contains(QStringLiteral("оставлен как есть"))) << load.message.toStdString();
        EXPECT_TRUE(load.aside.isEmpty());
        EXPECT_FALSE(load.writable);
        FinishedGame game;
        game.level = 4;
        game.moves = 9;
        const FinishedGame games[] = {game};
        // Counting into the path directly has to fail too. The writable flag only helps a caller
        // that looks at it; the exception also stops one that does not.
        EXPECT_THROW(CountLocked(games, path_), std::runtime_error);
        EXPECT_EQ(testsupport::DescribeEntry(path_), stands);
        if (QFileInfo(path_).isDir()) {
            EXPECT_EQ(FileContents(path_ + QStringLiteral("/inside")), QByteArray("kept"));
        }
        // The first call clears the folder, the second the pipe or the link. The results are
        // ignored because one of the two has nothing to do in each case, and the next case needs
        // the name free.
        QDir(path_).removeRecursively();
        QFile::remove(path_);
    }
}

// With ".bak" taken, the later file goes to ".1.bak". Both contents are checked, because a rename
// onto an existing name could silently replace the first.
TEST_F(StatisticsFile, AnEarlierDamagedFileIsNotReplacedByALaterOne) {
    WriteFileBytes(path_ + QStringLiteral(".bak"), "first");
    WriteFileBytes(path_, "second");
    const StatisticsLoad load = LoadStatistics(path_);
    EXPECT_EQ(load.aside, path_ + QStringLiteral(".1.bak"));
    EXPECT_EQ(FileContents(path_ + QStringLiteral(".bak")), QByteArray("first"));
    EXPECT_EQ(FileContents(load.aside), QByteArray("second"));
}

TEST_F(StatisticsFile, AFileThatCannotBePutAsideIsNeitherReadNorWritten) {
    // Every backup name taken: the damaged file has to stay where it is.
    for (int n = 0; n < 1000; ++n) WriteFileBytes(BackupName(path_, n), "x");
    WriteFileBytes(path_, "damaged");
    // The 1000 names taken above have to cover all those the loader tries; with one left free, the
    // file would be moved and writable would be true. With none free, saving has to be ruled out,
    // as it would overwrite the only copy of the damaged bytes.
    const StatisticsLoad load = LoadStatistics(path_);
    EXPECT_FALSE(load.writable);
    EXPECT_TRUE(load.aside.isEmpty());
    EXPECT_TRUE(load.stored.figures.Empty());
    EXPECT_TRUE(load.message.contains(QStringLiteral("не будет сохранена"))) << load.message.toStdString();
    EXPECT_EQ(FileContents(path_), QByteArray("damaged"));
}

// A disk that fails while the file is read.
class FailingSource final : public ByteSource {
public:
    // The first call hands over up to three bytes, and each later one fails with -1 and the error
    // number set. The failure thus comes in the middle of a file, not on opening it.
    std::ptrdiff_t ReadSome(std::uint8_t* into, std::size_t size) override {
        if (given_) {
            error = 5;  // EIO
            return -1;
        }
        given_ = true;
        // At most 3, the length of the text copied below, and less if the caller has less room.
        const std::size_t n = std::min<std::size_t>(size, 3);
        std::memcpy(into, "{\"v", n);
        return static_cast<std::ptrdiff_t>(n);
    }

private:
    bool given_ = false;
};

// The three bytes read before the failure are no complete document, and taking them for the whole
// file would call it damaged. A sound file would then be put aside because of a passing disk
// error.
TEST_F(StatisticsFile, AReadingFailureIsUnreadableNotDamaged) {
    FailingSource source;
    const StatisticsRead read = ReadStatisticsFrom(source);
    EXPECT_EQ(read.kind, StatisticsRead::Unreadable);
    // The words come from the error number the source has set, so this also shows that the number
    // reaches the message.
    EXPECT_TRUE(read.problem.contains(QStringLiteral("ввода-вывода"))) << read.problem.toStdString();
}

TEST_F(StatisticsFile, AFullDiskLeavesTheFileAsItWasAndSaysSo) {
    StoredStatistics before;
    before.figures = Played();
    SaveStatistics(before, path_);
    const QByteArray bytes = FileContents(path_);
    StoredStatistics after = before;
    Count(after.figures, {2, std::nullopt, true, false, 9, 9});
    // Stays empty if the save does not throw, so the searches below fail in that case too and no
    // separate check for the exception is needed.
    std::string message;
    {
        // Room for less than the document.
        testsupport::FileSizeLimit limit(static_cast<rlim_t>(bytes.size() / 2));
        // Without the limit in force the save would succeed and the checks below would fail for a
        // misleading reason, so the test stops here.
        ASSERT_TRUE(limit.Valid());
        try {
            SaveStatistics(after, path_);
        } catch (const std::runtime_error& failure) {
            message = failure.what();
        }
    }
    EXPECT_NE(message.find("Статистика не сохранена"), std::string::npos) << message;
    EXPECT_NE(message.find("превысил"), std::string::npos) << "the system's reason: " << message;
    EXPECT_NE(message.find("остался прежним"), std::string::npos) << message;
    EXPECT_EQ(FileContents(path_), bytes);
    // Hidden files are listed as well, because a temporary file may have a name that starts with a
    // dot. The list has to hold the one name and nothing else.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{StatisticsFileName})
        << "no temporary file is left";
}

}  // namespace
