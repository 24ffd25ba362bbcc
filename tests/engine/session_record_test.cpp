/*
 * Checks what a played move leaves behind in the session: the snapshot it records, the events the
 * observers get, and how a win, a lost challenge or a win helped by a hint is told. The tests
 * share a fixture with a session s, a settable clock and an observer that logs events. Elapsed
 * time in a snapshot follows the stopwatch as last ticked, not the clock, so a test that wants
 * time recorded must tick before it plays. The log runs on from the deal, so tests that count
 * events of one step empty it first.
 */
#include "SessionFixture.h"

#include <functional>

namespace sessiontest {
namespace {


// ---- recording ------------------------------------------------------------

TEST_F(SessionTest, FirstMoveBeforeAnyTickRecordsZeroElapsed) {
    s->NewDeal();
    clock.Advance(5.7);  // time passes, but no tick has shown it
    const Board moved = Applied(s->Board(), Distinct(3));
    s->PlayMove(Distinct(3));

    EXPECT_EQ(s->MoveIndex(), 1);
    EXPECT_EQ(s->MoveCounter(), 1);
    const Snapshot& first = s->History()[1];
    EXPECT_EQ(first.Moves, 1);
    // Elapsed is taken from the display, which still shows 0:00:00, while ClockTime reads the
    // clock at the moment of the move, 5.7 s after the deal.
    EXPECT_EQ(ElapsedOf(first), 0.0);
    EXPECT_EQ(ClockTimeOf(first), clock.now);
    EXPECT_EQ(first.Board, moved);
    ASSERT_NE(observer.Last(Ev::Counter), nullptr);
    EXPECT_EQ(observer.LastValue(Ev::Counter), 1);
}

TEST_F(SessionTest, MovesRecordTheStopwatchAsShownInWholeSeconds) {
    s->NewDeal();
    Tick(1.3);
    EXPECT_EQ(s->StopwatchText(), "0:00:01");
    clock.Advance(0.6);  // 1.9 s really gone, still 0:00:01 on screen
    Play(Distinct(0));
    double stored = 0;
    // Elapsed starts at byte 8 of the snapshot's image. Reading it raw checks the layout along
    // with the value: one shown second is 1/86400 of a day, and the 0.9 s not yet shown is left
    // out.
    std::memcpy(&stored, ImageOf(s->History()[1]).data() + 8, 8);
    EXPECT_EQ(stored, 1.0 / 86400.0);

    Tick(3.5);  // 5.4 s
    EXPECT_EQ(s->StopwatchText(), "0:00:05");
    Play(Distinct(1));
    EXPECT_EQ(ElapsedOf(s->History()[2]), SecondsToDayFraction(5));
    EXPECT_EQ(ClockTimeOf(s->History()[2]), clock.now);
}

TEST_F(SessionTest, MoveCountComesFromTheCounterAsShown) {
    s->NewDeal();
    // A loaded game whose count is not its index.
    InstallEdited(0, [](GameHistory& history) { history[0].Moves = 41; });
    ASSERT_EQ(s->MoveCounter(), 41);
    Play(Distinct(0));
    EXPECT_EQ(s->MoveIndex(), 1);
    // 41 + 1 = 42, although the index only went from 0 to 1. A count derived from the index would
    // give 1 here.
    EXPECT_EQ(s->History()[1].Moves, 42);
    EXPECT_EQ(s->MoveCounter(), 42);
}

TEST_F(SessionTest, APlayOfNoMoveRecordsAnUnchangedBoard) {
    s->NewDeal();
    const Board deal = s->Board();
    observer.events.clear();
    // An empty play still uses up a snapshot and a move number, but no MoveApplied is sent because
    // nothing on the board moved.
    s->PlayMoves({});
    EXPECT_EQ(observer.Count(Ev::MoveApplied), 0);
    EXPECT_EQ(s->MoveIndex(), 1);
    EXPECT_EQ(s->MoveCounter(), 1);
    EXPECT_EQ(s->History()[1].Board, deal);
    EXPECT_EQ(s->History()[1].Moves, 1);
}

TEST_F(SessionTest, SeveralMovesOfOnePlayAreOneRecordedMoveToldAfterTheSnapshot) {
    s->NewDeal();
    const Board before = s->Board();
    const Move moves[] = {Move::Clockwise(3, 5), Move::RowLeft(2), Move::CounterClockwise(7, 7)};
    Board expected = before;
    for (const Move& m : moves) expected = Applied(expected, m);
    observer.events.clear();
    int settled = 0;
    observer.onMoveApplied = [&] {
        // Whoever redraws reads the session now: the move is recorded already.
        EXPECT_EQ(s->MoveIndex(), 1);
        EXPECT_EQ(s->History()[1].Board, expected);
        EXPECT_EQ(s->Board(), expected);
        ++settled;
    };
    s->PlayMoves(moves);
    EXPECT_EQ(settled, 3);
    EXPECT_EQ(s->MoveCounter(), 1);
    std::vector<int> told;
    // Kind, column and row are packed into one number per move, so comparing the two lists checks
    // both content and order. The packing is unambiguous while column and row stay below ten.
    for (const Event& e : observer.events)
        if (e.kind == Ev::MoveApplied) told.push_back(e.a * 100 + e.b * 10 + e.c);
    std::vector<int> played;
    for (const Move& m : moves) played.push_back(static_cast<int>(m.kind) * 100 + m.col * 10 + m.row);
    EXPECT_EQ(told, played);
    EXPECT_EQ(observer.Count(Ev::Counter), 1);
}

TEST_F(SessionTest, SpareBoardBytesTravelThroughSnapshots) {
    // Spare bytes as a file may have left them, brought in by a loaded game.
    Board spare{};
    // A board has 100 bytes, ten to a column, but only rows 0 to 8 are cells. That leaves the
    // tenth byte of each column and bytes 90 to 99, 19 in all. Each gets its own value, so a
    // misplaced copy shows: column 2 puts 0xB2 in byte 29, and byte 95 gets 0xC5.
    for (int c = 0; c < 9; ++c) spare.bytes[static_cast<std::size_t>(c * 10 + 9)] = static_cast<std::uint8_t>(0xB0 + c);
    for (int i = 90; i < 100; ++i) spare.bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0xC0 + i - 90);
    InstallEdited(0, [&](GameHistory& history) { history[0].Board = spare; });
    auto expectSpare = [&](const Board& board, const char* where) {
        for (int i = 0; i < 100; ++i)
            if (i % 10 == 9 || i >= 90) {
                EXPECT_EQ(board.bytes[static_cast<std::size_t>(i)], spare.bytes[static_cast<std::size_t>(i)])
                    << where << " byte " << i;
            }
    };
    s->NewDeal();
    expectSpare(s->Board(), "after deal");
    expectSpare(s->History()[0].Board, "snapshot 0");
    Play(Distinct(0));
    expectSpare(s->History()[1].Board, "snapshot 1");

