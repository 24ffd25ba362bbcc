#include "SolveCommand.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstring>
#include <ostream>
#include <span>

#include "SavedGameImage.h"
#include "Solver.h"

namespace app {

namespace {

constexpr const char* SolveOption = "--solve";

std::string Text(const QString& text) { return text.toLocal8Bit().toStdString(); }

// The saved game's current board, or an explanation of why there is none.
bool ReadPosition(const QString& path, engine::Board& board, std::string& problem) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = "cannot open " + Text(path) + ": " + Text(file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        problem = "cannot read " + Text(path) + ": " + Text(file.errorString());
        return false;
    }
    const auto game = storage::NewSavedGame();
    const std::span<const std::uint8_t> image(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                              static_cast<std::size_t>(bytes.size()));
    // Decoded first, then checked, so the message can name the bad value.
    const storage::SavedGameProblem found = storage::DecodeSavedGameImage(image, *game)
                                                ? storage::CheckSavedGame(*game)
                                                : storage::SavedGameProblem::TooShort;
    switch (found) {
        case storage::SavedGameProblem::None: break;
        case storage::SavedGameProblem::TooShort:
            problem = Text(path) + " is not a saved game: " + std::to_string(bytes.size()) + " bytes, a saved game has " +
                      std::to_string(storage::SavedGameImageSize);
            return false;
        case storage::SavedGameProblem::BadLastIndex:
            problem = Text(path) + " is damaged: its position index " + std::to_string(game->LastIndex) +
                      " is outside 0..1000";
            return false;
        case storage::SavedGameProblem::BadLevel:
            problem = Text(path) + " is damaged: its level " + std::to_string(game->Level) + " is outside 2..9";
            return false;
    }
    board = game->GameHistory[static_cast<std::size_t>(game->LastIndex)].Board;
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
        err << "usage: bimora --solve FILE.svg2\n";
        return 1;
    }
    engine::Board board;
    std::string problem;
    if (!ReadPosition(QFile::decodeName(argv[2]), board, problem)) {
        err << "bimora: " << problem << '\n';
        return 1;
    }
    const engine::SolveResult result = engine::Solve(board);
    if (result.status != engine::SolveStatus::Solved) {
        err << "bimora: " << argv[2]
            << " cannot be won: some colour's cell count on its board is not a multiple of three\n";
        return 1;
    }
    for (const engine::Move& move : result.moves) out << MoveLine(move) << '\n';
    out.flush();
    if (!out) {
        err << "bimora: cannot write the solution\n";
        return 1;
    }
    return 0;
}

}  // namespace app
