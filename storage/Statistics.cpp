/*
 * Adds finished games to the tallies and the runs of daily wins, and works out the figures derived
 * from them. Count keeps the sum of movesToWin equal to won minus wonWithHint, a rule the
 * statistics file is checked against when it is read.
 */
#include "Statistics.h"

#include <algorithm>
#include <chrono>

namespace storage {

std::optional<int> Tally::BestMoves() const {
    if (movesToWin.empty()) return std::nullopt;
    // The map is ordered by its keys, so the first one is the fewest moves.
    return movesToWin.begin()->first;
}

std::optional<double> Tally::MedianMoves() const {
    int count = 0;
    for (const auto& [moves, times] : movesToWin) count += times;
    if (count == 0) return std::nullopt;
    // The values at positions (count-1)/2 and count/2, counted from 0.
    const int low = (count - 1) / 2, high = count / 2;
    // With two wins in 20 moves and two in 31, count is 4, low 1 and high 2: position 1 falls
    // among the 20s, position 2 among the 31s, and the median is 25.5. Both positions are below
    // count, so both values are found.
    std::optional<int> lowValue, highValue;
    int seen = 0;
    for (const auto& [moves, times] : movesToWin) {
        if (!lowValue && low < seen + times) lowValue = moves;
        if (!highValue && high < seen + times) highValue = moves;
        seen += times;
    }
    return (*lowValue + *highValue) / 2.0;
}

DayNumber DayOf(int year, int month, int day) {
    using namespace std::chrono;
    const sys_days days{std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) /
                        std::chrono::day(static_cast<unsigned>(day))};
    return static_cast<DayNumber>(days.time_since_epoch().count());
}

int DailyRuns::CurrentOn(DayNumber today) const {
    // A last win on day 100 still counts on days 100 and 101, but gives 0 on day 102, and on day
    // 99, before the win.
    if (!lastWon || *lastWon < today - 1 || *lastWon > today) return 0;
    return current;
}

bool Statistics::Empty() const {
    return daily.Empty() && std::all_of(levels.begin(), levels.end(), [](const Tally& t) { return t.Empty(); });
}

void Count(Statistics& statistics, const FinishedGame& game) {
    // An out-of-range level is moved to the nearest end, as Level() indexes the array unchecked.
    const int level = std::clamp(game.level, Statistics::FirstLevel, Statistics::LastLevel);
    Tally& tally = game.daily ? statistics.daily : statistics.Level(level);
    ++tally.played;
    if (!game.won) return;
    ++tally.won;
    if (game.assisted) {
        ++tally.wonWithHint;
    } else {
        ++tally.movesToWin[game.moves];
        if (!tally.bestSeconds || game.seconds < *tally.bestSeconds) tally.bestSeconds = game.seconds;
    }
    if (!game.daily) return;
    // A run counts the days whose deal was won, one after another.
    DailyRuns& runs = statistics.runs;
    const DayNumber day = *game.daily;
    if (runs.lastWon && *runs.lastWon == day) return;
    if (runs.lastWon && *runs.lastWon > day) return;  // an older day's deal won late: no run changes
    // With a run of 3 ending on day 100, a win on day 101 makes it 4; a win on day 103 instead
    // starts again at 1, and longest stays. Wins with a hint count here too.
    runs.current = runs.lastWon && *runs.lastWon == day - 1 ? runs.current + 1 : 1;
    runs.lastWon = day;
    runs.longest = std::max(runs.longest, runs.current);
}

}  // namespace storage
