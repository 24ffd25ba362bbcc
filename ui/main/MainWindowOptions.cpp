// The main window's side of the options: `onas` and the options dialog's
// opening (`sbinterClick`).

#include "Boxes.h"
#include "ErrorReport.h"
#include "MainWindow.h"
#include "OptionsApplier.h"
#include "OptionsDialog.h"

namespace ui {

void MainWindow::applyOptions() {
    ApplyOptions(options_, view_->Parts(), *tileSheet_, *session_);
}

void MainWindow::openOptions() {
    if (!optionsDialog_) {
        optionsDialog_ = new OptionsDialog(options_, this);
        // OK has written the file: the window takes it on.
        connect(optionsDialog_, &QDialog::accepted, this, [this] { Guarded(this, [this] { applyOptions(); }); });
    }
    optionsDialog_->TakeLooks(LooksOf(view_->Parts()), *tileSheet_);
    ShowModal(optionsDialog_);
}

}  // namespace ui
