// Cost of the engine's hot operations: one move, the win test, a deal, one
// recorded move, and copying a whole history as records and saves do.

#include <benchmark/benchmark.h>

#include <memory>
#include <span>

#include "Board.h"
#include "Deal.h"
#include "FakeRandom.h"
#include "GameSession.h"
#include "Moves.h"

namespace {

using namespace engine;

using testsupport::ScriptedRandom;

// Moves 1e-9 forward on each reading, starting at 0.5, without asking the system for the time, so
// that cost stays out of the timings.
class StillClock : public Clock {
public:
    DayFraction TimeOfDay() override { return now += 1e-9; }

private:
    DayFraction now = 0.5;
};

// Builds its own random source on each call, so no benchmark's board depends on which others ran
// before it.
Board DealtBoard(int level = 9) {
    ScriptedRandom random(1);
    Board board{};
    DealBoard(board, level, random);
    return board;
}

Board SolvedBoard() {
    Board board{};
    // Three equal cells per step down a column: column 0 reads 0 0 0 1 1 1 2 2 2, and column 8
    // wraps round to 8 8 8 0 0 0 1 1 1. Each colour fills nine cells.
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) board(c, r) = static_cast<ColourIndex>((c + r / 3) % 9);
    return board;
}

// The operation is a template argument, so the loop calls it directly and not through a pointer
// read at run time. The board is never reset: each shift works on the result of the one before.
template <void (*Shift)(Board&, int)>
void BM_Shift(benchmark::State& state) {
    Board board = DealtBoard();
    int line = 0;
    for (auto _ : state) {
        Shift(board, line);
        line = line == 8 ? 0 : line + 1;
        benchmark::DoNotOptimize(board);
    }
}
BENCHMARK(BM_Shift<ShiftRowRight>)->Name("ShiftRowRight");
BENCHMARK(BM_Shift<ShiftRowLeft>)->Name("ShiftRowLeft");
BENCHMARK(BM_Shift<ShiftColumnDown>)->Name("ShiftColumnDown");
BENCHMARK(BM_Shift<ShiftColumnUp>)->Name("ShiftColumnUp");

template <void (*Rotate)(Board&, int, int)>
void BM_Rotate(benchmark::State& state) {
    Board board = DealtBoard();
    // Both stay within 1 to 7, the centres whose 3 x 3 block fits the board: centre 7 covers 6 to
    // 8.
    int col = 1, row = 1;
    for (auto _ : state) {
        Rotate(board, col, row);
        // The column runs fastest: (7, 1) is followed by (1, 2), and (7, 7) by (1, 1), 49
        // positions in all.
        if (++col > 7) {
            col = 1;
            row = row == 7 ? 1 : row + 1;
        }
        benchmark::DoNotOptimize(board);
    }
}
BENCHMARK(BM_Rotate<RotateClockwise>)->Name("RotateClockwise");
BENCHMARK(BM_Rotate<RotateCounterClockwise>)->Name("RotateCounterClockwise");

void BM_IsSolved(benchmark::State& state, Board board) {
    for (auto _ : state) {
        // Makes the compiler assume the board may have changed, or it could work out the answer
        // once and reuse it; the second call keeps the unused result from being dropped.
        benchmark::DoNotOptimize(board);
        bool solved = IsSolved(board);
        benchmark::DoNotOptimize(solved);
    }
}
BENCHMARK_CAPTURE(BM_IsSolved, Solved, SolvedBoard())->Name("IsSolved/solved");
BENCHMARK_CAPTURE(BM_IsSolved, Unsolved, DealtBoard())->Name("IsSolved/unsolved");

void BM_DealBoard(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    ScriptedRandom random(7);
    Board board{};
    for (auto _ : state) {
        // Board and random source carry over between iterations, so each deal overwrites the last
        // and draws on from where it stopped.
        DealBoard(board, level, random);
        benchmark::DoNotOptimize(board);
    }
}
BENCHMARK(BM_DealBoard)->Name("DealBoard/level")->Arg(9)->Arg(2);

// Plays and records a move; back to the deal once in a thousand moves, outside the timing.
void PlayTimed(benchmark::State& state, GameSession& session, std::span<const Move> moves) {
    session.PlayMoves(moves);
    // Tested after the move, so the next call always finds room to record. Pausing the timer has a
    // cost of its own, which is bearable only because it happens this rarely.
    if (session.MoveIndex() == MaxMoveIndex) {
        state.PauseTiming();
        session.RestartDeal();
        state.ResumeTiming();
    }
    benchmark::ClobberMemory();
}

void BM_RecordMove(benchmark::State& state) {
    StillClock clock;
    ScriptedRandom random(3);
    auto session = std::make_unique<GameSession>(clock, random);
    session->NewDeal();
    for (auto _ : state) {
        PlayTimed(state, *session, {});
    }
}
BENCHMARK(BM_RecordMove)->Name("GameSession::PlayMoves/none (records the position)");

// The same with three listeners, as in the running program (window, hint, keys).
void BM_RecordMoveObserved(benchmark::State& state) {
    StillClock clock;
    ScriptedRandom random(3);
    auto session = std::make_unique<GameSession>(clock, random);
    SessionObserver window, hint, keys;
    // These are plain SessionObserver objects, so the figure leaves out whatever work the
    // program's own listeners do when told.
    for (SessionObserver* observer : {&window, &hint, &keys}) session->AddObserver(observer);
    session->NewDeal();
    const Move move = Move::RowRight(4);
    for (auto _ : state) {
        PlayTimed(state, *session, std::span<const Move>(&move, 1));
    }
}
BENCHMARK(BM_RecordMoveObserved)->Name("GameSession::PlayMove/3 observers");

void BM_HistoryCopy(benchmark::State& state) {
    auto source = std::make_unique<GameHistory>();
    auto target = std::make_unique<GameHistory>();
    for (std::size_t k = 0; k < source->size(); ++k) (*source)[k].Moves = static_cast<std::int32_t>(k);
    for (auto _ : state) {
        // Lets the compiler assume the source is read and written elsewhere, so the copy cannot be
        // moved out of the loop or skipped.
        benchmark::DoNotOptimize(source.get());
        *target = *source;
        benchmark::DoNotOptimize(target.get());
        benchmark::ClobberMemory();
    }
    // Counts each copy once, by the size of one history, and not as a read plus a write.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(sizeof(GameHistory)));
}
BENCHMARK(BM_HistoryCopy)->Name("GameHistoryCopy");

}  // namespace
