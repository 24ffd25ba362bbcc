// The program itself run with --solve on saved games written here: the
// lines it prints, read back as moves, must win the saved position.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

#include "Deal.h"
#include "Moves.h"
#include "ProgramRun.h"
#include "SavedGameImage.h"
#include "StrangeFiles.h"
#include "TestSupport.h"

namespace {

using engine::Board;
using engine::Move;
using testsupport::SolvedBoard;

using clitest::ProgramRun;
// --solve must not need a display.
const auto RunSolve = clitest::RunWithoutDisplay;

// The output format read independently of the program's own code.
std::optional<Move> ParseLine(const QString& line) {
    static const QRegularExpression shift(QStringLiteral("^(row|column) ([0-8]) (right|left|down|up)$"));
    static const QRegularExpression turn(QStringLiteral("^turn ([1-7]) ([1-7]) (cw|ccw)$"));
    if (const auto m = shift.match(line); m.hasMatch()) {
        const int n = m.captured(2).toInt();
        const QString way = m.captured(3);
        if (m.captured(1) == QLatin1String("row") && way == QLatin1String("right")) return Move::RowRight(n);
        if (m.captured(1) == QLatin1String("row") && way == QLatin1String("left")) return Move::RowLeft(n);
        if (m.captured(1) == QLatin1String("column") && way == QLatin1String("down")) return Move::ColumnDown(n);
        if (m.captured(1) == QLatin1String("column") && way == QLatin1String("up")) return Move::ColumnUp(n);
        return std::nullopt;
    }
    if (const auto m = turn.match(line); m.hasMatch()) {
        const int col = m.captured(1).toInt(), row = m.captured(2).toInt();
        return m.captured(3) == QLatin1String("cw") ? Move::Clockwise(col, row) : Move::CounterClockwise(col, row);
    }
    return std::nullopt;
}

std::vector<Move> ParseOutput(const QString& out) {
    std::vector<Move> moves;
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const auto move = ParseLine(line);
        EXPECT_TRUE(move.has_value()) << "unexpected line: " << line.toStdString();
        if (move) moves.push_back(*move);
    }
    return moves;
}

// A won board holding the colours of a deal at `level`: triple k of the
// column order (column k / 3, band k % 3) in colour k / 3, the last colour
// taking the rest.
Board WonBoardAt(int level) {
    Board board{};
    for (int k = 0; k < 27; ++k)
        for (int r = 0; r < 3; ++r)
            board(k / 3, 3 * (k % 3) + r) = static_cast<engine::ColourIndex>(std::min(k / 3, level - 1));
    return board;
}

// A random legal move.
Move AnyMove(engine::RandomSource& random) {
    const int line = random.Uniform(9), col = 1 + random.Uniform(7), row = 1 + random.Uniform(7);
    switch (random.Uniform(6)) {
        case 0: return Move::RowRight(line);
        case 1: return Move::RowLeft(line);
        case 2: return Move::ColumnDown(line);
        case 3: return Move::ColumnUp(line);
        case 4: return Move::Clockwise(col, row);
        default: return Move::CounterClockwise(col, row);
    }
}

class SolveCommandTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString Write(const QString& name, const std::vector<std::uint8_t>& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return path;
    }

    // A game saved at `lastIndex` whose board there is `board`; the other
    // snapshots hold a different board, so the wrong one would show.
    QString WriteGame(const Board& board, int lastIndex, int level = 9) {
        auto game = storage::NewSavedGame();
        Board decoy = board;
        engine::ShiftRowRight(decoy, 4);
        for (auto& snapshot : game->GameHistory) snapshot.Board = decoy;
        game->GameHistory[static_cast<std::size_t>(lastIndex)].Board = board;
        game->LastIndex = lastIndex;
        game->Level = level;
        return Write(QStringLiteral("game.svg2"), storage::EncodeSavedGameImage(*game));
    }
};

