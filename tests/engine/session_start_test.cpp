/*
 * Checks the ways a game can begin: a fresh deal, a restart, a challenge, a loaded history and a
 * deal handed in by the player, along with level changes and observer registration. A start puts
 * its board in place, sets position, redo and stopwatch to suit, and reports to the observers; one
 * with a bad argument must change and report nothing. Many tests therefore first build up
 * leftovers such as moves, an undo or a running challenge, then start and look for what survived.
 * Some callbacks advance the clock during a start, which exposes when each time stamp is read.
 */
#include "SessionFixture.h"

namespace sessiontest {
namespace {


TEST_F(SessionTest, NewGameDealsAndFillsSnapshotZero) {
    // Leftovers of an earlier game that a new game must reset or leave alone.
    InstallEdited(7, [](GameHistory& history) {
        // Fills the later snapshots with recognisable values, for example 5003 moves in snapshot
        // 3, so that a new game touching them would show up in the byte comparison below.
        for (int k = 1; k <= MaxMoveIndex; ++k) {
            history[static_cast<std::size_t>(k)].Moves = 5000 + k;
            history[static_cast<std::size_t>(k)].ClockTime = 0.25;
        }
    });
    ASSERT_TRUE(s->StartChallenge(4, s->Board(), 40));
    clock.Advance(33);
    s->TickStopwatch();
    ASSERT_EQ(s->StopwatchText(), "0:00:33");
    const auto laterSnapshots = ImageOf(s->History());
    observer.events.clear();

    clock.now = Hms(12, 0, 0);
    // Dealing takes time: each tile drawn moves the clock on a second.
    observer.onTile = [&](int, int, ColourIndex) { clock.Advance(1); };
    s->NewDeal();

    EXPECT_EQ(s->ChallengeSlot(), -1);
    EXPECT_EQ(s->MoveIndex(), 0);
    EXPECT_EQ(s->MoveCounter(), 0);
    EXPECT_EQ(s->StopwatchText(), "0:00:00");
    EXPECT_EQ(s->StopwatchSeconds(), 0);
    EXPECT_TRUE(s->StopwatchRunning());
    EXPECT_EQ(s->Level(), 9);

    // Snapshot 0, byte for byte: ClockTime from before the deal, 12:00:00.
    std::vector<std::uint8_t> expected(120, 0);
    // Noon is half a day, and 0.5 as a little-endian double has non-zero bytes only at the end, E0
    // and 3F. Elapsed and the move count are zero, so bytes 8 to 19 stay as they are, and the 100
    // board bytes fill the rest of the 120.
    expected[6] = 0xE0;
    expected[7] = 0x3F;
    std::memcpy(&expected[20], s->Board().bytes.data(), 100);
    EXPECT_EQ(ImageOf(s->History()[0]), expected);
    EXPECT_EQ(s->History()[0].Board, s->Board());

    // The base is read after the deal.
    EXPECT_EQ(s->StopwatchBase(), clock.now);
    // 81 tiles at one second each put the base at 12:01:21, so the time spent dealing is not
    // charged to the player. The tolerance covers the rounding of 81 separate additions.
    EXPECT_NEAR(s->StopwatchBase(), Hms(12, 0, 0) + 81 * kSecond, 1e-9);

    // Snapshots 1..1000 keep what they held.
    const auto after = ImageOf(s->History());
    EXPECT_TRUE(std::equal(after.begin() + 120, after.end(), laterSnapshots.begin() + 120));

    const auto counts = CountColours(s->Board());
    for (int colour = 0; colour < 9; ++colour) EXPECT_EQ(counts[static_cast<std::size_t>(colour)], 9);

    EXPECT_EQ(observer.Count(Ev::Tile), 81);
    ASSERT_NE(observer.Last(Ev::Counter), nullptr);
    EXPECT_EQ(observer.LastValue(Ev::Counter), 0);
    ASSERT_NE(observer.Last(Ev::Stopwatch), nullptr);
    EXPECT_EQ(observer.LastText(Ev::Stopwatch), "0:00:00");
    EXPECT_EQ(observer.Count(Ev::Timer), 0) << "the timer was on already and is not restarted";
    EXPECT_EQ(observer.LastValue(Ev::Challenge), -1);
}

TEST_F(SessionTest, DealReportsTilesInOrderWithTheColourOnTheBoard) {
    int k = 0;
    observer.onTile = [&](int col, int row, ColourIndex colour) {
        // Tiles come column by column: k = 20 is column 2, row 2. The board must already hold the
        // tile when it is reported, since a listener may read it there and then.
        EXPECT_EQ(col, k / 9);
        EXPECT_EQ(row, k % 9);
        EXPECT_EQ(s->Board()(col, row), colour);
        ++k;
    };
    s->NewDeal();
    EXPECT_EQ(k, 81);
}

TEST_F(SessionTest, DealUsesTheLevelSetBeforeIt) {
    for (int level = MinLevel; level <= MaxLevel; ++level) {
        SCOPED_TRACE(::testing::Message() << "level " << level);
        s->SetLevel(level);
        s->NewDeal();
        const auto counts = CountColours(s->Board());
        for (int colour = 0; colour < 9; ++colour)
            EXPECT_EQ(counts[static_cast<std::size_t>(colour)], ColourQuota(level, colour)) << colour;
    }
}

TEST_F(SessionTest, RestartKeepsTheDealAndResetsTheTurnState) {
    s->NewDeal();
    const Board deal = s->Board();
    const long long drawsForDeal = random.draws;
    for (int k = 0; k < 5; ++k) Play(Distinct(k));
    Tick(42);
    // Without this the board check after the restart would pass even if the restart did nothing.
    ASSERT_NE(s->Board(), deal);
    const auto laterSnapshots = ImageOf(s->History());

    s->SetLevel(2);  // only the next deal uses it
    clock.now = Hms(15, 30, 0);
    observer.events.clear();
    // Two seconds pass while the observers are told of the new board. Snapshot 0 keeps 15:30:00,
    // read before that, and the stopwatch base becomes 15:30:02, read after it.
    observer.onBoardReplaced = [&] { clock.Advance(2); };
    s->RestartDeal();

    EXPECT_EQ(s->Board(), deal);
    EXPECT_EQ(random.draws, drawsForDeal) << "a restart must not deal";
    EXPECT_EQ(observer.Count(Ev::Tile), 0);
    EXPECT_EQ(observer.Count(Ev::BoardReplaced), 1);
    EXPECT_EQ(s->MoveIndex(), 0);
    EXPECT_EQ(s->MoveCounter(), 0);
    EXPECT_EQ(s->StopwatchText(), "0:00:00");
    EXPECT_TRUE(s->StopwatchRunning());
    EXPECT_EQ(s->History()[0].Board, deal);
    EXPECT_EQ(s->History()[0].Moves, 0);
    EXPECT_EQ(ElapsedOf(s->History()[0]), 0.0);
    EXPECT_EQ(ClockTimeOf(s->History()[0]), Hms(15, 30, 0));
    EXPECT_DOUBLE_EQ(s->StopwatchBase(), Hms(15, 30, 2));
    const auto after = ImageOf(s->History());
    EXPECT_TRUE(std::equal(after.begin() + 120, after.end(), laterSnapshots.begin() + 120));
}

TEST_F(SessionTest, RestartDuringAChallengeEndsIt) {
    DealSolved();
    ASSERT_TRUE(s->StartChallenge(2, s->Board(), 40));
    Play(kScramble);
    s->RestartDeal();
    EXPECT_EQ(s->ChallengeSlot(), -1);
    EXPECT_TRUE(IsSolved(s->Board()));  // the challenged deal is kept
    Play(kScramble);
    Play(kUnscramble);
    EXPECT_EQ(observer.Placed(), 1);
    EXPECT_EQ(observer.Finished(), 0);
}

TEST_F(SessionTest, NewGameWhilePausedRunsTheTimerUnderTheOverlay) {
    s->NewDeal();
    Tick(12);
    s->TogglePause();
    ASSERT_TRUE(s->Paused());
    ASSERT_FALSE(s->StopwatchRunning());

    s->NewDeal();
    EXPECT_TRUE(s->Paused());
    EXPECT_TRUE(s->StopwatchRunning());

    // No tick falls in these four seconds, so the display still reads 0:00:00. Resuming counts
    // from the display, which puts the base at the current time and drops the four seconds.
    clock.Advance(4);
    s->TogglePause();  // resumes from the shown 0:00:00
    EXPECT_FALSE(s->Paused());
    EXPECT_DOUBLE_EQ(s->StopwatchBase(), clock.now);
}

TEST_F(SessionTest, SwitchingARunningTimerOnAgainChangesNothing) {
    s->NewDeal();
    observer.events.clear();
    s->NewDeal();
    s->RestartDeal();
    EXPECT_EQ(observer.Count(Ev::Timer), 0);
    EXPECT_TRUE(s->StopwatchRunning());
}

TEST_F(SessionTest, NewGameAndRestartClearRedo) {
    for (const bool primary : {true, false}) {
        SCOPED_TRACE(primary ? "deal" : "restart");
        s->NewDeal();
        Play(Distinct(1));
        Play(Distinct(2));
        s->UndoMove();
        ASSERT_EQ(s->RedoFlag(), 1);
        // Both starts leave snapshots 1 and 2 in storage, so redo has to be closed off by the
        // flag; otherwise RedoMove would bring back a move of the old game.
        primary ? s->NewDeal() : s->RestartDeal();
        EXPECT_EQ(s->RedoFlag(), 0);
        const Board start = s->Board();
        s->RedoMove();
        EXPECT_EQ(s->MoveIndex(), 0);
        EXPECT_EQ(s->Board(), start);
        EXPECT_EQ(s->MoveCounter(), 0);
    }
}
// ---- challenge start, loaded games, level ----------------------------------

TEST_F(SessionTest, ChallengeStartsOnTheRecordsDealWithAFreshStopwatch) {
    s->NewDeal();
    for (int k = 0; k < 3; ++k) Play(Distinct(k));
    s->UndoMove();  // redo available before the challenge, none after it
    Tick(25);
    s->SetLevel(4);
    const Board deal = testsupport::SolvedBoard();
    clock.now = Hms(9, 15, 0);
    observer.events.clear();

    ASSERT_TRUE(s->StartChallenge(6, deal, 40));

    EXPECT_EQ(s->ChallengeSlot(), 6);
    EXPECT_EQ(s->Board(), deal);
    EXPECT_EQ(s->MoveIndex(), 0);
    EXPECT_EQ(s->MoveCounter(), 0);
    EXPECT_EQ(s->StopwatchText(), "0:00:00");
    EXPECT_TRUE(s->StopwatchRunning());
    EXPECT_EQ(s->StopwatchBase(), Hms(9, 15, 0));
    EXPECT_EQ(s->Level(), 4);
    EXPECT_EQ(s->RedoFlag(), 0);
    s->RedoMove();  // brings back nothing of the previous game
    EXPECT_EQ(s->Board(), deal);
    EXPECT_EQ(s->MoveIndex(), 0);
    const Snapshot first = s->History()[0];
    EXPECT_EQ(first.Board, deal);
    EXPECT_EQ(first.Moves, 0);
    EXPECT_EQ(ElapsedOf(first), 0.0);
    EXPECT_EQ(ClockTimeOf(first), Hms(9, 15, 0));
    EXPECT_EQ(observer.Count(Ev::BoardReplaced), 1);
    EXPECT_EQ(observer.LastValue(Ev::Challenge), 6);
}

TEST_F(SessionTest, ChallengeOutsideTheTenSlotsIsRefused) {
    s->NewDeal();
    Play(Distinct(0));
    const auto before = ImageOf(s->History());
    const Board board = s->Board();
    observer.events.clear();
    // Valid slots are 0 to 9, so -1 and 10 lie just outside. -1 is also what ChallengeSlot returns
    // when there is no challenge, and it must not be accepted as a slot to start.
    for (int slot : {-1, 10, 1000, -5}) {
        EXPECT_FALSE(s->StartChallenge(slot, testsupport::SolvedBoard(), 40)) << slot;
    }
    EXPECT_EQ(s->ChallengeSlot(), -1);
    EXPECT_EQ(s->Board(), board);
    EXPECT_EQ(s->MoveIndex(), 1);
    EXPECT_EQ(ImageOf(s->History()), before);
    EXPECT_TRUE(observer.events.empty());
}

TEST_F(SessionTest, InstallingALoadedGameRestoresItsPosition) {
    s->NewDeal();
    for (int k = 0; k < 6; ++k) Play(Distinct(k));
    Tick(80);
    // A separate copy, so that the games played next cannot alter it. With 1001 snapshots of 120
    // bytes it takes about 120 kB, which is better kept off the stack.
    auto saved = std::make_unique<GameHistory>(s->History());
    (*saved)[4].Elapsed = SecondsToDayFraction(42);
    DealSolved();
    ASSERT_TRUE(s->StartChallenge(1, s->Board(), 40));
    const std::string shown = s->StopwatchText();
    clock.now = Hms(14, 0, 0);
    observer.events.clear();

    ASSERT_TRUE(s->Install(*saved, 4, 5));

    EXPECT_EQ(ImageOf(s->History()), ImageOf(*saved));
    EXPECT_EQ(s->MoveIndex(), 4);
    EXPECT_EQ(s->Level(), 5);
    EXPECT_EQ(s->Board(), (*saved)[4].Board);
    EXPECT_EQ(s->MoveCounter(), 4);
    // Snapshot 4 holds 42 s, so the base is set back to 13:59:18. The next tick then shows
    // 0:00:42, as if the game had run on without a break.
    EXPECT_DOUBLE_EQ(s->StopwatchBase(), Hms(14, 0, 0) - SecondsToDayFraction(42));
    EXPECT_TRUE(s->StopwatchRunning());
    EXPECT_EQ(s->ChallengeSlot(), 1) << "a challenge goes on with the loaded game";
    EXPECT_EQ(s->StopwatchText(), shown) << "the display catches up at the next tick";
    EXPECT_EQ(observer.Count(Ev::BoardReplaced), 1);
    s->TickStopwatch();
    EXPECT_EQ(s->StopwatchText(), "0:00:42");
    // Later snapshots stay for redo after undo.
    s->UndoMove();
    s->RedoMove();
    EXPECT_EQ(s->Board(), (*saved)[4].Board);
}

TEST_F(SessionTest, DamagedLoadedGamesAreRefusedAndChangeNothing) {
    s->NewDeal();
    Play(Distinct(0));
    const auto before = ImageOf(s->History());
    const Board board = s->Board();
    auto other = std::make_unique<GameHistory>();
    observer.events.clear();
    struct Case { int index, level; };
    // Each case has one value out of range: the index must be 0 to 1000 and the level 2 to 9. The
    // huge index would reach far outside the history if it were used before being checked.
    for (const Case c : {Case{-1, 9}, Case{1001, 9}, Case{1 << 30, 9}, Case{0, 1}, Case{0, 10}, Case{5, -3}}) {
        EXPECT_FALSE(s->Install(*other, c.index, c.level)) << c.index << " " << c.level;
    }
    EXPECT_EQ(ImageOf(s->History()), before);
    EXPECT_EQ(s->Board(), board);
    EXPECT_EQ(s->MoveIndex(), 1);
    EXPECT_EQ(s->Level(), 9);
    EXPECT_TRUE(observer.events.empty());
}

TEST_F(SessionTest, LevelIsKeptWithinTwoToNineAndOnlyTheNextDealUsesIt) {
    s->NewDeal();
    const Board board = s->Board();
    struct Case { int asked, kept; };
    for (const Case c : {Case{2, 2}, Case{9, 9}, Case{1, 2}, Case{-7, 2}, Case{10, 9}, Case{5, 5}}) {
        s->SetLevel(c.asked);
        EXPECT_EQ(s->Level(), c.kept) << c.asked;
        // The difficulty index counts the other way: level 9 is 0 and level 2 is 7.
        EXPECT_EQ(s->DifficultyIndex(), 9 - c.kept);
    }
    EXPECT_EQ(s->Board(), board);
    observer.events.clear();
    s->SetLevel(5);
    EXPECT_EQ(observer.Count(Ev::Level), 0) << "no change, no news";
    s->SetLevel(3);
    EXPECT_EQ(observer.LastValue(Ev::Level), 3);
}

TEST_F(SessionTest, EveryObserverIsToldOnceAndMayLeaveWhileBeingTold) {
    Recorder second;
    s->AddObserver(&second);
    s->AddObserver(&second);  // twice: still once
    s->NewDeal();
    EXPECT_EQ(second.Count(Ev::Tile), 81);
    EXPECT_EQ(observer.Count(Ev::Tile), 81);

    // The observer removes itself from inside the call, so the session must cope with its list
    // changing while it goes through it. The removal also keeps the session from holding the
    // address of second once the test returns.
    second.onBoardReplaced = [&] { s->RemoveObserver(&second); };
    s->RestartDeal();
    EXPECT_EQ(second.Count(Ev::BoardReplaced), 1);
    EXPECT_EQ(observer.Count(Ev::BoardReplaced), 1);
    s->RestartDeal();
    EXPECT_EQ(second.Count(Ev::BoardReplaced), 1);
    EXPECT_EQ(observer.Count(Ev::BoardReplaced), 2);
}

TEST_F(SessionTest, ABrokenRandomSourceEndsTheDealAndLeavesTheGame) {
    s->NewDeal();
    Play(Distinct(0));
    const Board board = s->Board();
    const auto before = ImageOf(s->History());
    // Colour 0 for ever: the tenth cell can never be dealt.
    random.script.assign(static_cast<std::size_t>(9 + MaxDrawsPerCell + 5), 0);
    observer.events.clear();
    EXPECT_THROW(s->NewDeal(), DealError);
    EXPECT_EQ(random.script.size(), 5u) << "the deal gave up after its bound";
    // No tile was reported, not even the nine drawn successfully: the deal is worked out in full
    // before the session or its observers see it.
    EXPECT_TRUE(observer.events.empty());
    EXPECT_EQ(s->Board(), board);
    EXPECT_EQ(s->MoveIndex(), 1);
    EXPECT_EQ(ImageOf(s->History()), before);
}

// ---- a deal the player gives ---------------------------------------------------

TEST_F(SessionTest, AGivenDealStartsLikeAGameLoadedAtItsFirstMove) {
    s->NewDeal();
    Play(Distinct(0));
    s->UndoMove();  // something to redo
    ASSERT_TRUE(s->StartChallenge(3, s->Board(), 40));
    Tick(75);
    s->MarkAssisted();
    // One move away from solved, so the matching RowLeft(2) further down wins at once.
    const Board deal = Applied(testsupport::SolvedBoard(), Move::RowRight(2));
    clock.now = Hms(14, 30, 0);
    observer.events.clear();

    ASSERT_TRUE(s->PlayDeal(4, deal));
    EXPECT_EQ(s->Board(), deal);
    EXPECT_EQ(s->History()[0].Board, deal);
    EXPECT_EQ(s->History()[0].Moves, 0);
    EXPECT_EQ(ElapsedOf(s->History()[0]), 0.0);
    EXPECT_EQ(ClockTimeOf(s->History()[0]), clock.now);
    EXPECT_EQ(s->MoveIndex(), 0);
    EXPECT_EQ(s->MoveCounter(), 0);
    EXPECT_EQ(s->StopwatchText(), "0:00:00");
    EXPECT_TRUE(s->StopwatchRunning());
    EXPECT_EQ(s->Level(), 4) << "the level of the given deal, also for the next deals";
    EXPECT_EQ(s->ChallengeSlot(), -1);
    EXPECT_EQ(s->RedoFlag(), 0);
    EXPECT_FALSE(s->Assisted());
    EXPECT_EQ(observer.Count(Ev::BoardReplaced), 1);
    EXPECT_EQ(observer.Count(Ev::Begun), 1);
    Tick(3);
    EXPECT_EQ(s->StopwatchText(), "0:00:03");
    Play(Move::RowLeft(2));
    // Placed also shows that the challenge and the assisted mark from the setup are gone; either
    // would have sent the win elsewhere.
    EXPECT_EQ(observer.Placed(), 1) << "a given deal is won like any other";

    const Board before = s->Board();
    for (int level : {1, 10, -3}) EXPECT_FALSE(s->PlayDeal(level, deal)) << level;
    EXPECT_EQ(s->Board(), before);
    EXPECT_EQ(s->MoveIndex(), 1);
}

TEST_F(SessionTest, EveryWayOfStartingAGameIsToldOnceAndEveryRecordedMoveToo) {
    const struct {
        const char* name;
        std::function<void(GameSession&)> start;
    } starts[] = {
        {"new deal", [](GameSession& g) { g.NewDeal(); }},
        {"restart", [](GameSession& g) { g.RestartDeal(); }},
        {"challenge", [](GameSession& g) { ASSERT_TRUE(g.StartChallenge(1, g.Board(), 40)); }},
        {"loaded game", [](GameSession& g) { ASSERT_TRUE(g.Install(g.History(), 0, 9)); }},
        {"given deal", [](GameSession& g) { ASSERT_TRUE(g.PlayDeal(9, g.Board())); }},
    };
    s->NewDeal();
    for (const auto& c : starts) {
        SCOPED_TRACE(c.name);
        observer.events.clear();
        c.start(*s);
        EXPECT_EQ(observer.Count(Ev::Begun), 1);
        // Each start returns to index 0, so the two recorded moves are numbered 1 and 2 in each
        // round, although the round before ended at 2. Undo and redo only walk through snapshots
        // and record nothing.
        Play(Distinct(1));
        BorderRelease();
        s->UndoMove();
        s->RedoMove();
        EXPECT_EQ(observer.Count(Ev::Begun), 1) << "moves, undo and redo begin nothing";
        EXPECT_EQ(observer.Count(Ev::Recorded), 2);
        EXPECT_EQ(observer.LastValue(Ev::Recorded), 2);
    }
}

}  // namespace
}  // namespace sessiontest
