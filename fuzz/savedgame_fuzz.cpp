// Any bytes as a saved game, through the one reader the game, the viewer and
// `bimora --solve` share: its decision, what it promises of a game it
// accepts, and what the load does with one (installed in a session, one move
// played on it, stepped back and forth). The solver is not run here: its own
// bounded property test covers it, and a fuzzer needs each input fast.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>

#include "DealCode.h"
#include "FakeRandom.h"
#include "FileRead.h"
#include "GameSession.h"
#include "SavedGameImage.h"

namespace {

struct StillClock : engine::Clock {
    engine::DayFraction TimeOfDay() override { return 0.5; }
};

// What the reader promises of every game it accepts, checked here on its own.
void CheckPromises(const storage::SavedGame& game) {
    if (game.LastIndex < 0 || game.LastIndex > engine::MaxMoveIndex || game.Level < engine::MinLevel ||
        game.Level > engine::MaxLevel)
        std::abort();
    const std::optional<int> dealt = engine::DealLevelOf(game.GameHistory[0].Board);
    if (!dealt) std::abort();
    for (int i = 0; i <= engine::MaxMoveIndex; ++i) {
        const engine::Snapshot& snap = game.GameHistory[static_cast<std::size_t>(i)];
        if (snap.Moves < 0 || snap.Moves > engine::MaxMoveIndex) std::abort();
        for (int col = 0; col < engine::BoardSide; ++col)
            for (int row = 0; row < engine::BoardSide; ++row)
                if (snap.Board(col, row) >= engine::MaxLevel) std::abort();
        if (i <= game.LastIndex && !engine::IsDealAtLevel(*dealt, snap.Board)) std::abort();
    }
}

// One move of any kind, at a place the input's first bytes choose.
engine::Move MoveFrom(const std::uint8_t* data) {
    const auto kind = static_cast<engine::MoveKind>(data[0] % 6);
    const auto col = static_cast<std::int8_t>(data[1] % engine::BoardSide);
    const auto row = static_cast<std::int8_t>(data[2] % engine::BoardSide);
    if (kind == engine::MoveKind::RotateClockwise || kind == engine::MoveKind::RotateCounterClockwise)
        return {kind, static_cast<std::int8_t>(col % (engine::BoardSide - 1)),
                static_cast<std::int8_t>(row % (engine::BoardSide - 1))};
    return {kind, col, row};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    storage::MemorySource source(std::span<const std::uint8_t>(data, size));
    const storage::SavedGameRead read = storage::ReadSavedGameFrom(source);

    const bool whole = size >= storage::SavedGameImageSize;
    if ((read.problem == storage::SavedGameProblem::TooShort) == whole) std::abort();
    if ((read.game != nullptr) != (read.problem == storage::SavedGameProblem::None)) std::abort();
    if (!read.game) {
        if (storage::DescribeSavedGameRead(read).empty()) std::abort();
        return 0;
    }
    // The layout reads and writes back unchanged, whatever the fields hold.
    const std::vector<std::uint8_t> again = storage::EncodeSavedGameImage(*read.game);
    if (std::memcmp(again.data(), data, again.size()) != 0) std::abort();
    const storage::SavedGame& game = *read.game;
    CheckPromises(game);

    // The load panel: the session takes it whole, and the player moves on.
    StillClock clock;
    testsupport::ConstantRandom random(0);  // a loaded game deals nothing
    engine::GameSession session(clock, random);
    if (!session.Install(game.GameHistory, game.LastIndex, game.Level)) std::abort();
    const int counter = session.MoveCounter();
    session.PlayMove(MoveFrom(data));
    if (game.LastIndex < engine::MaxMoveIndex && session.MoveCounter() != counter + 1) std::abort();
    for (int i = 0; i < 3; ++i) session.UndoMove();
    session.RedoMove();
    session.PlayMove(MoveFrom(data + 3));
    session.TickStopwatch();
    if (session.MoveIndex() < 0 || session.MoveIndex() > engine::GameSession::BeyondLimit) std::abort();
    if (session.MoveCounter() < 0 || session.MoveCounter() > engine::MaxMoveIndex + 1) std::abort();
    return 0;
}
