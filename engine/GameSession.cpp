#include "GameSession.h"

#include <algorithm>

namespace engine {

GameSession::GameSession(Clock& clock, RandomSource& random) : clock_(clock), random_(random) {}

void GameSession::SetMoveCounter(int moves) {
    moveCounter_ = moves;
    observer_->CounterChanged(moveCounter_);
}

void GameSession::SetStopwatchSeconds(std::int64_t seconds) {
    stopwatchSeconds_ = std::max<std::int64_t>(seconds, 0);
    observer_->StopwatchChanged(StopwatchText());
}

void GameSession::StartStopwatch() {
    if (timerOn_) return;
    timerOn_ = true;
    observer_->TimerChanged(true);
}

void GameSession::StopStopwatch() {
    if (!timerOn_) return;
    timerOn_ = false;
    observer_->TimerChanged(false);
}

void GameSession::NewGame(bool primaryButton) {
    ChallengeSlot = -1;
    SetStopwatchSeconds(0);
    SetMoveCounter(0);
    MoveIndex = 0;
    // Redo must not step into the history of the previous game.
    RedoFlag = 0;
    Snapshot& deal = GameHistory[0];
    deal.Moves = 0;
    deal.Elapsed = 0.0;
    deal.ClockTime = clock_.TimeOfDay();
    if (primaryButton) {
        DealBoard();
        deal.Board = Board;
    } else {
        RestartGame();
    }
    StopwatchBase = clock_.TimeOfDay();
    StartStopwatch();
}

void GameSession::DealBoard() {
    engine::DealBoard(Board, Level, random_,
                      [this](int col, int row, ColourIndex colour) { observer_->TileDealt(col, row, colour); });
}

void GameSession::RestartGame() {
    Board = GameHistory[0].Board;
    observer_->BoardReplaced();
}

void GameSession::ApplyMove(Move move) {
    engine::ApplyMove(Board, move);
    observer_->MoveApplied(move);
}

bool GameSession::PressOnBoard(int x, int y, bool leftButtonHeld) {
    const auto rotation = RotationForPress(x, y, leftButtonHeld);
    if (!rotation) return false;
    ApplyMove(*rotation);
    return true;
}

void GameSession::RecordMove() {
    if (MoveIndex >= MaxMoveIndex) {
        MoveIndex = BeyondLimit;
        observer_->LoseShown();
        return;
    }
    MoveIndex = std::max(MoveIndex, 0) + 1;
    RedoFlag = 0;  // the undone line of play is no longer the one redo would return to
    Snapshot& snapshot = GameHistory[static_cast<std::size_t>(MoveIndex)];
    snapshot.Elapsed = StopwatchShown();
    snapshot.ClockTime = clock_.TimeOfDay();
    const int n = moveCounter_ + 1;
    snapshot.Moves = n;
    SetMoveCounter(n);
    snapshot.Board = Board;

    if (IsSolved(Board)) {
        StopStopwatch();
        if (handOver_) {
            if (ChallengeSlot >= 0 && ChallengeSlot <= 9)
                handOver_->FinishChallenge();
            else
                handOver_->PlaceWonGame();
        }
        return;
    }
    if (handOver_ && ChallengeSlot >= 0 && ChallengeSlot <= 9 && n >= handOver_->ChallengedRecordMoves(ChallengeSlot))
        observer_->LoseShown();
}

void GameSession::RestoreSnapshot(std::int32_t index) {
    MoveIndex = index;
    const Snapshot& snapshot = GameHistory[static_cast<std::size_t>(index)];
    Board = snapshot.Board;
    SetMoveCounter(snapshot.Moves);
    observer_->BoardReplaced();
}

void GameSession::UndoMove() {
    if (MoveIndex <= 0) return;
    RedoFlag = 1;
    RestoreSnapshot(std::min(MoveIndex - 1, MaxMoveIndex));
}

void GameSession::RedoMove() {
    if (RedoFlag == 0 || MoveIndex >= MaxMoveIndex || MoveIndex < 0) return;
    RedoFlag = 0;
    RestoreSnapshot(MoveIndex + 1);
}

void GameSession::TickStopwatch() {
    SetStopwatchSeconds(WholeSeconds(StopwatchValue(clock_.TimeOfDay(), StopwatchBase)));
}

void GameSession::TogglePause() {
    if (paused_) {
        StopwatchBase = clock_.TimeOfDay() - StopwatchShown();
        paused_ = false;
        observer_->PauseChanged(false);
        StartStopwatch();
    } else {
        StopStopwatch();
        paused_ = true;
        observer_->PauseChanged(true);
    }
}

}  // namespace engine
