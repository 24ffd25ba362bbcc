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

#include "Deal.h"
#include "FakeRandom.h"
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

TEST_F(HintTest, ShiftHintLightsTheArrowToClick) {
    InstallOneMoveFromWon(Move::RowRight(3));
    const auto history = std::make_unique<engine::GameHistory>(S().History());
    ui::ImageControl* arrow = Arrow(Side::Right, 3);
    const qint64 ownPicture = arrow->Picture().cacheKey();
    const QImage plain = arrow->ShownPicture().toImage();

    QTest::keyClick(&W(), Qt::Key_H);
    ASSERT_TRUE(WaitForHint());
    EXPECT_EQ(*W().hint().Shown(), Move::RowLeft(3));
    EXPECT_TRUE(S().Assisted());
    EXPECT_TRUE(arrow->Lit()) << "the arrow shows the lit look first";
    EXPECT_EQ(arrow->Picture().cacheKey(), ownPicture) << "the arrow keeps its own picture";
    EXPECT_NE(arrow->ShownPicture().toImage(), plain);
    EXPECT_FALSE(Arrow(Side::Left, 3)->Lit()) << "no other arrow is lit";
    // The counter, the history and the board stay.
    EXPECT_EQ(Counter(), QStringLiteral("0"));
    EXPECT_EQ(S().MoveIndex(), 0);
    EXPECT_EQ(S().Board(), engine::Applied(SolvedBoard(), Move::RowRight(3)));
    EXPECT_TRUE(std::memcmp(history.get(), &S().History(), sizeof(engine::GameHistory)) == 0);

    // After flashing, the mark stays lit for a player who looked away...
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Flashing(); }, SafetyCapMs));
    ASSERT_TRUE(W().hint().Shown().has_value());
    EXPECT_TRUE(arrow->Lit());
    // ...until the player's next key, and the arrow is itself again.
    QTest::keyClick(&W(), Qt::Key_Left);
    EXPECT_FALSE(W().hint().Shown().has_value());
    EXPECT_FALSE(arrow->Lit());
    EXPECT_EQ(arrow->ShownPicture().toImage(), plain);
}

// The lit arrow is the arrow itself, brighter and outlined: its own pixels
// stay where they are, none darker, and what is added lies right beside
// them, so the direction still shows (not a square over the arrow).
TEST_F(HintTest, LitArrowKeepsItsOwnShape) {
    for (const char* name : {"arrow_right", "arrow_left", "arrow_up", "arrow_down"}) {
        const QPixmap own = ui::WithBottomLeftTransparent(ui::BuiltInPicture(QString::fromLatin1(name)));
        const QImage plain = own.toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage lit = ui::LitPicture(own).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(lit.size(), plain.size()) << name;
        const int reach = std::max(1, static_cast<int>(own.devicePixelRatio()));
        const auto inShape = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < plain.width() && y < plain.height() && qAlpha(plain.pixel(x, y)) > 0;
        };
        int brighter = 0, outlined = 0, far = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x) {
                const QColor before = QColor::fromRgba(plain.pixel(x, y)), after = QColor::fromRgba(lit.pixel(x, y));
                if (inShape(x, y)) {
                    EXPECT_GE(after.alpha(), before.alpha()) << name << " " << x << "," << y;
                    EXPECT_GE(after.lightness(), before.lightness()) << name << " " << x << "," << y;
                    brighter += after.lightness() > before.lightness();
                    continue;
                }
                bool near = false;
                for (int dy = -reach; dy <= reach; ++dy)
                    for (int dx = -reach; dx <= reach; ++dx) near = near || inShape(x + dx, y + dy);
                if (after.alpha() > 0) (near ? outlined : far) += 1;
            }
        EXPECT_GT(brighter, 0) << name;
        EXPECT_GT(outlined, 0) << name;
        EXPECT_EQ(far, 0) << name << ": lit pixels away from the arrow";
        EXPECT_EQ(qAlpha(lit.pixel(0, 0)), 0) << name << ": a corner stays see-through";
    }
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
        EXPECT_FALSE(label->geometry().intersects(RingRect(c.hint))) << "the label hides a cell of the ring";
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
    HeldSolver& solver = held_;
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
    HeldSolver& solver = held_;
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
    HeldSolver& solver = held_;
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
    HeldSolver& solver = held_;
    W().hint().SetSolveFunction(solver.Function());
    W().hint().Request();
    ASSERT_TRUE(QTest::qWaitFor([&] { return solver.started == 1; }, SafetyCapMs));
    W().close();
    window_.reset();  // cancels and waits for the search
    EXPECT_TRUE(solver.sawStop);
    uitest::Flush();  // nothing queued for the window is delivered any more
}

