/*
 * Turns the system clock into a fraction of the day and into a seed.
 */
#include "SystemServices.h"

#include <QDateTime>
#include <QTime>

namespace ui {

engine::DayFraction SystemClock::TimeOfDay() {
    return static_cast<double>(QTime::currentTime().msecsSinceStartOfDay()) /
           static_cast<double>(engine::MillisecondsPerDay);
}

std::uint64_t ClockSeed() {
    // The unsigned product wraps modulo 2^64; calls within one millisecond give the same seed.
    return static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()) * 6364136223846793005ULL + 1442695040888963407ULL;
}

}  // namespace ui
