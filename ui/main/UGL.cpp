/*
 * Links the window's controls to the game session in both directions. Mouse, key and timer
 * handlers mostly pass their event to the session and change no game state themselves; the session
 * answers through the observer overrides at the end, which redraw the board, set the labels and
 * switch the timer. The hover highlight, the overlays and the banner are handled here without the
 * session. Construction has a fixed order: session, controls, then FormCreate, which deals the
 * first game into the finished widgets.
 */
#include "UGL.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QUrl>

#include "BoardView.h"
#include "Controls.h"
#include "Fonts.h"
#include "Pictures.h"
#include "Settings.h"
#include "SystemServices.h"
#include "CentredEdit.h"

using namespace ui;
using engine::Move;

Tfmgl* fmgl = nullptr;

// The comma expression loads the built-in pictures before PictureScale is asked and imsq is built
// with its result.
Tfmgl::Tfmgl(engine::Clock* clock, engine::RandomSource* random, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      imsq((LoadBuiltInPictures(), PictureScale())) {
    fmgl = this;
    if (!clock) {
        ownClock_ = std::make_unique<SystemClock>();
        clock = ownClock_.get();
    }
    if (!random) {
        // Seeded once from the clock, so every run deals differently.
        ownRandom_ = std::make_unique<SeededRandom>(ClockSeed());
        random = ownRandom_.get();
    }
    session_ = std::make_unique<engine::GameSession>(*clock, *random);
    // From here on the session's reports land in this window, whose overrides write to the
    // widgets, so no game may start before CreateControls has made them.
    session_->SetObserver(this);

    InstallFontSubstitutes();
    setWindowTitle(QStringLiteral("Бимора"));
    setWindowIcon(ApplicationIcon());
    setFixedSize(ClientWidth, ClientHeight);
    setFont(DesignFont(QStringLiteral("MS Sans Serif"), 11));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);

    CreateControls();
    FormCreate();
}

Tfmgl::~Tfmgl() {
    // Unhooked while the window is still whole, so nothing the session does during its own
    // destruction can report into it.
    session_->SetObserver(nullptr);
    if (fmgl == this) fmgl = nullptr;
}

void Tfmgl::FormCreate() {
    // The generator was seeded when it was made; Level and ChallengeSlot
    // start at 9 and -1 with the session.
    session_->Level = engine::MaxLevel;
    const QCursor cursor = BoardCursor();
    p->setCursor(cursor);
    immv->setCursor(cursor);
    session_->ChallengeSlot = -1;
    strec->setText(QStringLiteral("0"));
    pen_ = QPen(QColor(0, 0, 255), 2);
    // The first deal takes the path of a left click, so NewGame receives true; a right click would
    // pass false.
    sbnewgameMouseDown(Qt::LeftButton);
    sbnewgame->setToolTip(QStringLiteral("Новая игра - щелкните левой кнопкой.\nНачать заново - щелкните правой кнопкой."));
    ApplyHintDuration(settings::HintDurationMs);
}

void Tfmgl::ApplyHintDuration(int milliseconds) {
    // The search is recursive and so reaches the shapes inside the panels, but a widget created
    // after this call keeps Qt's default duration.
    for (QWidget* child : findChildren<QWidget*>()) child->setToolTipDuration(milliseconds);
}

