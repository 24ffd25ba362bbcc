#include "StartupCompare.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QString>

#include "RecordsFile.h"
#include "RecordsImage.h"

extern char** environ;

namespace startup {

namespace {

constexpr double TimeBudget = 1.15;
constexpr double MemoryBudget = 1.20;
// A probe still running this long after its idle time is stopped and the
// platform's figures are dropped: a hang is reported, never waited out.
constexpr double ProbeSecondsAllowed = 60;

struct Run {
    double ms = 0;          // spawn to the first painted frame
    double maxRssMiB = 0;   // the child's peak resident memory
    double cpuMs = 0;       // the child's CPU time up to its first frame
    std::string idleLine;   // "idle CPU_MS_PER_S PAINTS NAMES" when asked for
};

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5)];
}

std::vector<char*> Environment(const std::vector<std::string>& overrides, std::vector<std::string>& storage) {
    storage.clear();
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string key = entry.substr(0, entry.find('='));
        if (key == "QT_QPA_PLATFORM" || key == "DISPLAY" || key == "WAYLAND_DISPLAY") continue;
        storage.push_back(entry);
    }
    for (const std::string& o : overrides) storage.push_back(o);
    std::vector<char*> result;
    for (std::string& s : storage) result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

// One whole run of the probe: the time from its start to the line "painted"
// on descriptor 3 (which brings the probe's own CPU time so far), then its
// exit and peak memory.
std::optional<Run> RunProbe(const std::string& probe, const char* mode, const std::vector<std::string>& env,
                            const std::string& folder, double idleSeconds) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::vector<std::string> storage;
    std::vector<char*> envp = Environment(env, storage);
    const std::string idle = std::to_string(idleSeconds);
    std::vector<char*> argv{const_cast<char*>(probe.c_str()), const_cast<char*>(mode)};
    if (idleSeconds > 0) {
        argv.push_back(const_cast<char*>("idle"));
        argv.push_back(const_cast<char*>(idle.c_str()));
    }
    argv.push_back(nullptr);

    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, probe.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return std::nullopt;
    }
    Run run;
    std::string text;
    char buffer[512];
    bool painted = false;
    bool hung = false;
    const auto deadline = started + std::chrono::duration<double>(ProbeSecondsAllowed + idleSeconds);
    for (;;) {
        // The pipe ends when the probe exits.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{fds[0], POLLIN, 0};
        const int ready = left.count() > 0 ? poll(&readable, 1, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) hung = true;
        if (ready <= 0) break;
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        // "painted CPU_MS", or a bare "painted" from an older probe.
        const std::size_t at = text.find("painted");
        if (!painted && at != std::string::npos && text.find('\n', at) != std::string::npos) {
            painted = true;
            run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            run.cpuMs = std::atof(text.c_str() + at + 7);
        }
    }
    close(fds[0]);
    if (hung) kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (hung)
        std::printf("!! startup_probe %s still running after %.0f s: stopped\n", mode,
                    ProbeSecondsAllowed + idleSeconds);
    if (!painted || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    run.maxRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB on Linux
    const std::size_t idleAt = text.find("idle ");
    if (idleAt != std::string::npos) run.idleLine = text.substr(idleAt, text.find('\n', idleAt) - idleAt);
    return run;
}

