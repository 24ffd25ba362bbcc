// Costs of the board view and of start-up.
//  - BM_MoveRedraw/BM_FullRepaint: one move redrawn through the scratch strip
//    against all 81 tiles, both on the off-screen picture and through the
//    widget's paint to the screen (offscreen platform).
//  - BM_Startup/main and /bare: a whole process from start to its window's
//    first painted frame, the game's main window against a bare Qt window.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "BoardView.h"
#include "Deal.h"
#include "Moves.h"
#include "Pictures.h"
#include "SystemServices.h"
#include "TileSheet.h"
#include "MainWindow.h"

extern char** environ;

namespace {

std::string g_probe;

engine::Board DealtBoard() {
    engine::Board board;
    ui::SeededRandom random(42);
    engine::DealBoard(board, 9, random);
    return board;
}

const engine::Move Moves[] = {
    engine::Move::RowRight(4), engine::Move::ColumnUp(2), engine::Move::Clockwise(3, 5),
    engine::Move::RowLeft(0),  engine::Move::ColumnDown(8), engine::Move::CounterClockwise(7, 1),
};

void BM_CanvasMoveRedraw(benchmark::State& state) {
    ui::TileSheet sheet(1);
    ui::BoardCanvas canvas(sheet);
    canvas.PaintAll(DealtBoard());
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(canvas.RedrawMove(Moves[i++ % std::size(Moves)]));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CanvasMoveRedraw);

void BM_CanvasFullRepaint(benchmark::State& state) {
    ui::TileSheet sheet(1);
    ui::BoardCanvas canvas(sheet);
    const engine::Board board = DealtBoard();
    for (auto _ : state) {
        benchmark::DoNotOptimize(canvas.PaintAll(board));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CanvasFullRepaint);

// Through the widget: the picture is changed, then the window system's paint
// runs for what was marked dirty.
void BM_WidgetMoveRedraw(benchmark::State& state) {
    ui::TileSheet sheet(1);
    ui::BoardView view(sheet);
    view.PaintAll(DealtBoard());
    view.show();
    QApplication::processEvents();
    std::size_t i = 0;
    for (auto _ : state) {
        view.RedrawMove(Moves[i++ % std::size(Moves)]);
        QApplication::sendPostedEvents(&view, QEvent::UpdateRequest);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_WidgetMoveRedraw);

void BM_WidgetFullRepaint(benchmark::State& state) {
    ui::TileSheet sheet(1);
    ui::BoardView view(sheet);
    const engine::Board board = DealtBoard();
    view.show();
    QApplication::processEvents();
    for (auto _ : state) {
        view.PaintAll(board);
        QApplication::sendPostedEvents(&view, QEvent::UpdateRequest);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_WidgetFullRepaint);

void RunProbe(benchmark::State& state, const char* mode) {
    if (g_probe.empty()) {
        state.SkipWithError("startup_probe not found");
        return;
    }
    for (auto _ : state) {
        pid_t pid = 0;
        char* argv[] = {g_probe.data(), const_cast<char*>(mode), nullptr};
        if (posix_spawn(&pid, g_probe.c_str(), nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start startup_probe");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("startup_probe failed");
            return;
        }
    }
}

void BM_Startup_main(benchmark::State& state) { RunProbe(state, "main"); }
void BM_Startup_bare(benchmark::State& state) { RunProbe(state, "bare"); }
BENCHMARK(BM_Startup_bare)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_Startup_main)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string self = argv[0];
    g_probe = self.substr(0, self.find_last_of('/') + 1) + "startup_probe";
    QApplication application(argc, argv);
    ui::LoadBuiltInPictures();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
