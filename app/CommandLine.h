#pragma once
// The program's command line, read before any application object exists:
// --help, --version and --solve run and end here, without a display; the
// other options say how the game is to start. Every option is one row of the
// table in CommandLine.cpp.

#include <QString>

#include <iosfwd>
#include <optional>

namespace app {

// How the game starts when the command line runs no command.
struct StartRequest {
    bool userData = false;  // the player's data folder becomes the working folder
    QString dealCode;       // a deal to start with, already checked to hold one
    bool daily = false;     // start with the deal of the day
};

struct CommandLine {
    // Set when the program is to end at once with this status: a command ran
    // (0, or --solve's own status), or the line was wrong (2, usage on `err`).
    std::optional<int> exitStatus;
    StartRequest start;
};

CommandLine ReadCommandLine(int argc, char* argv[], std::ostream& out, std::ostream& err);

}  // namespace app
