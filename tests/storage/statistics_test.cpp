// What a finished game adds to the statistics, and the runs of days won.

#include <gtest/gtest.h>

#include "Statistics.h"

namespace {

using storage::Count;
using storage::DayOf;
using storage::FinishedGame;
using storage::Statistics;

// The values follow the order of FinishedGame's fields: level, day, won, assisted, moves, seconds.
// A game without a day counts under its level, one with a day under the daily deals.
FinishedGame Won(int level, int moves, std::int64_t seconds, bool assisted = false) {
    return {level, std::nullopt, true, assisted, moves, seconds};
}
FinishedGame Left(int level) { return {level, std::nullopt, false, false, 5, 40}; }
FinishedGame DailyWon(storage::DayNumber day, int moves = 30) { return {9, day, true, false, moves, 100}; }

// The helped win in 12 moves and 90 seconds would be best in both if it counted. Left out, the
// best are 20 moves and 200 seconds, from two different games, and the median of 20 and 30 is 25.
TEST(Statistics, GamesAreCountedUnderTheirLevel) {
    Statistics s;
    EXPECT_TRUE(s.Empty());
    Count(s, Won(4, 30, 200));
    Count(s, Won(4, 20, 250));
    Count(s, Won(4, 12, 90, true));  // helped: won, but neither its moves nor its time count
    Count(s, Left(4));
    Count(s, Won(9, 70, 600));
    const storage::Tally& four = s.Level(4);
    EXPECT_EQ(four.played, 4);
    EXPECT_EQ(four.won, 3);
    EXPECT_EQ(four.wonWithHint, 1);
    EXPECT_EQ(four.BestMoves(), 20);
    EXPECT_EQ(four.MedianMoves(), 25.0);
    EXPECT_EQ(four.bestSeconds, 200);
    EXPECT_EQ(s.Level(9).played, 1);
    EXPECT_TRUE(s.Level(5).Empty());
    EXPECT_TRUE(s.daily.Empty()) << "no daily deal was played";
    EXPECT_FALSE(s.Empty());
}

// An odd number of wins gives the middle one, an even number the mean of the middle two: for 1, 2,
// 3, 4, 100, 100 that is (3 + 4) / 2 = 3.5. The case 50, 10, 30 shows that the order of play does
// not matter.
TEST(Statistics, TheMedianOfTheMovesToWin) {
    const struct {
        std::vector<int> moves;
        std::optional<double> median;
    } cases[] = {
        {{}, std::nullopt},
        {{40}, 40.0},
        {{10, 30}, 20.0},
        {{50, 10, 30}, 30.0},
        {{7, 7, 7, 9}, 7.0},
        {{1, 2, 3, 4, 100, 100}, 3.5},
    };
    for (const auto& c : cases) {
        Statistics s;
        for (int m : c.moves) Count(s, Won(6, m, 60));
        EXPECT_EQ(s.Level(6).MedianMoves(), c.median) << ::testing::PrintToString(c.moves);
    }
}

// Day numbers are consecutive across the end of a year: from 15 December it is 16 days to the 31st
// and one more to 1 January, hence d + 17.
TEST(Statistics, DailyDealsCountApartWithTheirRunsOfDays) {
    const storage::DayNumber d = DayOf(2026, 12, 15);
    EXPECT_EQ(DayOf(2026, 12, 16), d + 1);
    EXPECT_EQ(DayOf(2027, 1, 1), d + 17);
    EXPECT_EQ(DayOf(1970, 1, 1), 0);

    Statistics s;
    Count(s, DailyWon(d));
    Count(s, DailyWon(d + 1));
    Count(s, DailyWon(d + 1));  // the same day won again: one day in the run
    Count(s, DailyWon(d + 2));
    EXPECT_EQ(s.runs.current, 3);
    EXPECT_EQ(s.runs.longest, 3);
    Count(s, {9, d + 4, false, false, 10, 10});  // played, not won: no day in the run
    // CurrentOn depends on the day asked about, not only on what was counted. The last win is on d
    // + 2, so the run of 3 still stands on d + 3 and is 0 from the next day.
    EXPECT_EQ(s.runs.CurrentOn(d + 3), 3) << "yesterday's win keeps the run";
    EXPECT_EQ(s.runs.CurrentOn(d + 4), 0) << "a missed day ends it";
    Count(s, DailyWon(d + 5));
    EXPECT_EQ(s.runs.current, 1);
    EXPECT_EQ(s.runs.longest, 3);
    Count(s, DailyWon(d + 1));  // an old day's deal won late changes no run
    EXPECT_EQ(s.runs.current, 1);
    // Six wins (d, d + 1 three times, d + 2, d + 5) and one loss: a repeated or late win leaves
    // the runs alone but still counts as a game.
    EXPECT_EQ(s.daily.played, 7);
    EXPECT_EQ(s.daily.won, 6);
    EXPECT_TRUE(s.Level(9).Empty()) << "the deal of the day counts on its own";
}

}  // namespace
