#pragma once
// `bimora --solve FILE.svg2`: the moves that win a saved game from the
// position it was saved at, one per line, without any window or display.

#include <iosfwd>
#include <optional>
#include <string>

#include "Moves.h"

namespace app {

// One move as a line of the output: "row R right", "row R left",
// "column C down", "column C up", "turn C R cw", "turn C R ccw"
// (0-based, column then row, row 0 at the top).
std::string MoveLine(engine::Move move);

// Runs the command when the arguments ask for it and returns the exit status
// (0 with the moves on `out`, 1 with a message on `err`); nothing when they
// do not, so the game starts as usual.
std::optional<int> RunCommandLine(int argc, char* argv[], std::ostream& out, std::ostream& err);

}  // namespace app
