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

std::optional<DayFraction> ParseStopwatch(std::string_view text) {
    std::int64_t parts[3] = {0, 0, 0};
    int part = 0;
    int digits = 0;
    for (char ch : text) {
        if (ch >= '0' && ch <= '9') {
            if (++digits > 9) return std::nullopt;
            parts[part] = parts[part] * 10 + (ch - '0');
        } else if (ch == ':' && digits > 0 && part < 2 && (part == 0 || digits <= 2)) {
            ++part;
            digits = 0;
        } else {
            return std::nullopt;
        }
    }
    if (part != 2 || digits == 0 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
    if (digits > 2) return std::nullopt;
    return SecondsToDayFraction(parts[0] * 3600 + parts[1] * 60 + parts[2]);
}

}  // namespace engine
