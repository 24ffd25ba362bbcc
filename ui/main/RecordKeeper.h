#pragma once
// The records of the running program: the table loaded at start-up, the
// leaderboard rules at a win (placing the game, the challenge), the name entry
// that waits for the player, the records window, and the record label.
//
// The session reports each win with the game as won; the keeper places it,
// shows the name entry and returns. The game stays with the keeper until the
// player gives a name, so what is stored is the game that was won, whatever
// is played, dealt or loaded meanwhile. A further win while a name is awaited
// starts no second entry.

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "GameSession.h"
#include "InputGate.h"
#include "RecordsImage.h"
#include "RecordsStore.h"
#include "RecordsWindow.h"
#include "StoreWait.h"

class QMessageBox;
class QWidget;

namespace ui {

class LoseOverlay;
class NameEntryOverlay;

class RecordKeeper : public QObject, private engine::SessionObserver {
    Q_OBJECT
public:
    // `window` is the main window: the parent of the message boxes and of the
    // records window, and watched so that closing it abandons a name entry.
    // `showRecord` sets the record label `strec`.
    RecordKeeper(QWidget* window, engine::GameSession& session, NameEntryOverlay& nameEntry, LoseOverlay& loseOverlay,
                 std::function<void(int)> showRecord, const InputGuard& guard);
    ~RecordKeeper() override;

    // Start-up: loads "Result.ini" (with the notice before converting the
    // old layout, a report for a file that cannot be read) and shows the
    // move count of slot 0 on the record label. Returns the conversion
    // notice while it is still open (the first game waits for it), else null.
    QMessageBox* LoadAtStart();

    const storage::RecordsTable& Table() const { return *table_; }
    // The records window once it has been made; null before.
    RecordsWindow* Window() const { return recordsWindow_; }

    // sbrecordClick: the records window, created at first use and kept,
    // filled and shown modally. While a name is awaited it shows the table
    // as it will be stored, the awaited game's row marked and not clickable.
    void ShowRecordsWindow();
    // The records window is made anew at its next opening (a new language), unless it is open.
    void ForgetRecordsWindow();

    // Opens "Внимание!" (OK/Cancel) and returns it; once OK is pressed, the
    // record's count shows on the record label, its deal is replayed and
    // challengeStarted() is emitted. No box (null) when the slot holds no
    // record or the window's input gate refuses a challenge (while a name is
    // awaited), asked for by a click or (`via` a key) Enter on the record's row.
    QMessageBox* StartChallenge(int slot, QWidget* boxParent = nullptr, Via via = Via::Pointer);

    // A won game waits for the player's name in the name entry.
    bool WaitingForName() const { return awaiting_ != nullptr; }
    // The slot the awaited game goes to; -1 when none waits.
    int AwaitedSlot() const { return awaiting_ ? awaiting_->slot : -1; }

    // Records given a name but not yet in the file: another window held it
    // (they are tried again on a timer, see Wait) or the write failed (they
    // go with the next store).
    bool HasUnsaved() const { return !unsaved_.empty(); }
    // One more try of those, without a box: empty when they are stored (or
    // there were none), otherwise why not. For the quit.
    QString StoreUnsavedNow();
    // Whether kept records wait for another window's lock.
    StoreWait& Wait() { return wait_; }

signals:
    // A challenge confirmed in its box has started.
    void challengeStarted();
    // The name entry ended: a name was given, declined or the window closed.
    void nameWaitEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    engine::GameSession& session_;
    NameEntryOverlay& nameEntry_;
    LoseOverlay& loseOverlay_;
    std::function<void(int)> showRecord_;
    const InputGuard& guard_;
    // 1.2 MB, nearly all of it game histories that stay empty until records
    // are set: taken zeroed from calloc, whose fresh pages cost neither time
    // nor memory until written (a zeroing constructor writes every page at
    // start-up).
    struct FreeTable {
        void operator()(storage::RecordsTable* table) const { std::free(table); }
    };
    std::unique_ptr<storage::RecordsTable, FreeTable> table_;
    bool loaded_ = false;  // LoadAtStart has filled table_ once
    QPointer<RecordsWindow> recordsWindow_;

    // The won game waiting for its name, the slot it goes to, and for a
    // placed game the table as it was before the entries below were moved
    // down, to be put back if the wait is abandoned.
    struct AwaitedName {
        engine::WonGame game;
        int slot = 0;
        std::unique_ptr<storage::RecordsTable> before;
    };
    std::unique_ptr<AwaitedName> awaiting_;

    void GameWon(const engine::WonGame& won) override;
    // The confirmed challenge of `slot`: the record label and the deal.
    void playChallenge(int slot);
    // The leaderboard's answer to a won game: the slot it goes to, or none.
    std::optional<int> placeFor(const engine::WonGame& won);
    void askName(const engine::WonGame& won, int slot, std::unique_ptr<storage::RecordsTable> before);
    // The name was given: the awaited game goes to its slot and the file is written.
    void nameEntered();
    // The main window closed before a name was given, or the name was left
    // empty: the table is as it was and nothing is written.
    void abandonName();
    // The session's challenge is measured against its slot as it now stands.
    void syncChallengeTarget();
    // The awaited game written into its slot of `table` under `name`.
    void fillAwaited(storage::RecordsTable& table, const QString& name) const;
    // Stores the game (and any whose store failed before) into the file as it stands.
    void save(storage::NewRecord record);
    // One try of the kept records: stored, kept for the timer while the lock
    // is held elsewhere, or failed (the reason is returned, and shown unless
    // `quiet`).
    QString storeUnsaved(bool quiet);
    // A won game whose history no game could have played (continued from a
    // saved game that holds one): it is no record the file could keep.
    bool refuseImplausible(const engine::WonGame& won);
    // The table as the file holds it now, other windows' records included.
    void reloadTable();
    std::vector<storage::NewRecord> unsaved_;
    StoreWait wait_{[this] { retryUnsaved(); }};
    // The timer's try: not while a name is awaited, as that game's place is
    // reckoned against the table as it stands.
    void retryUnsaved();
};

}  // namespace ui
