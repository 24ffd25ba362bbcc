// The hint: found off the event thread, its first move flashed with the
// game's own pictures, the game marked as assisted and its win kept out of
// the records with a notice; any board change cancels a search.

#include <QLabel>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "HintController.h"
#include "KeyboardPlay.h"
#include "Pictures.h"
#include "RecordKeeper.h"
#include "RecordsImage.h"
#include "UiTestSupport.h"

namespace {

using engine::Move;
using testsupport::SolvedBoard;
using uitest::Side;

// What the tests wait for comes as an event; the cap is only a safety net.
constexpr int SafetyCapMs = 60000;

// A solver the test holds: it reports when it starts, then waits for the
// stop token or the test's release, whichever comes first.
struct HeldSolver {
    std::atomic<int> started{0};
    std::atomic<bool> sawStop{false};
    std::atomic<bool> release{false};
    std::atomic<bool> offEventThread{false};
    std::vector<Move> answer{Move::RowLeft(0)};

    ui::HintController::SolveFunction Function() {
        const auto eventThread = std::this_thread::get_id();
        return [this, eventThread](const engine::Board&, std::stop_token stop) {
            offEventThread = std::this_thread::get_id() != eventThread;
            ++started;
            while (!stop.stop_requested() && !release) std::this_thread::sleep_for(std::chrono::milliseconds(2));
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

    QStringList notices_;
};

TEST_F(HintTest, ShiftHintFlashesTheArrowToClick) {
    InstallOneMoveFromWon(Move::RowRight(3));
    const auto history = std::make_unique<engine::GameHistory>(S().History());
    ui::ImageControl* arrow = Arrow(Side::Right, 3);
    const qint64 ownPicture = arrow->Picture().cacheKey();

    QTest::keyClick(&W(), Qt::Key_H);
    ASSERT_TRUE(WaitForHint());
    EXPECT_EQ(*W().hint().Shown(), Move::RowLeft(3));
    EXPECT_TRUE(S().Assisted());
    EXPECT_EQ(arrow->Picture().toImage(), ui::BuiltInPicture(QStringLiteral("hover")).toImage())
        << "the arrow shows the highlighted look first";
    EXPECT_EQ(Arrow(Side::Left, 3)->Picture().toImage(), ui::BuiltInPicture(QStringLiteral("arrow_right")).toImage())
        << "no other arrow flashes";
    // The counter, the history and the board stay.
    EXPECT_EQ(Counter(), QStringLiteral("0"));
    EXPECT_EQ(S().MoveIndex(), 0);
    EXPECT_EQ(S().Board(), engine::Applied(SolvedBoard(), Move::RowRight(3)));
    EXPECT_TRUE(std::memcmp(history.get(), &S().History(), sizeof(engine::GameHistory)) == 0);

    // After flashing, the mark stays lit for a player who looked away...
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Flashing(); }, SafetyCapMs));
    ASSERT_TRUE(W().hint().Shown().has_value());
    EXPECT_EQ(arrow->Picture().toImage(), ui::BuiltInPicture(QStringLiteral("hover")).toImage());
    // ...until the player's next key, and the arrow is itself again.
    QTest::keyClick(&W(), Qt::Key_Left);
    EXPECT_FALSE(W().hint().Shown().has_value());
    EXPECT_EQ(arrow->Picture().cacheKey(), ownPicture);
}

TEST_F(HintTest, TheMarkEndsAtTheNextClickOrAfterTenSeconds) {
    InstallOneMoveFromWon(Move::Clockwise(3, 6));
    QTest::keyClick(&W(), Qt::Key_H);
    ASSERT_TRUE(WaitForHint());
    EXPECT_TRUE(Find<QWidget>("hintCell")->isVisible());
    const auto timers = W().hint().findChildren<QTimer*>();
    const bool tenSeconds = std::any_of(timers.begin(), timers.end(), [](QTimer* t) {
        return t->isActive() && t->isSingleShot() && t->interval() == ui::HintController::MarkMs;
    });
    EXPECT_TRUE(tenSeconds) << "a running 10 s limit on the mark";
    // A click anywhere in the window, here on the counter, ends it.
    QTest::mouseClick(Control("stg"), Qt::LeftButton);
    EXPECT_FALSE(W().hint().Shown().has_value());
    EXPECT_FALSE(Find<QWidget>("hintCell")->isVisible());
    EXPECT_FALSE(Find<QWidget>("hintButton")->isVisible());
    EXPECT_EQ(S().MoveIndex(), 0) << "the click plays nothing";
}

