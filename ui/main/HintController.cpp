#include "HintController.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>

#include "BoardGeometry.h"
#include "Controls.h"
#include "Appearance.h"
#include "Pictures.h"
#include "TileSheet.h"

namespace ui {

namespace {

engine::SolveResult SolveWithGameSolver(const engine::Board& board, std::stop_token stop) {
    engine::SolverOptions options;
    options.stopToken = std::move(stop);
    return engine::Solve(board, options);
}

void ShowNoticeBox(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, QStringLiteral("Бимора"), text);
}

}  // namespace

HintController::HintController(engine::GameSession& session, const Appearance& parts, const TileSheet& sheet,
                               SolveFunction solve, NoticeFunction notice)
    : session_(session),
      parts_(parts),
      window_(*parts.window),
      sheet_(sheet),
      solve_(solve ? std::move(solve) : SolveFunction(SolveWithGameSolver)),
      notice_(notice ? std::move(notice) : NoticeFunction(ShowNoticeBox)) {
    flashTimer_ = new QTimer(this);
    flashTimer_->setInterval(FlashPeriodMs);
    connect(flashTimer_, &QTimer::timeout, this, &HintController::FlashStep);
    markTimer_ = new QTimer(this);
    markTimer_->setSingleShot(true);
    markTimer_->setInterval(MarkMs);
    connect(markTimer_, &QTimer::timeout, this, &HintController::StopFlash);
    session_.AddObserver(this);
}

HintController::~HintController() {
    session_.RemoveObserver(this);
    Cancel();
    worker_ = std::jthread();  // waits for the search, which stops within milliseconds
    StopFlash();
    delete cellMark_.data();
    delete buttonLabel_.data();
}

QString HintController::AssistedWinText() {
    return QStringLiteral("Игра решена с подсказкой и не попадает в таблицу рекордов.");
}

void HintController::Request() {
    if (searching_ || session_.Paused()) return;
    StopFlash();
    searching_ = true;
    searched_ = session_.Board();
    const std::uint64_t ticket = ++ticket_;
    // Replacing the former thread joins it; it was cancelled, so that is quick.
    worker_ = std::jthread([this, board = searched_, ticket, solve = solve_](std::stop_token stop) {
        engine::SolveResult result = solve(board, stop);
        QMetaObject::invokeMethod(
            this, [this, ticket, result = std::move(result)] { Finished(ticket, result); }, Qt::QueuedConnection);
    });
}

void HintController::Cancel() {
    if (!searching_) return;
    worker_.request_stop();
    searching_ = false;
    ++ticket_;  // whatever that search still delivers is dropped
}

void HintController::Finished(std::uint64_t ticket, const engine::SolveResult& result) {
    if (ticket != ticket_ || !searching_) return;
    searching_ = false;
    // A won board needs no move, and an unwinnable one has none to show.
    if (result.status != engine::SolveStatus::Solved || result.moves.empty()) return;
    if (session_.Board() != searched_ || session_.Paused()) return;
    session_.MarkAssisted();
    StartFlash(result.moves.front());
}

// ---- The flash ------------------------------------------------------------------

void HintController::PlaceAboveBoard(QWidget* widget) const {
    // Above the board, the hover image and the arrows; below the panels and
    // the name entry, which cover the board when they are open.
    if (parts_.lowestPanel)
        widget->stackUnder(parts_.lowestPanel);
    else
        widget->raise();
}

void HintController::StartFlash(engine::Move move) {
    shown_ = move;
    flashStep_ = 0;
    if (move.IsRotation()) {
        const QPoint cell(move.col, move.row);
        if (!cellMark_) {
            cellMark_ = new ImageControl(&window_);
            cellMark_->setObjectName(QStringLiteral("hintCell"));
            cellMark_->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        cellMark_->SetPicture(QPixmap::fromImage(sheet_.TileImage(session_.Board()(move.col, move.row),
                                                                   TileSheet::Highlighted)));
        cellMark_->setGeometry(QRect(BoardOrigin + cell * CellPixels, QSize(CellPixels, CellPixels)));
        PlaceAboveBoard(cellMark_);
        cellMark_->show();

        if (!buttonLabel_) {
            buttonLabel_ = new QLabel(&window_);
            buttonLabel_->setObjectName(QStringLiteral("hintButton"));
            buttonLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
            buttonLabel_->setStyleSheet(QStringLiteral(
                "QLabel { background: #ffffe1; color: black; border: 1px solid black; padding: 1px 3px; }"));
        }
        buttonLabel_->setText(move.kind == engine::MoveKind::RotateClockwise ? QStringLiteral("Левой кнопкой")
                                                                             : QStringLiteral("Правой кнопкой"));
        buttonLabel_->adjustSize();
        // Above the cell, or below it where the row above is the board's first.
        const QRect cellRect = cellMark_->geometry();
        const int y = move.row >= 2 ? cellRect.top() - buttonLabel_->height() - 2 : cellRect.bottom() + 3;
        const int x = std::clamp(cellRect.center().x() - buttonLabel_->width() / 2, 2,
                                 window_.width() - buttonLabel_->width() - 2);
        buttonLabel_->move(x, y);
        PlaceAboveBoard(buttonLabel_);
        buttonLabel_->show();
    } else {
        arrow_ = parts_.ArrowFor(move);
        if (arrow_) arrowPicture_ = arrow_->Picture();
    }
    flashTimer_->start();
    markTimer_->start();
    qApp->installEventFilter(this);
    FlashStep();
}

void HintController::FlashStep() {
    if (flashStep_ >= FlashSteps) {
        flashTimer_->stop();
        ShowLit(true);
        return;
    }
    // Even steps show the highlighted look, odd ones the plain picture.
    ShowLit(flashStep_ % 2 == 0);
    ++flashStep_;
}

void HintController::ShowLit(bool lit) {
    if (cellMark_ && shown_ && shown_->IsRotation()) cellMark_->setVisible(lit);
    if (arrow_) arrow_->SetPicture(lit ? BuiltInPicture(QStringLiteral("hover")) : arrowPicture_);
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
    if (arrow_) arrow_->SetPicture(arrowPicture_);
    arrow_ = nullptr;
    if (cellMark_) cellMark_->hide();
    if (buttonLabel_) buttonLabel_->hide();
    shown_.reset();
}

// ---- What the session reports -------------------------------------------------------

void HintController::TileDealt(int, int, engine::ColourIndex) {
    Cancel();
    StopFlash();
}

void HintController::MoveApplied(engine::Move) {
    Cancel();
    StopFlash();
}

void HintController::BoardReplaced() {
    Cancel();
    StopFlash();
}

void HintController::PauseChanged(bool paused) {
    if (!paused) return;
    Cancel();
    StopFlash();
}

void HintController::AssistedWin(const engine::WonGame&) {
    // After the release that won has been handled, not inside the session's report.
    QMetaObject::invokeMethod(this, [this] { notice_(&window_, AssistedWinText()); }, Qt::QueuedConnection);
}

}  // namespace ui
