// The turn bookkeeping of GameSession, driven through fakes for the clock,
// the random source, the window (observer) and the records (win hand-over).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "Board.h"
#include "DayFraction.h"
#include "Deal.h"
#include "GameSession.h"
#include "Moves.h"

namespace {

using namespace engine;

// One second as a fraction of a day, the unit of the clock values here: 12:00:00 is 0.5 and 43200
// * kSecond comes to half a day.
constexpr double kSecond = 1.0 / 86400.0;

// Goes through SecondsToDayFraction, as the expected elapsed values do, so tests can compare
// whole-second times with exact equality instead of a tolerance.
DayFraction Hms(int h, int m, int s) { return SecondsToDayFraction(h * 3600 + m * 60 + s); }

// Snapshots are packed, so their doubles may sit off alignment: read them by
// value rather than binding references to them.
DayFraction ElapsedOf(const Snapshot& snapshot) { return snapshot.Elapsed; }
DayFraction ClockTimeOf(const Snapshot& snapshot) { return snapshot.ClockTime; }

class FakeClock : public Clock {
public:
    // Starts at noon because 0.5 has an exact binary form, which the byte-for-byte check of
    // snapshot 0 depends on.
    DayFraction now = Hms(12, 0, 0);
    int reads = 0;
    DayFraction TimeOfDay() override {
        ++reads;
        return now;
    }
    // Moves time by hand; nothing else in the fake lets it run, so two reads without an Advance
    // between them agree exactly. One day is taken off at midnight, which is enough for steps of
    // up to a day: 23:59:58 plus 5 seconds gives 0:00:03.
    void Advance(double seconds) {
        now += seconds * kSecond;
        if (now >= 1.0) now -= 1.0;
    }
};

// Scripted values first, then a seeded generator.
class TestRandom : public RandomSource {
public:
    // The mt19937 sequence is fixed by the standard, but the mapping done by
    // uniform_int_distribution is left to the library. The same seed can therefore deal different
    // boards on different toolchains, so a test must not expect a particular random deal.
    explicit TestRandom(unsigned seed) : engine_(seed) {}
    int Uniform(int bound) override {
        ++draws;
        // Scripted values are handed out without a check against bound, so a script has to fit the
        // deal it is written for.
        if (!script.empty()) {
            const int value = script.front();
            script.pop_front();
            return value;
        }
        // The distribution includes both of its ends, hence bound - 1 to get values from 0 up to
        // but not including bound.
        return std::uniform_int_distribution<int>(0, bound - 1)(engine_);
    }
    std::deque<int> script;
    // Counts scripted and generated draws alike, so an unchanged value proves that no deal took
    // place.
    int draws = 0;

private:
    std::mt19937 engine_;
};

enum class Ev { Tile, MoveApplied, BoardReplaced, Counter, Stopwatch, Lose, Pause, Timer };

// One logged observer call. The meaning of a, b and c depends on kind: column, row and colour for
// Tile; move kind, column and row for MoveApplied; the move count in a for Counter; 1 or 0 in a
// for Pause and Timer. Stopwatch uses text alone.
struct Event {
    Ev kind;
    int a = 0, b = 0, c = 0;
    std::string text;
};

// Logs the session's notifications in the order they arrive. Tests clear events just before the
// step they study, so the counts and last values then cover that step alone.
class Recorder : public SessionObserver {
public:
    // Set by the fixture's SetUp. While it is null, BoardReplaced logs the call but skips its
    // consistency checks.
    GameSession* session = nullptr;
    std::vector<Event> events;
    // The two hooks run inside the notification, so a test can move the clock or inspect the
    // session in the middle of a deal or a restore.
    std::function<void(int, int, ColourIndex)> onTile;
    std::function<void()> onBoardReplaced;

    void TileDealt(int col, int row, ColourIndex colour) override {
        events.push_back({Ev::Tile, col, row, colour, {}});
        if (onTile) onTile(col, row, colour);
    }
    void MoveApplied(Move move) override {
        events.push_back({Ev::MoveApplied, static_cast<int>(move.kind), move.col, move.row, {}});
    }
    void BoardReplaced() override {
        events.push_back({Ev::BoardReplaced, 0, 0, 0, {}});
        // Whoever repaints reads the session at this point: it must be settled.
        if (session && session->MoveIndex >= 0 && session->MoveIndex <= MaxMoveIndex) {
            // An index of 1001 has no snapshot behind it, so the range test above must come before
            // this access. For indices 0 to 1000 the board and the counter must both match the
            // snapshot by the time the window is told to repaint.
            const Snapshot& shown = session->GameHistory[static_cast<std::size_t>(session->MoveIndex)];
            EXPECT_EQ(session->Board, shown.Board) << "repaint before the board was restored";
            EXPECT_EQ(session->MoveCounter(), shown.Moves);
        }
        if (onBoardReplaced) onBoardReplaced();
    }
    void CounterChanged(int moves) override { events.push_back({Ev::Counter, moves, 0, 0, {}}); }
    void StopwatchChanged(const std::string& text) override { events.push_back({Ev::Stopwatch, 0, 0, 0, text}); }
    void LoseShown() override { events.push_back({Ev::Lose, 0, 0, 0, {}}); }
    void PauseChanged(bool paused) override { events.push_back({Ev::Pause, paused ? 1 : 0, 0, 0, {}}); }
    void TimerChanged(bool running) override { events.push_back({Ev::Timer, running ? 1 : 0, 0, 0, {}}); }

    int Count(Ev kind) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [kind](const Event& e) { return e.kind == kind; }));
    }
    // -1 / "" when no such event came, so a missing call fails instead of crashing.
    int LastValue(Ev kind) const { return Last(kind) ? Last(kind)->a : -1; }
    std::string LastText(Ev kind) const { return Last(kind) ? Last(kind)->text : std::string(); }
    // Searches from the newest event backwards. The pointer refers into the events vector, so the
    // next logged event or a clear may leave it dangling; use it at once.
    const Event* Last(Ev kind) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->kind == kind) return &*it;
        return nullptr;
    }
};

// Checks, at the moment of the hand-over, what the records code relies on.
class FakeHandOver : public WinHandOver {
public:
    // Keeps references, so the session, the clock and the recorder must exist before this object
    // and remain valid while it is in use.
    FakeHandOver(GameSession& session, FakeClock& clock, Recorder& recorder)
        : session_(session), clock_(clock), recorder_(recorder) {}

    int placed = 0;
    int finished = 0;
    int recordMoves = 40;
    // Stays empty as long as the session has not asked for a record, which is how the tests show
    // that ordinary games do not consult one.
    std::vector<int> slotsAsked;
    std::vector<int> winningMoves;

    void PlaceWonGame() override {
        ++placed;
        CheckWinningState();
    }
    void FinishChallenge() override {
        ++finished;
        CheckWinningState();
    }
    int ChallengedRecordMoves(int slot) override {
        slotsAsked.push_back(slot);
        return recordMoves;
    }

private:
    GameSession& session_;
    FakeClock& clock_;
    Recorder& recorder_;

