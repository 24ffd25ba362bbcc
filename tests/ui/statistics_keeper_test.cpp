// The statistics of the running program, driven by a real session: how each
// way a game can end is counted, the deal of the day and its runs, and the
// figures surviving a restart, a damaged file and a failing disk.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameSession.h"
#include "Moves.h"
#include "StatisticsFile.h"
#include "StatisticsKeeper.h"
#include "TestSupport.h"

namespace {

using storage::DayOf;
using storage::Tally;

// Turns across two triples of column 0 of the solved board, so it unsolves;
// the other turn solves it again.
constexpr engine::Move Scramble = engine::Move::Clockwise(1, 3);
// Same arguments as Scramble with the direction reversed, so it cancels that turn exactly. A win
// made of the two is therefore always a win in two moves.
constexpr engine::Move Unscramble = engine::Move::CounterClockwise(1, 3);
// Handed to the keeper as its current date, so no result depends on the day the tests are run.
const storage::DayNumber Day = DayOf(2026, 12, 15);

// The deal of the day in these tests: solved too, but not the board the
// other deals give.
engine::Board DailyBoard() {
    // Swaps colours 0 and 1 on every cell: 1 - 0 gives 1 and 1 - 1 gives 0, while colours from 2
    // up stay. A triple of one colour stays a triple of one colour, so the board remains solved
    // although it differs from SolvedBoard.
    engine::Board board = testsupport::SolvedBoard();
    for (int col = 0; col < engine::BoardSide; ++col)
        for (int row = 0; row < engine::BoardSide; ++row)
            if (board(col, row) < 2) board(col, row) = static_cast<engine::ColourIndex>(1 - board(col, row));
    return board;
}

// Joins a real session to a keeper and a file in a temporary folder. Members are destroyed in
// reverse order of declaration, so the keeper goes before the session it was built on and before
// the folder that holds its file.
class StatisticsKeeping : public ::testing::Test {
public:  // the table of cases drives the fixture from outside
    testsupport::FakeClock clock;
    testsupport::ScriptedRandom random{2024};
    engine::GameSession session{clock, random};
    QTemporaryDir dir;
    // Built from dir by its initialiser, so dir has to stay declared above it.
    QString path = dir.filePath(storage::StatisticsFileName);
    std::unique_ptr<ui::StatisticsKeeper> keeper;
    // Raised by the connection made in Start. That connection ends with its keeper, so each new
    // keeper needs its own, while the total runs on until a test resets it.
    int changes = 0;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        Start();
    }

    // A keeper as the program makes one at start-up.
    void Start() {
        // The old keeper has to be gone first. The assignment below would otherwise build the new
        // one while the old one still existed, and two keepers would share one session and one
        // file.
        keeper.reset();
        keeper = std::make_unique<ui::StatisticsKeeper>(session, path, [] { return Day; });
        QObject::connect(keeper.get(), &ui::StatisticsKeeper::changed, [this] { ++changes; });
    }

    // A level-3 deal dealt solved, so two turns win it.
    void DealSolved() {
        // The level has to be set before NewDeal, since a change of level only counts for the next
        // deal. The script also has to be in place by then, because NewDeal draws from it.
        session.SetLevel(3);
        random.script = testsupport::SolvedDealScript();
        session.NewDeal();
        ASSERT_TRUE(engine::IsSolved(session.Board()));
    }
    void Tick(int seconds) {
        // The clock moves first, so the tick that follows finds the new time.
        clock.Advance(seconds);
        session.TickStopwatch();
    }
    // Needs a solved board and leaves one, so it can be called again on the same game. It adds 42
    // seconds between its two moves, on top of whatever was ticked before it.
    void Win() {
        session.PlayMove(Scramble);
        Tick(42);
        session.PlayMove(Unscramble);
        ASSERT_TRUE(engine::IsSolved(session.Board()));
    }
    // Today's deal, given as a deal the way F3 starts it, then marked.
    void StartDaily(storage::DayNumber day = Day) {
        // The mark applies to the game in progress, so the deal has to start before MarkDaily.
        // Marked first, the game before it would be the one concerned.
        ASSERT_TRUE(session.PlayDeal(3, DailyBoard()));
        ASSERT_TRUE(engine::IsSolved(session.Board()));
        keeper->MarkDaily(day);
    }

