#pragma once
// The statistics of the running program: counts every game that ends into
// the figures and into "statistics.json" as it stands on disk (another window
// of the game may count into it too), after each one. No widgets: the
// main window shows the load message and opens the statistics window.
//
// A game is played once a move was recorded in it. It ends with its win
// (counted once, whatever is played after it), or unwon at the next game's
// start (a deal, a restart, a load, a challenge, a deal given by the player)
// or when the program quits (FinishOnQuit).

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "Board.h"
#include "GameSession.h"
#include "StatisticsFile.h"
#include "StoreWait.h"

namespace ui {

class StatisticsKeeper : public QObject, private engine::SessionObserver {
    Q_OBJECT
public:
    using TodayFunction = std::function<storage::DayNumber()>;

    // Loads the file at `path` (a damaged one is put aside, see LoadProblem)
    // and follows `session`; the game in it, if any, counts from now on.
    // `today` gives the local date (tests pin it).
    explicit StatisticsKeeper(engine::GameSession& session, const QString& path = storage::DefaultStatisticsPath(),
                              TodayFunction today = LocalToday, QObject* parent = nullptr);
    ~StatisticsKeeper() override;

    const storage::Statistics& Current() const { return stored_.figures; }
    // Empty, or what the player is to be told once: the file found at start
    // could not be used, where it was put, and that counting starts afresh.
    const QString& LoadProblem() const { return loadProblem_; }
    const QString& Path() const { return path_; }
    storage::DayNumber Today() const { return today_(); }

    // The game just begun is the deal of `day`. Called right after starting
    // that deal (its GameBegun has come). The mark stays while the player
    // restarts or reloads that same deal, and goes with any other game.
    void MarkDaily(storage::DayNumber day);
    // The program is closing: the game in progress ends unwon if it had a
    // move. Safe to call more than once.
    void FinishOnQuit();

    static storage::DayNumber LocalToday();

    // Finished games counted in memory but not yet in the file: another
    // window held it (tried again on a timer, see Wait) or the write failed
    // (they go with the next count).
    bool HasUnsaved() const { return !unsaved_.empty(); }
    // One more try of those: empty when they are stored (or there were
    // none), otherwise why not. For the quit.
    QString StoreUnsavedNow();
    // Whether kept games wait for another window's lock.
    StoreWait& Wait() { return wait_; }

signals:
    // The figures changed (and were written, if the file could be).
    void changed();
    // Writing the file failed; told once until a later write succeeds again.
    void saveFailed(const QString& message);

private:
    engine::GameSession& session_;
    QString path_;
    TodayFunction today_;
    storage::StoredStatistics stored_;
    QString loadProblem_;
    bool writable_ = true;
    bool failureTold_ = false;
    // Finished games not yet in the file (its last write failed).
    std::vector<storage::FinishedGame> unsaved_;

    // The game in progress.
    int level_ = engine::MaxLevel;  // its deal's number of colours
    bool moved_ = false;            // a move was recorded in it
    int moves_ = 0;                 // the counter at its last recorded move
    bool counted_ = false;          // it was won (or the program quit): nothing more counts
    std::optional<storage::DayNumber> daily_;
    engine::Board dailyDeal_{};     // the deal `daily_` marks

    void GameBegun() override;
    void MoveRecorded(int moves) override;
    void GameWon(const engine::WonGame& won) override;
    void AssistedWin(const engine::WonGame& won) override;

    void startGame();
    void finishWon(const engine::WonGame& won, bool assisted);
    void finishUnwon();
    void count(const storage::FinishedGame& game);
    // One try of the kept games; a failure is told once (unless `quiet`) and
    // its reason returned.
    QString storeUnsaved(bool quiet);
    // The timer's try; the figures then are the file's.
    StoreWait wait_{[this] {
        if (storeUnsaved(false).isEmpty()) emit changed();
    }};
};

}  // namespace ui