    // Pins the order of a win: the timer is stopped and the window told, the winning snapshot is
    // written, and then the hand-over is called. A failed ASSERT leaves this helper but not the
    // test, and winningMoves then lacks the entry, so a later check on that list fails too.
    void CheckWinningState() {
        EXPECT_FALSE(session_.StopwatchRunning()) << "timer still on at the hand-over";
        const Event* timer = recorder_.Last(Ev::Timer);
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->a, 0) << "window not told the timer stopped";
        ASSERT_GE(session_.MoveIndex, 1);
        ASSERT_LE(session_.MoveIndex, MaxMoveIndex);
        const Snapshot& last = session_.GameHistory[static_cast<std::size_t>(session_.MoveIndex)];
        EXPECT_EQ(last.Board, session_.Board);
        EXPECT_TRUE(IsSolved(last.Board));
        EXPECT_EQ(last.Moves, session_.MoveCounter());
        // Exact equality holds because the fake clock stands still between recording the move and
        // handing the game over.
        EXPECT_EQ(ClockTimeOf(last), clock_.now);
        EXPECT_EQ(ElapsedOf(last), session_.StopwatchShown());
        winningMoves.push_back(last.Moves);
    }
};

// Level 3, columns 0..2 read 0 0 0 1 1 1 2 2 2 from the top, the rest all 2.
std::deque<int> SolvedDealScript() {
    // One value for each of the 81 tiles, column by column from the top: 3 * 9 = 27 values for the
    // first three columns, then 54 more. Within a column r / 3 gives 0 for rows 0 to 2, 1 for rows
    // 3 to 5 and 2 for rows 6 to 8.
    std::deque<int> script;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 9; ++r) script.push_back(r / 3);
    for (int k = 27; k < 81; ++k) script.push_back(2);
    return script;
}

// Turns across the boundary of two triples of column 0, so it unsolves.
constexpr Move kScramble = Move::Clockwise(1, 3);
// The reverse of kScramble about the same cell. Played straight after it, or with only border
// releases between them, it brings the solved deal back, which gives the tests a win on a move of
// their choice.
constexpr Move kUnscramble = Move::CounterClockwise(1, 3);

// A raw copy of the memory, so comparing two images also covers the spare board bytes and the
// exact bits of the doubles, which a field-by-field comparison could miss.
std::vector<std::uint8_t> ImageOf(const GameHistory& history) {
    std::vector<std::uint8_t> image(sizeof(GameHistory));
    std::memcpy(image.data(), &history, image.size());
    return image;
}

std::vector<std::uint8_t> ImageOf(const Snapshot& snapshot) {
    std::vector<std::uint8_t> image(sizeof(Snapshot));
    std::memcpy(image.data(), &snapshot, image.size());
    return image;
}

// The common set-up: a session on fakes, with no game started, so a test can choose the level,
// script or clock before its first deal.
class SessionTest : public ::testing::Test {
protected:
    // Member order matters. The clock and the random source come before the session that is built
    // on them, and the hand-over comes after the session because its constructor takes a reference
    // to it.
    FakeClock clock;
    TestRandom random{2024};
    Recorder observer;
    std::unique_ptr<GameSession> s = std::make_unique<GameSession>(clock, random);
    std::unique_ptr<FakeHandOver> handOver = std::make_unique<FakeHandOver>(*s, clock, observer);

    void SetUp() override {
        observer.session = s.get();
        s->SetObserver(&observer);
        s->SetWinHandOver(handOver.get());
    }

    // Starts a game whose deal is already solved. The level and the script must both be in place
    // before NewGame, which draws the tiles at once. Dealing a solved board counts as no win; a
    // win needs a recorded move.
    void DealSolved() {
        s->Level = 3;
        random.script = SolvedDealScript();
        s->NewGame(true);
        // Left-over values would mean the deal drew fewer than 81 times, and they would leak into
        // the next draws of the same test.
        ASSERT_TRUE(random.script.empty());
        ASSERT_TRUE(IsSolved(s->Board));
    }

    // A deal and one recorded move that leaves it unsolved.
    void DealSolvedAndScramble() {
        DealSolved();
        s->ApplyMove(kScramble);
        ASSERT_FALSE(IsSolved(s->Board));
        // ApplyMove stands for the press, which changes the board, and RecordMove for the release,
        // which writes the snapshot, counts the move and tests for a win or a loss.
        s->RecordMove();
        ASSERT_EQ(s->MoveIndex, 1);
    }

    // One full turn, press and release. The order matters: RecordMove stores the board as it finds
    // it, so the move has to be applied first.
    void Play(Move move) {
        s->ApplyMove(move);
        s->RecordMove();
    }

    // A release after a press on a border cell: a move with no change.
    void BorderRelease() {
        // Pixel 0,0 lies in the corner cell, which has no full ring around it, so the press is
        // refused. The release still counts as a move, which makes this a cheap way to raise the
        // move count without disturbing the board.
        EXPECT_FALSE(s->PressOnBoard(0, 0, true));
        s->RecordMove();
    }

    // Moves that each change the board differently.
    static Move Distinct(int k) { return Move::Clockwise(1 + k % 7, 1 + (k / 7) % 7); }

    // Advances the clock and then lets the stopwatch catch up. Calling clock.Advance alone leaves
    // the shown time behind, and several tests use that difference.
    void Tick(double seconds) {
        clock.Advance(seconds);
        s->TickStopwatch();
    }
};

// ---- new game and restart -------------------------------------------------

