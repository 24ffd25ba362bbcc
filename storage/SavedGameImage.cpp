/*
 * Reads a saved game from a file or another byte source and hands it out only when its checks
 * pass. ReadSavedGameFile opens the file and passes it to ReadSavedGameFrom, which fills a new
 * SavedGame, rejects a short image and lets CheckSavedGame judge the contents. The result carries
 * the game, or the problem with the numbers DescribeSavedGameRead puts in its text.
 */
#include "SavedGameImage.h"

#include "ByteImage.h"
#include "Localized.h"

#include <optional>

#include "DealCode.h"

namespace storage {

std::unique_ptr<SavedGame> NewSavedGame() { return std::make_unique<SavedGame>(); }

// snapshot may be null. Otherwise it follows the index under test, so after BadMoves, BadColour or
// NotADeal it names the failing snapshot; a bad LastIndex or Level returns before it is written.
SavedGameProblem CheckSavedGame(const SavedGame& game, int* snapshot) {
    if (game.LastIndex < 0 || game.LastIndex > engine::MaxMoveIndex) return SavedGameProblem::BadLastIndex;
    if (game.Level < engine::MinLevel || game.Level > engine::MaxLevel) return SavedGameProblem::BadLevel;
    const std::optional<int> dealLevel = engine::DealLevelOf(game.GameHistory[0].Board);
    // Move counts and colours are checked in all 1,001 snapshots, including those past LastIndex.
    for (int i = 0; i <= engine::MaxMoveIndex; ++i) {
        const engine::Snapshot& snap = game.GameHistory[static_cast<std::size_t>(i)];
        if (snapshot) *snapshot = i;
        if (snap.Moves < 0 || snap.Moves > engine::MaxMoveIndex) return SavedGameProblem::BadMoves;
        for (int col = 0; col < engine::BoardSide; ++col)
            for (int row = 0; row < engine::BoardSide; ++row)
                if (snap.Board(col, row) >= engine::MaxLevel) return SavedGameProblem::BadColour;
        // Only snapshots up to LastIndex need a deal's colours. They are held against the level
        // found for snapshot 0, not game.Level; if that board is no deal, the loop ends at i = 0.
        if (i <= game.LastIndex && (!dealLevel || !engine::IsDealAtLevel(*dealLevel, snap.Board)))
            return SavedGameProblem::NotADeal;
    }
    // The loop leaves 1000 here, which would otherwise look like a failing position.
    if (snapshot) *snapshot = 0;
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
    // Copied before the check, as a rejected game is destroyed on return and the text still needs
    // these values.
    read.lastIndex = game->LastIndex;
    read.level = game->Level;
    read.problem = CheckSavedGame(*game, &read.snapshot);
    if (read.problem == SavedGameProblem::None) read.game = std::move(game);
    return read;
}

// A missing file has no branch of its own here, unlike in ReadRecordsFile.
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
            return engine::WithArgs(engine::Localized("storage", "в файле %n байт, а в сохранённой игре их %1", nullptr,
                                                      int(read.size)),
                                    {std::to_string(SavedGameImageSize)});
        case SavedGameProblem::BadLastIndex:
            return engine::WithArgs(engine::Localized("storage", "номер позиции %1 лежит вне 0..1000"),
                                    {std::to_string(read.lastIndex)});
        case SavedGameProblem::BadLevel:
            return engine::WithArgs(engine::Localized("storage", "уровень %1 лежит вне 2..9"), {std::to_string(read.level)});
        case SavedGameProblem::BadMoves:
            return engine::WithArgs(engine::Localized("storage", "в позиции %1 число ходов лежит вне 0..1000"), {std::to_string(read.snapshot)});
        case SavedGameProblem::BadColour:
            return engine::WithArgs(engine::Localized("storage", "в позиции %1 на доске есть цвет вне 0..8"), {std::to_string(read.snapshot)});
        case SavedGameProblem::NotADeal:
            return engine::WithArgs(engine::Localized("storage", "в позиции %1 цветов на доске не столько, сколько их в раскладе"), {std::to_string(read.snapshot)});
    }
    return {};
}

std::vector<std::uint8_t> EncodeSavedGameImage(const SavedGame& game) { return EncodeImage(game); }

}  // namespace storage
