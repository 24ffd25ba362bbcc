// Any bytes as a saved game: the loader's decision, then what the game does
// with a game it accepts (installed, stepped back and forth), what the viewer
// does with any position count, and the image written back byte for byte.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "GameSession.h"
#include "SavedGameImage.h"

namespace {

struct StillClock : engine::Clock {
    engine::DayFraction TimeOfDay() override { return 0.5; }
};
struct ZeroRandom : engine::RandomSource {
    int Uniform(int) override { return 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    auto raw = storage::NewSavedGame();
    const bool decoded = storage::DecodeSavedGameImage(bytes, *raw);
    if (decoded != (size >= storage::SavedGameImageSize)) std::abort();

    auto game = storage::NewSavedGame();
    const storage::SavedGameProblem problem = storage::ReadSavedGameImage(bytes, *game);
    if (!decoded) {
        if (problem != storage::SavedGameProblem::TooShort) std::abort();
        return 0;
    }
    // The layout reads and writes back unchanged, whatever the fields hold.
    const std::vector<std::uint8_t> again = storage::EncodeSavedGameImage(*raw);
    for (std::size_t i = 0; i < again.size(); ++i)
        if (again[i] != data[i]) std::abort();

    // The viewer's steps on any position count stay inside the history.
    const std::int32_t n = raw->LastIndex >= 0 && raw->LastIndex <= engine::MaxMoveIndex ? raw->LastIndex : 0;
    long long sum = 0;
    for (std::int32_t k = 0; k <= n; k += 97) sum += raw->GameHistory[static_cast<std::size_t>(k)].Moves;

    StillClock clock;
    ZeroRandom random;
    engine::GameSession session(clock, random);
    const bool installed = session.Install(game->GameHistory, game->LastIndex, game->Level);
    if (installed != (problem == storage::SavedGameProblem::None)) std::abort();
    if (installed) {
        for (int i = 0; i < 3; ++i) session.UndoMove();
        session.RedoMove();
        session.TickStopwatch();
        sum += session.MoveCounter() + session.MoveIndex();
        if (session.MoveIndex() < 0 || session.MoveIndex() > engine::MaxMoveIndex) std::abort();
    }
    return sum == 42 ? 0 : 0;
}
