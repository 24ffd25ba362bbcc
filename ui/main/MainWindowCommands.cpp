// What the main window does for each input its gate has let through: the
// session's intents, the panels, the hint, the deal codes and the windows
// it opens.

#include "AboutWindow.h"
#include "Boxes.h"
#include "DifficultyPanel.h"
#include "ErrorReport.h"
#include "GameViewer.h"
#include "HelpWindow.h"
#include "HintController.h"
#include "LoadPanel.h"
#include "Narrator.h"
#include "LoseOverlay.h"
#include "MainWindow.h"
#include "RecordKeeper.h"
#include "SavePanel.h"

namespace ui {

void MainWindow::Carry(Input input, Via via) {
    switch (input) {
        case Input::Undo: {
            const int before = session_->MoveCounter();
            session_->UndoMove();
            narrator_->Undone(before);
            break;
        }
        case Input::Redo: {
            const int before = session_->MoveCounter();
            session_->RedoMove();
            narrator_->Redone(before);
            break;
        }
        case Input::NewDeal: session_->NewDeal(); break;
        case Input::RestartDeal: session_->RestartDeal(); break;
        case Input::OpenLoad: Guarded(this, [this] { overlays_->Load().Open(); }); break;
        case Input::OpenSave: Guarded(this, [this] { overlays_->Save().Open(); }); break;
        case Input::OpenDifficulty: overlays_->Difficulty().Open(); break;
        case Input::Hint: hint_->Request(via == Via::Key); break;
        case Input::CopyDealCode: copyDealCode(); break;
        case Input::PasteDealCode: playDealFromClipboard(); break;
        case Input::DailyDeal: playDailyDeal(); break;
        case Input::OpenExtrasMenu: extras_->PopupOverWindow(); break;
        case Input::Pause: session_->TogglePause(); break;
        case Input::ClosePanel: overlays_->CloseOpenPanel(); break;
        case Input::DismissNotice: overlays_->LoseNotice().Hide(); break;
        // Through the window's own close, so quitting by key or menu ends the
        // game as the close button does.
        case Input::Quit: close(); break;
        default: openToolWindow(input); break;
    }
}

void MainWindow::openToolWindow(Input input) {
    switch (input) {
        case Input::OpenViewer: {
            // A new window at every opening; what it shows stays with the program.
            ShowModalOnce(
                new GameViewer(*viewedGame_, *tileSheet_, records_->Table(), [this] { return saveFolder(); }, this));
            break;
        }
        case Input::OpenOptions: openOptions(); break;
        case Input::OpenRecords: records_->ShowRecordsWindow(); break;
        case Input::OpenHelp:
            // Made at the first opening and kept, so its text keeps caret and scroll position.
            if (!helpWindow_) helpWindow_ = new HelpWindow(*tileSheet_, this);
            ShowModal(helpWindow_);
            break;
        case Input::OpenAbout:
            // A new window at every opening, destroyed when it closes.
            ShowModalOnce(new AboutWindow(this));
            break;
        case Input::OpenKeys: showKeys(); break;
        case Input::OpenStatistics: showStatistics(); break;
        default: break;
    }
}

}  // namespace ui