    // Reads from the keeper of the moment, so the reference must not be held across Start, which
    // destroys that keeper.
    const storage::Statistics& Figures() const { return keeper->Current(); }
};

// The defaults let {} stand for a tally with nothing in it. {1, 1, 0, {{2, 1}}} reads as one game
// played, one won, none with a hint, and one win in two moves.
struct Expected {
    int played = 0, won = 0, hinted = 0;
    std::map<int, int> movesToWin;
};

void ExpectTally(const Tally& tally, const Expected& expected) {
    EXPECT_EQ(tally.played, expected.played);
    EXPECT_EQ(tally.won, expected.won);
    EXPECT_EQ(tally.wonWithHint, expected.hinted);
    EXPECT_EQ(tally.movesToWin, expected.movesToWin);
}

// A way of ending a game, with the tallies it must leave under level 3 and under the deal of the
// day. The function gets the fixture as an argument, so the table needs no captures.
struct EndCase {
    const char* what;
    std::function<void(StatisticsKeeping&)> play;
    Expected level3;
    Expected daily;
};

TEST_F(StatisticsKeeping, EveryWayAGameEndsIsCountedOnce) {
    using T = StatisticsKeeping;
    // A game belongs to one tally only: a daily deal is played at level 3 but leaves the level 3
    // figures alone. A win after a hint counts as won and as hinted, yet adds nothing to
    // movesToWin.
    const EndCase cases[] = {
        {"a win", [](T& t) { t.DealSolved(); t.Win(); }, {1, 1, 0, {{2, 1}}}, {}},
        {"a win after a hint", [](T& t) { t.DealSolved(); t.session.MarkAssisted(); t.Win(); }, {1, 1, 1, {}}, {}},
        {"a new deal after a move", [](T& t) { t.DealSolved(); t.session.PlayMove(Scramble); t.session.NewDeal(); },
         {1, 0, 0, {}}, {}},
        {"a new deal without a move", [](T& t) { t.DealSolved(); t.session.NewDeal(); }, {}, {}},
        {"a restart after a move", [](T& t) { t.DealSolved(); t.session.PlayMove(Scramble); t.session.RestartDeal(); },
         {1, 0, 0, {}}, {}},
        {"a move undone, then a new deal", [](T& t) {
             t.DealSolved();
             t.session.PlayMove(Scramble);
             // Undoing puts the board back but does not make the game unplayed: it still counts as
             // one lost.
             t.session.UndoMove();
             t.session.NewDeal();
         }, {1, 0, 0, {}}, {}},
        {"a load after a move", [](T& t) {
             t.DealSolved();
             t.session.PlayMove(Scramble);
             // A copy, so that Install is not handed the very history it is about to replace.
             const auto history = std::make_unique<engine::GameHistory>(t.session.History());
             ASSERT_TRUE(t.session.Install(*history, 0, 3));
         }, {1, 0, 0, {}}, {}},
        {"a challenge after a move", [](T& t) {
             t.DealSolved();
             t.session.PlayMove(Scramble);
             ASSERT_TRUE(t.session.StartChallenge(0, testsupport::SolvedBoard(), 10));
         }, {1, 0, 0, {}}, {}},
        {"quitting after a move, twice", [](T& t) {
             t.DealSolved();
             t.session.PlayMove(Scramble);
             t.keeper->FinishOnQuit();
             // The second call must find nothing left to count, hence one game played and not two.
             t.keeper->FinishOnQuit();
         }, {1, 0, 0, {}}, {}},
        {"quitting without a move", [](T& t) { t.DealSolved(); t.keeper->FinishOnQuit(); }, {}, {}},
        {"moves and a second win after the win, then a new deal", [](T& t) {
             t.DealSolved();
             t.Win();
             // The game was counted at its first win, so the further moves, the new deal and the
             // quitting add nothing: one played, one won.
             t.Win();
             t.session.NewDeal();
             t.keeper->FinishOnQuit();
         }, {1, 1, 0, {{2, 1}}}, {}},
        {"the level changed for the next deal meanwhile", [](T& t) { t.DealSolved(); t.session.SetLevel(7); t.Win(); },
         {1, 1, 0, {{2, 1}}}, {}},
        {"the deal of the day won", [](T& t) { t.StartDaily(); t.Win(); }, {}, {1, 1, 0, {{2, 1}}}},
        {"the deal of the day restarted after a move, then won", [](T& t) {
             t.StartDaily();
             t.session.PlayMove(Scramble);
             // The restart ends the first attempt as a loss and the second one is still the deal
             // of the day, which gives two played and one won.
             t.session.RestartDeal();
             t.Win();
         }, {}, {2, 1, 0, {{2, 1}}}},
        {"the deal of the day left for a new deal, which is won", [](T& t) {
             t.StartDaily();
             t.session.PlayMove(Scramble);
             // The daily mark does not pass to the next deal: the game left behind is a daily
             // loss, and the win goes to level 3.
             t.DealSolved();
             t.Win();
         }, {1, 1, 0, {{2, 1}}}, {1, 0, 0, {}}},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed before Start, or the new keeper would load the figures of the case before. The
        // session itself carries over, so a game left with a move made must not be counted by the
        // new keeper either.
        QFile::remove(path);
        Start();
        changes = 0;
        c.play(*this);
        ExpectTally(Figures().Level(3), c.level3);
        ExpectTally(Figures().daily, c.daily);
        // Every level but 3. Level 7 matters for the case that changes the level during a game:
        // the win must stay with the level it was dealt at.
        for (int level : {2, 4, 5, 6, 7, 8, 9}) EXPECT_TRUE(Figures().Level(level).Empty()) << level;
        // A loss counts as much as a win. The daily deal restarted and then won gives 0 + 2 = 2,
        // so two signals are expected.
        const int finished = c.level3.played + c.daily.played;
        EXPECT_EQ(changes, finished) << "told once per finished game";
        // Written after each game that ended, and only then.
        EXPECT_EQ(QFileInfo::exists(path), finished > 0);
        if (finished > 0) {
            // Read from the disk and not from the keeper, to show that the figures really were
            // written.
            const storage::StatisticsRead read = storage::ReadStatistics(path);
            ASSERT_EQ(read.kind, storage::StatisticsRead::Read);
            EXPECT_EQ(read.stored.figures.Level(3).played, c.level3.played);
            EXPECT_EQ(read.stored.figures.daily.played, c.daily.played);
        }
        // Whatever ended it, the game does not count again at quitting.
        keeper->FinishOnQuit();
        EXPECT_EQ(Figures().Level(3).played + Figures().daily.played, finished);
    }
}

