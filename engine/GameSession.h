#pragma once
// The one game in progress and its turn bookkeeping: recording moves, the
// 1000-move limit, the win test, undo and one-step redo, stopwatch and pause.
// State is private; callers change it through one method per intent, each of
// which leaves the session consistent and tells every observer what changed.
// Time of day and randomness come in through interfaces; the session never draws.

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Board.h"
#include "DayFraction.h"
#include "Deal.h"
#include "Moves.h"

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // What the game files keep beside each move.
    virtual DayFraction TimeOfDay() = 0;  // in [0, 1)
    // What the stopwatch counts: a time that only moves forward, so a change
    // of daylight-saving time or of the system clock leaves a running game's
    // time alone. A clock with a monotonic source (std::chrono::steady_clock)
    // overrides this; the default adds up the time of day's steps forward (a
    // step back counts as the rest of a day), as a clock with no other source
    // can only do.
    virtual std::chrono::steady_clock::time_point Steady();

private:
    bool read_ = false;
    DayFraction last_ = 0.0, total_ = 0.0;
};

// A won game as it stood at its winning move: what the records keep of it,
// whatever happens to the session afterwards.
struct WonGame {
    engine::GameHistory history;   // all 1001 snapshots; the last one holds the solved board
    std::int32_t lastIndex = 0;    // the winning move's snapshot, 1..1000
    std::int32_t level = MaxLevel;  // the level selected at the win
    int moves = 0;                 // the move count of the winning move
    int challengeSlot = -1;        // the record being challenged, or -1
};

// What a view has to redraw or show. Every call is made after the session has
// changed, so an observer may read the session freely.
class SessionObserver {
public:
    virtual ~SessionObserver() = default;
    virtual void TileDealt(int /*col*/, int /*row*/, ColourIndex /*colour*/) {}
    // A played move changed the board; told once per move, after the whole
    // play is recorded.
    virtual void MoveApplied(Move /*move*/) {}
    // The whole board changed (restart, undo, redo, challenge, loaded game).
    virtual void BoardReplaced() {}
    virtual void CounterChanged(int /*moves*/) {}
    virtual void StopwatchChanged(const std::string& /*text*/) {}
    virtual void LoseShown() {}
    virtual void PauseChanged(bool /*paused*/) {}
    virtual void TimerChanged(bool /*running*/) {}
    virtual void LevelChanged(int /*level*/) {}
    virtual void ChallengeChanged(int /*slot*/) {}
    // A game began: a deal, a restart, a challenge, a loaded game or a
    // deal given by the player.
    virtual void GameBegun() {}
    // A move was recorded (not past the limit).
    virtual void MoveRecorded(int /*moves*/) {}
    // A move won the game (the stopwatch has stopped). The value is the game
    // as won; an observer keeps a copy if it needs it later.
    virtual void GameWon(const WonGame& /*won*/) {}
    // A won game in which a hint was shown: it goes neither to the records
    // nor to a challenge.
    virtual void AssistedWin(const WonGame& /*won*/) {}
};

class GameSession {
public:
    GameSession(Clock& clock, RandomSource& random);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Any number of observers; each is told once per change, in the order
    // they were added. Adding one twice has no effect.
    void AddObserver(SessionObserver* observer);
    void RemoveObserver(SessionObserver* observer);

    // ---- What the game is now ----------------------------------------------
    const engine::Board& Board() const { return board_; }
    const engine::GameHistory& History() const { return history_; }
    // 0..1000, or BeyondLimit once a release passed the 1000-move limit.
    std::int32_t MoveIndex() const { return moveIndex_; }
    std::int32_t RedoFlag() const { return redoFlag_; }
    std::int32_t Level() const { return level_; }                  // 2..9
    std::int32_t DifficultyIndex() const { return DifficultyIndexOf(level_); }  // 0..7
    std::int32_t ChallengeSlot() const { return challengeSlot_; }  // -1 or 0..9
    bool InChallenge() const { return challengeSlot_ >= 0; }
    // The move count of the record being challenged.
    int ChallengeTarget() const { return challengeTarget_; }
    // The time of day at which the stopwatch would have read zero. The
    // stopwatch itself counts from the clock's monotonic time.
    DayFraction StopwatchBase() const { return stopwatchBase_; }

