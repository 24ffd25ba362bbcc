// The player's choice of language from the extras menu. The choice is kept
// in the user's settings and takes effect at once for everything shown: the
// window's title, the toolbar's tips, the names said for the controls, the
// overlays' captions (the name entry keeping what was typed), an open panel,
// the keys and statistics windows if open; the extras menu, every box and
// the other windows speak it from their next opening.

#include "HelpWindow.h"
#include "KeptWindows.h"
#include "KeysWindow.h"
#include "MainWindow.h"
#include "OptionsDialog.h"
#include "Overlays.h"
#include "RecordKeeper.h"
#include "StatisticsWindow.h"
#include "WindowView.h"

namespace ui {

void MainWindow::ChooseLanguage(Language language) {
    StoreLanguage(language);
    UseLanguage(language);
    showTitle();
    view_->SetTexts();
    overlays_->SetTexts();
    extras_->Forget();
    records_->ForgetRecordsWindow();
    ForgetUnlessOpen(helpWindow_);
    ForgetUnlessOpen(optionsDialog_);
    // The windows that stay open beside the game.
    RemakeIfOpen(keysWindow_, [this] { showKeys(); });
    RemakeIfOpen(statisticsWindow_, [this] { showStatistics(); });
}

}  // namespace ui