TEST_F(HintTest, TurnHintMarksTheCellAndNamesTheButton) {
    const struct {
        Move scramble;
        Move hint;
        const char* label;
    } cases[] = {
        {Move::Clockwise(3, 6), Move::CounterClockwise(3, 6), "Правой кнопкой"},
        {Move::CounterClockwise(2, 3), Move::Clockwise(2, 3), "Левой кнопкой"},
    };
    for (const auto& c : cases) {
        InstallOneMoveFromWon(c.scramble);
        QTest::keyClick(&W(), Qt::Key_H);
        ASSERT_TRUE(WaitForHint());
        EXPECT_EQ(*W().hint().Shown(), c.hint);
        auto* mark = Find<ui::ImageControl>("hintCell");
        auto* label = Find<QLabel>("hintButton");
        ASSERT_TRUE(mark && label);
        EXPECT_TRUE(mark->isVisible());
        EXPECT_EQ(mark->geometry(), QRect(48 + 25 * c.hint.col, 96 + 25 * c.hint.row, 25, 25));
        const QImage lit =
            W().tileSheet().TileImage(S().Board()(c.hint.col, c.hint.row), ui::TileSheet::Highlighted);
        EXPECT_EQ(mark->Picture().toImage(), lit);
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->text(), QString::fromUtf8(c.label));
        EXPECT_TRUE(QRect(0, 0, ui::MainWindow::ClientWidth, ui::MainWindow::ClientHeight).contains(label->geometry()));
        // A move ends the flash at once.
        S().RestartDeal();
        EXPECT_FALSE(W().hint().Shown().has_value());
        EXPECT_FALSE(mark->isVisible());
        EXPECT_FALSE(label->isVisible());
    }
}

TEST_F(HintTest, AssistedWinIsToldAndKeptOutOfTheRecords) {
    const QByteArray tableBefore(reinterpret_cast<const char*>(&W().records().Table()),
                                 sizeof(storage::RecordsTable));
    InstallOneMoveFromWon(Move::Clockwise(3, 6));
    QTest::keyClick(&W(), Qt::Key_H);
    ASSERT_TRUE(WaitForHint());
    // Played with the keys: the cursor to (3, 6), then Shift+Enter.
    QTest::keyClick(&W(), Qt::Key_Left);
    QTest::keyClick(&W(), Qt::Key_Down);
    QTest::keyClick(&W(), Qt::Key_Down);
    QTest::keyClick(&W(), Qt::Key_Return, Qt::ShiftModifier);
    ASSERT_TRUE(engine::IsSolved(S().Board()));
    EXPECT_EQ(Counter(), QStringLiteral("1"));
    uitest::Flush();
    ASSERT_EQ(notices_.size(), 1);
    EXPECT_EQ(notices_.front(), QStringLiteral("Игра решена с подсказкой и не попадает в таблицу рекордов."));
    EXPECT_FALSE(W().nameEntry().IsShown());
    EXPECT_FALSE(Timer()->isActive()) << "the stopwatch stops at the win";
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&W().records().Table()), sizeof(storage::RecordsTable)),
              tableBefore);
    EXPECT_FALSE(QFile::exists(QStringLiteral("Result.ini")));
}

TEST_F(HintTest, WonBoardShowsNoHintAndStaysUnassisted) {
    InstallOneMoveFromWon(Move::ColumnDown(4));  // a column shift keeps a won board won
    ASSERT_TRUE(engine::IsSolved(S().Board()));
    W().hint().Request();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !W().hint().Searching(); }, SafetyCapMs));
    uitest::Flush();
    EXPECT_FALSE(W().hint().Shown().has_value());
    EXPECT_FALSE(S().Assisted());
}