TEST_F(SessionTest, NewGameDealsAndFillsSnapshotZero) {
    // Leftovers of an earlier game that a new game must reset or leave alone.
    for (int k = 1; k <= MaxMoveIndex; ++k) {
        // Counts from 5001 to 6000 cannot come from real play here, so any snapshot overwritten by
        // the new game would show in the comparison at the end.
        s->GameHistory[static_cast<std::size_t>(k)].Moves = 5000 + k;
        s->GameHistory[static_cast<std::size_t>(k)].ClockTime = 0.25;
    }
    s->MoveIndex = 7;
    s->ChallengeSlot = 4;
    s->SetMoveCounter(7);
    s->SetStopwatchSeconds(33);
    s->StopwatchBase = 0.1;
    const auto laterSnapshots = ImageOf(s->GameHistory);
    observer.events.clear();

    clock.now = Hms(12, 0, 0);
    // Dealing takes time: each tile drawn moves the clock on a second.
    observer.onTile = [&](int, int, ColourIndex) { clock.Advance(1); };
    s->NewGame(true);

    EXPECT_EQ(s->ChallengeSlot, -1);
    EXPECT_EQ(s->MoveIndex, 0);
    EXPECT_EQ(s->MoveCounter(), 0);
    EXPECT_EQ(s->StopwatchText(), "0:00:00");
    EXPECT_EQ(s->StopwatchSeconds(), 0);
    EXPECT_TRUE(s->StopwatchRunning());
    // No level was set in this test, so this also pins 9 as the level a fresh session starts with.
    EXPECT_EQ(s->Level, 9);

    // Snapshot 0, byte for byte: ClockTime from before the deal, 12:00:00.
    std::vector<std::uint8_t> expected(120, 0);
    // Noon is 0.5, whose double is 0x3FE0000000000000. Stored low byte first, its two non-zero
    // bytes land at offsets 6 and 7. Offsets 8 to 19, the elapsed time and the move count, stay
    // zero.
    expected[6] = 0xE0;
    expected[7] = 0x3F;
    // The board follows two 8-byte doubles and a 4-byte count, so it starts at 8 + 8 + 4 = 20 and
    // fills the remaining 100 of the 120 bytes.
    std::memcpy(&expected[20], s->Board.bytes.data(), 100);
    EXPECT_EQ(ImageOf(s->GameHistory[0]), expected);
    EXPECT_EQ(s->GameHistory[0].Board, s->Board);

    // The base is read after the deal.
    EXPECT_EQ(s->StopwatchBase, clock.now);
    // The hook adds one second for each of the 81 tiles, so the base is about 12:01:21 while the
    // snapshot keeps 12:00:00. The tolerance absorbs the rounding of 81 additions.
    EXPECT_NEAR(s->StopwatchBase, Hms(12, 0, 0) + 81 * kSecond, 1e-9);

    // Snapshots 1..1000 keep what they held.
    const auto after = ImageOf(s->GameHistory);
    // Skipping the first 120 bytes leaves out snapshot 0, the one entry a new game rewrites.
    EXPECT_TRUE(std::equal(after.begin() + 120, after.end(), laterSnapshots.begin() + 120));

    const auto counts = CountColours(s->Board);
    for (int colour = 0; colour < 9; ++colour) EXPECT_EQ(counts[static_cast<std::size_t>(colour)], 9);

    EXPECT_EQ(observer.Count(Ev::Tile), 81);
    ASSERT_NE(observer.Last(Ev::Counter), nullptr);
    EXPECT_EQ(observer.LastValue(Ev::Counter), 0);
    ASSERT_NE(observer.Last(Ev::Stopwatch), nullptr);
    EXPECT_EQ(observer.LastText(Ev::Stopwatch), "0:00:00");
    ASSERT_NE(observer.Last(Ev::Timer), nullptr);
    EXPECT_EQ(observer.LastValue(Ev::Timer), 1);
}

TEST_F(SessionTest, DealReportsTilesInOrderWithTheColourOnTheBoard) {
    int k = 0;
    // Tiles come column by column from the top: the eleventh call, k = 10, is column 1, row 1. The
    // colour must already be on the board when the call comes, since a window may paint the tile
    // from either source.
    observer.onTile = [&](int col, int row, ColourIndex colour) {
        EXPECT_EQ(col, k / 9);
        EXPECT_EQ(row, k % 9);
        EXPECT_EQ(s->Board(col, row), colour);
        ++k;
    };
    s->NewGame(true);
    EXPECT_EQ(k, 81);
}

TEST_F(SessionTest, DealUsesTheLevelSetBeforeIt) {
    for (int level = MinLevel; level <= MaxLevel; ++level) {
        SCOPED_TRACE(::testing::Message() << "level " << level);
        s->Level = level;
        s->NewGame(true);
        const auto counts = CountColours(s->Board);
        for (int colour = 0; colour < 9; ++colour)
            EXPECT_EQ(counts[static_cast<std::size_t>(colour)], ColourQuota(level, colour)) << colour;
    }
}

TEST_F(SessionTest, RestartKeepsTheDealAndResetsTheTurnState) {
    s->NewGame(true);
    const Board deal = s->Board;
    // Compared again after the restart. An equal board alone would not rule out a fresh deal, but
    // an unchanged number of draws does.
    const int drawsForDeal = random.draws;
    for (int k = 0; k < 5; ++k) Play(Distinct(k));
    Tick(42);
    ASSERT_NE(s->Board, deal);
    const auto laterSnapshots = ImageOf(s->GameHistory);

    s->Level = 2;  // only the next deal uses it
    clock.now = Hms(15, 30, 0);
    observer.events.clear();
    // Makes the repaint cost two seconds. That separates the two clock reads of a restart:
    // snapshot 0 is stamped 15:30:00 before it, and the stopwatch base is taken at 15:30:02 after
    // it.
    observer.onBoardReplaced = [&] { clock.Advance(2); };
    s->NewGame(false);

    EXPECT_EQ(s->Board, deal);
    EXPECT_EQ(random.draws, drawsForDeal) << "a restart must not deal";
    EXPECT_EQ(observer.Count(Ev::Tile), 0);
    EXPECT_EQ(observer.Count(Ev::BoardReplaced), 1);
    EXPECT_EQ(s->MoveIndex, 0);
    EXPECT_EQ(s->MoveCounter(), 0);
    EXPECT_EQ(s->StopwatchText(), "0:00:00");
    EXPECT_TRUE(s->StopwatchRunning());
    EXPECT_EQ(s->GameHistory[0].Board, deal);
    EXPECT_EQ(s->GameHistory[0].Moves, 0);
    EXPECT_EQ(ElapsedOf(s->GameHistory[0]), 0.0);
    EXPECT_EQ(ClockTimeOf(s->GameHistory[0]), Hms(15, 30, 0));
    EXPECT_DOUBLE_EQ(s->StopwatchBase, Hms(15, 30, 2));
    const auto after = ImageOf(s->GameHistory);
    EXPECT_TRUE(std::equal(after.begin() + 120, after.end(), laterSnapshots.begin() + 120));
}

TEST_F(SessionTest, RestartDuringAChallengeEndsIt) {
    DealSolvedAndScramble();
    s->ChallengeSlot = 2;
    s->NewGame(false);
    EXPECT_EQ(s->ChallengeSlot, -1);
    EXPECT_TRUE(IsSolved(s->Board));  // the challenged deal is kept
    // After the restart an ordinary win must go to PlaceWonGame. Had the slot survived, the second
    // move here would have reached FinishChallenge instead.
    Play(kScramble);
    Play(kUnscramble);
    EXPECT_EQ(handOver->placed, 1);
    EXPECT_EQ(handOver->finished, 0);
}

TEST_F(SessionTest, NewGameWhilePausedRunsTheTimerUnderTheOverlay) {
    s->NewGame(true);
    Tick(12);
    s->TogglePause();
    ASSERT_TRUE(s->Paused());
    ASSERT_FALSE(s->StopwatchRunning());

    // Starting a game does not lift the pause, yet it does switch the timer on. The two states are
    // separate, so code must not infer one from the other.
    s->NewGame(true);
    EXPECT_TRUE(s->Paused());
    EXPECT_TRUE(s->StopwatchRunning());

    clock.Advance(4);
    s->TogglePause();  // resumes from the shown 0:00:00
    EXPECT_FALSE(s->Paused());
    // Resuming sets the base to the present time minus the shown time. With 0:00:00 shown that is
    // the present itself, so the four seconds under the overlay are not counted.
    EXPECT_DOUBLE_EQ(s->StopwatchBase, clock.now);
}

TEST_F(SessionTest, SwitchingARunningTimerOnAgainChangesNothing) {
    s->NewGame(true);
    observer.events.clear();
    s->NewGame(true);
    s->NewGame(false);
    // The timer was already running from the first game, so neither a deal nor a restart reports
    // it again; the window hears of changes alone.
    EXPECT_EQ(observer.Count(Ev::Timer), 0);
    EXPECT_TRUE(s->StopwatchRunning());
}

