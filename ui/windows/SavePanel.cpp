/*
 * Builds the save panel and carries a game from the running session into the save folder. Open
 * lists the stored names and shows the panel, a picked name is copied into the field, and the
 * field's text alone decides the name Save writes to. Enter and the save button both pass the
 * input guard, then go through onSaveClicked, which wraps Save for error reports. The session is
 * held by reference and must outlive the panel.
 */
#include "SavePanel.h"

#include <QListWidget>

#include <algorithm>
#include <utility>

#include <QLineEdit>
#include "ControlFactory.h"
#include "Controls.h"
#include "ErrorReport.h"
#include "Fonts.h"
#include "KeyboardFocus.h"
#include "Pictures.h"
#include "SavedGames.h"

namespace ui {

SavePanel::SavePanel(const engine::GameSession& session, SaveFolderSource folder, QWidget* parent)
    : QWidget(parent), session_(session), folder_(std::move(folder)) {
    setObjectName(QStringLiteral("pnsave"));
    BuildSavedGamePanel(this, QStringLiteral("Shape1"), QStringLiteral("Label5"), tr("Сохранение игры"));

    list_ = MakeSavedGameList(this, QStringLiteral("ListFile"));
    list_->setAccessibleName(tr("Сохраненные игры"));
    list_->setAccessibleDescription(tr("Выбранное имя переходит в поле имени"));
    // A pick with the mouse or the keyboard; a click on the picked item again counts too.
    connect(list_, &QListWidget::itemSelectionChanged, this, &SavePanel::onNamePicked);
    connect(list_, &QListWidget::itemClicked, this, &SavePanel::onNamePicked);

    // Made before the field so that it lies beneath it; the smaller field leaves a blue rim 3
    // pixels wide at the left and top and 2 at the right and bottom.
    MakeShape(this, QStringLiteral("Shape2"), QRect(6, 184, 169, 25), colours::Blue);
    nameField_ = new QLineEdit(this);
    nameField_->setObjectName(QStringLiteral("mse"));
    nameField_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    nameField_->setGeometry(9, 187, 164, 20);
    nameField_->setFrame(false);
    nameField_->setMaxLength(255);
    nameField_->setAccessibleName(tr("Имя сохраняемой игры"));
    nameField_->setAccessibleDescription(tr("Игра сохраняется под этим именем"));
    nameField_->setFont(WindowFont(QStringLiteral("Arial"), 16, Bold));
    nameField_->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: white; border: none; }"));
    // Enter in the field saves as the button does.
    OnEnterKey(nameField_, [this] {
        // The guard is looked up at each press, as it is set only after construction. Without one,
        // saving is allowed.
        if (!guard_ || guard_->Permits(Input::SaveChosen, Via::Key)) onSaveClicked();
    });

    saveButton_ = new SpeedButton(this);
    saveButton_->setObjectName(QStringLiteral("sbsave"));
    saveButton_->setGeometry(177, 187, 23, 22);
    saveButton_->SetGlyph(PanelGlyph(QStringLiteral("pn_save")));
    saveButton_->setAccessibleName(tr("Сохранить"));
    saveButton_->setAccessibleDescription(tr("Сохраняет игру под введенным именем"));
    saveButton_->TakeKeyboardFocus();
    connect(saveButton_, &SpeedButton::clicked, this, [this] {
        if (!guard_ || guard_->Permits(Input::SaveChosen)) onSaveClicked();
    });

    cancelButton_ = new SpeedButton(this);
    cancelButton_->setObjectName(QStringLiteral("sbsaveno"));
    cancelButton_->setGeometry(200, 187, 23, 22);
    cancelButton_->SetGlyph(PanelGlyph(QStringLiteral("pn_cancel")));
    cancelButton_->setAccessibleName(tr("Отмена"));
    cancelButton_->setAccessibleDescription(tr("Закрывает панель сохранения"));
    cancelButton_->TakeKeyboardFocus();
    connect(cancelButton_, &SpeedButton::clicked, this, &QWidget::hide);  // sbsavenoClick

    // The panel starts hidden and appears only through Open.
    hide();
}

// The list is filled before show(), so a throw from the folder leaves the panel's visibility and
// focus alone. Filling sends no selection signals, and so the text in the name field survives.
void SavePanel::Open() {
    FillSavedGameList(list_, storage::SavedGames(folder_()).ListCreatingFolder());
    // Shown where it stands among the panels: one opened earlier may lie above it.
    show();
    nameField_->setFocus();
}

void SavePanel::onNamePicked() {
    QString name;
    // A selection that was merely cleared also arrives here; the typed name then stays.
    if (!SelectedName(list_, name)) return;
    nameField_->setText(name);
    nameField_->setFocus();
}

// Copies history, position and level into a fresh record and writes that, so the session is only
// read. The folder is asked for again here, not remembered from Open.
void SavePanel::Save() {
    auto game = storage::NewSavedGame();
    game->GameHistory = session_.History();
    // Past the 1000-move limit the index stands one beyond the history; the
    // last snapshot is the position then.
    game->LastIndex = std::min<std::int32_t>(session_.MoveIndex(), engine::MaxMoveIndex);
    game->Level = session_.Level();
    storage::SavedGames(folder_()).Save(nameField_->text(), *game);
    // Reached only when the write did not throw, so the signal stands for a finished save.
    // Receivers find the panel already hidden.
    hide();
    emit saved(nameField_->text());
}

void SavePanel::onSaveClicked() {
    // A throw from Save is caught for the report here; code that calls Save directly has to handle
    // it itself. The top-level window is passed, not this panel.
    Guarded(window(), [this] { Save(); });
}

QString SavePanel::Name() const { return nameField_->text(); }
void SavePanel::SetName(const QString& name) { nameField_->setText(name); }

}  // namespace ui
