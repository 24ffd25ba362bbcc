// Times the hint as a player meets it, in one run of the game's main window
// (offscreen): the deal of LEVEL made from SEED is put on the board, then
// HINTS times the key H is pressed, the time from the key to the mark is
// taken (wall clock), and after THINK_MS (the player reading the mark) the
// marked move is played. The first hint of the run is the first line: it
// pays for whatever the hint needs first. hint_bench runs this process.
//
//   hint_probe LEVEL SEED [HINTS = 8] [THINK_MS = 400]
//
// Writes "hint MS" per hint, then "moves N won|unwon" to standard output.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Deal.h"
#include "HintController.h"
#include "MainWindow.h"
#include "SystemServices.h"

namespace {

class Player : public QObject {
public:
    Player(ui::MainWindow& window, int hints, int thinkMs) : window_(window), hints_(hints), thinkMs_(thinkMs) {
        // Looked at every millisecond: a hint read from a plan is marked
        // before the key's handling returns, a searched one later.
        poll_.setTimerType(Qt::PreciseTimer);
        poll_.setInterval(1);
        connect(&poll_, &QTimer::timeout, this, [this] { Look(); });
    }

    void PressH() {
        if (engine::IsSolved(window_.session().Board()) || done_ == hints_) {
            std::printf("moves %d %s\n", played_, engine::IsSolved(window_.session().Board()) ? "won" : "unwon");
            QCoreApplication::quit();
            return;
        }
        waiting_ = true;
        clock_.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, QStringLiteral("h"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_H, Qt::NoModifier, QStringLiteral("h"));
        QWidget* target = window_.focusWidget() ? window_.focusWidget() : &window_;
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
        Look();
        if (waiting_) poll_.start();
    }

private:
    ui::MainWindow& window_;
    int hints_, thinkMs_;
    int done_ = 0, played_ = 0;
    bool waiting_ = false;
    QElapsedTimer clock_;
    QTimer poll_;

    void Look() {
        if (!waiting_ || !window_.hint().Shown()) return;
        poll_.stop();
        waiting_ = false;
        std::printf("hint %.3f\n", static_cast<double>(clock_.nsecsElapsed()) / 1e6);
        std::fflush(stdout);
        ++done_;
        const engine::Move move = *window_.hint().Shown();
        QTimer::singleShot(thinkMs_, this, [this, move] {
            window_.session().PlayMove(move);
            ++played_;
            QTimer::singleShot(0, this, [this] { PressH(); });
        });
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: hint_probe LEVEL SEED [HINTS] [THINK_MS]\n");
        return 2;
    }
    const int level = std::atoi(argv[1]);
    const auto seed = static_cast<std::uint64_t>(std::atoll(argv[2]));
    const int hints = argc > 3 ? std::atoi(argv[3]) : 8;
    const int thinkMs = argc > 4 ? std::atoi(argv[4]) : 400;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    // The window reads and writes its files in the working folder.
    QTemporaryDir scratch;
    QDir::setCurrent(scratch.path());
    ui::MainWindow window;
    window.show();
    Player player(window, hints, thinkMs);
    // Once the start-up's deal has settled, the fixed deal replaces it.
    QTimer::singleShot(300, &window, [&] {
        auto history = std::make_unique<engine::GameHistory>();
        ui::SeededRandom random(seed);
        engine::DealBoard((*history)[0].Board, level, random);
        if (!window.session().Install(*history, 0, level)) {
            std::fprintf(stderr, "hint_probe: the deal was not taken\n");
            QCoreApplication::exit(1);
            return;
        }
        window.activateWindow();
        window.setFocus();
        QTimer::singleShot(100, &window, [&] { player.PressH(); });
    });
    return QApplication::exec();
}