TEST_F(SessionTest, NewGameAndRestartClearRedo) {
    for (const bool primary : {true, false}) {
        SCOPED_TRACE(primary ? "deal" : "restart");
        s->NewGame(true);
        Play(Distinct(1));
        Play(Distinct(2));
        s->UndoMove();
        ASSERT_EQ(s->RedoFlag, 1);
        s->NewGame(primary);
        EXPECT_EQ(s->RedoFlag, 0);
        const Board start = s->Board;
        // Snapshots 1 and 2 still hold the earlier moves, because a new game rewrites snapshot 0
        // alone. The cleared flag is what keeps this call from stepping into them.
        s->RedoMove();
        EXPECT_EQ(s->MoveIndex, 0);
        EXPECT_EQ(s->Board, start);
        EXPECT_EQ(s->MoveCounter(), 0);
    }
}

// ---- recording ------------------------------------------------------------

TEST_F(SessionTest, FirstMoveBeforeAnyTickRecordsZeroElapsed) {
    s->NewGame(true);
    clock.Advance(5.7);  // time passes, but no tick has shown it
    s->ApplyMove(Distinct(3));
    const Board moved = s->Board;
    s->RecordMove();

    EXPECT_EQ(s->MoveIndex, 1);
    EXPECT_EQ(s->MoveCounter(), 1);
    const Snapshot& first = s->GameHistory[1];
    EXPECT_EQ(first.Moves, 1);
    // The elapsed time is taken from the stopwatch as shown, not from the clock: 5.7 seconds have
    // gone by, but the display still stands at zero. The clock time stored beside it is the real
    // one.
    EXPECT_EQ(ElapsedOf(first), 0.0);
    EXPECT_EQ(ClockTimeOf(first), clock.now);
    EXPECT_EQ(first.Board, moved);
    ASSERT_NE(observer.Last(Ev::Counter), nullptr);
    EXPECT_EQ(observer.LastValue(Ev::Counter), 1);
}

TEST_F(SessionTest, MovesRecordTheStopwatchAsShownInWholeSeconds) {
    s->NewGame(true);
    Tick(1.3);
    EXPECT_EQ(s->StopwatchText(), "0:00:01");
    clock.Advance(0.6);  // 1.9 s really gone, still 0:00:01 on screen
    Play(Distinct(0));
    double stored = 0;
    // Elapsed sits at offset 8, after the 8-byte clock time. Copying it out of the image avoids
    // reading a double that may be misaligned.
    std::memcpy(&stored, ImageOf(s->GameHistory[1]).data() + 8, 8);
    EXPECT_EQ(stored, 1.0 / 86400.0);

    // 1.3 + 0.6 + 3.5 = 5.4 seconds since the deal. A tick measures from the base rather than
    // adding to the display, so the 0.6 seconds that no tick had shown are included now, and the
    // fraction is cut off.
    Tick(3.5);  // 5.4 s
    EXPECT_EQ(s->StopwatchText(), "0:00:05");
    Play(Distinct(1));
    EXPECT_EQ(ElapsedOf(s->GameHistory[2]), SecondsToDayFraction(5));
    EXPECT_EQ(ClockTimeOf(s->GameHistory[2]), clock.now);
}

TEST_F(SessionTest, MoveCountComesFromTheCounterAsShown) {
    s->NewGame(true);
    s->SetMoveCounter(41);
    Play(Distinct(0));
    EXPECT_EQ(s->MoveIndex, 1);
    // The stored count is the shown counter plus one, 41 + 1 = 42, although the index is 1. Index
    // and count agree in a fresh game but are separate values.
    EXPECT_EQ(s->GameHistory[1].Moves, 42);
    EXPECT_EQ(s->MoveCounter(), 42);
}

TEST_F(SessionTest, ReleaseAfterBorderPressRecordsAnUnchangedBoard) {
    s->NewGame(true);
    const Board deal = s->Board;
    observer.events.clear();
    // A corner, a cell in the last column, a cell in the last row, and two points off the board.
    // In each case the press must be refused without a change or a notification.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {224, 100}, {100, 224}, {-5, 40}, {300, 300}})
        EXPECT_FALSE(s->PressOnBoard(x, y, true)) << x << "," << y;
    EXPECT_EQ(observer.Count(Ev::MoveApplied), 0);
    EXPECT_EQ(s->Board, deal);
    s->RecordMove();
    EXPECT_EQ(s->MoveIndex, 1);
    EXPECT_EQ(s->MoveCounter(), 1);
    EXPECT_EQ(s->GameHistory[1].Board, deal);
    EXPECT_EQ(s->GameHistory[1].Moves, 1);
}

TEST_F(SessionTest, PressOnAnInteriorCellTurnsItsRing) {
    s->NewGame(true);
    struct Case { int x, y; bool left; Move move; };
    // The points fit cells of 25 pixels, with integer division giving the cell: 76 / 25 = 3 and
    // 126 / 25 = 5. The left button turns clockwise, the other one counter-clockwise, and 199,199
    // reaches the last cell with a full ring, 7,7.
    const Case cases[] = {
        {30, 30, true, Move::Clockwise(1, 1)},
        {30, 30, false, Move::CounterClockwise(1, 1)},
        {76, 126, true, Move::Clockwise(3, 5)},
        {199, 199, false, Move::CounterClockwise(7, 7)},
    };
    for (const Case& c : cases) {
        const Board before = s->Board;
        observer.events.clear();
        EXPECT_TRUE(s->PressOnBoard(c.x, c.y, c.left));
        EXPECT_EQ(s->Board, Applied(before, c.move));
        ASSERT_EQ(observer.Count(Ev::MoveApplied), 1);
        EXPECT_EQ(observer.events.back().a, static_cast<int>(c.move.kind));
        EXPECT_EQ(observer.events.back().b, c.move.col);
        EXPECT_EQ(observer.events.back().c, c.move.row);
        EXPECT_EQ(s->MoveIndex, 0) << "a press alone records nothing";
    }
}

TEST_F(SessionTest, SpareBoardBytesTravelThroughSnapshots) {
    // Spare bytes as a file may have left them.
    for (int c = 0; c < 9; ++c) s->Board.bytes[static_cast<std::size_t>(c * 10 + 9)] = static_cast<std::uint8_t>(0xB0 + c);
    // The 100 board bytes are nine groups of ten, each with nine cells and one spare byte,
    // followed by ten more spare bytes: 81 + 9 + 10 = 100. Distinct values at each spare position
    // reveal a byte that was moved as well as one that was lost.
    for (int i = 90; i < 100; ++i) s->Board.bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0xC0 + i - 90);
    const Board spare = s->Board;
    // Looks at the spare positions alone, because the deal and the moves change the cell bytes in
    // between.
    auto expectSpare = [&](const Board& board, const char* where) {
        for (int i = 0; i < 100; ++i)
            if (i % 10 == 9 || i >= 90) {
                EXPECT_EQ(board.bytes[static_cast<std::size_t>(i)], spare.bytes[static_cast<std::size_t>(i)])
                    << where << " byte " << i;
            }
    };
    s->NewGame(true);
    expectSpare(s->Board, "after deal");
    expectSpare(s->GameHistory[0].Board, "snapshot 0");
    Play(Distinct(0));
    expectSpare(s->GameHistory[1].Board, "snapshot 1");

    // A history loaded with other spare bytes in snapshot 1.
    s->GameHistory[1].Board.bytes[95] = 0x77;
    // The byte was changed in snapshot 1 but not on the live board, so finding 0x77 after the redo
    // proves that the whole board is copied from the snapshot, not just its cells.
    s->UndoMove();
    s->RedoMove();
    EXPECT_EQ(s->Board.bytes[95], 0x77);
    EXPECT_EQ(s->Board, s->GameHistory[1].Board);

    s->GameHistory[0].Board.bytes[9] = 0x66;
    // A restart takes its board from snapshot 0, so the value planted there must reach the live
    // board, spare byte included.
    s->NewGame(false);
    EXPECT_EQ(s->Board, s->GameHistory[0].Board);
    EXPECT_EQ(s->Board.bytes[9], 0x66);
}

