#include "LoadPanel.h"

#include <QListWidget>

#include <exception>
#include <utility>

#include "Boxes.h"
#include "ControlFactory.h"
#include "Controls.h"
#include "ErrorReport.h"
#include "KeyboardFocus.h"
#include "Pictures.h"
#include "SavedGames.h"

namespace ui {

QString LoadPanel::FailureCaption() { return tr("Ошибка"); }

QString LoadPanel::FailureText() { return tr("Игра сохранена в старой версии, загрузка не возможна."); }

LoadPanel::LoadPanel(engine::GameSession& session, SaveFolderSource folder, QWidget* parent)
    : QWidget(parent), session_(session), folder_(std::move(folder)) {
    setObjectName(QStringLiteral("pnopen"));
    BuildSavedGamePanel(this, QStringLiteral("Shape5"), QStringLiteral("Label1"), tr("Загрузка игры"));
    list_ = MakeSavedGameList(this, QStringLiteral("listfileop"));
    list_->setAccessibleName(tr("Сохраненные игры"));
    list_->setAccessibleDescription(tr("Выберите игру для загрузки"));
    // The arrows choose a game (the list's own keys); Enter loads it as the button does.
    OnEnterKey(list_, [this] {
        if (guard_ && !guard_->Permits(Input::LoadChosen, Via::Key)) return;
        SelectCurrentItem(list_);
        onOpenClicked();
    });

    openButton_ = new SpeedButton(this);
    openButton_->setObjectName(QStringLiteral("sbopen"));
    openButton_->setGeometry(161, 187, 23, 22);
    openButton_->SetGlyph(PanelGlyph(QStringLiteral("pn_open")));
    openButton_->setAccessibleName(tr("Загрузить"));
    openButton_->setAccessibleDescription(tr("Загружает выбранную игру"));
    openButton_->TakeKeyboardFocus();
    connect(openButton_, &SpeedButton::clicked, this, [this] {
        if (!guard_ || guard_->Permits(Input::LoadChosen)) onOpenClicked();
    });

    cancelButton_ = new SpeedButton(this);
    cancelButton_->setObjectName(QStringLiteral("sbopenno"));
    cancelButton_->setGeometry(192, 187, 23, 22);
    cancelButton_->SetGlyph(PanelGlyph(QStringLiteral("pn_cancel")));
    cancelButton_->setAccessibleName(tr("Отмена"));
    cancelButton_->setAccessibleDescription(tr("Закрывает панель загрузки"));
    cancelButton_->TakeKeyboardFocus();
    connect(cancelButton_, &SpeedButton::clicked, this, &QWidget::hide);  // sbopennoClick

    hide();
}

void LoadPanel::Open() {
    FillSavedGameList(list_, storage::SavedGames(folder_()).ListCreatingFolder());
    show();
    // The keys go to the list, so the arrows choose a game rather than move
    // a cursor on the board the panel hides.
    list_->setFocus();
}

bool LoadPanel::Load() {
    hide();
    return TryLoad();
}

bool LoadPanel::TryLoad() {
    // Read into a temporary by the one reader of saved games, which also
    // checks it, and only then hand it to the session.
    failure_.clear();
    try {
        QString name;
        if (!SelectedName(list_, name)) {
            failure_ = tr("Не выбрана сохранённая игра.");
            return false;
        }
        const auto game = storage::SavedGames(folder_()).Load(name);
        if (!session_.Install(game->GameHistory, game->LastIndex, game->Level)) return false;
        emit loaded(name);
        return true;
    } catch (const std::exception& failure) {
        failure_ = QString::fromUtf8(failure.what());
        return false;
    }
}

void LoadPanel::onOpenClicked() {
    if (Load()) return;
    // The game's fixed text alone; what was wrong with the file stays in LastFailure().
    OpenBox(window(), QMessageBox::Critical, FailureCaption(), FailureText());
}

}  // namespace ui
