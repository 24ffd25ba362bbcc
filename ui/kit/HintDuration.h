#pragma once
// Hints stay up for a fixed time in every window of the program, also in
// windows and controls made later: an application-wide filter gives each
// widget the duration when it is polished and again before its hint shows,
// unless the widget chose its own.

namespace ui {

// Installs the filter on the running application; later calls only change
// the duration.
void InstallHintDuration(int milliseconds);

}  // namespace ui
