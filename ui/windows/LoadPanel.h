#pragma once
// The load panel (`pnopen`) over the board: the saved games (`listfileop`),
// load (`sbopen`) and cancel (`sbopenno`). A load goes into the game only
// through the session's Install, and only whole: a file that cannot be read,
// is short, or holds a position or level no game can have, is refused with
// one fixed message (and, below it, what was wrong) and the game goes on
// untouched. A named pipe or a device under a game's name is never opened.

#include "InputGate.h"
#include <QString>
#include <QWidget>

#include "GameSession.h"
#include "SavedGameList.h"

class QListWidget;

namespace ui {

class SpeedButton;

class LoadPanel : public QWidget {
    Q_OBJECT
public:
    LoadPanel(engine::GameSession& session, SaveFolderSource folder, QWidget* parent = nullptr);
    // The main window's input gate, asked before the panel's button acts.
    void SetInputGuard(const InputGuard* guard) { guard_ = guard; }

    static QString FailureCaption();  // "Ошибка"
    static QString FailureText();

    // opengameClick: lists the saved games (creating a missing folder),
    // shows the panel and gives the keys to the list, where the arrows choose
    // a game and Enter loads it. Throws when the folder cannot be listed; the
    // panel then stays hidden.
    void Open();

    // sbopenClick: hides the panel, then loads the selected game. False when
    // nothing could be loaded; the session is then untouched. Shows no box.
    bool Load();
    // Why the last Load failed, in Russian; empty after a success.
    const QString& LastFailure() const { return failure_; }

signals:
    // The game stored under `name` is now the one played.
    void loaded(const QString& name);

private:
    const InputGuard* guard_ = nullptr;
    engine::GameSession& session_;
    SaveFolderSource folder_;
    QListWidget* list_ = nullptr;          // listfileop
    SpeedButton* openButton_ = nullptr;    // sbopen
    SpeedButton* cancelButton_ = nullptr;  // sbopenno
    QString failure_;

    bool TryLoad();
    void onOpenClicked();  // sbopenClick, with the failure box
};

}  // namespace ui
