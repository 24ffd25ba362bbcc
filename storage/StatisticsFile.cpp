/*
 * Reads the statistics from a JSON file, checks every figure it takes, and writes them back.
 * LoadStatistics goes through ReadStatistics and ReadStatisticsFrom to ReadDocument, whose helpers
 * throw a Refusal at the first bad field; ReadStatisticsFrom catches it and turns it into a
 * Damaged result. The JSON object as read travels with the figures, and EncodeStatistics changes
 * only the known fields in it, so fields unknown here survive a save. When a bad file could not be
 * put aside, LoadStatistics clears `writable`; SaveStatistics does not see that flag, so its
 * caller has to heed it.
 */
#include "StatisticsFile.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "FileWrite.h"
#include "UserData.h"

namespace storage {
namespace {

// QDate counts Julian days; a DayNumber counts from 1970-01-01.
constexpr qint64 JulianDayOf1970 = 2440588;

// These keys are the file's format, shared by reading and writing. With one of them changed, files
// already saved would be refused for want of that field.
const QString VersionKey = QStringLiteral("version");
const QString LevelsKey = QStringLiteral("levels");
const QString DailyKey = QStringLiteral("daily");
const QString RunsKey = QStringLiteral("dailyRuns");
const QString PlayedKey = QStringLiteral("played");
const QString WonKey = QStringLiteral("won");
const QString HintKey = QStringLiteral("wonWithHint");
const QString MovesKey = QStringLiteral("movesToWin");
const QString SecondsKey = QStringLiteral("bestSeconds");
const QString CurrentKey = QStringLiteral("current");
const QString LongestKey = QStringLiteral("longest");
const QString LastWonKey = QStringLiteral("lastWon");

// A field that is not what the format says: the reading stops with its name
// and what it should have been.
struct Refusal {
    QString text;
};

// It never returns, so the code after a failed check may rely on the check having held.
[[noreturn]] void Refuse(const QString& field, const QString& should) {
    throw Refusal{QCoreApplication::translate("storage", "поле «%1» %2").arg(field, should)};
}

// Builds the dotted name shown in messages, such as "levels.9.won"; a field of the root has an
// empty path and stands by its key alone.
QString Join(const QString& path, const QString& key) { return path.isEmpty() ? key : path + QLatin1Char('.') + key; }

QJsonObject ObjectField(const QJsonObject& object, const QString& path, const QString& key) {
    const QJsonValue value = object.value(key);
    // A missing key yields an undefined value, which is no object either, so absence and a wrong
    // type are refused alike.
    if (!value.isObject()) Refuse(Join(path, key), QCoreApplication::translate("storage", "должно быть объектом"));
    return value.toObject();
}

std::int64_t WholeNumber(const QJsonValue& value, const QString& field, std::int64_t low, std::int64_t high) {
    const double number = value.toDouble(std::nan(""));
    // The range test is written as a negation so that NaN, which fails every comparison, is
    // refused too. 3.0 passes as 3, and 2.5 is stopped by the floor test. The cast below is
    // reached only by whole numbers within the limits.
    if (!value.isDouble() || !(number >= static_cast<double>(low) && number <= static_cast<double>(high)) ||
        std::floor(number) != number)
        Refuse(field, QCoreApplication::translate("storage", "должно быть целым числом от %1 до %2").arg(low).arg(high));
    return static_cast<std::int64_t>(number);
}

int CountField(const QJsonObject& object, const QString& path, const QString& key) {
    return static_cast<int>(WholeNumber(object.value(key), Join(path, key), 0, StatisticsMaxCount));
}

// "2026-12-15" and nothing else: the date written back must read the same.
DayNumber DayField(const QJsonValue& value, const QString& field) {
    // toString gives an empty text for a value that is not a string, which makes an invalid date;
    // nothing is used before the checks below.
    const QDate date = QDate::fromString(value.toString(), Qt::ISODate);
    if (!value.isString() || !date.isValid() || date.year() < 1 || date.toString(Qt::ISODate) != value.toString())
        Refuse(field, QCoreApplication::translate("storage", "должно быть датой вида «2026-12-15»"));
    // Julian day 2440589, which is 1970-01-02, becomes 1.
    return static_cast<DayNumber>(date.toJulianDay() - JulianDayOf1970);
}

// The inverse of DayField, giving the very form it accepts.
QString DayText(DayNumber day) { return QDate::fromJulianDay(day + JulianDayOf1970).toString(Qt::ISODate); }

// Reads one tally and checks its figures against each other as well as one by one, so that what
// Count and the medians rely on holds for a loaded file. Throws a Refusal at the first field that
// fails, and the half-filled tally is dropped.
Tally ReadTally(const QJsonObject& object, const QString& path) {
    Tally tally;
    tally.played = CountField(object, path, PlayedKey);
    tally.won = CountField(object, path, WonKey);
    tally.wonWithHint = CountField(object, path, HintKey);
    if (tally.won > tally.played) Refuse(Join(path, WonKey), QCoreApplication::translate("storage", "больше числа сыгранных партий"));
    if (tally.wonWithHint > tally.won) Refuse(Join(path, HintKey), QCoreApplication::translate("storage", "больше числа побед"));

    const QString movesPath = Join(path, MovesKey);
    const QJsonObject moves = ObjectField(object, path, MovesKey);
    // Summed in 64 bits, as many entries, each within the limit, could together exceed an int.
    std::int64_t wins = 0;
    for (auto it = moves.begin(); it != moves.end(); ++it) {
        bool number = false;
        const int count = it.key().toInt(&number);
        // The key must be spelled just as EncodeTally writes it. "05" or "+5" would also parse as
        // 5 and could silently overwrite the entry of "5" in the map.
        if (!number || count < 1 || count > StatisticsMaxCount || QString::number(count) != it.key())
            Refuse(Join(movesPath, it.key()), QCoreApplication::translate("storage", "должно называться числом ходов от 1 до %1")
                                                  .arg(StatisticsMaxCount));
        // At least 1: a number of moves nobody won in has no entry, rather than a zero.
        const auto times = static_cast<int>(WholeNumber(it.value(), Join(movesPath, it.key()), 1, StatisticsMaxCount));
        tally.movesToWin[count] = times;
        wins += times;
    }
    // With 6 wins, 2 of them with a hint, the entries must add up to 4.
    if (wins != tally.won - tally.wonWithHint)
        Refuse(movesPath, QCoreApplication::translate("storage", "должно насчитывать столько побед без подсказки, сколько их в «%1» и «%2»")
                              .arg(Join(path, WonKey), Join(path, HintKey)));

    const QJsonValue seconds = object.value(SecondsKey);
    // Both sides are true or both false: a best time exists exactly when there is a win without a
    // hint. A JSON null is not undefined, so it counts as present and is then refused by
    // WholeNumber.
    if (seconds.isUndefined() != tally.movesToWin.empty())
        Refuse(Join(path, SecondsKey), QCoreApplication::translate("storage", "должно быть тогда и только тогда, когда есть победы без подсказки"));
    if (!seconds.isUndefined()) tally.bestSeconds = WholeNumber(seconds, Join(path, SecondsKey), 0, StatisticsMaxSeconds);
    return tally;
}

// Takes the daily tally already read, because the chain checked here is current <= longest <=
// daily.won: each day of a run needs a win of its own.
DailyRuns ReadRuns(const QJsonObject& object, const Tally& daily) {
    DailyRuns runs;
    runs.current = CountField(object, RunsKey, CurrentKey);
    runs.longest = CountField(object, RunsKey, LongestKey);
    if (runs.current > runs.longest) Refuse(Join(RunsKey, CurrentKey), QCoreApplication::translate("storage", "больше самой длинной серии"));
    if (runs.longest > daily.won) Refuse(Join(RunsKey, LongestKey), QCoreApplication::translate("storage", "больше числа побед в раскладах дня"));
    const QJsonValue lastWon = object.value(LastWonKey);
    // A run begins with a win, so a day won and a current run come together.
    if (lastWon.isUndefined() != (runs.current == 0))
        Refuse(Join(RunsKey, LastWonKey), QCoreApplication::translate("storage", "должно быть тогда и только тогда, когда идёт серия"));
    if (!lastWon.isUndefined()) runs.lastWon = DayField(lastWon, Join(RunsKey, LastWonKey));
    return runs;
}

StoredStatistics ReadDocument(const QJsonObject& root) {
    StoredStatistics stored;
    // The version must be present and a whole number from 1 up, but its value does not change how
    // the rest is read.
    WholeNumber(root.value(VersionKey), VersionKey, 1, StatisticsMaxCount);
    const QJsonObject levels = ObjectField(root, {}, LevelsKey);
    // Every level from 2 to 9 must be there, even one never played, or ObjectField refuses the
    // document.
    for (int level = Statistics::FirstLevel; level <= Statistics::LastLevel; ++level) {
        const QString key = QString::number(level);
        stored.figures.Level(level) = ReadTally(ObjectField(levels, LevelsKey, key), Join(LevelsKey, key));
    }
    stored.figures.daily = ReadTally(ObjectField(root, {}, DailyKey), DailyKey);
    stored.figures.runs = ReadRuns(ObjectField(root, {}, RunsKey), stored.figures.daily);
    // Kept whole for EncodeStatistics, which writes the new figures into it.
    stored.document = root;
    return stored;
}

// Takes the tally's former object by value and returns it with the known fields replaced, so other
// fields in it stay. The object of moves is built anew from the map instead of being merged.
QJsonObject EncodeTally(const Tally& tally, QJsonObject object) {
    object.insert(PlayedKey, tally.played);
    object.insert(WonKey, tally.won);
    object.insert(HintKey, tally.wonWithHint);
    QJsonObject moves;
    for (const auto& [count, times] : tally.movesToWin) moves.insert(QString::number(count), times);
    object.insert(MovesKey, moves);
    // Without a best time the field has to be removed, not just skipped: one left from the former
    // object, with no wins beside it, would be refused by ReadTally at the next load.
    if (tally.bestSeconds)
        object.insert(SecondsKey, static_cast<qint64>(*tally.bestSeconds));
    else
        object.remove(SecondsKey);
    return object;
}

QString FileName(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

StatisticsRead ReadStatisticsFrom(ByteSource& source) {
    StatisticsRead read;
    // Read a piece at a time, so a small file costs little; one byte past
    // the limit tells a file that is too large.
    QByteArray bytes;
    constexpr std::size_t Piece = 64 * 1024;
    for (;;) {
        const std::size_t at = static_cast<std::size_t>(bytes.size());
        // The loop ends once the size passes the limit, so here `at` is at most the limit and
        // `want` at least 1; the subtraction cannot wrap around.
        const std::size_t want = std::min(Piece, StatisticsFileLimit + 1 - at);
        // The buffer is grown first, since the read writes straight into it, and is cut back below
        // to the bytes that came. Without the cut, the unfilled tail would be parsed as part of
        // the document.
        bytes.resize(static_cast<qsizetype>(at + want));
        std::size_t got = 0;
        if (!ReadUpTo(source, reinterpret_cast<std::uint8_t*>(bytes.data()) + at, want, got)) {
            read.kind = StatisticsRead::Unreadable;
            read.file = {FileProblem::CannotRead, source.error};
            read.problem = QString::fromStdString(DescribeFileProblem(read.file));
            return read;
        }
        bytes.resize(static_cast<qsizetype>(at + got));
        // Fewer bytes than asked for mean the end of the source.
        if (got < want || static_cast<std::size_t>(bytes.size()) > StatisticsFileLimit) break;
    }
    // Set ahead of the checks, so each early return below reports a damaged file; only the last
    // step changes it to Read.
    read.kind = StatisticsRead::Damaged;
    if (static_cast<std::size_t>(bytes.size()) > StatisticsFileLimit) {
        read.problem = QCoreApplication::translate("storage", "файл больше %1 МиБ, статистика столько не занимает")
                           .arg(StatisticsFileLimit / (1024 * 1024));
        return read;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        read.problem = QCoreApplication::translate("storage", "это не документ JSON (ошибка у байта %1)").arg(error.offset);
        return read;
    }
    if (!document.isObject()) {
        read.problem = QCoreApplication::translate("storage", "документ должен быть объектом JSON");
        return read;
    }
    try {
        // Assigned only when the whole document has passed, so a refused file leaves no partial
        // figures in the result.
        read.stored = ReadDocument(document.object());
    } catch (const Refusal& refusal) {
        read.problem = refusal.text;
        return read;
    }
    read.kind = StatisticsRead::Read;
    return read;
}

StatisticsRead ReadStatistics(const QString& path) {
    RegularFile file(QFile::encodeName(path).toStdString());
    if (file.Problem()) {
        StatisticsRead read;
        // A missing file is told apart from one that cannot be read and gets no problem text.
        read.kind = file.Problem().kind == FileProblem::Missing ? StatisticsRead::Missing : StatisticsRead::Unreadable;
        read.file = file.Problem();
        if (read.kind == StatisticsRead::Unreadable) read.problem = QString::fromStdString(DescribeFileProblem(file.Problem()));
        return read;
    }
    return ReadStatisticsFrom(file);
}

// Starts from the document as it was read and overwrites the known fields. For figures that never
// came from a file the document is empty; toObject then gives empty objects, and the same steps
// build a complete file.
QByteArray EncodeStatistics(const StoredStatistics& stored) {
    const Statistics& figures = stored.figures;
    QJsonObject root = stored.document;
    root.insert(VersionKey, StatisticsVersion);
    QJsonObject levels = root.value(LevelsKey).toObject();
    for (int level = Statistics::FirstLevel; level <= Statistics::LastLevel; ++level) {
        const QString key = QString::number(level);
        levels.insert(key, EncodeTally(figures.Level(level), levels.value(key).toObject()));
    }
    root.insert(LevelsKey, levels);
    root.insert(DailyKey, EncodeTally(figures.daily, root.value(DailyKey).toObject()));
    QJsonObject runs = root.value(RunsKey).toObject();
    runs.insert(CurrentKey, figures.runs.current);
    runs.insert(LongestKey, figures.runs.longest);
    // A day left from the former document without a current run would make ReadRuns refuse the
    // file, so it is removed.
    if (figures.runs.lastWon)
        runs.insert(LastWonKey, DayText(*figures.runs.lastWon));
    else
        runs.remove(LastWonKey);
    root.insert(RunsKey, runs);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

void SaveStatistics(const StoredStatistics& stored, const QString& path) {
    // The bytes are complete before the disk is touched.
    const QByteArray bytes = EncodeStatistics(stored);
    const QString folder = QFileInfo(path).absolutePath();
    QString failed;
    // mkpath also succeeds when the folder is already there. Either step leaves its reason in
    // `failed`, so one throw serves both.
    if (!QDir().mkpath(folder))
        failed = QCoreApplication::translate("storage", "папку «%1» не удалось создать").arg(FileName(folder));
    else
        failed = ReplaceFile(path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (!failed.isEmpty())
        throw std::runtime_error(
            QCoreApplication::translate("storage", "Статистика не сохранена: %1. %2").arg(failed, KeptOrMissing(path)).toStdString());
}

// Problems with the file are returned as a message for the player, while the figures stay at their
// defaults. The message grows in order: what is wrong, what became of the file, and that the
// statistics start anew.
StatisticsLoad LoadStatistics(const QString& path) {
    StatisticsLoad load;
    StatisticsRead read = ReadStatistics(path);
    if (read.Ok()) {
        load.stored = std::move(read.stored);
        return load;
    }
    const QString what = read.kind == StatisticsRead::Damaged ? QCoreApplication::translate("storage", "повреждён")
                                                              : QCoreApplication::translate("storage", "не удалось прочитать");
    // All three texts go in with one arg call, so a "%1" inside a file's name is not taken for a
    // place to fill.
    load.message = QCoreApplication::translate("storage", "Файл статистики «%1» %2: %3.").arg(FileName(path), what, read.problem);
    if (read.file.kind == FileProblem::Folder || read.file.kind == FileProblem::Special) {
        // Not a file of the game's: it stays as it is, and nothing is written over it.
        load.writable = false;
        load.message += QCoreApplication::translate("storage", " Он оставлен как есть, поэтому статистика этого сеанса не будет "
                                                               "сохранена.");
    } else if (const Backup aside = MoveAside(path); aside.path.isEmpty()) {
        // The file stays where it is and is not written over.
        load.writable = false;
        load.message += QCoreApplication::translate("storage", " Отложить его в сторону не удалось (%1), поэтому статистика этого сеанса не "
                                       "будет сохранена.")
                            .arg(aside.reason);
    } else {
        // `aside` is declared in the condition above and is still in scope in this branch, where
        // its path is known not to be empty.
        load.aside = aside.path;
        load.message += QCoreApplication::translate("storage", " Он сохранён под именем «%1».").arg(FileName(aside.path));
    }
    load.message += QCoreApplication::translate("storage", " Статистика начинается заново.");
    return load;
}

QString DefaultStatisticsPath() {
    const QString folder = UserDataLocation();
    // Without a user data folder the bare file name is returned, which is relative to the current
    // directory.
    return folder.isEmpty() ? StatisticsFileName : QDir(folder).filePath(StatisticsFileName);
}

}  // namespace storage
