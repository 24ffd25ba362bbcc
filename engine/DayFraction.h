#pragma once
// Times of day and durations as a fraction of a day (1.0 = 24 hours), the
// encoding the game files use. Only the fractional part ever matters here.

#include <cstdint>
#include <string>

namespace engine {

using DayFraction = double;

inline constexpr std::int64_t SecondsPerDay = 86400;
inline constexpr std::int64_t MillisecondsPerDay = 86400000;

// A whole number of seconds as a day fraction; n / 86400 is the value the
// files have always held for a stopwatch reading of n seconds.
constexpr DayFraction SecondsToDayFraction(std::int64_t seconds) {
    return static_cast<DayFraction>(seconds) / static_cast<DayFraction>(SecondsPerDay);
}

// Whole seconds of a duration, fractions dropped. The value is first rounded to
// milliseconds so that 1/86400 computed by subtraction (a hair below one
// second) still reads as one second.
std::int64_t WholeSeconds(DayFraction value);

// The stopwatch value: time of day minus the base, taken modulo one day so a
// game that runs across midnight keeps counting instead of going negative.
DayFraction StopwatchValue(DayFraction timeOfDay, DayFraction base);

// "h:nn:ss": hours without a leading zero, minutes and seconds two digits.
std::string FormatStopwatch(std::int64_t wholeSeconds);
inline std::string FormatStopwatch(DayFraction value) { return FormatStopwatch(WholeSeconds(value)); }

}  // namespace engine
