#include "SavedGameImage.h"

#include "ByteImage.h"

#include <cstring>

namespace storage {

std::unique_ptr<SavedGame> NewSavedGame() { return std::make_unique<SavedGame>(); }

bool DecodeSavedGameImage(std::span<const std::uint8_t> bytes, SavedGame& game) { return DecodeImage(bytes, game); }

SavedGameProblem CheckSavedGame(const SavedGame& game) {
    if (game.LastIndex < 0 || game.LastIndex > engine::MaxMoveIndex) return SavedGameProblem::BadLastIndex;
    if (game.Level < engine::MinLevel || game.Level > engine::MaxLevel) return SavedGameProblem::BadLevel;
    return SavedGameProblem::None;
}

SavedGameProblem ReadSavedGameImage(std::span<const std::uint8_t> bytes, SavedGame& game) {
    auto staged = NewSavedGame();
    if (!DecodeSavedGameImage(bytes, *staged)) return SavedGameProblem::TooShort;
    const SavedGameProblem problem = CheckSavedGame(*staged);
    if (problem == SavedGameProblem::None) game = *staged;
    return problem;
}

std::vector<std::uint8_t> EncodeSavedGameImage(const SavedGame& game) { return EncodeImage(game); }

}  // namespace storage
