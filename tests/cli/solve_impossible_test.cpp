// `bimora --solve` on saved games no game can have: refused by the one
// reader, exit status 1, nothing printed; and names the system gives that are
// not text, or that loop, are read or explained as they are.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <functional>

#include "ProgramRun.h"
#include "SavedGameImage.h"
#include "SavedGameSamples.h"
#include "TestSupport.h"

namespace {

using clitest::ProgramRun;
using storage::SavedGame;

// Writes saved games to scratch folders and hands them to --solve, checking the exit status and,
// for refusals, the reason on stderr. An impossible position starts as a sample game, has a field
// or board changed by a callback, and is encoded only then, so the file keeps its proper layout
// and just the values are wrong. File names travel as bytes up to the point where the process is
// started.
std::vector<std::uint8_t> Spoiled(const std::function<void(SavedGame&)>& spoil) {
    auto game = testsupport::DistinctGame(4, 9);
    spoil(*game);
    return storage::EncodeSavedGameImage(*game);
}

// Plain system calls take the name byte for byte, with no conversion to text on the way. An
// existing file is emptied first, so one name can serve several cases.
bool WriteRaw(const QByteArray& nativeName, const std::vector<std::uint8_t>& bytes) {
    const int fd = ::open(nativeName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    const bool whole = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    // The close comes first in the condition so that the descriptor is released even after a short
    // or failed write.
    return ::close(fd) == 0 && whole;
}

// Runs --solve on the file by its name as bytes, whatever they are.
ProgramRun Solve(const QByteArray& nativeName) {
    return clitest::RunWithoutDisplay({QStringLiteral("--solve"), QFile::decodeName(nativeName)});
}

TEST(SolveImpossible, ImpossiblePositionsExitWithOne) {
    const struct {
        const char* what;
        std::function<void(SavedGame&)> spoil;
    } cases[] = {
        {"the largest move count", [](SavedGame& g) { g.GameHistory[4].Moves = 2147483647; }},
        {"a negative move count", [](SavedGame& g) { g.GameHistory[2].Moves = -3; }},
        {"colour 255", [](SavedGame& g) { g.GameHistory[4].Board(1, 1) = 255; }},
        {"27 distinct colours",
         [](SavedGame& g) {
             // Gives each of the colours 0 to 26 three cells: colour 3, for example, lands on
             // cells 3, 30 and 57, which are (0, 3), (3, 3) and (6, 3).
             for (int cell = 0; cell < 81; ++cell) g.GameHistory[4].Board(cell / 9, cell % 9) = static_cast<std::uint8_t>(cell % 27);
         }},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray name = QFile::encodeName(dir.filePath(QStringLiteral("bad.svg2")));
        ASSERT_TRUE(WriteRaw(name, Spoiled(c.spoil)));
        const ProgramRun run = Solve(name);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        // A missing file also exits with 1, so the message is what shows that the contents were
        // refused.
        EXPECT_TRUE(run.err.contains(QStringLiteral("не читается как сохранённая игра"))) << run.err.toStdString();
    }
}

TEST(SolveImpossible, ANameThatIsNotTextIsReadAsTheSystemGaveIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Latin-1 "é": not UTF-8.
    const QByteArray name = QFile::encodeName(dir.path()) + QByteArray("/caf\xE9.svg2");
    ASSERT_TRUE(WriteRaw(name, storage::EncodeSavedGameImage(*testsupport::DistinctGame(0, 9))));
    // QProcess passes text; the shell's printf passes the name's bytes.
    QProcess process;
    process.setProgram(QStringLiteral("/bin/sh"));
    // The shell receives the program as $0 and the folder as $1. Its printf turns octal 351 into
    // the byte 0xE9, the same name as written above, and exec replaces the shell, so the exit
    // status read below is the program's own.
    process.setArguments({QStringLiteral("-c"), QStringLiteral("exec \"$0\" --solve \"$(printf '%s/caf\\351.svg2' \"$1\")\""),
                          QStringLiteral(BIMORA_PROGRAM), dir.path()});
    process.start();
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

TEST(SolveImpossible, ALoopOfLinksIsNamedAsSuch) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString a = dir.filePath(QStringLiteral("a.svg2")), b = dir.filePath(QStringLiteral("b.svg2"));
    // The first argument is the target and the second the new link: a points to b before b exists,
    // and the next line closes the loop.
    ASSERT_TRUE(QFile::link(b, a));
    ASSERT_TRUE(QFile::link(a, b));
    const ProgramRun run = Solve(QFile::encodeName(a));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("замкнуты в круг"))) << run.err.toStdString();
}

}  // namespace