// ---- winning --------------------------------------------------------------

TEST_F(SessionTest, WinOnRecordedMoveStopsTimerThenPlacesTheGame) {
    DealSolvedAndScramble();
    Tick(17);
    EXPECT_EQ(handOver->placed, 0);
    s->ApplyMove(kUnscramble);
    EXPECT_EQ(handOver->placed, 0) << "a press alone is not a win";
    s->RecordMove();
    EXPECT_EQ(handOver->placed, 1);
    EXPECT_EQ(handOver->finished, 0);
    EXPECT_EQ(handOver->winningMoves, std::vector<int>{2});
    EXPECT_FALSE(s->StopwatchRunning());
    EXPECT_EQ(observer.Count(Ev::Lose), 0);
    EXPECT_TRUE(handOver->slotsAsked.empty());
}

TEST_F(SessionTest, WinInAChallengeFinishesIt) {
    for (int slot : {0, 5, 9}) {
        SCOPED_TRACE(::testing::Message() << "slot " << slot);
        // The fixture's hand-over is shared by the three rounds, so its counters start afresh in
        // each.
        handOver->placed = handOver->finished = 0;
        DealSolvedAndScramble();
        // Has to follow the deal, since NewGame puts the slot back to -1. Slot 0 is a real
        // challenge, so a test for one must compare with -1 and not with zero.
        s->ChallengeSlot = slot;
        Play(kUnscramble);
        EXPECT_EQ(handOver->finished, 1);
        EXPECT_EQ(handOver->placed, 0);
    }
}

TEST_F(SessionTest, UndoOrRedoIntoASolvedPositionIsNoWin) {
    DealSolvedAndScramble();
    s->UndoMove();  // back to the solved deal
    EXPECT_TRUE(IsSolved(s->Board));
    // Returns to the scrambled position at index 1, so that the next move solves the board by play
    // at index 2.
    s->RedoMove();
    Play(kUnscramble);  // a real win
    ASSERT_EQ(handOver->placed, 1);
    s->UndoMove();
    s->RedoMove();  // into the solved snapshot again
    EXPECT_TRUE(IsSolved(s->Board));
    s->UndoMove();
    s->UndoMove();
    EXPECT_EQ(handOver->placed, 1);
    EXPECT_EQ(handOver->finished, 0);
}

TEST_F(SessionTest, PlayGoesOnAfterAWinAndASolvedMoveWinsAgain) {
    DealSolvedAndScramble();
    Play(kUnscramble);
    ASSERT_EQ(handOver->placed, 1);
    Play(Move::ColumnDown(0));  // a solved column shifted by three stays solved
    // A win is judged on each recorded move, whether or not the game was won before. The timer is
    // already off here, so the check in the hand-over still finds its last report to be a stop.
    EXPECT_EQ(handOver->placed, 2);
    EXPECT_EQ(s->MoveIndex, 3);
    Play(kScramble);
    EXPECT_EQ(handOver->placed, 2);
    EXPECT_EQ(handOver->winningMoves, (std::vector<int>{2, 3}));
}

TEST_F(SessionTest, WithoutHandOverAWinStillStopsTheTimer) {
    s->SetWinHandOver(nullptr);
    DealSolvedAndScramble();
    Play(kUnscramble);
    // Stopping the timer belongs to the session and must not depend on anyone being there to
    // receive the win.
    EXPECT_FALSE(s->StopwatchRunning());
    EXPECT_EQ(s->MoveIndex, 2);
}

// One row of the challenge table: the final move number, whether that move solves the board, and
// how many lose messages and finished challenges must have been counted by then.
struct ChallengeCase {
    const char* name;
    int lastMove;  // move number of the final move
    bool winsAtLast;
    int loseShown;
    int finished;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ChallengeCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ChallengeCase& c, std::ostream* os) { *os << c.name; }

class ChallengeRule : public SessionTest, public ::testing::WithParamInterface<ChallengeCase> {};

TEST_P(ChallengeRule, AgainstARecordOfForty) {
    const ChallengeCase c = GetParam();
    handOver->recordMoves = 40;
    DealSolved();
    s->ChallengeSlot = 3;
    Play(kScramble);  // move 1
    // Fills the moves between the scramble and the final one. For lastMove 40 these are moves 2 to
    // 39, which leaves the counter at 39 for the check below.
    for (int n = 2; n < c.lastMove; ++n) BorderRelease();
    ASSERT_EQ(s->MoveCounter(), c.lastMove - 1);
    if (c.winsAtLast)
        Play(kUnscramble);
    else
        BorderRelease();
    EXPECT_EQ(s->MoveCounter(), c.lastMove);
    // An unsolved move shows the lose message once its count reaches the record: none at 39, one
    // at 40, and a second at 41 because play goes on. A solving move goes to the finish instead,
    // even at 40, where it only equals the record.
    EXPECT_EQ(observer.Count(Ev::Lose), c.loseShown);
    EXPECT_EQ(handOver->finished, c.finished);
    EXPECT_EQ(handOver->placed, 0);
    for (int slot : handOver->slotsAsked) EXPECT_EQ(slot, 3);
}

INSTANTIATE_TEST_SUITE_P(Table, ChallengeRule,
                         ::testing::Values(ChallengeCase{"Move39NoLose", 39, false, 0, 0},
                                           ChallengeCase{"Move40Loses", 40, false, 1, 0},
                                           ChallengeCase{"Move41LosesAgain", 41, false, 2, 0},
                                           ChallengeCase{"WinAt39", 39, true, 0, 1},
                                           ChallengeCase{"WinAt40GoesToFinish", 40, true, 0, 1},
                                           ChallengeCase{"WinAt41AfterLoseAt40", 41, true, 1, 1}),
                         [](const ::testing::TestParamInfo<ChallengeCase>& info) { return std::string(info.param.name); });

TEST_F(SessionTest, OrdinaryGameNeverShowsLoseBeforeTheLimit) {
    s->NewGame(true);
    // Runs well past the 40 moves the fake would report, so a lose message tied to the record
    // without a challenge would show up here.
    for (int n = 0; n < 100; ++n) BorderRelease();
    EXPECT_EQ(observer.Count(Ev::Lose), 0);
    EXPECT_TRUE(handOver->slotsAsked.empty());
}

// ---- the 1000-move limit ----------------------------------------------------