    // A history loaded with other spare bytes in snapshot 1.
    InstallEdited(0, [](GameHistory& history) { history[1].Board.bytes[95] = 0x77; });
    // At index 0 there is nothing to undo either, so the pair must leave the position alone even
    // though snapshot 1 holds a board.
    s->UndoMove();
    s->RedoMove();  // redo is left as it was by the load: nothing to redo here
    EXPECT_EQ(s->MoveIndex(), 0);
    InstallEdited(1, [](GameHistory&) {});
    // Loading at index 1 makes snapshot 1 the board, so byte 95 changes from 0xC5 to 0x77.
    EXPECT_EQ(s->Board().bytes[95], 0x77);
    EXPECT_EQ(s->Board(), s->History()[1].Board);

    InstallEdited(1, [](GameHistory& history) { history[0].Board.bytes[9] = 0x66; });
    s->RestartDeal();
    EXPECT_EQ(s->Board(), s->History()[0].Board);
    EXPECT_EQ(s->Board().bytes[9], 0x66);
}

// ---- winning --------------------------------------------------------------

TEST_F(SessionTest, WinOnRecordedMoveStopsTimerThenPlacesTheGame) {
    DealSolvedAndScramble();
    Tick(17);
    EXPECT_EQ(observer.Placed(), 0);
    Play(kUnscramble);
    EXPECT_EQ(observer.Placed(), 1);
    EXPECT_EQ(observer.Finished(), 0);
    EXPECT_EQ(observer.WinningMoves(), std::vector<int>{2});
    EXPECT_FALSE(s->StopwatchRunning());
    EXPECT_EQ(observer.Count(Ev::Lose), 0);
}

TEST_F(SessionTest, WinInAChallengeFinishesIt) {
    for (int slot : {0, 5, 9}) {
        SCOPED_TRACE(::testing::Message() << "slot " << slot);
        observer.events.clear();
        DealSolved();
        ASSERT_TRUE(s->StartChallenge(slot, s->Board(), 40));
        // The challenge begins on a solved board, and that alone is no win; the board has to be
        // solved by a move.
        Play(kScramble);
        Play(kUnscramble);
        EXPECT_EQ(observer.Finished(), 1);
        EXPECT_EQ(observer.Placed(), 0);
        EXPECT_EQ(observer.Last(Ev::Won)->b, slot);
    }
}

TEST_F(SessionTest, UndoOrRedoIntoASolvedPositionIsNoWin) {
    DealSolvedAndScramble();
    s->UndoMove();  // back to the solved deal
    EXPECT_TRUE(IsSolved(s->Board()));
    s->RedoMove();
    Play(kUnscramble);  // a real win
    ASSERT_EQ(observer.Placed(), 1);
    // Redo puts a solved board back without recording a move, so it is not judged for a win and
    // the count stays at one.
    s->UndoMove();
    s->RedoMove();  // into the solved snapshot again
    EXPECT_TRUE(IsSolved(s->Board()));
    s->UndoMove();
    s->UndoMove();
    EXPECT_EQ(observer.Placed(), 1);
    EXPECT_EQ(observer.Finished(), 0);
}

TEST_F(SessionTest, PlayGoesOnAfterAWinAndASolvedMoveWinsAgain) {
    DealSolvedAndScramble();
    Play(kUnscramble);
    ASSERT_EQ(observer.Placed(), 1);
    Play(Move::ColumnDown(0));  // a solved column shifted by three stays solved
    EXPECT_EQ(observer.Placed(), 2);
    EXPECT_EQ(s->MoveIndex(), 3);
    Play(kScramble);
    EXPECT_EQ(observer.Placed(), 2);
    EXPECT_EQ(observer.WinningMoves(), (std::vector<int>{2, 3}));
}

TEST_F(SessionTest, TheWonGameCarriesTheLevelSelectedAtTheWinAndOutlivesTheSession) {
    DealSolvedAndScramble();  // dealt at level 3
    s->SetLevel(5);
    std::unique_ptr<WonGame> kept;
    observer.onWon = [&](const WonGame& won) { kept = std::make_unique<WonGame>(won); };
    Play(kUnscramble);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->level, 5);
    const auto atTheWin = ImageOf(kept->history);
    // The new deal rewrites snapshot 0 and the next play snapshot 1, so a kept reference to the
    // session's history would no longer match the image.
    s->NewDeal();
    Play(Distinct(1));
    EXPECT_EQ(ImageOf(kept->history), atTheWin) << "the value told is the game's, not a view of the session";
    EXPECT_EQ(kept->lastIndex, 2);
    EXPECT_TRUE(IsSolved(kept->history[2].Board));
}

