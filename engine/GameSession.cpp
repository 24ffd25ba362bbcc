/*
 * Holds the game in play and drives it. Starting or loading a game sets the position, the counter
 * and the clock bases; PlayMoves then adds snapshots to the history, and undo and redo step
 * through that same history with RestoreSnapshot. CountFrom fixes where the stopwatch starts and
 * TickStopwatch works out the reading from there. A move records the last reading shown, which is
 * only as fresh as the latest tick, and ticking is left to the caller.
 */
#include "GameSession.h"

#include <algorithm>
#include <memory>

namespace engine {

std::chrono::steady_clock::time_point Clock::Steady() {
    const DayFraction now = TimeOfDay();
    // The first call only notes the time. Later ones add the step since the last call, in days and
    // modulo one day: from 0.999 to 0.001 adds 0.002, so midnight does not turn the total back.
    if (read_) total_ += StopwatchValue(now, last_);
    read_ = true;
    last_ = now;
    const std::chrono::duration<double> seconds(total_ * static_cast<double>(SecondsPerDay));
    return std::chrono::steady_clock::time_point(std::chrono::duration_cast<std::chrono::steady_clock::duration>(seconds));
}

GameSession::GameSession(Clock& clock, RandomSource& random) : clock_(clock), random_(random) {}

void GameSession::AddObserver(SessionObserver* observer) {
    // Null and repeated observers are ignored. Notify walks the list by index, so one added during
    // a notification is still told of that change.
    if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void GameSession::RemoveObserver(SessionObserver* observer) {
    if (!observer) return;
    if (notifying_ > 0) {
        // Erasing here would shift the list under Notify's index and make it skip an observer. The
        // entry becomes null, which Notify passes over, until CloseGaps removes it.
        std::replace(observers_.begin(), observers_.end(), observer, static_cast<SessionObserver*>(nullptr));
        gaps_ = true;
        return;
    }
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void GameSession::CloseGaps() {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), nullptr), observers_.end());
    gaps_ = false;
}

// ---- Shown values and the timer --------------------------------------------

void GameSession::SetMoveCounter(int moves) {
    moveCounter_ = std::max(moves, 0);
    Notify([&](SessionObserver& o) { o.CounterChanged(moveCounter_); });
}

void GameSession::SetStopwatchSeconds(std::int64_t seconds) {
    stopwatchSeconds_ = std::max<std::int64_t>(seconds, 0);
    const std::string text = StopwatchText();
    Notify([&](SessionObserver& o) { o.StopwatchChanged(text); });
}

void GameSession::SetChallengeSlot(int slot) {
    const int next = slot >= 0 && slot <= 9 ? slot : -1;
    if (next == challengeSlot_) return;
    challengeSlot_ = next;
    Notify([&](SessionObserver& o) { o.ChallengeChanged(challengeSlot_); });
}

void GameSession::StartStopwatch() {
    if (timerOn_) return;
    timerOn_ = true;
    Notify([](SessionObserver& o) { o.TimerChanged(true); });
}

void GameSession::StopStopwatch() {
    if (!timerOn_) return;
    timerOn_ = false;
    Notify([](SessionObserver& o) { o.TimerChanged(false); });
}

void GameSession::SetLevel(int level) {
    const int next = ClampLevel(level);
    if (next == level_) return;
    level_ = next;
    Notify([&](SessionObserver& o) { o.LevelChanged(level_); });
}

// ---- Starting a game -----------------------------------------------------------

void GameSession::NewDeal() { BeginGame(true); }
void GameSession::RestartDeal() { BeginGame(false); }