    // Shown values: moves are recorded from these, as the player sees them.
    int MoveCounter() const { return moveCounter_; }
    std::int64_t StopwatchSeconds() const { return stopwatchSeconds_; }
    DayFraction StopwatchShown() const { return SecondsToDayFraction(stopwatchSeconds_); }
    std::string StopwatchText() const { return FormatStopwatch(stopwatchSeconds_); }
    bool StopwatchRunning() const { return timerOn_; }
    bool Paused() const { return paused_; }
    // Whether a hint was shown in this deal (kept by a restart of the same deal).
    bool Assisted() const { return assisted_; }

    // ---- Intents -------------------------------------------------------------
    // A fresh deal at the current level; ends any challenge.
    void NewDeal();
    // The current deal from its start; ends any challenge.
    void RestartDeal();
    // Replays a record's deal against its move count. Slots outside 0..9 are
    // refused (false) and change nothing. The level stays; there is nothing to redo.
    bool StartChallenge(int slot, const engine::Board& deal, int recordMoves);
    // The challenged record's move count changed (a game was stored in its slot).
    void SetChallengeTarget(int recordMoves) { challengeTarget_ = recordMoves; }
    // A loaded game: history, the index of its current position and its level.
    // Refused (false, nothing changes) when the index is outside 0..1000 or the
    // level outside 2..9. The challenge, redo and the stopwatch display stay.
    bool Install(const engine::GameHistory& history, std::int32_t lastIndex, std::int32_t level);
    // A deal the player gave (a deal code, the deal of the day), started as a
    // game loaded at its first move: counter and stopwatch from zero, `level`
    // for this game and the next deals, no challenge, nothing to redo.
    // Refused (false, nothing changes) for a level outside 2..9.
    bool PlayDeal(int level, const engine::Board& deal);
    // The level of the next deal, brought into 2..9; the board in play stays.
    void SetLevel(int level);

    // One move of the game: `moves` change the board in order, then the
    // position is recorded as the next snapshot and tested for a win. The
    // mouse plays what its press made when the button comes up: usually one
    // move, none after a press that turned nothing (the position is then
    // recorded unchanged), or several if buttons were pressed together.
    void PlayMoves(std::span<const Move> moves);
    void PlayMove(Move move) { PlayMoves(std::span<const Move>(&move, 1)); }
    void UndoMove();
    void RedoMove();
    void TickStopwatch();
    void TogglePause();
    // A hint was shown: the game's win will not count.
    void MarkAssisted() { assisted_ = true; }

    // A release beyond the limit parks the index here and never further, so
    // no index above 1000 can ever reach the history.
    static constexpr std::int32_t BeyondLimit = MaxMoveIndex + 1;

private:
    Clock& clock_;
    RandomSource& random_;
    std::vector<SessionObserver*> observers_;

    engine::Board board_{};
    engine::GameHistory history_{};
    std::int32_t moveIndex_ = 0;
    std::int32_t redoFlag_ = 0;
    std::int32_t level_ = MaxLevel;
    std::int32_t challengeSlot_ = -1;
    int challengeTarget_ = 0;
    DayFraction stopwatchBase_ = 0.0;
    // The stopwatch shows shownAtBase_ plus the monotonic time since steadyBase_.
    std::chrono::steady_clock::time_point steadyBase_{};
    DayFraction shownAtBase_ = 0.0;
    int moveCounter_ = 0;
    std::int64_t stopwatchSeconds_ = 0;
    bool timerOn_ = false;
    bool paused_ = false;
    bool assisted_ = false;

    // An observer removed while observers are being told leaves a gap that
    // is closed once the outermost notification ends; no copy per change.
    int notifying_ = 0;
    bool gaps_ = false;

    template <class Call>
    void Notify(Call&& call) {
        ++notifying_;
        for (std::size_t i = 0; i < observers_.size(); ++i)
            if (SessionObserver* observer = observers_[i]) call(*observer);
        if (--notifying_ == 0 && gaps_) CloseGaps();
    }
    void CloseGaps();

    void SetMoveCounter(int moves);
    void SetStopwatchSeconds(std::int64_t seconds);
    void SetChallengeSlot(int slot);
    // The stopwatch counts on from `shown` (a day fraction) as of now.
    void CountFrom(DayFraction timeOfDay, DayFraction shown);
    void StartStopwatch();  // already running: nothing changes
    void StopStopwatch();
    void BeginGame(bool deal);
    void RestoreSnapshot(std::int32_t index);
};

}  // namespace engine