// One row of the challenge table. The game is played up to move lastMove, which either solves the
// board or leaves it unchanged; loseShown and finished are the event counts expected over the
// whole game, not for the last move alone.
struct ChallengeCase {
    const char* name;
    int lastMove;  // move number of the final move
    bool winsAtLast;
    int loseShown;
    int finished;
};

void PrintTo(const ChallengeCase& c, std::ostream* os) { *os << c.name; }

class ChallengeRule : public SessionTest, public ::testing::WithParamInterface<ChallengeCase> {};

TEST_P(ChallengeRule, AgainstARecordOfForty) {
    const ChallengeCase c = GetParam();
    DealSolved();
    ASSERT_TRUE(s->StartChallenge(3, s->Board(), 40));
    Play(kScramble);  // move 1
    // Each release counts as a move but leaves the board scrambled. For lastMove = 39 the loop
    // runs 37 times, so with the scramble 38 moves are played before the deciding one.
    for (int n = 2; n < c.lastMove; ++n) BorderRelease();
    ASSERT_EQ(s->MoveCounter(), c.lastMove - 1);
    if (c.winsAtLast)
        Play(kUnscramble);
    else
        BorderRelease();
    EXPECT_EQ(s->MoveCounter(), c.lastMove);
    // Lose is told for each unsolved move whose number has reached the target, so moves 40 and 41
    // make two. A winning move tells none, even at 40; it finishes the challenge instead.
    EXPECT_EQ(observer.Count(Ev::Lose), c.loseShown);
    EXPECT_EQ(observer.Finished(), c.finished);
    EXPECT_EQ(observer.Placed(), 0);
}

