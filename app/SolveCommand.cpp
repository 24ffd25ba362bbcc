#include "SolveCommand.h"

#include <QFile>
#include <QString>

#include <cstring>
#include <ostream>

#include "Localized.h"
#include "SavedGameImage.h"
#include "Solver.h"

namespace app {

namespace {

constexpr const char* SolveOption = "--solve";

std::string Text(const QString& text) { return text.toLocal8Bit().toStdString(); }

// The saved game's current board, through the one reader of saved games
// (which opens nothing but a regular file and reads no more than a saved
// game holds), or an explanation of why there is none.
// The name is used as the system gave it: a name that is not UTF-8 would
// not survive a round trip through text.
bool ReadPosition(const char* path, engine::Board& board, std::string& problem) {
    const storage::SavedGameRead read = storage::ReadSavedGameFile(path);
    if (!read.game) {
        problem = engine::WithArgs(engine::Localized("app", "«%1» не читается как сохранённая игра: %2"),
                                   {Text(QFile::decodeName(path)), storage::DescribeSavedGameRead(read)});
        return false;
    }
    board = read.game->GameHistory[static_cast<std::size_t>(read.game->LastIndex)].Board;
    return true;
}

}  // namespace

std::string MoveLine(engine::Move move) {
    const std::string col = std::to_string(move.col), row = std::to_string(move.row);
    switch (move.kind) {
        case engine::MoveKind::ShiftRowRight: return "row " + row + " right";
        case engine::MoveKind::ShiftRowLeft: return "row " + row + " left";
        case engine::MoveKind::ShiftColumnDown: return "column " + col + " down";
        case engine::MoveKind::ShiftColumnUp: return "column " + col + " up";
        case engine::MoveKind::RotateClockwise: return "turn " + col + " " + row + " cw";
        case engine::MoveKind::RotateCounterClockwise: return "turn " + col + " " + row + " ccw";
    }
    return {};
}

std::optional<int> RunCommandLine(int argc, char* argv[], std::ostream& out, std::ostream& err) {
    if (argc < 2 || std::strcmp(argv[1], SolveOption) != 0) return std::nullopt;
    if (argc != 3) {
        err << engine::Localized("app", "использование: bimora --solve ФАЙЛ.svg2") << '\n';
        return 1;
    }
    engine::Board board;
    std::string problem;
    if (!ReadPosition(argv[2], board, problem)) {
        err << "bimora: " << problem << '\n';
        return 1;
    }
    const engine::SolveResult result = engine::Solve(board);
    if (result.status != engine::SolveStatus::Solved) {
        err << "bimora: "
            << engine::WithArgs(engine::Localized("app", "игру «%1» выиграть нельзя: число клеток какого-то цвета на "
                                                         "её доске не делится на три"),
                                {argv[2]})
            << '\n';
        return 1;
    }
    for (const engine::Move& move : result.moves) out << MoveLine(move) << '\n';
    out.flush();
    if (!out) {
        err << "bimora: " << engine::Localized("app", "решение не удалось вывести") << '\n';
        return 1;
    }
    return 0;
}

}  // namespace app
