#include "StatisticsKeeper.h"

#include <QDate>

#include <algorithm>
#include <bitset>
#include <stdexcept>

#include "FileLock.h"
#include "Leftovers.h"
#include "StatisticsStore.h"

namespace ui {
namespace {

// A deal's level is its number of colours; the session's level may have been
// changed for the next deal meanwhile.
int ColoursOf(const engine::Board& deal) {
    std::bitset<256> seen;
    for (int col = 0; col < engine::BoardSide; ++col)
        for (int row = 0; row < engine::BoardSide; ++row) seen.set(deal(col, row));
    return std::clamp(static_cast<int>(seen.count()), storage::Statistics::FirstLevel, storage::Statistics::LastLevel);
}

}  // namespace

StatisticsKeeper::StatisticsKeeper(engine::GameSession& session, const QString& path, TodayFunction today,
                                   QObject* parent)
    : QObject(parent), session_(session), path_(path), today_(std::move(today)) {
    // The statistics folder's first use in a run: what interrupted writes
    // of earlier runs left beside the file goes first.
    storage::RemoveStatisticsLeftovers(path_);
    storage::StatisticsLoad load = storage::LoadStatistics(path_);
    stored_ = std::move(load.stored);
    loadProblem_ = load.message;
    writable_ = load.writable;
    level_ = ColoursOf(session_.History()[0].Board);
    session_.AddObserver(this);
}

StatisticsKeeper::~StatisticsKeeper() { session_.RemoveObserver(this); }

storage::DayNumber StatisticsKeeper::LocalToday() {
    const QDate date = QDate::currentDate();
    return storage::DayOf(date.year(), date.month(), date.day());
}

void StatisticsKeeper::MarkDaily(storage::DayNumber day) {
    daily_ = day;
    dailyDeal_ = session_.History()[0].Board;
}

void StatisticsKeeper::FinishOnQuit() { finishUnwon(); }

void StatisticsKeeper::GameBegun() {
    finishUnwon();
    startGame();
}

void StatisticsKeeper::startGame() {
    const engine::Board deal = session_.History()[0].Board;
    level_ = ColoursOf(deal);
    moved_ = false;
    counted_ = false;
    // A restart (or a load) of the day's deal is still that deal.
    if (daily_ && !(deal == dailyDeal_)) daily_.reset();
}

void StatisticsKeeper::MoveRecorded(int moves) {
    if (counted_) return;
    moved_ = true;
    moves_ = moves;
}

void StatisticsKeeper::GameWon(const engine::WonGame& won) { finishWon(won, false); }
void StatisticsKeeper::AssistedWin(const engine::WonGame& won) { finishWon(won, true); }

void StatisticsKeeper::finishWon(const engine::WonGame& won, bool assisted) {
    if (counted_) return;
    counted_ = true;
    storage::FinishedGame game;
    game.level = level_;
    game.daily = daily_;
    game.won = true;
    game.assisted = assisted;
    // Within what the file holds, whatever a loaded game's counter said.
    game.moves = static_cast<int>(std::clamp<std::int64_t>(won.moves, 1, storage::StatisticsMaxCount));
    game.seconds = std::clamp<std::int64_t>(session_.StopwatchSeconds(), 0, storage::StatisticsMaxSeconds);
    count(game);
}

void StatisticsKeeper::finishUnwon() {
    if (counted_ || !moved_) return;
    counted_ = true;
    storage::FinishedGame game;
    game.level = level_;
    game.daily = daily_;
    // The session may have begun the next game already; an unwon game's
    // time is not kept.
    game.moves = moves_;
    count(game);
}

void StatisticsKeeper::count(const storage::FinishedGame& game) {
    storage::Count(stored_.figures, game);
    if (writable_) {
        // Counted into the file as it stands now, which other windows may
        // have changed; a game whose write failed goes with the next one,
        // and one turned away by another window's lock is tried again shortly.
        unsaved_.push_back(game);
        storeUnsaved(false);
    }
    emit changed();
}

QString StatisticsKeeper::storeUnsaved(bool quiet) {
    if (unsaved_.empty()) {
        wait_.End();
        return {};
    }
    try {
        stored_ = storage::CountLocked(unsaved_, path_);
        unsaved_.clear();
        failureTold_ = false;
        wait_.End();
        return {};
    } catch (const storage::LockBusy& busy) {
        wait_.Begin();
        return QString::fromStdString(busy.what());
    } catch (const std::runtime_error& failure) {
        wait_.End();
        const QString text = QString::fromStdString(failure.what());
        if (!failureTold_ && !quiet) {
            failureTold_ = true;
            emit saveFailed(text);
        }
        return text;
    }
}

QString StatisticsKeeper::StoreUnsavedNow() { return storeUnsaved(true); }

}  // namespace ui