void GameSession::BeginGame(bool deal) {
    // Dealt aside first: a failing random source leaves the game as it was.
    engine::Board dealt = board_;
    if (deal) engine::DealBoard(dealt, level_, random_);

    SetChallengeSlot(-1);
    SetStopwatchSeconds(0);
    SetMoveCounter(0);
    moveIndex_ = 0;
    // Redo must not step into the history of the previous game.
    redoFlag_ = 0;
    Snapshot& first = history_[0];
    first.Moves = 0;
    first.Elapsed = 0.0;
    first.ClockTime = clock_.TimeOfDay();
    if (deal) {
        assisted_ = false;
        board_ = dealt;
        first.Board = board_;
        // Column by column, each from the top: the order the cells were dealt.
        for (int col = 0; col < BoardSide; ++col)
            for (int row = 0; row < BoardSide; ++row) {
                const ColourIndex colour = board_(col, row);
                Notify([&](SessionObserver& o) { o.TileDealt(col, row, colour); });
            }
    } else {
        // The steps above leave the board of entry 0 alone, so a restart finds the starting
        // position there.
        board_ = first.Board;
        Notify([](SessionObserver& o) { o.BoardReplaced(); });
    }
    // Counted from here, after the tiles have been reported, so time the observers spend on them
    // stays off the stopwatch.
    CountFrom(clock_.TimeOfDay(), 0.0);
    StartStopwatch();
    Notify([](SessionObserver& o) { o.GameBegun(); });
}

bool GameSession::StartChallenge(int slot, const engine::Board& deal, int recordMoves) {
    if (slot < 0 || slot > 9) return false;
    challengeTarget_ = recordMoves;
    const DayFraction now = clock_.TimeOfDay();
    CountFrom(now, 0.0);
    SetStopwatchSeconds(0);
    SetMoveCounter(0);
    StartStopwatch();
    board_ = deal;
    assisted_ = false;
    moveIndex_ = 0;
    // A challenge is a new game: the previous game's next position is no
    // step of it, so there is nothing to redo.
    redoFlag_ = 0;
    history_[0] = Snapshot{now, 0.0, 0, board_};
    Notify([](SessionObserver& o) { o.BoardReplaced(); });
    SetChallengeSlot(slot);
    Notify([](SessionObserver& o) { o.GameBegun(); });
    return true;
}

bool GameSession::Install(const engine::GameHistory& history, std::int32_t lastIndex, std::int32_t level) {
    if (lastIndex < 0 || lastIndex > MaxMoveIndex || level < MinLevel || level > MaxLevel) return false;
    history_ = history;
    assisted_ = false;
    moveIndex_ = lastIndex;
    SetLevel(level);
    const Snapshot& current = history_[static_cast<std::size_t>(moveIndex_)];
    // Counting goes on from the loaded reading: with an Elapsed of 90 seconds, a tick one second
    // from now shows 0:01:31.
    CountFrom(clock_.TimeOfDay(), current.Elapsed);
    SetMoveCounter(current.Moves);
    board_ = current.Board;
    Notify([](SessionObserver& o) { o.BoardReplaced(); });
    StartStopwatch();
    Notify([](SessionObserver& o) { o.GameBegun(); });
    return true;
}

bool GameSession::PlayDeal(int level, const engine::Board& deal) {
    if (level < MinLevel || level > MaxLevel) return false;
    const DayFraction now = clock_.TimeOfDay();
    SetChallengeSlot(-1);
    SetLevel(level);
    assisted_ = false;
    redoFlag_ = 0;
    moveIndex_ = 0;
    board_ = deal;
    history_[0] = Snapshot{now, 0.0, 0, board_};
    CountFrom(now, 0.0);
    SetStopwatchSeconds(0);
    SetMoveCounter(0);
    Notify([](SessionObserver& o) { o.BoardReplaced(); });
    StartStopwatch();
    Notify([](SessionObserver& o) { o.GameBegun(); });
    return true;
}

// ---- Moves ---------------------------------------------------------------------

