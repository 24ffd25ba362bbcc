// The player's choice of language from the extras menu. The choice is kept
// in the user's settings and takes effect at once for what is made from then
// on: the window's title, the extras menu, every box, and the secondary
// windows and panels, which are made anew at their next opening. Texts
// already on the main window (the toolbar's tips, the overlays' captions)
// follow at the next start of the game.

#include "DifficultyPanel.h"
#include "HelpWindow.h"
#include "KeysWindow.h"
#include "LoadPanel.h"
#include "MainWindow.h"
#include "OptionsDialog.h"
#include "RecordKeeper.h"
#include "SavePanel.h"
#include "StatisticsWindow.h"

namespace ui {

namespace {

// Deletes a window or panel kept between openings, unless it is open now.
template <class Kept>
void Forget(Kept*& kept) {
    if (!kept || kept->isVisible()) return;
    kept->deleteLater();
    kept = nullptr;
}

}  // namespace

void MainWindow::ChooseLanguage(Language language) {
    StoreLanguage(language);
    UseLanguage(language);
    setWindowTitle(tr("Бимора"));
    extras_->Forget();
    records_->ForgetRecordsWindow();
    Forget(helpWindow_);
    Forget(keysWindow_);
    Forget(statisticsWindow_);
    Forget(optionsDialog_);
    Forget(loadPanel_);
    Forget(difficultyPanel_);
    Forget(savePanel_);
}

}  // namespace ui
