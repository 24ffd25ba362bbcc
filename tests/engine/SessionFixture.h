#pragma once
// The session under test with a fake clock, a scripted random source, and an
// observer that records what a window would be told and checks, at each win,
// what the records code relies on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Board.h"
#include "DayFraction.h"
#include "Deal.h"
#include "GameSession.h"
#include "Moves.h"
#include "TestSupport.h"

namespace sessiontest {

using namespace engine;
using testsupport::FakeClock;
using testsupport::Hms;
using testsupport::kSecond;
using testsupport::ScriptedRandom;
using testsupport::CountColours;

// Snapshots are packed, so their doubles may sit off alignment: read them by
// value rather than binding references to them.
inline DayFraction ElapsedOf(const Snapshot& snapshot) { return snapshot.Elapsed; }
inline DayFraction ClockTimeOf(const Snapshot& snapshot) { return snapshot.ClockTime; }

template <class T>
std::vector<std::uint8_t> ImageOf(const T& value) {
    return testsupport::BytesOf(value);
}

enum class Ev { Tile, MoveApplied, BoardReplaced, Counter, Stopwatch, Lose, Pause, Timer, Level, Challenge, AssistedWin, Won, Begun, Recorded };

struct Event {
    Ev kind;
    int a = 0, b = 0, c = 0;
    std::string text;
};

class Recorder : public SessionObserver {
public:
    GameSession* session = nullptr;
    const FakeClock* clock = nullptr;
    std::vector<Event> events;
    std::function<void(int, int, ColourIndex)> onTile;
    std::function<void()> onBoardReplaced;
    std::function<void()> onMoveApplied;
    std::function<void(const WonGame&)> onWon;

    void TileDealt(int col, int row, ColourIndex colour) override {
        events.push_back({Ev::Tile, col, row, colour, {}});
        if (onTile) onTile(col, row, colour);
    }
    void MoveApplied(Move move) override {
        events.push_back({Ev::MoveApplied, static_cast<int>(move.kind), move.col, move.row, {}});
        if (onMoveApplied) onMoveApplied();
    }
    void BoardReplaced() override {
        events.push_back({Ev::BoardReplaced, 0, 0, 0, {}});
        // Whoever repaints reads the session at this point: it must be settled.
        if (session && session->MoveIndex() >= 0 && session->MoveIndex() <= MaxMoveIndex) {
            const Snapshot& shown = session->History()[static_cast<std::size_t>(session->MoveIndex())];
            EXPECT_EQ(session->Board(), shown.Board) << "repaint before the board was restored";
            EXPECT_EQ(session->MoveCounter(), shown.Moves);
        }
        if (onBoardReplaced) onBoardReplaced();
    }
    void CounterChanged(int moves) override { events.push_back({Ev::Counter, moves, 0, 0, {}}); }
    void StopwatchChanged(const std::string& text) override { events.push_back({Ev::Stopwatch, 0, 0, 0, text}); }
    void LoseShown() override { events.push_back({Ev::Lose, 0, 0, 0, {}}); }
    void PauseChanged(bool paused) override { events.push_back({Ev::Pause, paused ? 1 : 0, 0, 0, {}}); }
    void TimerChanged(bool running) override { events.push_back({Ev::Timer, running ? 1 : 0, 0, 0, {}}); }
    void LevelChanged(int level) override { events.push_back({Ev::Level, level, 0, 0, {}}); }
    void ChallengeChanged(int slot) override { events.push_back({Ev::Challenge, slot, 0, 0, {}}); }
    void AssistedWin(const WonGame& won) override { events.push_back({Ev::AssistedWin, won.moves, 0, 0, {}}); }
    void GameBegun() override { events.push_back({Ev::Begun, 0, 0, 0, {}}); }
    void MoveRecorded(int moves) override { events.push_back({Ev::Recorded, moves, 0, 0, {}}); }
    // A win: a = the move count, b = the challenge slot, c = the last index.
    void GameWon(const WonGame& won) override {
        events.push_back({Ev::Won, won.moves, won.challengeSlot, won.lastIndex, {}});
        if (session) CheckWin(won);
        if (onWon) onWon(won);
    }

