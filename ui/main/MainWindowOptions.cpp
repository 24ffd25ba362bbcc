// The main window's side of the options: `onas` and the options dialog's
// opening (`sbinterClick`).

#include "DifficultyPanel.h"
#include "ErrorReport.h"
#include "MainWindow.h"
#include "OptionsApplier.h"
#include "OptionsDialog.h"

namespace ui {

void MainWindow::applyOptions() {
    ApplyOptions(options_, AppearanceTargets{*this, *tileSheet_, surface_, difficultyPanel()});
}

void MainWindow::onOptionsClicked() {
    if (!optionsDialog_) optionsDialog_ = new OptionsDialog(options_, this);
    optionsDialog_->TakeAppearance(*this, *tileSheet_, surface_.Background());
    if (optionsDialog_->exec() == QDialog::Accepted) Guarded(this, [this] { applyOptions(); });
}

}  // namespace ui