// An Xvfb server of its own for the run, on the first free display from :90.
class Xvfb {
public:
    Xvfb() {
        for (int display = 90; display < 120; ++display) {
            const std::string lock = "/tmp/.X" + std::to_string(display) + "-lock";
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
            struct stat info{};
            if (stat(lock.c_str(), &info) == 0 || stat(socket.c_str(), &info) == 0) continue;
            const std::string name = ":" + std::to_string(display);
            const char* argv[] = {"Xvfb", name.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", nullptr};
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
            const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
            posix_spawn_file_actions_destroy(&actions);
            if (spawned != 0) return;
            for (int i = 0; i < 100; ++i) {  // up to 5 s for its socket
                if (stat(socket.c_str(), &info) == 0) {
                    display_ = name;
                    std::this_thread::sleep_for(std::chrono::milliseconds(200));
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            return;
        }
    }
    ~Xvfb() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};

// The game starts as a player's does, with a full table of records beside it:
// reading it is part of the start, and the table is most of what the game
// keeps in memory.
std::string WritePlayersRecords(const std::string& folder) {
    auto table = storage::NewRecordsTable();
    for (int slot = 0; slot < storage::RecordSlots; ++slot) {
        storage::RecordEntry& entry = table->Entries[static_cast<std::size_t>(slot)];
        entry.Name.Assign("Player " + std::to_string(slot + 1));
        entry.LastIndex = 40 + 5 * slot;
        entry.GameHistory[static_cast<std::size_t>(entry.LastIndex)].Moves = entry.LastIndex;
        // A deal of nine colours: a table the game takes for one, not junk.
        for (int col = 0; col < engine::BoardSide; ++col)
            for (int row = 0; row < engine::BoardSide; ++row)
                entry.GameHistory[0].Board(col, row) = static_cast<engine::ColourIndex>((col + row) % 9);
    }
    const std::string path = folder + "/" + storage::RecordsFileName.toStdString();
    try {
        storage::SaveRecords(*table, QString::fromStdString(path));
    } catch (const std::exception& failure) {
        std::printf("!! the records file could not be written: %s\n", failure.what());
        return {};
    }
    return path;
}

// bare: an empty QWidget; text: the same with one label of text, the least
// a window that shows text pays for the font system; main: the game.
struct Figures {
    std::vector<double> bare, text, main;
    std::vector<double>& Of(const std::string& mode) { return mode == "bare" ? bare : mode == "text" ? text : main; }
};

// `probe` runs the bare window and the game; `textProbe` the window with one
// label (the bench's own: an older probe may not know it).
bool Measure(const std::string& probe, const std::string& textProbe, const std::vector<std::string>& env,
             const std::string& folder, int rounds, double idleSeconds, Figures& time, Figures& rss, Figures& cpu,
             std::vector<std::string>& idleLines) {
    const auto probeFor = [&](const std::string& mode) -> const std::string& {
        return mode == "text" ? textProbe : probe;
    };
    // One warm-up round, not counted: the first run reads libraries and fonts from disk.
    for (const char* mode : {"bare", "text", "main"})
        if (!RunProbe(probeFor(mode), mode, env, folder, 0)) return false;
    for (int i = 0; i < rounds; ++i) {
        // Interleaved, each round starting with another, so drifting load hits all alike.
        std::vector<std::string> order{"bare", "text", "main"};
        std::rotate(order.begin(), order.begin() + i % 3, order.end());
        for (const std::string& mode : order) {
            const auto run = RunProbe(probeFor(mode), mode.c_str(), env, folder, idleSeconds);
            if (!run) return false;
            time.Of(mode).push_back(run->ms);
            rss.Of(mode).push_back(run->maxRssMiB);
            cpu.Of(mode).push_back(run->cpuMs);
            if (mode == "main" && !run->idleLine.empty()) idleLines.push_back(run->idleLine);
        }
    }
    return true;
}

// "n/a" where a figure is missing (an older probe does not report its CPU time).
std::string RatioText(double over, double under) {
    if (over <= 0 || under <= 0) return "  n/a ";
    char text[16];
    std::snprintf(text, sizeof text, "%5.2fx", over / under);
    return text;
}

void PrintRow(const char* what, const char* unit, const Figures& f) {
    std::printf("%-34s %7.1f %s %7.1f %s %7.1f %s  %s  %s   (IQR bare %.1f-%.1f, game %.1f-%.1f, n=%zu)\n", what,
                Median(f.bare), unit, Median(f.text), unit, Median(f.main), unit,
                RatioText(Median(f.main), Median(f.bare)).c_str(), RatioText(Median(f.main), Median(f.text)).c_str(),
                Quantile(f.bare, 0.25), Quantile(f.bare, 0.75), Quantile(f.main, 0.25), Quantile(f.main, 0.75),
                f.main.size());
}

}  // namespace

bool ParseOption(const char* argument, Options& options) {
    const std::string a = argument;
    const auto value = [&](const char* prefix) -> const char* {
        const std::size_t n = std::strlen(prefix);
        return a.compare(0, n, prefix) == 0 ? argument + n : nullptr;
    };
    if (const char* v = value("--startup-runs=")) options.runs = std::atoi(v);
    else if (const char* v2 = value("--startup-idle-runs=")) options.idleRuns = std::atoi(v2);
    else if (const char* v3 = value("--startup-idle-seconds=")) options.idleSeconds = std::atof(v3);
    else if (const char* v4 = value("--startup-probe=")) options.probe = v4;
    else if (a == "--startup-only") options.only = true;
    else if (a == "--startup-budget") options.budget = true;
    else return false;
    return true;
}

int Compare(const std::string& ownProbe, const Options& options) {
    const std::string& probe = options.probe.empty() ? ownProbe : options.probe;
    char folderTemplate[] = "/tmp/bimora-startup-XXXXXX";
    const char* folder = mkdtemp(folderTemplate);
    if (!folder) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string records = WritePlayersRecords(folder);
    Xvfb xvfb;
    struct Platform {
        const char* name;
        std::vector<std::string> env;
    };
    std::vector<Platform> platforms{{"offscreen", {"QT_QPA_PLATFORM=offscreen"}}};
    if (!xvfb.Display().empty())
        platforms.push_back({"Xvfb", {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + xvfb.Display()}});
    else
        std::printf("!! Xvfb could not be started: only the offscreen platform is measured\n");

    std::printf("\nStart-up: game main window vs bare QWidget %dx%d, whole processes, medians of interleaved runs\n"
                "probe: %s\n"
                "(text: the bare window with one label of text, the floor for any window that shows text;\n"
                " the game finds a full records file beside it, as a player's does)\n",
                318, 377, probe.c_str());
    std::printf("%-34s %11s %11s %11s  %6s  %6s\n", "", "bare", "text", "game", "/bare", "/text");
    bool failed = xvfb.Display().empty();
    bool overBudget = false;
    for (const Platform& platform : platforms) {
        Figures time, rss, cpuTime, idleTime, idleRss, idleCpu;
        std::vector<std::string> idleLines;
        if (!Measure(probe, ownProbe, platform.env, folder, options.runs, 0, time, rss, cpuTime, idleLines) ||
            !Measure(probe, ownProbe, platform.env, folder, options.idleRuns, options.idleSeconds, idleTime, idleRss,
                     idleCpu, idleLines)) {
            std::printf("!! startup_probe failed on %s\n", platform.name);
            failed = true;
            continue;
        }
        const std::string first = std::string("first painted frame, ") + platform.name;
        const std::string memory = std::string("peak RSS shown + idle, ") + platform.name;
        PrintRow(first.c_str(), "ms ", time);
        // Less disturbed by other work on the machine than the wall time, but
        // blind to waiting (on the X server, say).
        PrintRow((std::string("  its CPU time, ") + platform.name).c_str(), "ms ", cpuTime);
        PrintRow(memory.c_str(), "MiB", idleRss);
        std::vector<double> cpu;
        std::string lastIdle;
        for (const std::string& line : idleLines) {
            double ms = 0;
            if (std::sscanf(line.c_str(), "idle %lf", &ms) == 1) cpu.push_back(ms);
            lastIdle = line;
        }
        std::printf("%-34s %32.2f ms CPU per s   (last run: %s)\n",
                    (std::string("game idle cost, ") + platform.name).c_str(), Median(cpu), lastIdle.c_str());
        if (Median(time.main) / Median(time.bare) > TimeBudget) overBudget = true;
        if (Median(idleRss.main) / Median(idleRss.bare) > MemoryBudget) overBudget = true;
    }
    std::printf("Budgets: start-up within %.2fx, peak RSS within %.2fx. The machine's load adds noise: compare "
                "the ratios of one run, not times across runs.\n",
                TimeBudget, MemoryBudget);
    if (!records.empty()) unlink(records.c_str());
    rmdir(folder);  // the probe writes nothing else there; left alone if it did
    if (failed) return 1;
    return options.budget && overBudget ? 1 : 0;
}

}  // namespace startup
