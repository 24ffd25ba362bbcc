// The main window's side of the options: `onas` and the options dialog's
// opening (`sbinterClick`).

#include <QLabel>

#include "Boxes.h"
#include "Controls.h"
#include "ErrorReport.h"
#include "MainWindow.h"
#include "OptionsApplier.h"
#include "OptionsDialog.h"
#include "SurfacePaint.h"

namespace ui {

namespace {

// The looks of `parts` the options dialog starts from at each opening.
OptionsDialog::Looks LooksOf(const Appearance& parts) {
    OptionsDialog::Looks looks;
    // The arrows of a strip all show its picture: the first one speaks for them.
    for (int slot = storage::LeftStripSlot; slot <= storage::TopStripSlot; ++slot) {
        const ImageControl* image = parts.strips[static_cast<std::size_t>(slot)].front();
        looks.strips[static_cast<std::size_t>(slot)] = {image->Picture(), image->Transparent()};
    }
    const auto counter = [](const QLabel* label) {
        return OptionsDialog::Looks::Counter{label->font(), label->palette().color(QPalette::WindowText)};
    };
    looks.stopwatch = counter(parts.stopwatch);
    looks.moveCounter = counter(parts.moveCounter);
    looks.background = parts.surface->Background();
    return looks;
}

}  // namespace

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
