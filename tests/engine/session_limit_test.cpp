// The 1000-move limit of a game's history: the thousandth move, what a
// release records after it, and long random mixes of moves, undos and redos
// near the limit checked against a reference of the bookkeeping.

#include "SessionFixture.h"

namespace sessiontest {
namespace {

// ---- the 1000-move limit ----------------------------------------------------

TEST_F(SessionTest, MoveThousandWinsAndTheNextReleaseRecordsNothing) {
    // Leaves the board one move away from solved, so that the win can be held back until the last
    // move the history has room for.
    DealSolvedAndScramble();                        // move 1
    for (int n = 2; n <= 999; ++n) BorderRelease();  // moves 2..999
    Tick(61);
    // 1 + 998 + 1 = 1000 moves; this one brings the solved position back.
    Play(kUnscramble);                              // move 1000
    ASSERT_EQ(s->MoveIndex(), 1000);
    EXPECT_EQ(s->MoveCounter(), 1000);
    EXPECT_EQ(s->History()[1000].Moves, 1000);
    EXPECT_EQ(observer.Placed(), 1);
    EXPECT_EQ(observer.WinningMoves(), std::vector<int>{1000});
    EXPECT_EQ(observer.Count(Ev::Lose), 0);

    // Taken while move 1000 is the last record; each later comparison with it shows that nothing
    // was written after that.
    const auto history = ImageOf(s->History());
    // A column shift keeps a solved board solved, so a win test run beyond the limit would succeed
    // and be noticed.
    const Board beyond = Applied(s->Board(), Move::ColumnDown(0));  // still solved
    EXPECT_NE(beyond, s->History()[1000].Board);
    // The counts below start from zero, without the win just reported.
    observer.events.clear();
    s->PlayMove(Move::ColumnDown(0));  // move 1001 still changes the board
    EXPECT_EQ(observer.Count(Ev::Lose), 1);
    EXPECT_EQ(observer.Count(Ev::Counter), 0);
    EXPECT_EQ(s->MoveCounter(), 1000);
    EXPECT_EQ(s->MoveIndex(), GameSession::BeyondLimit);
    EXPECT_EQ(ImageOf(s->History()), history);
    EXPECT_EQ(observer.Placed(), 0) << "no win test beyond the limit, solved or not";
    EXPECT_EQ(s->Board(), beyond);

    for (int k = 0; k < 5; ++k) {
        Play(Distinct(k));
        EXPECT_EQ(s->MoveIndex(), 1001);
    }
    // One from the column shift above and one from each of the five moves in the loop.
    EXPECT_EQ(observer.Count(Ev::Lose), 6);
    EXPECT_EQ(ImageOf(s->History()), history);
    EXPECT_EQ(s->MoveCounter(), 1000);

    // The six moves beyond the limit were never recorded, so a single undo drops them all and
    // returns to the board of snapshot 1000.
    s->UndoMove();
    EXPECT_EQ(s->MoveIndex(), 1000);
    EXPECT_EQ(s->Board(), s->History()[1000].Board);
    EXPECT_EQ(s->MoveCounter(), 1000);
    EXPECT_EQ(observer.Placed(), 0);
    s->RedoMove();  // nothing above 1000 to go to
    EXPECT_EQ(s->MoveIndex(), 1000);
    s->UndoMove();
    EXPECT_EQ(s->MoveIndex(), 999);
    EXPECT_EQ(s->Board(), s->History()[999].Board);
    s->RedoMove();
    EXPECT_EQ(s->MoveIndex(), 1000);
    BorderRelease();
    EXPECT_EQ(s->MoveIndex(), 1001);
    EXPECT_EQ(ImageOf(s->History()), history);
}

TEST_F(SessionTest, UnwonMoveThousandIsRecordedNormally) {
    s->NewDeal();
    // The thousandth move still fits the history; only the release after it reports a loss.
    for (int n = 1; n <= 1000; ++n) Play(Distinct(n));
    EXPECT_EQ(s->MoveIndex(), 1000);
    EXPECT_EQ(s->History()[1000].Moves, 1000);
    EXPECT_EQ(s->History()[1000].Board, s->Board());
    EXPECT_EQ(observer.Count(Ev::Lose), 0);
    BorderRelease();
    EXPECT_EQ(observer.Count(Ev::Lose), 1);
    EXPECT_EQ(s->MoveIndex(), 1001);
}

// A reference of the bookkeeping, to run long random mixes of moves, undos
// and redos against, near the limit where mistakes would reach outside the
// history.
struct Reference {
    std::unique_ptr<GameHistory> history = std::make_unique<GameHistory>();
    int index = 0, redo = 0, counter = 0, loses = 0;
    Board board{};

