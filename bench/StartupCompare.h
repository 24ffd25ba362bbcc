#pragma once
// Start-up of the game's main window against a bare Qt window of the same
// size (and that window with one label of text), as whole processes of
// startup_probe, side by side in one run: interleaved rounds on the offscreen platform and on an Xvfb server started
// for the run. Prints medians and ratios of the time to the first painted
// frame, of the peak memory after being shown and idle, and the idle cost.

#include <string>

namespace startup {

struct Options {
    int runs = 40;       // interleaved rounds per platform for the start-up time
    int idleRuns = 5;    // rounds per platform for memory and idle cost
    double idleSeconds = 2.0;
    bool only = false;   // skip the drawing benchmarks
    bool budget = false; // exit status 1 when a ratio is over its budget
    std::string probe;   // another startup_probe to time (an older build, say)
};

// Takes "--startup-..." options; false for any other argument.
bool ParseOption(const char* argument, Options& options);

// Returns the exit status: 0, or 1 when a probe failed or, with `budget`, a
// ratio is over budget.
int Compare(const std::string& probe, const Options& options);

}  // namespace startup
