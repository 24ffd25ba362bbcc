#pragma once
// The player's statistics: per level (2..9) and for the deals of the day,
// the games played and won, the wins helped by a hint, the moves and the best
// time of the wins on their own, and the runs of days on which the deal of
// the day was won. Plain C++: what a finished game adds is a rule of its own,
// tested alone; reading and writing the file is StatisticsFile's.

#include <array>
#include <cstdint>
#include <map>
#include <optional>

namespace storage {

struct Tally {
    int played = 0;
    int won = 0;          // every win, with a hint or not
    int wonWithHint = 0;
    // The wins without a hint: how many took each number of moves.
    std::map<int, int> movesToWin;
    std::optional<std::int64_t> bestSeconds;  // of the wins without a hint

    bool Empty() const { return played == 0; }
    std::optional<int> BestMoves() const;
    // The median of the moves of the wins without a hint (the mean of the
    // two middle ones for an even count).
    std::optional<double> MedianMoves() const;
};

// A day as the number of days since 1970-01-01 (the proleptic Gregorian
// calendar), so consecutive days differ by one.
using DayNumber = std::int32_t;
DayNumber DayOf(int year, int month, int day);

struct DailyRuns {
    int current = 0;  // as of the last day won
    int longest = 0;
    std::optional<DayNumber> lastWon;

    // The run as it stands on `today`: a run not carried on yesterday or today is over.
    int CurrentOn(DayNumber today) const;
};

struct Statistics {
    static constexpr int FirstLevel = 2;
    static constexpr int LastLevel = 9;
    std::array<Tally, LastLevel - FirstLevel + 1> levels{};
    Tally daily;
    DailyRuns runs;

    Tally& Level(int level) { return levels[static_cast<std::size_t>(level - FirstLevel)]; }
    const Tally& Level(int level) const { return levels[static_cast<std::size_t>(level - FirstLevel)]; }
    bool Empty() const;
};

// One finished game: ended by its win, or left unwon (a new deal, a restart,
// a load, a challenge or quitting) after at least one recorded move.
struct FinishedGame {
    int level = 9;                   // the deal's number of colours
    std::optional<DayNumber> daily;  // the day whose deal it was
    bool won = false;
    bool assisted = false;
    int moves = 0;
    std::int64_t seconds = 0;
};

void Count(Statistics& statistics, const FinishedGame& game);

}  // namespace storage
