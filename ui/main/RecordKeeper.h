#pragma once
// The records of the running program: the table loaded at start-up, the
// leaderboard rules at a win (placing the game, the challenge), the name entry
// that waits for the player, the records window, and the record label.
// The session hands every win over to it.

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include "GameSession.h"
#include "RecordsImage.h"
#include "RecordsWindow.h"

class QEventLoop;
class QWidget;

namespace ui {

class LoseOverlay;
class NameEntryOverlay;

class RecordKeeper : public QObject, public engine::WinHandOver {
    Q_OBJECT
public:
    // `window` is the main window: the parent of the message boxes and of the
    // records window, and watched so that closing it ends a name entry.
    // `showRecord` sets the record label `strec`.
    RecordKeeper(QWidget* window, engine::GameSession& session, NameEntryOverlay& nameEntry, LoseOverlay& loseOverlay,
                 std::function<void(int)> showRecord);
    ~RecordKeeper() override;

    // Start-up: loads "Result.ini" (with the notice before converting the
    // old layout, a report for a file that cannot be read) and shows the
    // move count of slot 0 on the record label.
    void LoadAtStart();

    const storage::RecordsTable& Table() const { return *table_; }

    // sbrecordClick: the records window, created at first use and kept,
    // filled and shown modally.
    void ShowRecordsWindow();
    RecordsWindow* recordsWindow() const { return recordsWindow_; }

    // Asks "Внимание!" (OK/Cancel) and, when confirmed, shows the record's
    // count on the record label and replays its deal. False when cancelled
    // or when the slot holds no record.
    bool StartChallenge(int slot, QWidget* boxParent = nullptr);

    // Shows the name entry and waits, running the event loop, until Enter is
    // released in the name field. Nothing when the wait ended otherwise (the
    // main window was closed or the program is quitting).
    std::optional<QString> AskPlayerName();
    bool WaitingForName() const { return waiting_; }

    // The session's win hand-over.
    void PlaceWonGame() override;
    void FinishChallenge() override;
    int ChallengedRecordMoves(int slot) override;

signals:
    // The table changed and was written (or its writing was reported).
    void recordsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    engine::GameSession& session_;
    NameEntryOverlay& nameEntry_;
    LoseOverlay& loseOverlay_;
    std::function<void(int)> showRecord_;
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

    bool waiting_ = false;
    bool entered_ = false;
    QEventLoop* nameLoop_ = nullptr;

    // Fills `slot` with the game as it stands now and writes the file.
    void storeGame(int slot, const QString& name);
    void save();
};

}  // namespace ui