TEST_F(HintTest, MoveDuringTheSearchCancelsIt) {
    HeldSolver solver;
    W().hint().SetSolveFunction(solver.Function());
    QTest::keyClick(&W(), Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([&] { return solver.started == 1; }, SafetyCapMs));
    EXPECT_TRUE(solver.offEventThread) << "the search runs off the event thread";
    EXPECT_TRUE(W().hint().Searching());
    QTest::keyClick(&W(), Qt::Key_H);
    uitest::Flush();
    EXPECT_EQ(solver.started, 1) << "a second H while searching does nothing";

    QTest::keyClick(&W(), Qt::Key_Return);  // a move
    EXPECT_FALSE(W().hint().Searching());
    ASSERT_TRUE(QTest::qWaitFor([&] { return solver.sawStop.load(); }, SafetyCapMs));
    uitest::Flush();
    EXPECT_FALSE(W().hint().Shown().has_value());
    EXPECT_FALSE(S().Assisted());
}

TEST_F(HintTest, AResultThatArrivesAfterAMoveIsDropped) {
    // A solver that finishes anyway, after the board has changed.
    HeldSolver solver;
    auto inner = solver.Function();
    W().hint().SetSolveFunction([&](const engine::Board& board, std::stop_token) {
        return inner(board, std::stop_token());
    });
    W().hint().Request();
    ASSERT_TRUE(QTest::qWaitFor([&] { return solver.started == 1; }, SafetyCapMs));
    S().UndoMove();
    S().RestartDeal();
    solver.release = true;
    QTest::qWait(100);
    EXPECT_FALSE(W().hint().Shown().has_value());
    EXPECT_FALSE(S().Assisted());
    // And a new H starts a new search.
    solver.release = false;
    W().hint().Request();
    ASSERT_TRUE(QTest::qWaitFor([&] { return solver.started == 2; }, SafetyCapMs));
    solver.release = true;
    ASSERT_TRUE(WaitForHint());
    EXPECT_EQ(*W().hint().Shown(), Move::RowLeft(0));
    EXPECT_TRUE(S().Assisted());
}

TEST_F(HintTest, PauseCancelsTheSearch) {
    HeldSolver solver;
    W().hint().SetSolveFunction(solver.Function());
    W().hint().Request();
    ASSERT_TRUE(QTest::qWaitFor([&] { return solver.started == 1; }, SafetyCapMs));
    QTest::keyClick(W().windowHandle(), Qt::Key_Pause);
    ASSERT_TRUE(S().Paused());
    EXPECT_FALSE(W().hint().Searching());
    ASSERT_TRUE(QTest::qWaitFor([&] { return solver.sawStop.load(); }, SafetyCapMs));
    W().hint().Request();
    uitest::Flush();
    EXPECT_EQ(solver.started, 1) << "no hint while paused";
}

TEST_F(HintTest, ClosingTheWindowDuringASearchEndsIt) {
    HeldSolver solver;
    W().hint().SetSolveFunction(solver.Function());
    W().hint().Request();
    ASSERT_TRUE(QTest::qWaitFor([&] { return solver.started == 1; }, SafetyCapMs));
    W().close();
    window_.reset();  // cancels and waits for the search
    EXPECT_TRUE(solver.sawStop);
    uitest::Flush();  // nothing queued for the window is delivered any more
}

TEST_F(HintTest, RealSearchPointsAtTheFirstMoveOfTheSolversSolution) {
    // The game's own solver on a position a few moves from won, which it
    // solves at once whatever the machine's load.
    auto history = std::make_unique<engine::GameHistory>();
    engine::Board board = SolvedBoard();
    for (const Move move : {Move::RowRight(1), Move::Clockwise(2, 5), Move::ColumnDown(1)})
        engine::ApplyMove(board, move);
    (*history)[0].Board = board;
    ASSERT_TRUE(S().Install(*history, 0, 9));
    QTest::keyClick(&W(), Qt::Key_H);
    ASSERT_TRUE(WaitForHint());
    const engine::SolveResult result = engine::Solve(board);
    ASSERT_EQ(result.status, engine::SolveStatus::Solved);
    ASSERT_FALSE(result.moves.empty());
    EXPECT_EQ(*W().hint().Shown(), result.moves.front());
}

}  // namespace
