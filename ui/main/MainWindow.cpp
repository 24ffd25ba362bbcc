#include "MainWindow.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include "AboutWindow.h"
#include "BoardView.h"
#include "Controls.h"
#include "DifficultyPanel.h"
#include "ErrorReport.h"
#include "GameViewer.h"
#include "LoadPanel.h"
#include "SavePanel.h"
#include "SavedGames.h"
#include "FixedSize.h"
#include "Fonts.h"
#include "HelpWindow.h"
#include "HintController.h"
#include "StatisticsKeeper.h"
#include "HintDuration.h"
#include "KeyRepeat.h"
#include "KeyboardPlay.h"
#include "LoseOverlay.h"
#include "NameEntryOverlay.h"
#include "PauseLabel.h"
#include "PointerPlay.h"
#include "RecordKeeper.h"
#include "Pictures.h"
#include "Settings.h"
#include "SystemServices.h"
#include "WindowPlacement.h"

namespace ui {

using engine::Move;

MainWindow::MainWindow(engine::Clock* clock, engine::RandomSource* random, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("fmgl"));
    LoadBuiltInPictures();
    tileSheet_ = std::make_unique<TileSheet>(PictureScale());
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
    session_->AddObserver(this);

    InstallFontSubstitutes();
    KeyRepeatMarker::InstallOnApplication();
    setWindowTitle(tr("Бимора"));
    setWindowIcon(ApplicationIcon());
    FixedSize::Keep(*this, QSize(ClientWidth, ClientHeight));
    setFont(WindowFont(QStringLiteral("MS Sans Serif"), 11));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);

    createControls();
    startUp();
    hint_ = std::make_unique<HintController>(*session_, appearance_, *tileSheet_);
    keyboard_ = std::make_unique<KeyboardPlay>(*session_, *board_);
    extras_ = std::make_unique<ExtrasMenu>(*this, static_cast<ExtrasCommands&>(*this), *this);
    pointer_ = std::make_unique<PointerPlay>(*session_, *board_);
    createStatistics();
}

MainWindow::~MainWindow() {
    statistics_->FinishOnQuit();
    session_->RemoveObserver(this);
}

void MainWindow::startUp() {
    // The generator was seeded when it was made; the level (9) and the
    // challenge slot (none) start so with the session.
    setBoardCursor();

    // Records: loaded (or converted) before the record label shows slot 0.
    records_ = std::make_unique<RecordKeeper>(this, *session_, *nameEntry_, *loseOverlay_,
                                              [this](int moves) { setRecordCaption(moves); }, *this);
    connect(records_.get(), &RecordKeeper::nameWaitEnded, this, &MainWindow::showPendingProblems);
    records_->LoadAtStart();
    surface_.SetPen(QPen(QColor(0, 0, 255), 2));
    // ---- Options: apply the options file here, before the first deal, so
    //      the first game is dealt at the stored difficulty. ----
    // A failure is reported and start-up goes on: the first game is still
    // dealt, at whatever level the steps that did run have set.
    if (options_.FileExists()) Guarded(this, [this] { applyOptions(); });

    // As a left press on the new game's button does.
    session_->NewDeal();
    InstallHintDuration(settings::HintDurationMs);
}

void MainWindow::setRecordCaption(int moves) { recordLabel_->setText(QString::number(moves)); }

void MainWindow::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        prepareBoardCursor();
        if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
            move(CentredTopLeft(frameGeometry().size(), screen->availableGeometry()));
    }
    QWidget::showEvent(event);
    // A statistics file that could not be used is told once, over the window.
    if (!statisticsProblemTold_ && !statistics_->LoadProblem().isEmpty()) {
        statisticsProblemTold_ = true;
        tellStatisticsProblem(statistics_->LoadProblem());
    }
}

QString MainWindow::saveFolder() {
    if (saveFolder_.isEmpty()) saveFolder_ = storage::DefaultSaveFolder();
    return saveFolder_;
}

void MainWindow::onStopwatchTick() { session_->TickStopwatch(); }

// ---- Sponsor banner ------------------------------------------------------------

void MainWindow::onBannerHovered() { bannerLit_->show(); }

void MainWindow::onBannerClicked() { QDesktopServices::openUrl(QUrl(QString::fromUtf8(settings::SponsorUrl))); }

void MainWindow::onBottomArrowHovered() { bannerLit_->hide(); }

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    // Moves over child controls bubble up here too; only the bare surface counts.
    if (!childAt(event->position().toPoint())) bannerLit_->hide();
}

// ---- Painting ------------------------------------------------------------------

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    surface_.Paint(painter);  // FormPaint, or FormPaintBitmap with a background picture
}

// ---- What the session reports ------------------------------------------------

void MainWindow::TileDealt(int col, int row, engine::ColourIndex colour) {
    board_->DrawTile(col, row, colour);
    refreshHover();
}
void MainWindow::MoveApplied(Move move) {
    board_->FollowMove(move, session_->Board());
    refreshHover();
}
void MainWindow::BoardReplaced() {
    board_->PaintAll(session_->Board());
    refreshHover();
}
void MainWindow::CounterChanged(int moves) { moveCounterLabel_->setText(QString::number(moves)); }
void MainWindow::StopwatchChanged(const std::string& text) { stopwatchLabel_->setText(QString::fromStdString(text)); }
void MainWindow::LoseShown() { loseOverlay_->Show(); }
void MainWindow::PauseChanged(bool paused) {
    if (paused || pauseLabel_) pauseLabel().setVisible(paused);
}

void MainWindow::TimerChanged(bool running) {
    if (!running)
        stopwatchTimer_->stop();
    else if (!stopwatchTimer_->isActive())
        stopwatchTimer_->start();  // already running: its period is not restarted
}

}  // namespace ui