// The best time is the lowest: 100 + 42 gives 142 seconds, then 5 + 42 gives 47 and replaces it.
// Both wins took two moves, so they share one entry of movesToWin.
TEST_F(StatisticsKeeping, AWinKeepsItsStopwatchTime) {
    DealSolved();
    Tick(100);
    Win();
    EXPECT_EQ(Figures().Level(3).bestSeconds, 142);
    DealSolved();
    Tick(5);
    Win();
    EXPECT_EQ(Figures().Level(3).bestSeconds, 47);
    EXPECT_EQ(Figures().Level(3).movesToWin, (std::map<int, int>{{2, 2}}));
}

TEST_F(StatisticsKeeping, DailyDealsWonOnDaysInARowMakeARun) {
    EXPECT_EQ(keeper->Today(), Day) << "the date comes from the clock the keeper was given";
    // The first win stands alone and the other two are on neighbouring days, so the run is 2 and
    // not 3. All three still count in daily.won.
    for (const storage::DayNumber day : {Day - 5, Day - 1, Day}) {
        StartDaily(day);
        Win();
    }
    EXPECT_EQ(Figures().runs.current, 2);
    EXPECT_EQ(Figures().runs.longest, 2);
    EXPECT_EQ(Figures().runs.lastWon, Day);
    EXPECT_EQ(Figures().runs.CurrentOn(keeper->Today()), 2);
    // A daily mark is for the game just begun only.
    DealSolved();
    Win();
    EXPECT_EQ(Figures().daily.won, 3);
    EXPECT_EQ(Figures().Level(3).won, 1);
}

