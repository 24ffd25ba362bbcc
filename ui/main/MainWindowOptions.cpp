// The main window's side of the options: `onas` and the options dialog's
// opening (`sbinterClick`).

#include "ErrorReport.h"
#include "MainWindow.h"
#include "OptionsApplier.h"
#include "OptionsDialog.h"

namespace ui {

void MainWindow::applyOptions() {
    ApplyOptions(options_, appearance_, *tileSheet_, *session_);
}

void MainWindow::openOptions() {
    if (!optionsDialog_) optionsDialog_ = new OptionsDialog(options_, this);
    optionsDialog_->TakeAppearance(appearance_, *tileSheet_);
    if (optionsDialog_->exec() == QDialog::Accepted) Guarded(this, [this] { applyOptions(); });
}

}  // namespace ui
