// Any bytes as a saved game, through the one reader the game, the viewer and
// `bimora --solve` share: its decision, then what --solve does with a game it
// accepts (the board at the saved position, the solvability check and the
// solver, whose moves must win it), and what the load does (installed in a
// session, stepped back and forth).

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <span>

#include "FakeRandom.h"
#include "FileRead.h"
#include "GameSession.h"
#include "SavedGameImage.h"
#include "Solver.h"

namespace {

struct StillClock : engine::Clock {
    engine::DayFraction TimeOfDay() override { return 0.5; }
};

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
    if (game.LastIndex < 0 || game.LastIndex > engine::MaxMoveIndex || game.Level < engine::MinLevel ||
        game.Level > engine::MaxLevel)
        std::abort();

    // --solve: the position it was saved at, checked, then solved. The
    // solver is deterministic and takes far longer than the rest, and most
    // inputs differ from another only outside the saved position: a board
    // already solved in this run is not solved again. The search runs on a
    // budget below its table of sequences: the same beam and finish on any
    // board, at a speed a fuzzer can afford (a full search of a strange
    // board took seconds here); the full search is the engine tests' and the
    // bench's.
    engine::Board board = game.GameHistory[static_cast<std::size_t>(game.LastIndex)].Board;
    static std::set<std::array<std::uint8_t, 100>> solved;
    if (solved.size() > 100000) solved.clear();
    if (solved.insert(board.bytes).second) {
        engine::SolverOptions options;
        options.memoryBudget = std::size_t{24} << 20;
        const engine::SolveResult result = engine::Solve(board, options);
        if (result.status == engine::SolveStatus::Cancelled) std::abort();
        if ((result.status == engine::SolveStatus::Solved) != engine::IsSolvable(board)) std::abort();
        if (result.status == engine::SolveStatus::Solved) {
            for (const engine::Move& move : result.moves) engine::ApplyMove(board, move);
            if (!engine::IsSolved(board)) std::abort();
        }
    }

    // The load panel: the session takes it whole.
    StillClock clock;
    testsupport::ConstantRandom random(0);  // a loaded game deals nothing
    engine::GameSession session(clock, random);
    if (!session.Install(game.GameHistory, game.LastIndex, game.Level)) std::abort();
    for (int i = 0; i < 3; ++i) session.UndoMove();
    session.RedoMove();
    session.TickStopwatch();
    if (session.MoveIndex() < 0 || session.MoveIndex() > engine::MaxMoveIndex) std::abort();
    return 0;
}