TEST_F(SessionTest, MoveThousandWinsAndTheNextReleaseRecordsNothing) {
    DealSolvedAndScramble();                        // move 1
    for (int n = 2; n <= 999; ++n) BorderRelease();  // moves 2..999
    Tick(61);
    Play(kUnscramble);                              // move 1000
    ASSERT_EQ(s->MoveIndex, 1000);
    EXPECT_EQ(s->MoveCounter(), 1000);
    EXPECT_EQ(s->GameHistory[1000].Moves, 1000);
    EXPECT_EQ(handOver->placed, 1);
    EXPECT_EQ(handOver->winningMoves, std::vector<int>{1000});
    EXPECT_EQ(observer.Count(Ev::Lose), 0);

    // Taken once the history is full. The later comparisons with it prove that releases beyond the
    // limit write nothing, neither over snapshot 1000 nor elsewhere.
    const auto history = ImageOf(s->GameHistory);
    s->ApplyMove(Move::ColumnDown(0));  // moves still change the board; still solved
    const Board beyond = s->Board;
    EXPECT_NE(beyond, s->GameHistory[1000].Board);
    observer.events.clear();
    // The index is 1000, so a further move has no slot. The release parks the index at 1001 and
    // shows the lose message, but leaves the counter and history alone and skips the win test.
    s->RecordMove();  // release 1001
    EXPECT_EQ(observer.Count(Ev::Lose), 1);
    EXPECT_EQ(observer.Count(Ev::Counter), 0);
    EXPECT_EQ(s->MoveCounter(), 1000);
    EXPECT_EQ(s->MoveIndex, GameSession::BeyondLimit);
    EXPECT_EQ(ImageOf(s->GameHistory), history);
    EXPECT_EQ(handOver->placed, 1) << "no win test beyond the limit, solved or not";
    EXPECT_EQ(s->Board, beyond);

    for (int k = 0; k < 5; ++k) {
        Play(Distinct(k));
        EXPECT_EQ(s->MoveIndex, 1001);
    }
    // The events were cleared before release 1001, so this is that release plus the five in the
    // loop.
    EXPECT_EQ(observer.Count(Ev::Lose), 6);
    EXPECT_EQ(ImageOf(s->GameHistory), history);
    EXPECT_EQ(s->MoveCounter(), 1000);

    // From the parked index an undo goes to 1000, the last recorded position. The moves made
    // beyond the limit are dropped, since no snapshot holds them.
    s->UndoMove();
    EXPECT_EQ(s->MoveIndex, 1000);
    EXPECT_EQ(s->Board, s->GameHistory[1000].Board);
    EXPECT_EQ(s->MoveCounter(), 1000);
    EXPECT_EQ(handOver->placed, 1);
    // The undo just before has armed the redo, so here the upper bound on the index must stop it;
    // the flag would not.
    s->RedoMove();  // nothing above 1000 to go to
    EXPECT_EQ(s->MoveIndex, 1000);
    s->UndoMove();
    EXPECT_EQ(s->MoveIndex, 999);
    EXPECT_EQ(s->Board, s->GameHistory[999].Board);
    s->RedoMove();
    EXPECT_EQ(s->MoveIndex, 1000);
    s->RecordMove();
    EXPECT_EQ(s->MoveIndex, 1001);
    EXPECT_EQ(ImageOf(s->GameHistory), history);
}

TEST_F(SessionTest, UnwonMoveThousandIsRecordedNormally) {
    s->NewGame(true);
    for (int n = 1; n <= 1000; ++n) Play(Distinct(n));
    EXPECT_EQ(s->MoveIndex, 1000);
    EXPECT_EQ(s->GameHistory[1000].Moves, 1000);
    EXPECT_EQ(s->GameHistory[1000].Board, s->Board);
    EXPECT_EQ(observer.Count(Ev::Lose), 0);
    // Move 1000 itself is still a normal move. The first lose message comes with the release after
    // it.
    s->RecordMove();
    EXPECT_EQ(observer.Count(Ev::Lose), 1);
    EXPECT_EQ(s->MoveIndex, 1001);
}

// A reference of the bookkeeping, to run long random mixes of moves, undos
// and redos against, near the limit where mistakes would reach outside the
// history.
struct Reference {
    // make_unique value-initialises the history, so it starts from zeroed bytes and not from
    // whatever the heap held.
    std::unique_ptr<GameHistory> history = std::make_unique<GameHistory>();
    int index = 0, redo = 0, counter = 0, loses = 0;
    Board board{};

    void Record(DayFraction now, DayFraction shown) {
        // True at index 1000 and again at 1001, so repeated releases stay parked at 1001. The
        // early return leaves the redo flag and the counter as they were.
        if (index + 1 > MaxMoveIndex) {
            index = GameSession::BeyondLimit;
            ++loses;
            return;
        }
        ++index;
        redo = 0;
        Snapshot& snap = (*history)[static_cast<std::size_t>(index)];
        snap.ClockTime = now;
        snap.Elapsed = shown;
        snap.Moves = ++counter;
        snap.Board = board;
    }
    // Shared by undo and redo. The counter comes from the snapshot, not from the index, and the
    // redo flag is left for the caller to set.
    void Restore(int to) {
        index = to;
        board = (*history)[static_cast<std::size_t>(to)].Board;
        counter = (*history)[static_cast<std::size_t>(to)].Moves;
    }
    void Undo() {
        if (index == 0) return;
        // From 1001 this gives 1000, and from 1000 it gives 999; the bound keeps the restored
        // index inside the history.
        Restore(std::min(index - 1, MaxMoveIndex));
        redo = 1;
    }
    void Redo() {
        // Both conditions are needed: the flag allows a single step after an undo, and the bound
        // keeps index + 1 within the history even when the flag is set at 1000.
        if (redo == 0 || index >= MaxMoveIndex) return;
        Restore(index + 1);
        redo = 0;
    }
};

class LimitMix : public SessionTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(LimitMix, NeverLeavesTheHistoryAndMatchesTheReference) {
    // Reduced with a plain remainder below, so a seed gives the same mix of steps on each standard
    // library.
    std::mt19937 pick(GetParam());
    s->Level = 9;
    s->NewGame(true);
    Reference ref;
    *ref.history = s->GameHistory;
    // The reference starts from the session's own deal and history; a deal may differ between
    // libraries, and only the bookkeeping is under comparison.
    ref.board = s->Board;
    // Begins at index 990, so the random steps that follow reach the limit of 1000 quickly and
    // keep working around it.
    for (int n = 0; n < 990; ++n) {
        const Move m = Distinct(n);
        s->ApplyMove(m);
        ref.board = Applied(ref.board, m);
        s->RecordMove();
        // The shown time is read after the record, but no tick lies between the two, so it is the
        // value the session has just stored.
        ref.Record(clock.now, s->StopwatchShown());
    }

