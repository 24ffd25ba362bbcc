// The hint's searches: found off the event thread, cancelled by any board
// change or a pause, a late result dropped, and the plan that lets a player
// who follows the hints win with one quick search.

#include "HintTestSupport.h"

namespace {

using namespace hinttest;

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
    Deliveries deliveries(W().hint());
    solver.Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return deliveries.count == 1; }, SafetyCapMs)) << "the late result came";
    EXPECT_FALSE(W().hint().Shown().has_value());
    EXPECT_FALSE(S().Assisted());
    // And a new H starts a new search.
    solver.Release(false);
    W().hint().Request();
    ASSERT_TRUE(QTest::qWaitFor([&] { return solver.started == 2; }, SafetyCapMs));
    solver.Release();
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
    solver.Release();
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
    solver.Release();
    solver.answer = {Move::RowLeft(0), Move::ColumnUp(2), Move::Clockwise(3, 3)};
    solver.InstallAsQuickAndFull(W().hint());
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
    EXPECT_EQ(solver.quickStarted, 2) << "a new quick search";
}

}  // namespace
