#include "SavedGameImage.h"

#include "ByteImage.h"

namespace storage {

std::unique_ptr<SavedGame> NewSavedGame() { return std::make_unique<SavedGame>(); }

SavedGameProblem CheckSavedGame(const SavedGame& game) {
    if (game.LastIndex < 0 || game.LastIndex > engine::MaxMoveIndex) return SavedGameProblem::BadLastIndex;
    if (game.Level < engine::MinLevel || game.Level > engine::MaxLevel) return SavedGameProblem::BadLevel;
    return SavedGameProblem::None;
}

SavedGameRead ReadSavedGameFrom(ByteSource& source) {
    SavedGameRead read;
    auto game = NewSavedGame();
    std::size_t got = 0;
    if (!ReadImage(source, *game, got)) {
        read.problem = SavedGameProblem::Unreadable;
        read.file = {FileProblem::CannotRead, source.error};
        return read;
    }
    read.size = got;
    if (got < SavedGameImageSize) {
        read.problem = SavedGameProblem::TooShort;
        return read;
    }
    read.lastIndex = game->LastIndex;
    read.level = game->Level;
    read.problem = CheckSavedGame(*game);
    if (read.problem == SavedGameProblem::None) read.game = std::move(game);
    return read;
}

SavedGameRead ReadSavedGameFile(const std::string& path) {
    RegularFile file(path);
    if (file.Problem()) {
        SavedGameRead read;
        read.problem = SavedGameProblem::Unreadable;
        read.file = file.Problem();
        return read;
    }
    return ReadSavedGameFrom(file);
}

std::string DescribeSavedGameRead(const SavedGameRead& read) {
    switch (read.problem) {
        case SavedGameProblem::None: return {};
        case SavedGameProblem::Unreadable: return DescribeFileProblem(read.file);
        case SavedGameProblem::TooShort:
            return "в файле " + std::to_string(read.size) + " байт, а в сохранённой игре их " +
                   std::to_string(SavedGameImageSize);
        case SavedGameProblem::BadLastIndex:
            return "номер позиции " + std::to_string(read.lastIndex) + " лежит вне 0..1000";
        case SavedGameProblem::BadLevel: return "уровень " + std::to_string(read.level) + " лежит вне 2..9";
    }
    return {};
}

std::vector<std::uint8_t> EncodeSavedGameImage(const SavedGame& game) { return EncodeImage(game); }

}  // namespace storage