    // Seeds with remainder 0, 1, 2 and 3 give record weights of 40, 50, 60 and 70 in a hundred.
    // The rest is halved between undo and redo: weight 40 means 40, 30 and 30, weight 70 means 70,
    // 15 and 15.
    int recordWeight = 40 + static_cast<int>(GetParam() % 4) * 10;  // vary the drift upwards
    int parked = 0, undoneFromParked = 0, redoAtTop = 0;
    for (int step = 0; step < 4000; ++step) {
        const int r = static_cast<int>(pick() % 100);
        if (r < recordWeight) {
            const Move m = Distinct(static_cast<int>(pick() % 49));
            // Three records in four follow a real move. The fourth is a bare release, which must
            // be stored just the same with an unchanged board.
            if (pick() % 4 != 0) {
                s->ApplyMove(m);
                ref.board = Applied(ref.board, m);
            }
            s->RecordMove();
            ref.Record(clock.now, s->StopwatchShown());
            if (ref.index == GameSession::BeyondLimit) ++parked;
        } else if (r < recordWeight + (100 - recordWeight) / 2) {
            if (ref.index == GameSession::BeyondLimit) ++undoneFromParked;
            s->UndoMove();
            ref.Undo();
        } else {
            // Counts redos tried at index 1000 with the flag set, a state reached by undoing from
            // 1001. The read has to come before Redo, which may change both values.
            if (ref.index == MaxMoveIndex && ref.redo) ++redoAtTop;
            s->RedoMove();
            ref.Redo();
        }
        // Time moves after the step has been carried out on both sides, so session and reference
        // stamp each step with the same clock value.
        if (step % 97 == 0) Tick(1.5);
        if (step % 13 == 0) clock.Advance(0.25);

        // These are ASSERTs so the run stops at the first difference; the steps after it would
        // merely repeat the damage.
        ASSERT_EQ(s->MoveIndex, ref.index) << "step " << step;
        ASSERT_GE(s->MoveIndex, 0);
        ASSERT_LE(s->MoveIndex, GameSession::BeyondLimit);
        ASSERT_EQ(s->RedoFlag, ref.redo) << "step " << step;
        ASSERT_EQ(s->MoveCounter(), ref.counter) << "step " << step;
        ASSERT_EQ(s->Board, ref.board) << "step " << step;
        ASSERT_EQ(observer.Count(Ev::Lose), ref.loses) << "step " << step;
        // The whole history now and then; the snapshots around the index always.
        if (step % 25 == 0) {
            // A byte comparison of the full history finds writes to places far from the index,
            // which the narrower check in the other branch would miss.
            ASSERT_EQ(std::memcmp(&s->GameHistory, ref.history.get(), sizeof(GameHistory)), 0) << "step " << step;
        } else {
            // Covers two snapshots below the index to one above it, cut to the valid range. At the
            // parked index 1001 that is 999 and 1000.
            for (int k = std::max(0, ref.index - 2); k <= std::min(MaxMoveIndex, ref.index + 1); ++k)
                ASSERT_EQ(ImageOf(s->GameHistory[static_cast<std::size_t>(k)]), ImageOf((*ref.history)[static_cast<std::size_t>(k)]))
                    << "snapshot " << k << " step " << step;
        }
    }
    EXPECT_EQ(std::memcmp(&s->GameHistory, ref.history.get(), sizeof(GameHistory)), 0);
    // The mix must actually have reached the edges it is meant to test.
    EXPECT_GT(parked, 0);
    EXPECT_GT(undoneFromParked, 0);
    // Without these counts a change of weights or seeds could leave the limit untouched and the
    // test would pass while proving nothing.
    EXPECT_GT(redoAtTop, 0);
}

// Eight seeds, so each of the four record weights runs twice.
INSTANTIATE_TEST_SUITE_P(Seeds, LimitMix, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

// ---- undo and redo ----------------------------------------------------------

TEST_F(SessionTest, ThreeUndosThenOneRedoEndTwoBelow) {
    s->NewGame(true);
    // Kept so that boards[i] is the position after move i, with the deal at 0; the expected board
    // can then be looked up by index.
    std::vector<Board> boards{s->Board};
    for (int k = 0; k < 5; ++k) {
        Play(Distinct(k));
        boards.push_back(s->Board);
    }
    ASSERT_EQ(s->MoveIndex, 5);
    s->UndoMove();
    s->UndoMove();
    s->UndoMove();
    EXPECT_EQ(s->MoveIndex, 2);
    EXPECT_EQ(s->Board, boards[2]);
    EXPECT_EQ(s->MoveCounter(), 2);
    EXPECT_EQ(s->RedoFlag, 1);

    s->RedoMove();
    EXPECT_EQ(s->MoveIndex, 3);
    EXPECT_EQ(s->Board, boards[3]);
    EXPECT_EQ(s->MoveCounter(), 3);
    // The redo uses up the flag, so although moves 4 and 5 are still in the history, the second
    // redo stops at 3 and sends no notification at all.
    EXPECT_EQ(s->RedoFlag, 0);

    observer.events.clear();
    s->RedoMove();
    EXPECT_EQ(s->MoveIndex, 3);
    EXPECT_EQ(s->Board, boards[3]);
    EXPECT_TRUE(observer.events.empty());
}

TEST_F(SessionTest, UndoAtTheDealDoesNothing) {
    s->NewGame(true);
    const Board deal = s->Board;
    observer.events.clear();
    s->UndoMove();
    EXPECT_EQ(s->MoveIndex, 0);
    EXPECT_EQ(s->Board, deal);
    // An undo with nothing to undo must not arm a redo either, or the next redo would step into a
    // snapshot that this game has not recorded.
    EXPECT_EQ(s->RedoFlag, 0);
    EXPECT_TRUE(observer.events.empty());
}

TEST_F(SessionTest, UndoAndRedoShowTheSnapshotMovesAndRepaintEverything) {
    s->NewGame(true);
    for (int k = 0; k < 4; ++k) Play(Distinct(k));
    // A history whose counts are not the indices, as a loaded game may hold.
    for (int k = 0; k <= 4; ++k) s->GameHistory[static_cast<std::size_t>(k)].Moves = 100 + k;

    observer.events.clear();
    s->UndoMove();
    // The undo lands on index 3, whose planted count is 103. Showing the index instead of the
    // stored count would give 3.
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
    // The redo left 104 on the counter, so the next move stores 105 although it sits at index 5.
    EXPECT_EQ(s->GameHistory[5].Moves, 105);
}

TEST_F(SessionTest, UndoAndRedoTouchNoStopwatchStateNorHistory) {
    s->NewGame(true);
    for (int k = 0; k < 6; ++k) Play(Distinct(k));
    Tick(7);
    const DayFraction base = s->StopwatchBase;
    const auto history = ImageOf(s->GameHistory);
    observer.events.clear();
    // Time passes without a tick, so an undo or redo that refreshed the stopwatch by itself would
    // change the text from 0:00:07.
    clock.Advance(30);

    s->UndoMove();
    s->UndoMove();
    s->RedoMove();
    s->UndoMove();
    s->UndoMove();
    s->UndoMove();

    EXPECT_EQ(s->StopwatchBase, base);
    EXPECT_EQ(s->StopwatchText(), "0:00:07");
    EXPECT_TRUE(s->StopwatchRunning());
    EXPECT_EQ(observer.Count(Ev::Stopwatch), 0);
    EXPECT_EQ(observer.Count(Ev::Timer), 0);
    EXPECT_EQ(ImageOf(s->GameHistory), history);
    // The six calls take the index from 6 through 5, 4, 5, 4 and 3 to 2.
    EXPECT_EQ(s->MoveIndex, 2);
}

TEST_F(SessionTest, RecordedMoveClearsRedo) {
    s->NewGame(true);
    for (int k = 0; k < 3; ++k) Play(Distinct(k));
    s->UndoMove();
    ASSERT_EQ(s->RedoFlag, 1);
    // Overwrites snapshot 3, which the undo had left behind, so there is no longer an undone move
    // to return to.
    Play(Distinct(20));
    EXPECT_EQ(s->RedoFlag, 0);
    const Board now = s->Board;
    s->RedoMove();
    EXPECT_EQ(s->MoveIndex, 3);
    EXPECT_EQ(s->Board, now);
}

TEST_F(SessionTest, OnlyTheLastUndoCanBeRedone) {
    s->NewGame(true);
    for (int k = 0; k < 4; ++k) Play(Distinct(k));
    const Board third = s->GameHistory[3].Board;
    s->UndoMove();
    s->UndoMove();
    s->RedoMove();
    s->RedoMove();
    // Two undos go from 4 to 2 and the first redo to 3. The second redo finds the flag cleared,
    // even though move 4 is still stored.
    EXPECT_EQ(s->MoveIndex, 3);
    EXPECT_EQ(s->Board, third);
}

// ---- stopwatch and pause ----------------------------------------------------

TEST_F(SessionTest, TickShowsHoursMinutesSecondsAndRunsAcrossMidnight) {
    struct Case { DayFraction start, now; const char* text; };
    const Case cases[] = {
        {Hms(12, 0, 0), Hms(12, 0, 0), "0:00:00"},
        {Hms(12, 0, 0), Hms(12, 0, 59), "0:00:59"},
        {Hms(12, 0, 0), Hms(12, 1, 0), "0:01:00"},
        {Hms(12, 0, 0), Hms(13, 1, 1), "1:01:01"},
        {Hms(8, 0, 0), Hms(19, 0, 0), "11:00:00"},
        {Hms(23, 59, 58), Hms(0, 0, 3), "0:00:05"},
        {Hms(23, 0, 0), Hms(1, 30, 0), "2:30:00"},
        {Hms(10, 0, 0), Hms(9, 59, 59), "23:59:59"},
    };
    // Each round deals at the start time to set the base, then jumps the clock and ticks once.
    // When the clock reads earlier than the base, a day has to be added: from 10:00:00 to 9:59:59
    // is 23:59:59, not minus one second.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.text);
        clock.now = c.start;
        s->NewGame(true);
        clock.now = c.now;
        s->TickStopwatch();
        EXPECT_EQ(s->StopwatchText(), c.text);
        ASSERT_NE(observer.Last(Ev::Stopwatch), nullptr);
        EXPECT_EQ(observer.LastText(Ev::Stopwatch), c.text);
    }
}