TEST_F(StatisticsKeeping, TheFiguresSurviveARestart) {
    DealSolved();
    Win();
    StartDaily();
    Win();
    DealSolved();
    // A third game left after one move. FinishOnQuit counts it as lost, which makes level 3 two
    // played and one won.
    session.PlayMove(Scramble);
    keeper->FinishOnQuit();
    // A copy, since Start destroys the keeper that Figures reads from.
    const storage::Statistics before = Figures();

    Start();
    EXPECT_TRUE(keeper->LoadProblem().isEmpty());
    EXPECT_EQ(Figures().Level(3).played, 2);
    EXPECT_EQ(Figures().Level(3).won, 1);
    EXPECT_EQ(Figures().Level(3).bestSeconds, before.Level(3).bestSeconds);
    EXPECT_EQ(Figures().daily.won, 1);
    EXPECT_EQ(Figures().runs.lastWon, Day);
    // And the counting goes on from there.
    DealSolved();
    Win();
    EXPECT_EQ(Figures().Level(3).won, 2);
    EXPECT_EQ(storage::ReadStatistics(path).stored.figures.Level(3).won, 2);
}

TEST_F(StatisticsKeeping, ADamagedFileIsToldOnceAndCountingStartsAfresh) {
    // No keeper may hold the figures while the file is replaced underneath, and the next Start has
    // to read what is written here.
    keeper.reset();
    {
        // The inner block closes the file, so its bytes are on the disk before Start reads them.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // JSON cut off inside an array, as a write broken off halfway would leave it.
        file.write("{\"version\": 1, \"levels\": [");
    }
    Start();
    const QString problem = keeper->LoadProblem();
    EXPECT_TRUE(problem.contains(QStringLiteral("повреждён"))) << problem.toStdString();
    EXPECT_TRUE(problem.contains(QStringLiteral("заново"))) << problem.toStdString();
    EXPECT_TRUE(Figures().Empty());
    DealSolved();
    Win();
    EXPECT_EQ(storage::ReadStatistics(path).stored.figures.Level(3).won, 1);
    // The damaged file is kept beside the new one, byte for byte, and not overwritten by the first
    // save.
    QFile aside(path + QStringLiteral(".bak"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), QByteArray("{\"version\": 1, \"levels\": ["));
    // The next start finds a sound file and says nothing.
    Start();
    EXPECT_TRUE(keeper->LoadProblem().isEmpty());
    EXPECT_EQ(Figures().Level(3).won, 1);
}

TEST_F(StatisticsKeeping, AFailingDiskIsToldOnceAndTheFiguresStillCount) {
    // A folder takes the file's name after the start: no write can replace it.
    ASSERT_TRUE(keeper->LoadProblem().isEmpty());
    // The keeper started without a file, which is no problem to report. Only the later saves meet
    // the folder and fail.
    ASSERT_TRUE(QDir().mkpath(path));
    std::vector<QString> told;
    QObject::connect(keeper.get(), &ui::StatisticsKeeper::saveFailed, [&](const QString& text) { told.push_back(text); });
    DealSolved();
    Win();
    DealSolved();
    Win();
    // Two saves failed but one message came. The figures and the changed signal do not depend on
    // the save, so both wins are counted and told.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told.front().contains(QStringLiteral("Статистика не сохранена"))) << told.front().toStdString();
    EXPECT_EQ(Figures().Level(3).won, 2);
    EXPECT_EQ(changes, 2);
    // Once the disk takes the file again, a later failure is told again.
    ASSERT_TRUE(QDir(path).removeRecursively());
    DealSolved();
    Win();
    EXPECT_EQ(storage::ReadStatistics(path).stored.figures.Level(3).won, 3);
    // The file has to go first, since mkpath cannot make a folder where a file stands.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path));
    DealSolved();
    Win();
    // The successful save in between made the keeper ready to tell again: one message for the
    // first run of failures and one for this.
    EXPECT_EQ(told.size(), 2u);
}

}  // namespace
