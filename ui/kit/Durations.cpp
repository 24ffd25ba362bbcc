/*
 * Turns counts of seconds and stored day fractions into the engine's stopwatch text.
 */
#include "Durations.h"

namespace ui {

QString DurationText(std::int64_t wholeSeconds) { return QString::fromStdString(engine::FormatStopwatch(wholeSeconds)); }

QString DurationText(engine::DayFraction value) {
    return DurationText(engine::WholeSeconds(value) % engine::SecondsPerDay);
}

}  // namespace ui
