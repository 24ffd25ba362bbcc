#pragma once
// What the hint tests share: solvers the test holds or counts, the results
// the searches hand back counted as they arrive, and the main-window fixture
// that catches the assisted-win notice.

#include <QLabel>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "Deal.h"
#include "FakeRandom.h"
#include "HintController.h"
#include "KeyboardPlay.h"
#include "Pictures.h"
#include "RecordKeeper.h"
#include "RecordsImage.h"
#include "UiTestSupport.h"

namespace hinttest {

using engine::Move;
using testsupport::SolvedBoard;
using uitest::Side;

// What the tests wait for comes as an event; the cap is only a safety net.
constexpr int SafetyCapMs = 60000;

// A solver the test holds: it reports when it starts, then waits for the
// stop token or the test's release, whichever comes first.
struct HeldSolver {
    std::atomic<int> started{0};
    std::atomic<int> quickStarted{0};  // of those, the quick searches (QuickAndFull)
    std::atomic<bool> sawStop{false};
    std::atomic<bool> offEventThread{false};
    std::vector<Move> answer{Move::RowLeft(0)};

    // Lets the solvers answer (or, with false, makes the next ones wait).
    void Release(bool released = true) {
        {
            const std::lock_guard lock(mutex_);
            released_ = released;
        }
        wake_.notify_all();
    }

    ui::HintController::SolveFunction Function() {
        const auto eventThread = std::this_thread::get_id();
        return [this, eventThread](const engine::Board&, std::stop_token stop) {
            offEventThread = std::this_thread::get_id() != eventThread;
            ++started;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, stop, [this] { return released_; });
            }
            engine::SolveResult result;
            if (stop.stop_requested()) {
                sawStop = true;
                result.status = engine::SolveStatus::Cancelled;
            } else {
                result.status = engine::SolveStatus::Solved;
                result.moves = answer;
            }
            return result;
        };
    }

    // Installs the solver as both searches, counting the quick ones apart:
    // a full search may start as soon as a quick one has answered.
    void InstallAsQuickAndFull(ui::HintController& hint) {
        auto held = Function();
        hint.SetSolveFunctions(
            [this, held](const engine::Board& board, std::stop_token stop) {
                ++quickStarted;
                return held(board, std::move(stop));
            },
            held);
    }

private:
    std::mutex mutex_;
    std::condition_variable_any wake_;
    bool released_ = false;
};

// Counts the results the searches' threads hand to an object on the event
// thread, each as the event that carries it.
class Deliveries : public QObject {
public:
    explicit Deliveries(QObject& target) { target.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MetaCall) ++count;
        return false;
    }
};

// Counts the quick and the full searches of the game's solver.
struct CountedSolvers {
    std::atomic<int> quick{0}, full{0};

    void InstallIn(ui::HintController& hint) {
        hint.SetSolveFunctions(
            [this](const engine::Board& board, std::stop_token stop) {
                ++quick;
                engine::SolverOptions options;
                options.quick = true;
                options.stopToken = std::move(stop);
                return engine::Solve(board, options);
            },
            [this](const engine::Board& board, std::stop_token stop) {
                ++full;
                engine::SolverOptions options;
                options.stopToken = std::move(stop);
                return engine::Solve(board, options);
            });
    }
};

class HintTest : public uitest::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        W().setFocus();
        W().hint().SetNotice([this](QWidget*, const QString& text) { notices_ << text; });
    }

    // A game whose current position is one move away from a won board.
    void InstallOneMoveFromWon(Move scramble) {
        auto history = std::make_unique<engine::GameHistory>();
        (*history)[0].Board = engine::Applied(SolvedBoard(), scramble);
        ASSERT_TRUE(S().Install(*history, 0, 9));
    }

    // The tests' searches are held by the test or end at once.
    bool WaitForHint() {
        return QTest::qWaitFor([&] { return W().hint().Shown().has_value(); }, SafetyCapMs);
    }

    // The mark is still alternating between its two looks.
    bool Flashing() {
        const auto timers = W().hint().findChildren<QTimer*>();
        return std::any_of(timers.begin(), timers.end(), [](QTimer* t) {
            return t->isActive() && t->interval() == ui::HintController::FlashPeriodMs;
        });
    }

    // The nine cells a turn moves, in window coordinates.
    static QRect RingRect(Move turn) { return QRect(48 + 25 * (turn.col - 1), 96 + 25 * (turn.row - 1), 75, 75); }

    QStringList notices_;
    // The solvers a test puts in: members, so they outlive the window, whose
    // end waits for every search still running (cancelled ones included).
    HeldSolver held_;
    CountedSolvers counted_;
};

}  // namespace hinttest
