#pragma once
// How the game shows a length of time (a record's time, a move's stopwatch
// value, a best time) and a move's time of day: "h:mm:ss", as on the
// stopwatch, in every language. Never a locale's time of day, which would
// turn 1 min 54 s into "12:01:54 AM".

#include <QString>

#include <cstdint>

#include "DayFraction.h"

namespace ui {

// Hours without a leading zero, minutes and seconds with two digits; a
// negative count shows as 0:00:00.
QString DurationText(std::int64_t wholeSeconds);
// A stored value: whole seconds of it within one day, so a damaged record
// (negative, not a number, days long) still shows a time the game can have.
QString DurationText(engine::DayFraction value);

}  // namespace ui
