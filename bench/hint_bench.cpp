// The hint and `bimora --solve` as a player and a script meet them, run as
// whole processes, this build side by side with another when one is given.
//  - Hints: hint_probe at levels 5 and 9 on fixed deals (seeds 1..runs),
//    one fresh process per deal, so each first hint is a run's first. Time
//    from the key H to the mark, the first hint apart from the later ones
//    (the player plays each marked move after --think ms).
//  - Solve: `bimora --solve` on saved games of fixed deals at levels 5 and 9
//    (the same seeds), wall time of the whole process and its CPU time, its
//    peak resident memory, and the solution's length.
// Medians and 95th percentiles; with a second build, the ratios of this one
// to it. The machine may be shared: the two builds alternate, deal by deal.
//
//   hint_bench [--runs=N (12)] [--hints=K (6)] [--think=MS (400)]
//              [--base-dir=BUILD] (another build folder: its app/bimora and bench/hint_probe)
//              [--only=hints|solve]

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Deal.h"
#include "SavedGameImage.h"
#include "SystemServices.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Options {
    int runs = 12;
    int hints = 6;
    int thinkMs = 400;
    std::string baseDir;
    std::string only;
};

struct Result {
    bool ok = false;
    std::string out;
    double wallMs = 0, cpuMs = 0;
    double peakMb = 0;  // the process's peak resident memory
};

// Runs the program to its end, its standard output read through a file.
Result Run(const std::vector<std::string>& args, const fs::path& scratch) {
    Result result;
    const fs::path outPath = scratch / "out.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return result;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return result;
    result.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    result.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                   (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    result.peakMb = static_cast<double>(usage.ru_maxrss) / 1024;  // reported in KiB
    std::ifstream in(outPath);
    std::stringstream text;
    text << in.rdbuf();
    result.out = text.str();
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5)];
}

struct Build {
    std::string name;
    fs::path bimora, probe;
    std::vector<double> first[2], later[2];  // by level 5, 9
    std::vector<double> solveWall[2], solveCpu[2], solveLength[2], solvePeak[2];  // by level 5, 9
    int failures = 0;
};

void RunHints(std::vector<Build>& builds, const Options& o, const fs::path& scratch) {
    const int levels[2] = {5, 9};
    for (int li = 0; li < 2; ++li)
        for (int seed = 1; seed <= o.runs; ++seed)
            for (Build& b : builds) {
                const Result r = Run({b.probe.string(), std::to_string(levels[li]), std::to_string(seed),
                                      std::to_string(o.hints), std::to_string(o.thinkMs)},
                                     scratch);
                std::istringstream lines(r.out);
                std::string word;
                double ms = 0;
                int n = 0;
                while (lines >> word)
                    if (word == "hint" && lines >> ms) (n++ == 0 ? b.first[li] : b.later[li]).push_back(ms);
                if (!r.ok || n == 0) ++b.failures;
            }
}

// A saved game whose current board is the deal of `seed` at `level`.
fs::path WriteGame(const fs::path& scratch, int level, int seed) {
    auto game = storage::NewSavedGame();
    ui::SeededRandom random(static_cast<std::uint64_t>(seed));
    engine::DealBoard(game->GameHistory[0].Board, level, random);
    game->LastIndex = 0;
    game->Level = level;
    const std::vector<std::uint8_t> bytes = storage::EncodeSavedGameImage(*game);
    const fs::path path = scratch / ("deal" + std::to_string(level) + "-" + std::to_string(seed) + ".svg2");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
}

void RunSolve(std::vector<Build>& builds, const Options& o, const fs::path& scratch) {
    const int levels[2] = {5, 9};
    for (int li = 0; li < 2; ++li)
        for (int seed = 1; seed <= o.runs; ++seed) {
            const fs::path game = WriteGame(scratch, levels[li], seed);
            for (Build& b : builds) {
                const Result r = Run({b.bimora.string(), "--solve", game.string()}, scratch);
                if (!r.ok) {
                    ++b.failures;
                    continue;
                }
                b.solveWall[li].push_back(r.wallMs);
                b.solveCpu[li].push_back(r.cpuMs);
                b.solvePeak[li].push_back(r.peakMb);
                b.solveLength[li].push_back(static_cast<double>(std::count(r.out.begin(), r.out.end(), '\n')));
            }
        }
}

