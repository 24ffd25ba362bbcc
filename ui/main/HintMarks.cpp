// The hint's mark: the arrow of a shift lit in its own shape, or the cell of
// a turn with the label naming the button; flashing, then lit until the
// player's next key or click. A hint asked for by a key has a label naming
// the key for a shift too ("Ctrl+→"), and a turn's label names its key
// ("Enter") rather than the button.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include <algorithm>

#include "Appearance.h"
#include "BoardGeometry.h"
#include "Controls.h"
#include "HintController.h"
#include "SpokenNames.h"
#include "TileSheet.h"

namespace ui {

void HintController::PlaceAboveBoard(QWidget* widget) const {
    // Above the board, the hover image and the arrows; below the panels and
    // the name entry, which cover the board when they are open.
    parts_.placeUnderPanels(widget);
}

void HintController::StartFlash(engine::Move move) {
    shown_ = move;
    flashStep_ = 0;
    if (move.IsRotation()) {
        PlaceTurnMark(move);
    } else {
        arrow_ = parts_.ArrowFor(move);
        if (byKey_) PlaceKeyLabel(move);
    }
    flashTimer_->start();
    markTimer_->start();
    qApp->installEventFilter(this);
    FlashStep();
    emit marked(move, byKey_);
}

QLabel& HintController::Label(const QString& text) {
    if (!buttonLabel_) {
        buttonLabel_ = new QLabel(&window_);
        buttonLabel_->setObjectName(QStringLiteral("hintButton"));
        buttonLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
        buttonLabel_->setStyleSheet(QStringLiteral(
            "QLabel { background: #ffffe1; color: black; border: 1px solid black; padding: 1px 3px; }"));
    }
    buttonLabel_->setText(text);
    buttonLabel_->adjustSize();
    return *buttonLabel_;
}

void HintController::PlaceKeyLabel(engine::Move move) {
    // Beside the lit arrow, towards the board's middle, so the arrow and the
    // line it shifts stay in view.
    QLabel& label = Label(SpokenNames::KeyFor(move));
    const QRect arrow = arrow_ ? arrow_->geometry() : QRect(BoardOrigin, QSize(CellPixels, CellPixels));
    QPoint at;
    switch (move.kind) {
        case engine::MoveKind::ShiftRowRight: at = QPoint(arrow.right() + 2, arrow.top() - label.height() - 1); break;
        case engine::MoveKind::ShiftRowLeft: at = QPoint(arrow.left() - label.width() - 2, arrow.top() - label.height() - 1); break;
        case engine::MoveKind::ShiftColumnDown: at = QPoint(arrow.center().x() - label.width() / 2, arrow.bottom() + 2); break;
        default: at = QPoint(arrow.center().x() - label.width() / 2, arrow.top() - label.height() - 1); break;
    }
    at.setX(std::clamp(at.x(), 2, window_.width() - label.width() - 2));
    at.setY(std::clamp(at.y(), 2, window_.height() - label.height() - 2));
    label.move(at);
    PlaceAboveBoard(&label);
    label.show();
}

void HintController::PlaceTurnMark(engine::Move move) {
    const QPoint cell(move.col, move.row);
    if (!cellMark_) {
        cellMark_ = new ImageControl(&window_);
        cellMark_->setObjectName(QStringLiteral("hintCell"));
        cellMark_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    cellMark_->SetPicture(
        QPixmap::fromImage(sheet_.TileImage(session_.Board()(move.col, move.row), TileSheet::Highlighted)));
    cellMark_->setGeometry(QRect(BoardOrigin + cell * CellPixels, QSize(CellPixels, CellPixels)));
    PlaceAboveBoard(cellMark_);
    cellMark_->show();

    Label(byKey_ ? SpokenNames::KeyFor(move) : SpokenNames::ButtonFor(move));
    // Clear of the ring the turn moves, so the player still sees its cells:
    // over the board row above the ring, or under the ring where the ring
    // starts at the board's first row.
    const QRect ring(BoardOrigin + (cell - QPoint(1, 1)) * CellPixels, QSize(3 * CellPixels, 3 * CellPixels));
    const int y = move.row >= 2 ? ring.top() - buttonLabel_->height() - 1 : ring.bottom() + 2;
    const int x = std::clamp(ring.center().x() - buttonLabel_->width() / 2, 2, window_.width() - buttonLabel_->width() - 2);
    buttonLabel_->move(x, y);
    PlaceAboveBoard(buttonLabel_);
    buttonLabel_->show();
}

void HintController::FlashStep() {
    if (flashStep_ >= FlashSteps) {
        flashTimer_->stop();
        ShowLit(true);
        return;
    }
    // Even steps show the lit look, odd ones the plain one.
    ShowLit(flashStep_ % 2 == 0);
    ++flashStep_;
}

void HintController::ShowLit(bool lit) {
    if (cellMark_ && shown_ && shown_->IsRotation()) cellMark_->setVisible(lit);
    if (arrow_) arrow_->SetLit(lit);
}

bool HintController::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool action = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                        (type == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->isAutoRepeat());
    if (action && shown_ && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &window_)
        StopFlash();
    return QObject::eventFilter(watched, event);
}

void HintController::StopFlash() {
    if (qApp) qApp->removeEventFilter(this);
    markTimer_->stop();
    flashTimer_->stop();
    if (arrow_) arrow_->SetLit(false);
    arrow_ = nullptr;
    if (cellMark_) cellMark_->hide();
    if (buttonLabel_) buttonLabel_->hide();
    shown_.reset();
}

}  // namespace ui