void GameSession::PlayMoves(std::span<const Move> moves) {
    for (const Move& move : moves) engine::ApplyMove(board_, move);
    // Entry 1000 is the last. A play made there moves the index to 1001, and later plays land in
    // this branch too, until an undo returns to entry 1000.
    if (moveIndex_ >= MaxMoveIndex) {
        // Past the limit the board still changes, but nothing is recorded.
        moveIndex_ = BeyondLimit;
        for (const Move& move : moves) Notify([&](SessionObserver& o) { o.MoveApplied(move); });
        Notify([](SessionObserver& o) { o.LoseShown(); });
        return;
    }
    // The snapshot is complete before anyone is told, so every observer
    // finds the board, the history and the counter in step.
    moveIndex_ = std::max(moveIndex_, 0) + 1;
    redoFlag_ = 0;  // the undone line of play is no longer the one redo would return to
    Snapshot& snapshot = history_[static_cast<std::size_t>(moveIndex_)];
    snapshot.Elapsed = StopwatchShown();
    snapshot.ClockTime = clock_.TimeOfDay();
    // Counted from the shown counter, since a loaded snapshot's Moves need not equal its index.
    const int n = moveCounter_ + 1;
    snapshot.Moves = n;
    snapshot.Board = board_;
    const bool won = IsSolved(board_);
    // The stopwatch freezes at the value the winning move recorded.
    if (won) StopStopwatch();
    for (const Move& move : moves) Notify([&](SessionObserver& o) { o.MoveApplied(move); });
    SetMoveCounter(n);
    Notify([&](SessionObserver& o) { o.MoveRecorded(n); });

    if (won) {
        // The copied history alone takes 120120 bytes, so the game is put on the heap instead of
        // the stack.
        const auto game = std::make_unique<WonGame>();
        game->history = history_;
        game->lastIndex = moveIndex_;
        game->level = level_;
        game->moves = n;
        game->challengeSlot = challengeSlot_;
        if (assisted_)
            Notify([&](SessionObserver& o) { o.AssistedWin(*game); });
        else
            Notify([&](SessionObserver& o) { o.GameWon(*game); });
        // Returning here keeps a win that reaches the challenge target from being shown as a loss
        // too.
        return;
    }
    // With a target of 40, a 40th move that does not win shows the loss, and so does each recorded
    // move after it; play is not stopped.
    if (InChallenge() && n >= challengeTarget_) Notify([](SessionObserver& o) { o.LoseShown(); });
}

void GameSession::RestoreSnapshot(std::int32_t index) {
    moveIndex_ = index;
    // The index is not checked here, so callers must pass 0..1000. The stopwatch is left as it is:
    // undoing a move does not give back its time.
    const Snapshot& snapshot = history_[static_cast<std::size_t>(index)];
    board_ = snapshot.Board;
    SetMoveCounter(snapshot.Moves);
    Notify([](SessionObserver& o) { o.BoardReplaced(); });
}

void GameSession::UndoMove() {
    if (moveIndex_ <= 0) return;
    redoFlag_ = 1;
    // From 1001 this gives 1000, so one undo drops everything played past the limit.
    RestoreSnapshot(std::min(moveIndex_ - 1, MaxMoveIndex));
}

void GameSession::RedoMove() {
    if (redoFlag_ == 0 || moveIndex_ >= MaxMoveIndex || moveIndex_ < 0) return;
    // Cleared after one use: undone from 5 to 3, a redo goes to 4 and a second does nothing.
    redoFlag_ = 0;
    RestoreSnapshot(moveIndex_ + 1);
}

// ---- Stopwatch and pause -----------------------------------------------------------

void GameSession::CountFrom(DayFraction timeOfDay, DayFraction shown) {
    // This base is for StopwatchBase alone and can be negative just after midnight; ticks use the
    // two values below.
    stopwatchBase_ = timeOfDay - shown;
    steadyBase_ = clock_.Steady();
    shownAtBase_ = shown;
}

// Wrapped at a day, as the files have only ever held less than one.
void GameSession::TickStopwatch() {
    const std::chrono::duration<double> since = clock_.Steady() - steadyBase_;
    const DayFraction value = shownAtBase_ + since.count() / static_cast<double>(SecondsPerDay);
    SetStopwatchSeconds(WholeSeconds(StopwatchValue(value, 0.0)));
}

void GameSession::TogglePause() {
    if (paused_) {
        // Counting anew from the shown value leaves the pause out: stopped at 0:02:00 for ten
        // minutes, the stopwatch goes on from 0:02:00.
        CountFrom(clock_.TimeOfDay(), StopwatchShown());
        paused_ = false;
        Notify([](SessionObserver& o) { o.PauseChanged(false); });
        StartStopwatch();
    } else {
        StopStopwatch();
        paused_ = true;
        Notify([](SessionObserver& o) { o.PauseChanged(true); });
    }
}

}  // namespace engine