TEST_F(SolveCommandTest, OneMoveFromWonPrintsTheUndoingMove) {
    const struct {
        Move scramble;
        const char* line;
    } cases[] = {
        // A column shift keeps a won board won, so column lines show only
        // in the dealt positions below.
        {Move::RowRight(2), "row 2 left"},
        {Move::RowLeft(5), "row 5 right"},
        {Move::Clockwise(3, 6), "turn 3 6 ccw"},
        {Move::CounterClockwise(2, 3), "turn 2 3 cw"},
    };
    for (const auto& c : cases) {
        const Board board = engine::Applied(SolvedBoard(), c.scramble);
        const ProgramRun run = RunSolve({QStringLiteral("--solve"), WriteGame(board, 17)});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out.toStdString(), std::string(c.line) + "\n");
        EXPECT_TRUE(run.err.isEmpty());
    }
}

TEST_F(SolveCommandTest, PositionsOfEveryLevelAreWonByThePrintedMoves) {
    // A won board of the level scrambled by a few random moves: the solver
    // finishes at once, whatever the machine's load.
    testsupport::ScriptedRandom random(12);
    for (const int level : {2, 5, 9}) {
        Board board = WonBoardAt(level);
        for (int i = 0; i < 4 || engine::IsSolved(board); ++i) engine::ApplyMove(board, AnyMove(random));
        const ProgramRun run = RunSolve({QStringLiteral("--solve"), WriteGame(board, 1000, level)});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        for (const Move& move : ParseOutput(run.out)) engine::ApplyMove(board, move);
        EXPECT_TRUE(engine::IsSolved(board)) << "level " << level;
    }
}

TEST_F(SolveCommandTest, WonPositionPrintsNothing) {
    const ProgramRun run = RunSolve({QStringLiteral("--solve"), WriteGame(SolvedBoard(), 0)});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.isEmpty());
}

TEST_F(SolveCommandTest, BadInputFailsWithAMessage) {
    auto game = storage::NewSavedGame();
    for (auto& snapshot : game->GameHistory) snapshot.Board = SolvedBoard();
    game->Level = 9;
    auto badIndex = storage::EncodeSavedGameImage(*game);
    badIndex[120120] = 0xE9, badIndex[120121] = 0x03;  // 1001
    auto badLevel = storage::EncodeSavedGameImage(*game);
    badLevel[120124] = 10;
    auto shortImage = storage::EncodeSavedGameImage(*game);
    shortImage.pop_back();
    Board unwinnable = SolvedBoard();
    unwinnable(0, 0) = static_cast<engine::ColourIndex>(unwinnable(0, 0) == 1 ? 2 : 1);
    game->GameHistory[0].Board = unwinnable;
    const auto unwinnableImage = storage::EncodeSavedGameImage(*game);

    const QString pipe = dir.filePath(QStringLiteral("pipe.svg2"));
    testsupport::MakePipe(pipe);
    const struct {
        const char* what;
        QStringList arguments;
        const char* message;  // part of the error text
    } cases[] = {
        {"short file", {QStringLiteral("--solve"), Write(QStringLiteral("short.svg2"), shortImage)},
         "в файле 120127 байт, а в сохранённой игре их 120128"},
        {"empty file", {QStringLiteral("--solve"), Write(QStringLiteral("empty.svg2"), {})}, "в файле 0 байт"},
        {"index past the history", {QStringLiteral("--solve"), Write(QStringLiteral("index.svg2"), badIndex)},
         "номер позиции 1001"},
        {"level 10", {QStringLiteral("--solve"), Write(QStringLiteral("level.svg2"), badLevel)}, "уровень 10"},
        {"colours not those of a deal", {QStringLiteral("--solve"), Write(QStringLiteral("odd.svg2"), unwinnableImage)},
         "не столько, сколько их в раскладе"},
        {"missing file", {QStringLiteral("--solve"), dir.filePath(QStringLiteral("none.svg2"))}, "файл не найден"},
        // Never opened, so the program ends at once instead of waiting for a
        // writer or reading without end.
        {"a named pipe", {QStringLiteral("--solve"), pipe}, "не обычный файл"},
        {"an endless device", {QStringLiteral("--solve"), QStringLiteral("/dev/zero")}, "не обычный файл"},
        {"a folder", {QStringLiteral("--solve"), dir.path()}, "это папка"},
        {"no file named", {QStringLiteral("--solve")}, "использование"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunSolve(c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.what;
        EXPECT_TRUE(run.out.isEmpty()) << c.what;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << c.what << ": " << run.err.toStdString();
    }
}

}  // namespace
