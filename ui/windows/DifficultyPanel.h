#pragma once
// The difficulty panel (`pncloh`) over the board: the eight levels in a
// drop-down list (`cb1`), the current choice (`Label2`) and OK (`BitBtn1`).
// OK sets the level of the next deal at once and stores the choice in the
// options; the board in play is not changed. The panel shows the stored
// choice and closes whenever one is stored.

#include "InputGate.h"
#include <QStringList>
#include <QWidget>

#include "GameSession.h"
#include "GameOptions.h"

class QKeyEvent;
class QListWidget;
class QPushButton;

namespace ui {

class ClickableText;

class DifficultyPanel : public QWidget {
    Q_OBJECT
public:
    // `options`: the program's one set of options, where the choice is stored.
    DifficultyPanel(engine::GameSession& session, GameOptions& options, QWidget* parent = nullptr);
    // The main window's input gate, asked before the panel's button acts.
    void SetInputGuard(const InputGuard* guard) { guard_ = guard; }

    // The list's texts, item i giving Level 9 - i.
    static QStringList Choices();

    // sbclohClick: shows the panel; the list stays open or closed as it was
    // left. The keyboard goes to the choice: Space or Alt+Down opens the list,
    // the arrows and Enter choose in it, Enter on the choice or on OK is OK.
    void Open();
    // Makes a stored DifficultyIndex the current item (one outside 0..7
    // counts as "Нормальная") and shows its text.
    void SelectStored(std::int32_t difficultyIndex);
    int CurrentIndex() const;

    // BitBtn1Click: Level at once, then the index stored with every other
    // option the file holds; the stored choice closes the panel. A failed
    // write throws and the panel stays open; the level is already set then.
    void Confirm();

protected:
    // Alt+Down opens the list, as a drop-down's key does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    const InputGuard* guard_ = nullptr;
    engine::GameSession& session_;
    GameOptions& options_;
    ClickableText* choiceLabel_ = nullptr;  // Label2
    QListWidget* list_ = nullptr;    // cb1
    QPushButton* okButton_ = nullptr;  // BitBtn1

    void onDropDownClicked();  // Image39Click
    void onChoiceClicked();    // cb1Click
    void onOkClicked();        // BitBtn1, with the error report
    void onStored(const storage::OptionsBlock& value);
    void openListByKey();  // the list shown, with the keys in it
    void okByKey();        // Enter on the choice or on OK
};

}  // namespace ui
