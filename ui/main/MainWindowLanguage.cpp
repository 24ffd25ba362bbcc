// The player's choice of language from the extras menu. The choice is kept
// in the user's settings and takes effect at once for what is made from then
// on: the window's title, the extras menu, every box, and the secondary
// windows and panels, which are made anew at their next opening. Texts
// already on the main window (the toolbar's tips, the overlays' captions)
// follow at the next start of the game.

#include "HelpWindow.h"
#include "KeptWindows.h"
#include "KeysWindow.h"
#include "MainWindow.h"
#include "OptionsDialog.h"
#include "RecordKeeper.h"
#include "StatisticsWindow.h"

namespace ui {

void MainWindow::ChooseLanguage(Language language) {
    StoreLanguage(language);
    UseLanguage(language);
    showTitle();
    extras_->Forget();
    records_->ForgetRecordsWindow();
    ForgetUnlessOpen(helpWindow_);
    ForgetUnlessOpen(keysWindow_);
    ForgetUnlessOpen(statisticsWindow_);
    ForgetUnlessOpen(optionsDialog_);
    overlays_->ForgetClosedPanels();
}

}  // namespace ui
