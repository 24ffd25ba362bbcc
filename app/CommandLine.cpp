#include "CommandLine.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <ostream>
#include <vector>

#include "DealCode.h"
#include "SolveCommand.h"

namespace app {

namespace {

// Of two commands on one line the later here wins: --help over everything.
enum class Command { Play, Solve, Version, Help };

struct Request {
    Command command = Command::Play;
    QString solveFile;
    StartRequest start;
    bool dealGiven = false;  // an empty code is still a code to refuse

    void Run(Command wanted) { command = std::max(command, wanted); }
};

struct OptionRow {
    QStringList names;
    QString valueName;  // empty for an option without a value
    QString description;
    void (*apply)(Request& request, const QString& value);
};

const std::vector<OptionRow>& Options() {
    static const std::vector<OptionRow> rows = {
        {{QStringLiteral("solve")}, QStringLiteral("FILE.svg2"),
         QStringLiteral("Print the moves that win the saved game FILE.svg2 from the position it was saved at, "
                        "one per line, and exit."),
         [](Request& request, const QString& file) {
             request.Run(Command::Solve);
             request.solveFile = file;
         }},
        {{QStringLiteral("deal")}, QStringLiteral("CODE"),
         QStringLiteral("Start with the deal of this deal code (as copied with Ctrl+C in the game)."),
         [](Request& request, const QString& code) {
             request.start.dealCode = code;
             request.dealGiven = true;
         }},
        {{QStringLiteral("daily")}, {},
         QStringLiteral("Start with the deal of the day, the same on every computer on the same date."),
         [](Request& request, const QString&) { request.start.daily = true; }},
        {{QStringLiteral("user-data")}, {},
         QStringLiteral("Keep the records, the options and their backups in the player's data folder "
                        "(~/.local/share/Бимора) instead of the working folder; the menu entry starts the game so."),
         [](Request& request, const QString&) { request.start.userData = true; }},
        {{QStringLiteral("h"), QStringLiteral("help")}, {}, QStringLiteral("Show this help and exit."),
         [](Request& request, const QString&) { request.Run(Command::Help); }},
        {{QStringLiteral("v"), QStringLiteral("version")}, {}, QStringLiteral("Show the version and exit."),
         [](Request& request, const QString&) { request.Run(Command::Version); }},
    };
    return rows;
}

std::string Text(const QString& text) { return text.toLocal8Bit().toStdString(); }

// The saved-game command takes its arguments in exactly this form. The file
// goes by the bytes the system gave (the last argument that reads as it): a
// name that is not UTF-8 does not survive a round trip through text.
int Solve(int argc, char** argv, const QString* file, std::ostream& out, std::ostream& err) {
    char* program = argv[0];
    QByteArray name = file ? QFile::encodeName(*file) : QByteArray();
    for (int i = argc - 1; file && i > 0; --i)
        if (QFile::decodeName(argv[i]) == *file) {
            name = argv[i];
            break;
        }
    char option[] = "--solve";
    char* arguments[] = {program, option, name.data(), nullptr};
    return RunCommandLine(file ? 3 : 2, arguments, out, err).value_or(1);
}

int Written(std::ostream& out, std::ostream& err) {
    out.flush();
    if (out) return 0;
    err << "bimora: cannot write to the standard output\n";
    return 1;
}

}  // namespace

CommandLine ReadCommandLine(int argc, char* argv[], std::ostream& out, std::ostream& err) {
    QStringList arguments{QStringLiteral("bimora")};
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Бимора, a logic puzzle: shift the rows and columns of a 9 x 9 board of coloured\n"
                       "cubes and turn 3 x 3 blocks until every column is three uniform vertical triples."));
    std::vector<QCommandLineOption> declared;
    for (const OptionRow& row : Options()) {
        declared.emplace_back(row.names, row.description, row.valueName);
        parser.addOption(declared.back());
    }
    // Without an application object Qt names the program "<executable_name>";
    // the usage names it as the menu entry and the manual page do.
    const QString help = parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("bimora"));
    const auto usageError = [&](const QString& problem) {
        err << "bimora: " << Text(problem) << "\n\n" << Text(help);
        return CommandLine{2, {}};
    };
    if (!parser.parse(arguments)) {
        // "--solve" naming no file has always been the saved-game command's own
        // usage message and status.
        if (arguments.last() == QLatin1String("--solve")) return {Solve(argc, argv, nullptr, out, err), {}};
        return usageError(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));

    Request request;
    for (std::size_t i = 0; i < declared.size(); ++i)
        if (parser.isSet(declared[i])) Options()[i].apply(request, parser.value(declared[i]));
    if (request.command == Command::Play && request.dealGiven) {
        // A bad code is told before any window opens, as a wrong option is.
        const engine::DealCodeReading read = engine::DecodeDealCode(request.start.dealCode.toStdString());
        if (!read.deal) {
            err << "bimora: --deal: " << engine::DealCodeProblemText(read.problem) << "\n";
            return {2, {}};
        }
        if (request.start.daily) return usageError(QStringLiteral("--deal and --daily cannot be given together"));
    }
    switch (request.command) {
        case Command::Help: out << Text(help); return {Written(out, err), {}};
        case Command::Version: out << "bimora " BIMORA_VERSION "\n"; return {Written(out, err), {}};
        case Command::Solve: return {Solve(argc, argv, &request.solveFile, out, err), {}};
        case Command::Play: break;
    }
    return {std::nullopt, request.start};
}

}  // namespace app
