// The main window's input: every adapter (toolbar, board, arrows, keys, the
// extras) turns what arrived into one input of the gate, asks the gate in
// the window's present state, and only then carries it out.

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include "AboutWindow.h"
#include "BoardView.h"
#include "Boxes.h"
#include "Controls.h"
#include "DifficultyPanel.h"
#include "ErrorReport.h"
#include "GameViewer.h"
#include "HelpWindow.h"
#include "HintController.h"
#include "KeyBindings.h"
#include "KeyboardPlay.h"
#include "LoadPanel.h"
#include "LoseOverlay.h"
#include "MainWindow.h"
#include "NameEntryOverlay.h"
#include "PointerPlay.h"
#include "RecordKeeper.h"
#include "SavePanel.h"
#include "TileSheet.h"

namespace ui {

using engine::Move;

WindowState MainWindow::InputState() const {
    // A message box waiting for its answer: the only thing that takes input.
    if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) return WindowState::BoxOpen;
    if (records_ && records_->WaitingForName()) return WindowState::NameEntry;
    if (session_->Paused()) return WindowState::Paused;
    const auto open = [](const QWidget* panel) { return panel && panel->isVisible(); };
    if (open(loadPanel_) || open(difficultyPanel_) || open(savePanel_)) return WindowState::PanelOpen;
    if (hint_ && hint_->Searching()) return WindowState::HintSearch;
    if (loseOverlay_ && loseOverlay_->IsShown()) return WindowState::LoseNotice;
    return WindowState::Playing;
}

bool MainWindow::Permits(Input input, Via via) const { return Allows(InputState(), input, via); }

void MainWindow::request(Input input) {
    if (Permits(input)) carryOut(input);
}

void MainWindow::carryOut(Input input) {
    switch (input) {
        case Input::Undo: session_->UndoMove(); break;
        case Input::Redo: session_->RedoMove(); break;
        case Input::NewDeal: session_->NewDeal(); break;
        case Input::RestartDeal: session_->RestartDeal(); break;
        case Input::OpenLoad: Guarded(this, [this] { loadPanel().Open(); }); break;
        case Input::OpenSave: Guarded(this, [this] { savePanel().Open(); }); break;
        case Input::OpenDifficulty: difficultyPanel().Open(); break;
        case Input::Hint: hint_->Request(); break;
        case Input::CopyDealCode: CopyDealCode(); break;
        case Input::PasteDealCode: PlayDealFromClipboard(); break;
        case Input::DailyDeal: playDailyDeal(); break;
        case Input::OpenExtrasMenu: extras_->PopupOverWindow(); break;
        case Input::Pause: session_->TogglePause(); break;
        case Input::ClosePanel: closeOpenPanel(); break;
        // Through the window's own close, so quitting by key or menu ends the
        // game as the close button does.
        case Input::Quit: close(); break;
        default: openToolWindow(input); break;
    }
}

void MainWindow::Carry(Input input) { carryOut(input); }

void MainWindow::closeOpenPanel() {
    // As each panel's cancel button does: the panel hides, nothing else changes.
    for (QWidget* panel : {static_cast<QWidget*>(loadPanel_), static_cast<QWidget*>(savePanel_),
                           static_cast<QWidget*>(difficultyPanel_)})
        if (panel && panel->isVisible()) panel->hide();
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
        case Input::OpenKeys: ShowKeys(); break;
        case Input::OpenStatistics: ShowStatistics(); break;
        default: break;
    }
}

// ---- Toolbar ----------------------------------------------------------------

void MainWindow::onToolPressed(ToolButton tool, Qt::MouseButton button) { request(ToolbarInput(tool, button)); }

// ---- Board and arrows ---------------------------------------------------------

void MainWindow::onBoardPressed(int col, int row, engine::Turn turn) {
    if (Permits(Input::PointerPress)) pointer_->Press(engine::RotationAt(col, row, turn));
}

void MainWindow::onArrowClicked(Move shift) {
    if (Permits(Input::PointerPress)) pointer_->Press(shift);
}

void MainWindow::onPlayReleased() {
    if (Permits(Input::PointerRelease))
        pointer_->Release();
    else
        pointer_->Cancel();
}

void MainWindow::onBoardHovered(int col, int row) {
    // Highlighted are exactly the cells a press can turn around.
    if (!engine::IsInteriorCell(col, row)) {
        parkHover();
        return;
    }
    hoverCell_ = QPoint(col, row);
    hoverImage_->move(BoardOrigin + hoverCell_ * CellPixels);
    refreshHover();
}

void MainWindow::refreshHover() {
    if (!engine::IsInteriorCell(hoverCell_.x(), hoverCell_.y())) return;
    // The colour the player sees, also while a press's turn is not yet played.
    const engine::ColourIndex colour = board_->Shown()(hoverCell_.x(), hoverCell_.y());
    hoverImage_->SetPicture(QPixmap::fromImage(tileSheet_->TileImage(colour, TileSheet::Highlighted)));
}

void MainWindow::parkHover() {
    hoverCell_ = QPoint(-1, -1);
    hoverImage_->move(ParkedLeft, hoverImage_->y());
}

void MainWindow::onBoardLeft() {
    // Leaving the board for the hover image over it, or back, is no leaving:
    // the one entered is known only once the leave has been handled.
    QTimer::singleShot(0, this, [this] {
        if (!board_->underMouse() && !hoverImage_->underMouse()) parkHover();
    });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == board_ || watched == hoverImage_) && event->type() == QEvent::Leave) onBoardLeft();
    return QWidget::eventFilter(watched, event);
}

// ---- Keys ------------------------------------------------------------------------

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Keys reach the window only while no child holds the keyboard focus:
    // a field's keys are its own.
    QWidget* focus = focusWidget();
    std::optional<KeyRequest> request = RequestForKey(event->keyCombination(), keyboard_->Cursor());
    // Esc closes a panel also from the panel's own field or list, which pass
    // it on; no other key of the window acts there.
    const bool windowFocused = !focus || focus == this;
    if (request && !windowFocused && request->input != Input::ClosePanel) request.reset();
    if (!request) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A held key acts once: its repeats only step the cursor on.
    const Input input = event->isAutoRepeat() && request->input != Input::CursorKey ? Input::RepeatedKey : request->input;
    if (Permits(input, Via::Key)) {
        if (input == Input::CursorKey || input == Input::MoveKey)
            keyboard_->Carry(request->command);
        else
            carryOut(input);
    }
    event->accept();
}

}  // namespace ui
