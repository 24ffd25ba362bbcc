/*
 * Checks how the stopwatch turns the clock into shown time, and what pausing, midnight and a win
 * do to it. A tick shows the whole seconds since the base; a recorded move and a resume both work
 * from that shown value, so ticks have to come before the moves and pauses whose time is examined.
 */
#include "SessionFixture.h"

namespace sessiontest {
namespace {


TEST_F(SessionTest, TickShowsHoursMinutesSecondsAndRunsAcrossMidnight) {
    struct Case { DayFraction start, now; const char* text; };
    // The clock is a fraction of a day and falls back to zero at midnight, so a time earlier than
    // the start belongs to the next day: 23:59:58 to 0:00:03 is 5 s, and 10:00:00 to 9:59:59 is
    // one second short of a day.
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
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.text);
        clock.now = c.start;
        s->NewDeal();
        clock.now = c.now;
        s->TickStopwatch();
        EXPECT_EQ(s->StopwatchText(), c.text);
        ASSERT_NE(observer.Last(Ev::Stopwatch), nullptr);
        EXPECT_EQ(observer.LastText(Ev::Stopwatch), c.text);
    }
}

TEST_F(SessionTest, GameAcrossMidnightRecordsPositiveElapsed) {
    clock.now = Hms(23, 59, 50);
    s->NewDeal();
    clock.now = Hms(0, 0, 20);
    s->TickStopwatch();
    Play(Distinct(0));
    EXPECT_EQ(ElapsedOf(s->History()[1]), SecondsToDayFraction(30));
    EXPECT_EQ(ClockTimeOf(s->History()[1]), Hms(0, 0, 20));
}

TEST_F(SessionTest, PauseStopsAndResumeContinuesFromTheShownValue) {
    s->NewDeal();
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
    // Ten seconds, not 10.8: the part not shown is lost, and the 100 s of pause are not counted.
    EXPECT_DOUBLE_EQ(s->StopwatchBase(), clock.now - SecondsToDayFraction(10));

    Tick(3);
    EXPECT_EQ(s->StopwatchText(), "0:00:13");
}

TEST_F(SessionTest, ResumeJustAfterMidnightKeepsCounting) {
    clock.now = Hms(23, 0, 0);
    s->NewDeal();
    clock.now = Hms(23, 59, 0);
    s->TickStopwatch();
    s->TogglePause();
    clock.now = Hms(0, 0, 30);
    // The display holds 59 minutes, more than has passed since midnight, so the base falls on the
    // day before, at 23:01:30. Five seconds later that gives 0:59:05.
    s->TogglePause();
    clock.now = Hms(0, 0, 35);
    s->TickStopwatch();
    EXPECT_EQ(s->StopwatchText(), "0:59:05");
}

TEST_F(SessionTest, StopwatchFrozenAfterAWinUntilPauseAndResume) {
    DealSolvedAndScramble();
    Tick(20.2);
    Play(kUnscramble);
    ASSERT_EQ(observer.Placed(), 1);
    ASSERT_FALSE(s->StopwatchRunning());
    const DayFraction base = s->StopwatchBase();

    clock.Advance(50);  // no ticks come while the timer is off
    Play(kScramble);
    // Move 3 is recorded with the frozen 20 s, although 50 s have passed since the win.
    EXPECT_EQ(ElapsedOf(s->History()[3]), SecondsToDayFraction(20));
    s->UndoMove();
    s->RedoMove();
    EXPECT_EQ(s->StopwatchText(), "0:00:20");
    EXPECT_FALSE(s->StopwatchRunning());
    EXPECT_EQ(s->StopwatchBase(), base);

    // The timer is off already, so this only sets the pause; the resume switches the timer on
    // again and leaves out the 50 + 9 s in between.
    s->TogglePause();
    EXPECT_TRUE(s->Paused());
    EXPECT_FALSE(s->StopwatchRunning());
    clock.Advance(9);
    s->TogglePause();
    EXPECT_TRUE(s->StopwatchRunning());
    EXPECT_DOUBLE_EQ(s->StopwatchBase(), clock.now - SecondsToDayFraction(20));
    Tick(2);
    EXPECT_EQ(s->StopwatchText(), "0:00:22");
}


}  // namespace
}  // namespace sessiontest