void Row(const char* what, const std::vector<Build>& builds, int li, std::vector<double> (Build::*byLevel)[2]) {
    std::printf("%-26s", what);
    double firstMedian = 0;
    for (std::size_t i = 0; i < builds.size(); ++i) {
        const std::vector<double>& v = (builds[i].*byLevel)[li];
        const double median = Quantile(v, 0.5);
        std::printf(" | %9.1f %9.1f %4zu", median, Quantile(v, 0.95), v.size());
        if (i == 0) firstMedian = median;
        else if (median > 0) std::printf(" | %6.2f", firstMedian / median);
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto value = [&](const char* name) { return a.rfind(name, 0) == 0 ? a.substr(std::strlen(name)) : ""; };
        if (auto v = value("--runs="); !v.empty()) o.runs = std::max(1, std::atoi(v.c_str()));
        else if (auto h = value("--hints="); !h.empty()) o.hints = std::max(1, std::atoi(h.c_str()));
        else if (auto t = value("--think="); !t.empty()) o.thinkMs = std::max(0, std::atoi(t.c_str()));
        else if (auto d = value("--base-dir="); !d.empty()) o.baseDir = d;
        else if (auto w = value("--only="); !w.empty()) o.only = w;
        else {
            std::fprintf(stderr, "hint_bench: unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const fs::path here = fs::canonical("/proc/self/exe").parent_path();  // build/bench
    const auto build = [](const char* name, const fs::path& folder) {
        Build b;
        b.name = name;
        b.bimora = folder / "app" / "bimora";
        b.probe = folder / "bench" / "hint_probe";
        return b;
    };
    std::vector<Build> builds{build("this", here.parent_path())};
    if (!o.baseDir.empty()) builds.push_back(build("base", fs::absolute(o.baseDir)));
    const fs::path scratch = fs::temp_directory_path() / ("hint_bench." + std::to_string(getpid()));
    fs::create_directories(scratch);

    std::printf("Runs: %d deals; hints per run: %d, the player playing each after %d ms.\n", o.runs, o.hints,
                o.thinkMs);
    std::printf("Milliseconds (peak memory: MB): median, 95th percentile, samples per build%s.\n\n",
                builds.size() > 1 ? "; ratio: this build's median over the base's" : "");
    std::printf("%-26s", "");
    for (const Build& b : builds) std::printf(" | %-24s", b.name.c_str());
    std::printf("\n");
    if (o.only.empty() || o.only == "hints") {
        RunHints(builds, o, scratch);
        Row("first hint, level 5", builds, 0, &Build::first);
        Row("later hints, level 5", builds, 0, &Build::later);
        Row("first hint, level 9", builds, 1, &Build::first);
        Row("later hints, level 9", builds, 1, &Build::later);
    }
    if (o.only.empty() || o.only == "solve") {
        RunSolve(builds, o, scratch);
        Row("--solve level 5, wall", builds, 0, &Build::solveWall);
        Row("--solve level 5, CPU", builds, 0, &Build::solveCpu);
        Row("--solve level 5, moves", builds, 0, &Build::solveLength);
        Row("--solve level 5, peak MB", builds, 0, &Build::solvePeak);
        Row("--solve level 9, wall", builds, 1, &Build::solveWall);
        Row("--solve level 9, CPU", builds, 1, &Build::solveCpu);
        Row("--solve level 9, moves", builds, 1, &Build::solveLength);
        Row("--solve level 9, peak MB", builds, 1, &Build::solvePeak);
    }
    int failures = 0;
    for (const Build& b : builds) failures += b.failures;
    if (failures) std::printf("\n%d runs failed.\n", failures);
    fs::remove_all(scratch);
    return failures ? 1 : 0;
}
