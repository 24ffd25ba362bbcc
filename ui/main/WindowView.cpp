#include "WindowView.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWindow>

#include <algorithm>

#include "BoardView.h"
#include "Controls.h"
#include "LoseOverlay.h"
#include "Overlays.h"
#include "Pictures.h"
#include "TileSheet.h"

namespace ui {

WindowView::WindowView(QWidget& window, engine::GameSession& session, TileSheet& tileSheet, Overlays& overlays,
                       std::function<bool()> symbolTilesShown)
    : window_(window),
      session_(session),
      tileSheet_(tileSheet),
      overlays_(overlays),
      symbolTilesShown_(std::move(symbolTilesShown)) {
    createToolbar();
    createCounters();
    createBoard();
    createStrips();
    createBanner();
    SetTexts();
    for (QWidget* control : stackingOrder())
        if (control) control->raise();
    connect(&overlays_, &Overlays::made, this, &WindowView::placeInStack);
    appearance_.placeUnderPanels = [this](QWidget* mark) { placeUnderPanels(mark); };

    boardCursor_ = BoardCursor();
    board_->setCursor(boardCursor_);
    hoverImage_->setCursor(boardCursor_);
    session_.AddObserver(this);
}

WindowView::~WindowView() { session_.RemoveObserver(this); }

void WindowView::SetRecordCaption(int moves) { recordLabel_->setText(QString::number(moves)); }

bool WindowView::OffersExtrasOver(const QWidget* under) const {
    const QWidget* offering[] = {nullptr,
                                 recordLabel_,
                                 moveCounterLabel_,
                                 stopwatchLabel_,
                                 appearance_.recordsFrame,
                                 appearance_.stopwatchFrame,
                                 stars_[0],
                                 stars_[1]};
    return std::find(std::begin(offering), std::end(offering), under) != std::end(offering);
}

void WindowView::placeUnderPanels(QWidget* mark) {
    const std::array<QWidget*, 3> panels = overlays_.Panels();
    for (QWidget* cover : {panels[0], panels[1], panels[2], overlays_.NameControls()[5]}) {
        if (cover) {
            mark->stackUnder(cover);
            return;
        }
    }
    mark->raise();
}

void WindowView::PointerOverSurface() { bannerLit_->hide(); }

void WindowView::PrepareBoardCursor() {
    // On X a picture cursor is made only after a reply from the server. Qt
    // makes it when the pointer first enters the board, which at start often
    // rests there: right after the first frame, while the server is still
    // busy with it. Asked for here, on the window not yet mapped, the reply
    // comes at once, and the platform keeps the cursor made for this picture.
    if (QWindow* window = window_.windowHandle()) {
        window->setCursor(boardCursor_);
        window->unsetCursor();
    }
}

// ---- The hover image -------------------------------------------------------------

void WindowView::hoverOver(int col, int row) {
    // Highlighted are exactly the cells a press can turn around.
    if (!engine::IsInteriorCell(col, row)) {
        parkHover();
        return;
    }
    hoverCell_ = QPoint(col, row);
    hoverImage_->move(BoardOrigin + hoverCell_ * CellPixels);
    refreshHover();
}

void WindowView::refreshHover() {
    if (!engine::IsInteriorCell(hoverCell_.x(), hoverCell_.y())) return;
    // The colour the player sees, also while a press's turn is not yet played.
    const engine::ColourIndex colour = board_->Shown()(hoverCell_.x(), hoverCell_.y());
    hoverImage_->SetPicture(QPixmap::fromImage(tileSheet_.TileImage(colour, TileSheet::Highlighted)));
}

void WindowView::parkHover() {
    hoverCell_ = QPoint(-1, -1);
    hoverImage_->move(ParkedLeft, hoverImage_->y());
}

void WindowView::boardLeft() {
    // Leaving the board for the hover image over it, or back, is no leaving:
    // the one entered is known only once the leave has been handled.
    QTimer::singleShot(0, this, [this] {
        if (!board_->underMouse() && !hoverImage_->underMouse()) parkHover();
    });
}

bool WindowView::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == board_ || watched == hoverImage_) && event->type() == QEvent::Leave) boardLeft();
    return QObject::eventFilter(watched, event);
}

// ---- What the session reports ------------------------------------------------

void WindowView::TileDealt(int col, int row, engine::ColourIndex colour) {
    board_->DrawTile(col, row, colour);
    refreshHover();
}

void WindowView::MoveApplied(engine::Move move) {
    board_->FollowMove(move, session_.Board());
    refreshHover();
}

void WindowView::BoardReplaced() {
    board_->PaintAll(session_.Board());
    refreshHover();
}

void WindowView::CounterChanged(int moves) { moveCounterLabel_->setText(QString::number(moves)); }

void WindowView::StopwatchChanged(const std::string& text) { stopwatchLabel_->setText(QString::fromStdString(text)); }

void WindowView::LoseShown() { overlays_.LoseNotice().Show(); }

void WindowView::PauseChanged(bool paused) { overlays_.ShowPause(paused); }

void WindowView::TimerChanged(bool running) {
    if (!running)
        stopwatchTimer_->stop();
    else if (!stopwatchTimer_->isActive())
        stopwatchTimer_->start();  // already running: its period is not restarted
}

}  // namespace ui
