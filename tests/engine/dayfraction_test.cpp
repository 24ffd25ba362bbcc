// The stopwatch text is what the player sees and what moves are recorded
// from, so the formatting and the day arithmetic must agree exactly.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <optional>
#include <random>
#include <regex>
#include <string>

#include "DayFraction.h"
#include "TestSupport.h"

namespace {

using namespace engine;

using testsupport::Hms;
using testsupport::kSecond;

struct StopwatchTextCase {
    std::int64_t seconds;
    const char* text;
};

void PrintTo(const StopwatchTextCase& c, std::ostream* os) { *os << c.seconds << " s = " << c.text; }

const StopwatchTextCase kTextCases[] = {
    {0, "0:00:00"},     {1, "0:00:01"},     {9, "0:00:09"},      {59, "0:00:59"},
    {60, "0:01:00"},    {61, "0:01:01"},    {600, "0:10:00"},    {3599, "0:59:59"},
    {3600, "1:00:00"},  {3661, "1:01:01"},  {36000, "10:00:00"}, {43200, "12:00:00"},
    {86399, "23:59:59"},
};

class StopwatchText : public ::testing::TestWithParam<StopwatchTextCase> {};

TEST_P(StopwatchText, FormatsWholeSeconds) {
    EXPECT_EQ(FormatStopwatch(GetParam().seconds), GetParam().text);
}

TEST_P(StopwatchText, FormatsDayFractionDroppingFractions) {
    const DayFraction exact = SecondsToDayFraction(GetParam().seconds);
    EXPECT_EQ(FormatStopwatch(exact), GetParam().text);
    EXPECT_EQ(FormatStopwatch(exact + 0.4 * kSecond), GetParam().text);
    EXPECT_EQ(FormatStopwatch(exact + 0.9 * kSecond), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, StopwatchText, ::testing::ValuesIn(kTextCases));

// "h:nn:ss" read independently of the program's code: the seconds it
// stands for, or nothing for any other text.
std::optional<std::int64_t> ReadStopwatch(const std::string& text) {
    static const std::regex form("([1-9][0-9]*|0):([0-5][0-9]):([0-5][0-9])");
    std::smatch m;
    if (!std::regex_match(text, m, form)) return std::nullopt;
    return std::stoll(m[1]) * 3600 + std::stoll(m[2]) * 60 + std::stoll(m[3]);
}

TEST(StopwatchReadBack, EverySecondOfTheFirstHoursAndTheLastMinuteReadsAsItself) {
    for (std::int64_t s = 0; s < 3 * 3600; s += 7) EXPECT_EQ(ReadStopwatch(FormatStopwatch(s)), s);
    for (std::int64_t s = 86340; s < 86400; ++s) EXPECT_EQ(ReadStopwatch(FormatStopwatch(s)), s);
}

TEST(WholeSecondsOf, Table) {
    struct Case { DayFraction value; std::int64_t seconds; };
    const Case cases[] = {
        {0.0, 0},
        {kSecond, 1},
        {0.5, 43200},
        {59.4 * kSecond, 59},
        {59.9 * kSecond, 59},
        {Hms(23, 59, 59), 86399},
        {-kSecond, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "value " << c.value);
        EXPECT_EQ(WholeSeconds(c.value), c.seconds);
    }
}

TEST(WholeSecondsOf, HairBelowAWholeSecondBySubtractionStillShowsThatSecond) {
    // Differences of two times of day are a few ulps short of n/86400.
    for (int n : {1, 2, 5, 59, 60, 3599, 3600, 40000}) {
        for (double t : {0.1, 0.3, 0.7, 0.9}) {
            const DayFraction later = t + SecondsToDayFraction(n);
            const DayFraction difference = later - t;
            SCOPED_TRACE(::testing::Message() << n << " s after " << t);
            EXPECT_EQ(WholeSeconds(difference), n);
            EXPECT_EQ(WholeSeconds(StopwatchValue(later, t)), n);
        }
    }
    const DayFraction shortOfOne = (0.7 + 1.0 / 86400.0) - 0.7;
    ASSERT_LT(shortOfOne, 1.0 / 86400.0);
    EXPECT_EQ(FormatStopwatch(shortOfOne), "0:00:01");
}

TEST(StopwatchValueOf, Table) {
    struct Case { DayFraction now, base; const char* text; };
    const Case cases[] = {
        {Hms(12, 0, 5), Hms(12, 0, 0), "0:00:05"},
        {Hms(12, 0, 0), Hms(12, 0, 0), "0:00:00"},
        {Hms(13, 1, 1), Hms(12, 0, 0), "1:01:01"},
        {Hms(0, 0, 3), Hms(23, 59, 58), "0:00:05"},  // across midnight
        {Hms(0, 0, 0), Hms(23, 59, 59), "0:00:01"},
        {Hms(1, 0, 0), Hms(22, 0, 0), "3:00:00"},
        {Hms(9, 59, 59), Hms(10, 0, 0), "23:59:59"},
        // A base taken as "now minus shown" may lie before midnight or below zero.
        {Hms(0, 0, 10), Hms(0, 0, 10) - Hms(1, 0, 0), "1:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "now " << c.now << " base " << c.base);
        const DayFraction value = StopwatchValue(c.now, c.base);
        EXPECT_GE(value, 0.0);
        EXPECT_LT(value, 1.0);
        EXPECT_EQ(FormatStopwatch(value), c.text);
    }
}

TEST(StopwatchValueOf, NeverNegativeNorADayOrMore) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> day(0.0, 1.0);
    for (int i = 0; i < 100000; ++i) {
        const DayFraction now = day(random), base = day(random);
        const DayFraction value = StopwatchValue(now, base);
        ASSERT_GE(value, 0.0) << now << " " << base;
        ASSERT_LT(value, 1.0) << now << " " << base;
        ASSERT_LT(WholeSeconds(value), 86400) << now << " " << base;
    }
}

TEST(StopwatchValueOf, ClockReadJustBeforeTheBaseShowsZeroNotTwentyFourHours) {
    // A time of day read a fraction of a millisecond before the base (the same
    // instant, give or take rounding) is no time at all, not a full day.
    for (double gap : {1e-15, 1e-12, 1e-10, 5e-9}) {
        SCOPED_TRACE(::testing::Message() << "gap " << gap);
        const DayFraction value = StopwatchValue(0.5 - gap, 0.5);
        EXPECT_LT(WholeSeconds(value), 86400);
        EXPECT_EQ(FormatStopwatch(value), "0:00:00");
    }
}

}  // namespace