void Tfmgl::showEvent(QShowEvent* event) {
    // Only the first showing centres the window; hidden and shown again, it stays where the player
    // moved it.
    if (!centred_) {
        centred_ = true;
        if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QWidget::showEvent(event);
}

// ---- Board and arrows -------------------------------------------------

void Tfmgl::pMouseDown(Qt::MouseButton, Qt::MouseButtons held, QPoint at) {
    session_->PressOnBoard(at.x(), at.y(), held.testFlag(Qt::LeftButton));
}

void Tfmgl::immvMouseDown(Qt::MouseButton button, Qt::MouseButtons held) {
    // The highlight's place is turned back into board coordinates, one pixel inside the cell. Over
    // column 2, row 3 this gives (2 * Cell + 1, 3 * Cell + 1), whichever spot of the picture was
    // pressed.
    pMouseDown(button, held, immv->pos() - BoardOrigin + QPoint(1, 1));
}

void Tfmgl::pMouseMove(QPoint at) {
    // Highlighted are exactly the cells a press can turn around.
    if (const auto cell = engine::RotationForPress(at.x(), at.y(), true)) {
        immv->move(BoardOrigin + QPoint(cell->col, cell->row) * BoardCanvas::Cell);
        const engine::ColourIndex colour = session_->Board(cell->col, cell->row);
        immv->SetPicture(QPixmap::fromImage(imsq.TileImage(colour, TileSheet::Highlighted)));
    } else {
        // The window is fixed at 318 wide, so left 350 puts the highlight out of sight; it is
        // moved away rather than hidden.
        immv->move(ParkedLeft, immv->y());
    }
}

// Making a move and recording it are separate steps: the board's press or an arrow's click changes
// the tiles, and the release wired to this handler records the result.
void Tfmgl::pMouseUp() { session_->RecordMove(); }

// Tag is the row or column to move: the arrow tagged 3 in leftStrip asks for Move::RowRight(3).
void Tfmgl::bbrightClick(ImageControl* sender) { session_->ApplyMove(Move::RowRight(sender->Tag)); }
void Tfmgl::bbleftClick(ImageControl* sender) { session_->ApplyMove(Move::RowLeft(sender->Tag)); }
void Tfmgl::bbdownClick(ImageControl* sender) { session_->ApplyMove(Move::ColumnDown(sender->Tag)); }
void Tfmgl::bbupClick(ImageControl* sender) { session_->ApplyMove(Move::ColumnUp(sender->Tag)); }

// ---- Toolbar, stopwatch, keys -------------------------------------------

void Tfmgl::sbnewgameMouseDown(Qt::MouseButton button) { session_->NewGame(button == Qt::LeftButton); }
void Tfmgl::sbbackClick() { session_->UndoMove(); }
void Tfmgl::sbforClick() { session_->RedoMove(); }
void Tfmgl::tmTimer() { session_->TickStopwatch(); }

void Tfmgl::keyPressEvent(QKeyEvent* event) {
    // Keys reach the window only while no child holds the keyboard focus.
    QWidget* focus = focusWidget();
    if (event->key() == Qt::Key_Pause && (!focus || focus == this)) {
        session_->TogglePause();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool Tfmgl::eventFilter(QObject* watched, QEvent* event) {
    // CreateOverlays installs this filter on the name field. The base call returns false, so the
    // field still handles the key itself.
    if (watched == nameme && event->type() == QEvent::KeyRelease)
        namemeKeyUp(static_cast<QKeyEvent*>(event)->key());
    return QWidget::eventFilter(watched, event);
}

// ---- Overlays ------------------------------------------------------------

void Tfmgl::ShowNameEntry(bool visible) {
    // These widgets are siblings without a container of their own, so a control added to the name
    // entry must be listed here to appear and vanish with it.
    for (QWidget* control : std::initializer_list<QWidget*>{namesh, namelb, namelb1, nameme, namesh1, nameic})
        control->setVisible(visible);
}

void Tfmgl::ShowLoseOverlay(bool visible) {
    oversh->setVisible(visible);
    overlb->setVisible(visible);
}

void Tfmgl::overshMouseUp() { ShowLoseOverlay(false); }

void Tfmgl::namemeKeyUp(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) ShowNameEntry(false);
}

// ---- Sponsor banner ------------------------------------------------------

void Tfmgl::imkorvellbMouseMove() { imkorvell->show(); }

void Tfmgl::imkorvellbClick() { QDesktopServices::openUrl(QUrl(QString::fromUtf8(settings::SponsorUrl))); }

// The bottom arrows lie just above the banner, and moves over them are ignored by mouseMoveEvent,
// so they need this handler to put the white picture away.
void Tfmgl::Image28MouseMove() { imkorvell->hide(); }

void Tfmgl::mouseMoveEvent(QMouseEvent* event) {
    // Moves over child controls bubble up here too; only the bare surface counts.
    if (!childAt(event->position().toPoint())) imkorvell->hide();
}

// ---- Painting --------------------------------------------------------------

void Tfmgl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // CanvasPen gives out pen_ by reference, so a change made there shows at the next repaint. The
    // two lines run just above and below the move counter.
    painter.setPen(pen_);
    painter.drawLine(180, 63, 318, 63);
    painter.drawLine(220, 38, 318, 38);
}

// ---- What the session reports ------------------------------------------

void Tfmgl::TileDealt(int col, int row, engine::ColourIndex colour) { p->DrawTile(col, row, colour); }
void Tfmgl::MoveApplied(Move move) { p->RedrawMove(move); }
void Tfmgl::BoardReplaced() { p->PaintAll(session_->Board); }
void Tfmgl::CounterChanged(int moves) { stg->setText(QString::number(moves)); }
void Tfmgl::StopwatchChanged(const std::string& text) { sttm->setText(QString::fromStdString(text)); }
void Tfmgl::LoseShown() { ShowLoseOverlay(true); }
void Tfmgl::PauseChanged(bool paused) { lbpause->setVisible(paused); }

void Tfmgl::TimerChanged(bool running) {
    if (!running)
        tm.stop();
    else if (!tm.isActive())
        tm.start();  // already running: its period is not restarted
}