TEST_F(SessionTest, GameAcrossMidnightRecordsPositiveElapsed) {
    clock.now = Hms(23, 59, 50);
    s->NewGame(true);
    clock.now = Hms(0, 0, 20);
    s->TickStopwatch();
    Play(Distinct(0));
    // Ten seconds before midnight and twenty after it make 30. The snapshot's clock time is still
    // the plain time of day, 0:00:20, so it can be smaller than that of the move before.
    EXPECT_EQ(ElapsedOf(s->GameHistory[1]), SecondsToDayFraction(30));
    EXPECT_EQ(ClockTimeOf(s->GameHistory[1]), Hms(0, 0, 20));
}

TEST_F(SessionTest, PauseStopsAndResumeContinuesFromTheShownValue) {
    s->NewGame(true);
    Tick(10.8);
    ASSERT_EQ(s->StopwatchText(), "0:00:10");
    observer.events.clear();

    s->TogglePause();
    EXPECT_TRUE(s->Paused());
    EXPECT_FALSE(s->StopwatchRunning());
    ASSERT_EQ(observer.Count(Ev::Pause), 1);
    EXPECT_EQ(observer.LastValue(Ev::Pause), 1);
    EXPECT_EQ(observer.LastValue(Ev::Timer), 0);

    clock.Advance(100);
    s->TogglePause();
    EXPECT_FALSE(s->Paused());
    EXPECT_TRUE(s->StopwatchRunning());
    EXPECT_EQ(observer.LastValue(Ev::Pause), 0);
    EXPECT_EQ(observer.LastValue(Ev::Timer), 1);
    // The base is set back by the shown ten seconds, not the 10.8 that really passed, so the pause
    // drops the fraction along with the 100 seconds of waiting.
    EXPECT_DOUBLE_EQ(s->StopwatchBase, clock.now - SecondsToDayFraction(10));

    Tick(3);
    EXPECT_EQ(s->StopwatchText(), "0:00:13");
}

TEST_F(SessionTest, ResumeJustAfterMidnightKeepsCounting) {
    clock.now = Hms(23, 0, 0);
    s->NewGame(true);
    clock.now = Hms(23, 59, 0);
    s->TickStopwatch();
    s->TogglePause();
    clock.now = Hms(0, 0, 30);
    // Resuming 30 seconds after midnight with 0:59:00 shown puts the start 3540 - 30 = 3510
    // seconds before midnight. At 0:00:35 the elapsed time is 3510 + 35 = 3545 seconds, or
    // 0:59:05.
    s->TogglePause();
    clock.now = Hms(0, 0, 35);
    s->TickStopwatch();
    EXPECT_EQ(s->StopwatchText(), "0:59:05");
}

TEST_F(SessionTest, StopwatchFrozenAfterAWinUntilPauseAndResume) {
    DealSolvedAndScramble();
    Tick(20.2);
    Play(kUnscramble);
    ASSERT_EQ(handOver->placed, 1);
    ASSERT_FALSE(s->StopwatchRunning());
    const DayFraction base = s->StopwatchBase;

    clock.Advance(50);  // no ticks come while the timer is off
    Play(kScramble);
    // The move after the win is recorded as usual, but with the frozen 20 seconds; the 50 that
    // passed meanwhile do not count.
    EXPECT_EQ(ElapsedOf(s->GameHistory[3]), SecondsToDayFraction(20));
    s->UndoMove();
    s->RedoMove();
    EXPECT_EQ(s->StopwatchText(), "0:00:20");
    EXPECT_FALSE(s->StopwatchRunning());
    EXPECT_EQ(s->StopwatchBase, base);

    // Pausing with the timer already off changes the pause state alone. It is the resume that
    // switches the timer on, whether or not it was running before the pause.
    s->TogglePause();
    EXPECT_TRUE(s->Paused());
    EXPECT_FALSE(s->StopwatchRunning());
    clock.Advance(9);
    s->TogglePause();
    EXPECT_TRUE(s->StopwatchRunning());
    // Counting resumes from the shown 20 seconds, so the 50 and 9 seconds of standstill are left
    // out and two more seconds give 0:00:22.
    EXPECT_DOUBLE_EQ(s->StopwatchBase, clock.now - SecondsToDayFraction(20));
    Tick(2);
    EXPECT_EQ(s->StopwatchText(), "0:00:22");
}

}  // namespace