// Wherever the ring lies, its label leaves all nine of its cells in view
// and stays inside the window.
TEST_F(HintTest, TurnLabelHidesNoCellOfItsRing) {
    HeldSolver& solver = held_;
    solver.release = true;
    W().hint().SetSolveFunction(solver.Function());
    const QRect client(0, 0, ui::MainWindow::ClientWidth, ui::MainWindow::ClientHeight);
    unsigned seed = 0;
    for (int row = 1; row <= 7; ++row)
        for (int col : {1, 4, 7})
            for (const Move turn : {Move::Clockwise(col, row), Move::CounterClockwise(col, row)}) {
                // A board of its own for each case, so no plan carries over.
                auto history = std::make_unique<engine::GameHistory>();
                testsupport::ScriptedRandom random(++seed);
                engine::DealBoard((*history)[0].Board, 9, random);
                ASSERT_TRUE(S().Install(*history, 0, 9));
                solver.answer = {turn};
                QTest::keyClick(&W(), Qt::Key_H);
                ASSERT_TRUE(WaitForHint());
                ASSERT_EQ(*W().hint().Shown(), turn);
                const QRect label = Find<QLabel>("hintButton")->geometry();
                EXPECT_FALSE(label.intersects(RingRect(turn))) << col << "," << row;
                EXPECT_TRUE(client.contains(label)) << col << "," << row;
            }
}



// A player who plays every hinted move wins, and needs one quick search in
// all: each later hint comes from the plan, and once the full search has
// answered, the rest of the way is its solution.
TEST_F(HintTest, FollowingTheHintsWinsWithOneQuickSearch) {
    CountedSolvers& solvers = counted_;
    solvers.InstallIn(W().hint());
    auto history = std::make_unique<engine::GameHistory>();
    testsupport::ScriptedRandom random(5);
    engine::DealBoard((*history)[0].Board, 3, random);
    ASSERT_TRUE(S().Install(*history, 0, 3));
    ASSERT_FALSE(engine::IsSolved(S().Board()));

    QTest::keyClick(&W(), Qt::Key_H);
    ASSERT_TRUE(WaitForHint());
    EXPECT_EQ(solvers.quick, 1);
    S().PlayMove(*W().hint().Shown());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !W().hint().Refining(); }, SafetyCapMs));
    EXPECT_EQ(solvers.full, 1) << "the full search ran from the board the hint led to";
    const engine::SolveResult full = engine::Solve(S().Board());
    ASSERT_EQ(full.status, engine::SolveStatus::Solved);

    std::vector<Move> played;
    while (!engine::IsSolved(S().Board()) && played.size() < 200) {
        W().hint().Request();
        // From the plan: marked before the call returns, with no search.
        ASSERT_TRUE(W().hint().Shown().has_value()) << "after " << played.size() << " moves";
        played.push_back(*W().hint().Shown());
        S().PlayMove(played.back());
    }
    EXPECT_TRUE(engine::IsSolved(S().Board()));
    EXPECT_EQ(played, full.moves) << "the rest of the way is the full search's solution";
    EXPECT_EQ(solvers.quick, 1);
    EXPECT_EQ(solvers.full, 1);
}

// A move the plan does not hold drops it: the next hint searches afresh.
// Undoing back onto the plan keeps it.
TEST_F(HintTest, AMoveOffThePlanDropsIt) {
    HeldSolver& solver = held_;
    solver.release = true;
    solver.answer = {Move::RowLeft(0), Move::ColumnUp(2), Move::Clockwise(3, 3)};
    W().hint().SetSolveFunction(solver.Function());
    QTest::keyClick(&W(), Qt::Key_H);
    ASSERT_TRUE(WaitForHint());
    EXPECT_EQ(W().hint().Plan().Size(), 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !W().hint().Refining(); }, SafetyCapMs));
    const int searches = solver.started;
    ASSERT_EQ(searches, 2) << "the quick search, and the full one from the board the hint leads to";

    S().PlayMove(Move::RowLeft(0));  // as hinted
    W().hint().Request();
    ASSERT_TRUE(W().hint().Shown().has_value());
    EXPECT_EQ(solver.started, searches) << "the next hint came from the plan";
    S().UndoMove();  // back to the plan's first board
    W().hint().Request();
    ASSERT_TRUE(W().hint().Shown().has_value());
    EXPECT_EQ(*W().hint().Shown(), Move::RowLeft(0));
    EXPECT_EQ(solver.started, searches);

    S().PlayMove(Move::RowRight(5));  // not the hinted move
    EXPECT_TRUE(W().hint().Plan().Empty());
    W().hint().Request();
    ASSERT_TRUE(WaitForHint());
    EXPECT_EQ(solver.started, searches + 1) << "a new quick search";
}

}  // namespace