    void Record(DayFraction now, DayFraction shown) {
        // Beyond the limit only the index and the loss count change. Counter, redo flag and
        // history stay as they are, and a further record at 1001 ends at 1001 again.
        if (index + 1 > MaxMoveIndex) {
            index = GameSession::BeyondLimit;
            ++loses;
            return;
        }
        ++index;
        // A new record ends the chance to redo, but the snapshots above it are not cleared; the
        // comparison of whole histories covers those old ones too.
        redo = 0;
        Snapshot& snap = (*history)[static_cast<std::size_t>(index)];
        snap.ClockTime = now;
        snap.Elapsed = shown;
        // Counting goes on from the restored snapshot's number: after an undo to a snapshot with
        // Moves 4, the next record gets 5.
        snap.Moves = ++counter;
        snap.Board = board;
    }
    void Restore(int to) {
        index = to;
        board = (*history)[static_cast<std::size_t>(to)].Board;
        counter = (*history)[static_cast<std::size_t>(to)].Moves;
    }
    void Undo() {
        if (index == 0) return;
        // From 1001 this gives 1000, the last recorded snapshot; from 1000 it gives 999.
        Restore(std::min(index - 1, MaxMoveIndex));
        redo = 1;
    }
    void Redo() {
        // The flag allows one redo per undo. The second test keeps Restore from reading snapshot
        // 1001, which does not exist.
        if (redo == 0 || index >= MaxMoveIndex) return;
        Restore(index + 1);
        redo = 0;
    }
};

// Joins the session fixture with a parameter, the seed of the random mix.
class LimitMix : public SessionTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(LimitMix, NeverLeavesTheHistoryAndMatchesTheReference) {
    std::mt19937 pick(GetParam());
    s->SetLevel(9);
    s->NewDeal();
    Reference ref;
    *ref.history = s->History();
    ref.board = s->Board();
    // 990 recorded moves bring the index close to 1000, so the random steps spend their time
    // around the limit.
    for (int n = 0; n < 990; ++n) {
        const Move m = Distinct(n);
        s->PlayMove(m);
        ref.board = Applied(ref.board, m);
        // Recorded after the session's own move, with the stopwatch the session shows, so Elapsed
        // follows the session's display.
        ref.Record(clock.now, s->StopwatchShown());
    }

    // Seeds 1..8 give 50, 60, 70, 40 and the same again. The rest is shared evenly by undo and
    // redo: at 40, 30 each.
    int recordWeight = 40 + static_cast<int>(GetParam() % 4) * 10;  // vary the drift upwards
    int parked = 0, undoneFromParked = 0, redoAtTop = 0;
    for (int step = 0; step < 4000; ++step) {
        const int r = static_cast<int>(pick() % 100);
        if (r < recordWeight) {
            const Move m = Distinct(static_cast<int>(pick() % 49));
            if (pick() % 4 != 0) {
                s->PlayMove(m);
                ref.board = Applied(ref.board, m);
            } else {
                // A border release is recorded like a move but leaves the board as it was, so
                // ref.board is not touched.
                BorderRelease();
            }
            ref.Record(clock.now, s->StopwatchShown());
            if (ref.index == GameSession::BeyondLimit) ++parked;
        } else if (r < recordWeight + (100 - recordWeight) / 2) {
            // Looked at before the undo, which changes the index. The redo count below is taken
            // early for the same reason.
            if (ref.index == GameSession::BeyondLimit) ++undoneFromParked;
            s->UndoMove();
            ref.Undo();
        } else {
            // An undo from 1001 leaves index 1000 with the flag set; a redo there must do nothing.
            if (ref.index == MaxMoveIndex && ref.redo) ++redoAtTop;
            s->RedoMove();
            ref.Redo();
        }
        if (step % 97 == 0) Tick(1.5);
        if (step % 13 == 0) clock.Advance(0.25);

        // ASSERT ends the run at the first difference, since every later step would build on it.
        ASSERT_EQ(s->MoveIndex(), ref.index) << "step " << step;
        ASSERT_GE(s->MoveIndex(), 0);
        ASSERT_LE(s->MoveIndex(), GameSession::BeyondLimit);
        ASSERT_EQ(s->RedoFlag(), ref.redo) << "step " << step;
        ASSERT_EQ(s->MoveCounter(), ref.counter) << "step " << step;
        ASSERT_EQ(s->Board(), ref.board) << "step " << step;
        ASSERT_EQ(observer.Count(Ev::Lose), ref.loses) << "step " << step;
        // The whole history now and then; the snapshots around the index always.
        if (step % 25 == 0) {
            ASSERT_EQ(std::memcmp(s->History().data(), ref.history->data(), sizeof(GameHistory)), 0) << "step " << step;
        } else {
            // The window is cut to 0..1000: with index 1001 it covers snapshots 999 and 1000.
            for (int k = std::max(0, ref.index - 2); k <= std::min(MaxMoveIndex, ref.index + 1); ++k)
                ASSERT_EQ(ImageOf(s->History()[static_cast<std::size_t>(k)]), ImageOf((*ref.history)[static_cast<std::size_t>(k)]))
                    << "snapshot " << k << " step " << step;
        }
    }
    // The last full comparison in the loop is at step 3975, so this one covers the 24 steps after
    // it.
    EXPECT_EQ(std::memcmp(s->History().data(), ref.history->data(), sizeof(GameHistory)), 0);
    // The mix must actually have reached the edges it is meant to test.
    EXPECT_GT(parked, 0);
    EXPECT_GT(undoneFromParked, 0);
    EXPECT_GT(redoAtTop, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LimitMix, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

}  // namespace
}  // namespace sessiontest
