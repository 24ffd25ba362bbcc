// Any bytes as the statistics file, through its one reader: what it accepts
// must write back to a document that reads the same figures, keep every
// field it does not know, and stay readable after one more game of any kind
// is counted; what it refuses must say why.

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "FileRead.h"
#include "Statistics.h"
#include "StatisticsFile.h"

namespace {

bool SameTally(const storage::Tally& a, const storage::Tally& b) {
    return a.played == b.played && a.won == b.won && a.wonWithHint == b.wonWithHint && a.movesToWin == b.movesToWin &&
           a.bestSeconds == b.bestSeconds;
}

bool SameFigures(const storage::Statistics& a, const storage::Statistics& b) {
    for (int level = storage::Statistics::FirstLevel; level <= storage::Statistics::LastLevel; ++level)
        if (!SameTally(a.Level(level), b.Level(level))) return false;
    return SameTally(a.daily, b.daily) && a.runs.current == b.runs.current && a.runs.longest == b.runs.longest &&
           a.runs.lastWon == b.runs.lastWon;
}

storage::StatisticsRead ReadBytes(const QByteArray& bytes) {
    storage::MemorySource source(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size()));
    return storage::ReadStatisticsFrom(source);
}

// Every field of `kept` that `written` should still hold: all but the known
// ones, which the writer replaces.
bool KeepsUnknown(const QJsonObject& kept, const QJsonObject& written, int depth) {
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        const QJsonValue now = written.value(it.key());
        if (depth == 0 && it.key() == QStringLiteral("version")) continue;
        if (it.value().isObject() && now.isObject()) {
            if (!KeepsUnknown(it.value().toObject(), now.toObject(), depth + 1)) return false;
            continue;
        }
        const bool known = it.key() == QStringLiteral("played") || it.key() == QStringLiteral("won") ||
                           it.key() == QStringLiteral("wonWithHint") || it.key() == QStringLiteral("bestSeconds") ||
                           it.key() == QStringLiteral("current") || it.key() == QStringLiteral("longest") ||
                           it.key() == QStringLiteral("lastWon");
        if (!known && now != it.value()) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    storage::StatisticsRead read = ReadBytes(input);
    switch (read.kind) {
        case storage::StatisticsRead::Read: break;
        case storage::StatisticsRead::Damaged:
            if (read.problem.isEmpty() || !read.stored.figures.Empty()) std::abort();
            return 0;
        case storage::StatisticsRead::Missing:     // a source is never missing
        case storage::StatisticsRead::Unreadable:  // nor failing here
            std::abort();
    }
    if (size > storage::StatisticsFileLimit) std::abort();

    // Written back, it reads the same, with the unknown fields kept.
    const QByteArray again = storage::EncodeStatistics(read.stored);
    const storage::StatisticsRead reread = ReadBytes(again);
    if (reread.kind != storage::StatisticsRead::Read || !SameFigures(reread.stored.figures, read.stored.figures))
        std::abort();
    if (!KeepsUnknown(read.stored.document, reread.stored.document, 0)) std::abort();

    // One more game, of a kind taken from the input, still makes a file the
    // reader takes, unless a count already stands at the largest allowed.
    const std::uint8_t pick = size ? data[size - 1] : 0;
    storage::FinishedGame game;
    game.level = 2 + pick % 8;
    game.won = (pick & 8) != 0;
    game.assisted = (pick & 16) != 0;
    game.moves = 1 + pick;
    game.seconds = pick * 7;
    if (pick & 32) game.daily = read.stored.figures.runs.lastWon.value_or(20000) + (pick >> 6) - 1;
    const storage::Tally& tally = game.daily ? read.stored.figures.daily : read.stored.figures.Level(game.level);
    const storage::DailyRuns& runs = read.stored.figures.runs;
    bool full = tally.played >= storage::StatisticsMaxCount;
    for (const auto& [moves, times] : tally.movesToWin) full = full || times >= storage::StatisticsMaxCount;
    full = full || runs.longest >= storage::StatisticsMaxCount || runs.current >= storage::StatisticsMaxCount;
    if (full) return 0;
    storage::Count(read.stored.figures, game);
    const storage::StatisticsRead counted = ReadBytes(storage::EncodeStatistics(read.stored));
    if (counted.kind != storage::StatisticsRead::Read || !SameFigures(counted.stored.figures, read.stored.figures))
        std::abort();
    return 0;
}
