#pragma once
// The save panel (`pnsave`) over the board: the saved games (`ListFile`), the
// name field (`mse` in its frame `Shape2`), save (`sbsave`) and cancel
// (`sbsaveno`). Saving reads the game and changes nothing in it.

#include "InputGate.h"
#include <QWidget>

#include "GameSession.h"
#include "SavedGameList.h"

class QLineEdit;
class QListWidget;

namespace ui {

class SpeedButton;

class SavePanel : public QWidget {
    Q_OBJECT
public:
    SavePanel(const engine::GameSession& session, SaveFolderSource folder, QWidget* parent = nullptr);
    // The main window's input gate, asked before the panel's button acts.
    void SetInputGuard(const InputGuard* guard) { guard_ = guard; }

    // sbsavegameClick: lists the saved games (creating a missing folder),
    // shows the panel and puts the focus into the name field, which keeps
    // its text. Enter there saves as the save button does; Tab reaches the
    // two buttons. Throws when the folder cannot be listed; the panel then
    // stays as it was.
    void Open();

    // sbsaveClick: writes the game under the name in the field, replacing a
    // file of that name, then hides the panel. Throws on a refused name or a
    // failed write; the panel then stays open.
    void Save();
    // The name in the field, kept when the panel is made anew.
    QString Name() const;
    void SetName(const QString& name);

signals:
    // The game was stored under `name`.
    void saved(const QString& name);

private:
    const InputGuard* guard_ = nullptr;
    const engine::GameSession& session_;
    SaveFolderSource folder_;
    QListWidget* list_ = nullptr;        // ListFile
    QLineEdit* nameField_ = nullptr;   // mse
    SpeedButton* saveButton_ = nullptr;  // sbsave
    SpeedButton* cancelButton_ = nullptr;  // sbsaveno

    void onNamePicked();   // Listfile1Click
    void onSaveClicked();  // sbsaveClick, with the error report
};

}  // namespace ui