    // Wins of a normal game and of a challenge, and the move counts of all wins.
    int Placed() const { return CountWins([](const Event& e) { return e.b < 0; }); }
    int Finished() const { return CountWins([](const Event& e) { return e.b >= 0; }); }
    std::vector<int> WinningMoves() const {
        std::vector<int> moves;
        for (const Event& e : events)
            if (e.kind == Ev::Won) moves.push_back(e.a);
        return moves;
    }

    int Count(Ev kind) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [kind](const Event& e) { return e.kind == kind; }));
    }
    // -1 / "" when no such event came, so a missing call fails instead of crashing.
    int LastValue(Ev kind) const { return Last(kind) ? Last(kind)->a : -1; }
    std::string LastText(Ev kind) const { return Last(kind) ? Last(kind)->text : std::string(); }
    const Event* Last(Ev kind) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->kind == kind) return &*it;
        return nullptr;
    }

private:
    template <class Pred>
    int CountWins(Pred pred) const {
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const Event& e) { return e.kind == Ev::Won && pred(e); }));
    }

    // The won game is the session's game at its winning move, whole, and the
    // session is settled when it is told.
    void CheckWin(const WonGame& won) {
        EXPECT_FALSE(session->StopwatchRunning()) << "timer still on at the win";
        const Event* timer = Last(Ev::Timer);
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->a, 0) << "window not told the timer stopped";
        ASSERT_GE(won.lastIndex, 1);
        ASSERT_LE(won.lastIndex, MaxMoveIndex);
        EXPECT_EQ(won.lastIndex, session->MoveIndex());
        EXPECT_EQ(std::memcmp(won.history.data(), session->History().data(), sizeof(GameHistory)), 0);
        EXPECT_EQ(won.level, session->Level());
        EXPECT_EQ(won.challengeSlot, session->ChallengeSlot());
        const Snapshot& last = won.history[static_cast<std::size_t>(won.lastIndex)];
        EXPECT_EQ(last.Board, session->Board());
        EXPECT_TRUE(IsSolved(last.Board));
        EXPECT_EQ(last.Moves, won.moves);
        EXPECT_EQ(won.moves, session->MoveCounter());
        if (clock) {
            EXPECT_EQ(ClockTimeOf(last), clock->now);
        }
        EXPECT_EQ(ElapsedOf(last), session->StopwatchShown());
    }
};

// Turns across the boundary of two triples of column 0, so it unsolves.
inline constexpr Move kScramble = Move::Clockwise(1, 3);
inline constexpr Move kUnscramble = Move::CounterClockwise(1, 3);

class SessionTest : public ::testing::Test {
protected:
    FakeClock clock;
    ScriptedRandom random{2024};
    Recorder observer;
    std::unique_ptr<GameSession> s = std::make_unique<GameSession>(clock, random);

    void SetUp() override {
        observer.session = s.get();
        observer.clock = &clock;
        s->AddObserver(&observer);
    }

    void DealSolved() {
        s->SetLevel(3);
        random.script = testsupport::SolvedDealScript();
        s->NewDeal();
        ASSERT_TRUE(random.script.empty());
        ASSERT_TRUE(IsSolved(s->Board()));
    }

    // A deal and one recorded move that leaves it unsolved.
    void DealSolvedAndScramble() {
        DealSolved();
        s->PlayMove(kScramble);
        ASSERT_FALSE(IsSolved(s->Board()));
        ASSERT_EQ(s->MoveIndex(), 1);
    }

    void Play(Move move) { s->PlayMove(move); }

    // A release after a press on a border cell: a move with no change.
    void BorderRelease() { s->PlayMoves({}); }

    // Installs a copy of the history with `edit` applied, at `index`: the way
    // a loaded game brings in snapshots the session did not write itself.
    template <class Edit>
    void InstallEdited(int index, Edit edit, int level = MaxLevel) {
        auto history = std::make_unique<GameHistory>(s->History());
        edit(*history);
        ASSERT_TRUE(s->Install(*history, index, level));
    }

    // Moves that each change the board differently.
    static Move Distinct(int k) { return Move::Clockwise(1 + k % 7, 1 + (k / 7) % 7); }

    void Tick(double seconds) {
        clock.Advance(seconds);
        s->TickStopwatch();
    }
};

}  // namespace sessiontest
