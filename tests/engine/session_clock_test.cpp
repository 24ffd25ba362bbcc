// The stopwatch counts the clock's monotonic time, while the files keep the
// time of day: a time of day that jumps (daylight-saving time, the system
// clock set by hand) moves no running game's time, in play, across a pause,
// an undo, a loaded game and a challenge.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Board.h"
#include "DayFraction.h"
#include "Deal.h"
#include "GameSession.h"
#include "Moves.h"
#include "TestSupport.h"

namespace {

using namespace engine;
using testsupport::Hms;

// A time of day and a monotonic time that the test moves apart.
class JumpingClock : public Clock {
public:
    DayFraction timeOfDay = Hms(1, 59, 0);
    std::chrono::steady_clock::time_point steady{std::chrono::hours(5)};

    DayFraction TimeOfDay() override { return timeOfDay; }
    std::chrono::steady_clock::time_point Steady() override { return steady; }

    // Both move on together, as they do between jumps.
    void Pass(int seconds) {
        steady += std::chrono::seconds(seconds);
        timeOfDay += SecondsToDayFraction(seconds);
    }
    // The time of day alone: an hour on or back, or any other setting.
    void Jump(int seconds) { timeOfDay += SecondsToDayFraction(seconds); }
};

DayFraction ElapsedOf(const Snapshot& snapshot) { return snapshot.Elapsed; }
DayFraction ClockTimeOf(const Snapshot& snapshot) { return snapshot.ClockTime; }

class StopwatchClockTest : public testing::Test {
protected:
    JumpingClock clock;
    testsupport::ScriptedRandom random{5};
    std::unique_ptr<GameSession> s = std::make_unique<GameSession>(clock, random);

    std::string After(int seconds) {
        clock.Pass(seconds);
        s->TickStopwatch();
        return s->StopwatchText();
    }
};

TEST_F(StopwatchClockTest, JumpsOfTheTimeOfDayMoveNoRunningGame) {
    const struct {
        const char* name;
        std::function<void(GameSession&)> begin;
        std::int64_t start;  // seconds shown at the start
    } cases[] = {
        {"deal", [](GameSession& g) { g.NewDeal(); }, 0},
        {"restart", [](GameSession& g) { g.RestartDeal(); }, 0},
        {"challenge", [](GameSession& g) { ASSERT_TRUE(g.StartChallenge(3, g.Board(), 40)); },
         0},
        {"loaded game",
         [](GameSession& g) {
             GameHistory history = g.History();
             history[0].Elapsed = SecondsToDayFraction(100);
             ASSERT_TRUE(g.Install(history, 0, 5));
         },
         100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s->NewDeal();
        clock.Jump(-3600);
        c.begin(*s);
        EXPECT_EQ(After(0), FormatStopwatch(c.start));
        clock.Jump(3600);  // the clocks go forward an hour
        EXPECT_EQ(After(0), FormatStopwatch(c.start));
        clock.Jump(-3600 - 20);  // and back, a little further
        EXPECT_EQ(After(10), FormatStopwatch(c.start + 10));
    }
}

TEST_F(StopwatchClockTest, PauseUndoAndTheSnapshotsIgnoreAJump) {
    s->NewDeal();
    EXPECT_EQ(After(30), "0:00:30");
    s->PlayMove(Move::RowRight(0));
    EXPECT_EQ(ElapsedOf(s->History()[1]), SecondsToDayFraction(30));

    s->TogglePause();
    clock.Pass(500);
    clock.Jump(3600);
    s->TogglePause();
    EXPECT_EQ(After(0), "0:00:30");  // the pause's time is not counted either

    clock.Jump(-7200);
    EXPECT_EQ(After(5), "0:00:35");
    s->UndoMove();
    EXPECT_EQ(After(5), "0:00:40");
    s->PlayMove(Move::ColumnDown(2));
    // The file keeps the time of day as the clock gave it, the stopwatch as shown.
    EXPECT_EQ(ElapsedOf(s->History()[1]), SecondsToDayFraction(40));
    EXPECT_EQ(ClockTimeOf(s->History()[1]), clock.timeOfDay);
}

// A clock with no monotonic source of its own: the stopwatch follows its
// time of day as it always has, across midnight included.
TEST(StopwatchDefaultClock, FollowsTheTimeOfDayForward) {
    testsupport::FakeClock clock(Hms(23, 59, 50));
    testsupport::ScriptedRandom random{6};
    GameSession session(clock, random);
    session.NewDeal();
    clock.Advance(25);
    session.TickStopwatch();
    EXPECT_EQ(session.StopwatchText(), "0:00:25");
    session.TogglePause();
    clock.Advance(1000);
    session.TogglePause();
    clock.Advance(5);
    session.TickStopwatch();
    EXPECT_EQ(session.StopwatchText(), "0:00:30");
}

}  // namespace