TEST_F(SessionTest, AChallengeIsMeasuredAgainstTheTargetAsItNowStands) {
    DealSolved();
    ASSERT_TRUE(s->StartChallenge(3, s->Board(), 40));
    s->SetChallengeTarget(2);  // the record in the slot was replaced by a better one
    Play(kScramble);
    // Move 1 is below the new target of 2 and move 2 reaches it; against the 40 given at the
    // start, neither would lose.
    EXPECT_EQ(observer.Count(Ev::Lose), 0);
    BorderRelease();
    EXPECT_EQ(observer.Count(Ev::Lose), 1);
}

// The cases sit just below, on and above the target of 40. GoogleTest builds test names from the
// case names, so they must be unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(Table, ChallengeRule,
                         ::testing::Values(ChallengeCase{"Move39NoLose", 39, false, 0, 0},
                                           ChallengeCase{"Move40Loses", 40, false, 1, 0},
                                           ChallengeCase{"Move41LosesAgain", 41, false, 2, 0},
                                           ChallengeCase{"WinAt39", 39, true, 0, 1},
                                           ChallengeCase{"WinAt40GoesToFinish", 40, true, 0, 1},
                                           ChallengeCase{"WinAt41AfterLoseAt40", 41, true, 1, 1}),
                         [](const ::testing::TestParamInfo<ChallengeCase>& info) { return std::string(info.param.name); });

TEST_F(SessionTest, OrdinaryGameNeverShowsLoseBeforeTheLimit) {
    s->NewDeal();
    for (int n = 0; n < 100; ++n) BorderRelease();
    EXPECT_EQ(observer.Count(Ev::Lose), 0);
}

// ---- games helped by a hint ---------------------------------------------------

TEST_F(SessionTest, AnAssistedWinGoesNeitherToTheRecordsNorToAChallenge) {
    for (const bool challenge : {false, true}) {
        SCOPED_TRACE(challenge ? "challenge" : "normal game");
        observer.events.clear();
        DealSolved();
        if (challenge) {
            ASSERT_TRUE(s->StartChallenge(2, s->Board(), 40));
        }
        Play(kScramble);
        s->MarkAssisted();
        Play(kUnscramble);
        EXPECT_EQ(observer.Placed(), 0);
        EXPECT_EQ(observer.Finished(), 0);
        EXPECT_EQ(observer.Count(Ev::AssistedWin), 1);
        EXPECT_FALSE(s->StopwatchRunning()) << "still a win: the stopwatch stops";
        EXPECT_EQ(s->MoveIndex(), 2);
    }
}

TEST_F(SessionTest, TheAssistedMarkLastsForTheDealOnly) {
    // The steps return void because ASSERT_TRUE needs that. A failure inside one leaves only the
    // step, so the check after it still runs.
    struct Case { const char* name; std::function<void(GameSession&)> next; bool stillAssisted; };
    const Case cases[] = {
        {"restart of the same deal", [](GameSession& g) { g.RestartDeal(); }, true},
        {"undo", [](GameSession& g) { g.UndoMove(); }, true},
        {"new deal", [](GameSession& g) { g.NewDeal(); }, false},
        {"challenge", [](GameSession& g) { ASSERT_TRUE(g.StartChallenge(0, g.Board(), 40)); }, false},
        {"loaded game", [](GameSession& g) { ASSERT_TRUE(g.Install(g.History(), 0, 9)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case unmarked: the restart and undo cases leave the mark set, and a new deal
        // clears it.
        s->NewDeal();
        Play(Distinct(0));
        s->MarkAssisted();
        c.next(*s);
        EXPECT_EQ(s->Assisted(), c.stillAssisted);
    }
}
}  // namespace
}  // namespace sessiontest
