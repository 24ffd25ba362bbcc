#pragma once
// The one game in progress and its turn bookkeeping: recording moves, the
// 1000-move limit, the win test, undo and one-step redo, stopwatch and pause.
// Time of day and randomness come in through interfaces; everything visible
// goes out through the observer, so this class never draws.

#include <cstdint>
#include <string>

#include "Board.h"
#include "Deal.h"
#include "DayFraction.h"
#include "Moves.h"

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DayFraction TimeOfDay() = 0;  // in [0, 1)
};

// What the window has to redraw or show. Every call is made after the session
// has changed, so the observer may read the session freely.
class SessionObserver {
public:
    virtual ~SessionObserver() = default;
    virtual void TileDealt(int /*col*/, int /*row*/, ColourIndex /*colour*/) {}
    virtual void MoveApplied(Move /*move*/) {}
    virtual void BoardReplaced() {}
    virtual void CounterChanged(int /*moves*/) {}
    virtual void StopwatchChanged(const std::string& /*text*/) {}
    virtual void LoseShown() {}
    virtual void PauseChanged(bool /*paused*/) {}
    virtual void TimerChanged(bool /*running*/) {}
};

// Where a won game goes, and the move count a challenge has to beat.
class WinHandOver {
public:
    virtual ~WinHandOver() = default;
    virtual void PlaceWonGame() = 0;
    virtual void FinishChallenge() = 0;
    virtual int ChallengedRecordMoves(int slot) = 0;
};

class GameSession {
public:
    GameSession(Clock& clock, RandomSource& random);

    void SetObserver(SessionObserver* observer) { observer_ = observer ? observer : &silent_; }
    void SetWinHandOver(WinHandOver* handOver) { handOver_ = handOver; }

    // The state other parts of the program read and write directly.
    engine::Board Board{};
    engine::GameHistory GameHistory{};
    std::int32_t MoveIndex = 0;
    std::int32_t RedoFlag = 0;
    std::int32_t Level = MaxLevel;
    std::int32_t ChallengeSlot = -1;
    DayFraction StopwatchBase = 0.0;

    // Shown values: moves are recorded from these, as the player sees them.
    int MoveCounter() const { return moveCounter_; }
    void SetMoveCounter(int moves);
    std::int64_t StopwatchSeconds() const { return stopwatchSeconds_; }
    DayFraction StopwatchShown() const { return SecondsToDayFraction(stopwatchSeconds_); }
    std::string StopwatchText() const { return FormatStopwatch(stopwatchSeconds_); }
    void SetStopwatchSeconds(std::int64_t seconds);
    bool StopwatchRunning() const { return timerOn_; }
    void StartStopwatch();  // already running: nothing changes
    void StopStopwatch();
    bool Paused() const { return paused_; }

    // New-game button: the primary button deals, any other restarts the deal.
    void NewGame(bool primaryButton);
    void DealBoard();
    void RestartGame();

    // Moves change the board at once; the release that follows records them.
    void ApplyMove(Move move);
    // The board's press rule; true when a rotation was made.
    bool PressOnBoard(int x, int y, bool leftButtonHeld);

    void RecordMove();
    void UndoMove();
    void RedoMove();
    void TickStopwatch();
    void TogglePause();
    void ShowLose() { observer_->LoseShown(); }

    // A release beyond the limit parks the index here and never further, so
    // no index above 1000 can ever reach the history.
    static constexpr std::int32_t BeyondLimit = MaxMoveIndex + 1;

private:
    Clock& clock_;
    RandomSource& random_;
    SessionObserver silent_;
    SessionObserver* observer_ = &silent_;
    WinHandOver* handOver_ = nullptr;

    int moveCounter_ = 0;
    std::int64_t stopwatchSeconds_ = 0;
    bool timerOn_ = false;
    bool paused_ = false;

    void RestoreSnapshot(std::int32_t index);
};

}  // namespace engine
