/*
 * Checks how undo and redo move through a session's recorded history. Each test deals, plays a run
 * of moves, then compares index, board, move counter and redo flag with snapshots taken on the
 * way. The rule pinned down is that a redo works once, straight after an undo, and that neither
 * step rewrites the history. Tests that look at notifications empty the observer's list just
 * before the step under test.
 */
#include "SessionFixture.h"

namespace sessiontest {
namespace {

// ---- undo and redo ----------------------------------------------------------

TEST_F(SessionTest, ThreeUndosThenOneRedoEndTwoBelow) {
    s->NewDeal();
    // boards[k] is the board after k moves, with the deal at 0, so it lines up with MoveIndex.
    std::vector<Board> boards{s->Board()};
    for (int k = 0; k < 5; ++k) {
        Play(Distinct(k));
        boards.push_back(s->Board());
    }
    ASSERT_EQ(s->MoveIndex(), 5);
    s->UndoMove();
    s->UndoMove();
    s->UndoMove();
    EXPECT_EQ(s->MoveIndex(), 2);
    EXPECT_EQ(s->Board(), boards[2]);
    EXPECT_EQ(s->MoveCounter(), 2);
    EXPECT_EQ(s->RedoFlag(), 1);

    s->RedoMove();
    EXPECT_EQ(s->MoveIndex(), 3);
    EXPECT_EQ(s->Board(), boards[3]);
    EXPECT_EQ(s->MoveCounter(), 3);
    // One redo uses up the flag, though moves 4 and 5 were undone as well.
    EXPECT_EQ(s->RedoFlag(), 0);

    observer.events.clear();
    s->RedoMove();
    EXPECT_EQ(s->MoveIndex(), 3);
    EXPECT_EQ(s->Board(), boards[3]);
    EXPECT_TRUE(observer.events.empty());
}

TEST_F(SessionTest, UndoAtTheDealDoesNothing) {
    s->NewDeal();
    const Board deal = s->Board();
    observer.events.clear();
    s->UndoMove();
    EXPECT_EQ(s->MoveIndex(), 0);
    EXPECT_EQ(s->Board(), deal);
    EXPECT_EQ(s->RedoFlag(), 0);
    EXPECT_TRUE(observer.events.empty());
}

TEST_F(SessionTest, UndoAndRedoShowTheSnapshotMovesAndRepaintEverything) {
    s->NewDeal();
    for (int k = 0; k < 4; ++k) Play(Distinct(k));
    // A history whose counts are not the indices, as a loaded game may hold.
    InstallEdited(4, [](GameHistory& history) {
        // Undo from index 4 must show entry 3's own count, 103; a counter taken from the index
        // would show 3.
        for (int k = 0; k <= 4; ++k) history[static_cast<std::size_t>(k)].Moves = 100 + k;
    });

    observer.events.clear();
    s->UndoMove();
    EXPECT_EQ(s->MoveCounter(), 103);
    ASSERT_NE(observer.Last(Ev::Counter), nullptr);
    EXPECT_EQ(observer.LastValue(Ev::Counter), 103);
    EXPECT_EQ(observer.Count(Ev::BoardReplaced), 1);

    observer.events.clear();
    s->RedoMove();
    EXPECT_EQ(s->MoveCounter(), 104);
    EXPECT_EQ(observer.Count(Ev::BoardReplaced), 1);

    // The next move counts on from what is shown.
    Play(Distinct(9));
    EXPECT_EQ(s->History()[5].Moves, 105);
}

TEST_F(SessionTest, UndoAndRedoTouchNoStopwatchStateNorHistory) {
    s->NewDeal();
    for (int k = 0; k < 6; ++k) Play(Distinct(k));
    Tick(7);
    const DayFraction base = s->StopwatchBase();
    const auto history = ImageOf(s->History());
    observer.events.clear();
    // Time passes after the last tick, so an undo that refreshed the stopwatch would no longer
    // show 0:00:07.
    clock.Advance(30);

    // The index goes from 6 through 5, 4, 5, 4, 3 to 2.
    s->UndoMove();
    s->UndoMove();
    s->RedoMove();
    s->UndoMove();
    s->UndoMove();
    s->UndoMove();

    EXPECT_EQ(s->StopwatchBase(), base);
    EXPECT_EQ(s->StopwatchText(), "0:00:07");
    EXPECT_TRUE(s->StopwatchRunning());
    EXPECT_EQ(observer.Count(Ev::Stopwatch), 0);
    EXPECT_EQ(observer.Count(Ev::Timer), 0);
    EXPECT_EQ(ImageOf(s->History()), history);
    EXPECT_EQ(s->MoveIndex(), 2);
}

TEST_F(SessionTest, RecordedMoveClearsRedo) {
    s->NewDeal();
    for (int k = 0; k < 3; ++k) Play(Distinct(k));
    s->UndoMove();
    ASSERT_EQ(s->RedoFlag(), 1);
    // This becomes move 3 in place of the undone one, so the redo below has nothing to step to.
    Play(Distinct(20));
    EXPECT_EQ(s->RedoFlag(), 0);
    const Board now = s->Board();
    s->RedoMove();
    EXPECT_EQ(s->MoveIndex(), 3);
    EXPECT_EQ(s->Board(), now);
}

TEST_F(SessionTest, OnlyTheLastUndoCanBeRedone) {
    s->NewDeal();
    for (int k = 0; k < 4; ++k) Play(Distinct(k));
    // Undo and redo run 4, 3, 2, 3; the second redo must stay here and not reach 4.
    const Board third = s->History()[3].Board;
    s->UndoMove();
    s->UndoMove();
    s->RedoMove();
    s->RedoMove();
    EXPECT_EQ(s->MoveIndex(), 3);
    EXPECT_EQ(s->Board(), third);
}

// ---- stopwatch and pause ----------------------------------------------------
}  // namespace
}  // namespace sessiontest
