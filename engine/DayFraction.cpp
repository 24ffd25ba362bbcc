#include "DayFraction.h"

#include <cmath>
#include <cstdio>

namespace engine {

std::int64_t WholeSeconds(DayFraction value) {
    if (!std::isfinite(value) || value <= 0.0) return 0;
    const auto ms = static_cast<std::int64_t>(std::llround(value * static_cast<double>(MillisecondsPerDay)));
    return ms / 1000;
}

DayFraction StopwatchValue(DayFraction timeOfDay, DayFraction base) {
    const double perDay = static_cast<double>(MillisecondsPerDay);
    double ms = std::round((timeOfDay - base) * perDay);
    if (!std::isfinite(ms)) return 0.0;
    // Rounded to milliseconds before the wrap, so a clock read a hair before
    // the base shows 0:00:00 rather than a whole day.
    ms = std::fmod(ms, perDay);
    if (ms < 0.0) ms += perDay;
    return ms / perDay;
}

std::string FormatStopwatch(std::int64_t wholeSeconds) {
    if (wholeSeconds < 0) wholeSeconds = 0;
    const std::int64_t h = wholeSeconds / 3600;
    const int m = static_cast<int>(wholeSeconds / 60 % 60);
    const int s = static_cast<int>(wholeSeconds % 60);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lld:%02d:%02d", static_cast<long long>(h), m, s);
    return buffer;
}

}  // namespace engine
