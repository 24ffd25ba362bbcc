// Costs of the board view and of start-up.
//  - BM_MoveRedraw/BM_FullRepaint: one move redrawn through the scratch strip
//    against all 81 tiles, both on the off-screen picture and through the
//    widget's paint to the screen (offscreen platform).
//  - Then the start-up comparison (StartupCompare.h): whole processes from
//    start to their window's first painted frame, the game's main window
//    against a bare Qt window, on the offscreen platform and on an Xvfb server
//    started for the run; peak memory and idle cost. Printed as ratios.
//    Options: --startup-runs=N (pairs per platform, 0 = skip),
//    --startup-idle-runs=N, --startup-idle-seconds=S, --startup-only,
//    --startup-budget (exit status 1 when a ratio is over its budget),
//    --startup-probe=PATH (time another build's startup_probe).

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BoardView.h"
#include "Deal.h"
#include "Moves.h"
#include "Pictures.h"
#include "StartupCompare.h"
#include "SystemServices.h"
#include "TileSheet.h"
#include "MainWindow.h"

namespace {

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

}  // namespace

int main(int argc, char** argv) {
    // Beside this program; an absolute path, as the probe runs in a scratch folder.
    const std::string probe = (std::filesystem::canonical("/proc/self/exe").parent_path() / "startup_probe").string();
    // Start-up options are taken out before the benchmark library sees the rest.
    startup::Options options;
    int kept = 1;
    for (int i = 1; i < argc; ++i)
        if (!startup::ParseOption(argv[i], options)) argv[kept++] = argv[i];
    argc = kept;

    int status = 0;
    if (!options.only) {
        if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        QApplication application(argc, argv);
        ui::LoadBuiltInPictures();
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    if (options.runs > 0) status = startup::Compare(probe, options);
    return status;
}
