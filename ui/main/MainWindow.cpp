#include "MainWindow.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStringList>

#include "Announcer.h"
#include "Boxes.h"
#include "ErrorReport.h"
#include "SavedGames.h"
#include "ScreenFit.h"
#include "FixedSize.h"
#include "Fonts.h"
#include "HintController.h"
#include "InputRouter.h"
#include "StatisticsKeeper.h"
#include "HintDuration.h"
#include "KeyRepeat.h"
#include "KeyboardReturn.h"
#include "KeyboardFocus.h"
#include "KeyboardPlay.h"
#include "LoseOverlay.h"
#include "MainWindowAccessible.h"
#include "NameEntryOverlay.h"
#include "Narrator.h"
#include "PointerPlay.h"
#include "RecordKeeper.h"
#include "Pictures.h"
#include "Settings.h"
#include "SystemServices.h"
#include "WindowPlacement.h"

namespace ui {

MainWindow::MainWindow(engine::Clock* clock, engine::RandomSource* random, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("fmgl"));
    InstallMainWindowAccessibility();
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

    InstallFontSubstitutes();
    KeyRepeatMarker::InstallOnApplication();
    new KeyboardReturn(*this);
    ScreenFit::InstallOnApplication();
    // Focus frames show once the keyboard is used, from the first key on.
    WatchKeyboardUse();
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

    overlays_ = std::make_unique<Overlays>(*this, *session_, options_, [this] { return saveFolder(); },
                                          static_cast<const InputGuard&>(*this));
    view_ = std::make_unique<WindowView>(*this, *session_, *tileSheet_, *overlays_,
                                         [this] { return ExtrasState().symbolTilesShown; });
    startUp();
    hint_ = std::make_unique<HintController>(*session_, view_->Parts(), *tileSheet_);
    narrate();
    keyboard_ = std::make_unique<KeyboardPlay>(*session_, view_->Board());
    extras_ = std::make_unique<ExtrasMenu>(*this, static_cast<ExtrasCommands&>(*this), *this);
    pointer_ = std::make_unique<PointerPlay>(*session_, view_->Board());
    createStatistics();
    routeInput();
}

MainWindow::~MainWindow() { statistics_->FinishOnQuit(); }

void MainWindow::routeInput() {
    router_ = std::make_unique<InputRouter>(*this, InputRouter::Watched{*session_, *overlays_, *records_, *hint_},
                                            InputRouter::Play{*pointer_, *keyboard_},
                                            static_cast<InputCarrier&>(*this));
    connect(view_.get(), &WindowView::toolPressed, router_.get(), &InputRouter::ToolPressed);
    connect(view_.get(), &WindowView::cellPressed, router_.get(), &InputRouter::CellPressed);
    connect(view_.get(), &WindowView::arrowPressed, router_.get(), &InputRouter::ArrowPressed);
    connect(view_.get(), &WindowView::arrowClicked, router_.get(), &InputRouter::ArrowClicked);
    connect(view_.get(), &WindowView::playReleased, router_.get(), &InputRouter::PlayReleased);
}

void MainWindow::narrate() {
    announcer_ = new Announcer(this);
    narrator_ = std::make_unique<Narrator>(*session_, *announcer_);
    connect(hint_.get(), &HintController::marked, this,
            [this](engine::Move move, bool byKey) { narrator_->HintMarked(move, byKey); });
    connect(overlays_.get(), &Overlays::gameSaved, this, [this](const QString& name) { narrator_->Saved(name); });
    connect(overlays_.get(), &Overlays::gameLoaded, this, [this](const QString& name) { narrator_->Loaded(name); });
    connect(&overlays_->LoseNotice(), &LoseOverlay::shown, this, [this](const QString& text) { narrator_->Said(text); });
    connect(&overlays_->NameEntry(), &NameEntryOverlay::shown, this, [this](const QString& text) { narrator_->Said(text); });
}

WindowState MainWindow::InputState() const { return router_->State(); }

bool MainWindow::Permits(Input input, Via via) const { return router_->Permits(input, via); }

void MainWindow::startUp() {
    // The generator was seeded when it was made; the level (9) and the
    // challenge slot (none) start so with the session.

    // Records: loaded (or converted) before the record label shows slot 0.
    records_ = std::make_unique<RecordKeeper>(this, *session_, overlays_->NameEntry(), overlays_->LoseNotice(),
                                              [this](int moves) { setRecordCaption(moves); }, *this);
    connect(records_.get(), &RecordKeeper::nameWaitEnded, this, &MainWindow::showPendingProblems);
    connect(&records_->Wait(), &StoreWait::waitingChanged, this, &MainWindow::showTitle);
    QMessageBox* const conversionNotice = records_->LoadAtStart();
    view_->Surface().SetPen(QPen(QColor(0, 0, 255), 2));
    // ---- Options: apply the options file here, before the first deal, so
    //      the first game is dealt at the stored difficulty. ----
    // A failure is reported and start-up goes on: the first game is still
    // dealt, at whatever level the steps that did run have set.
    if (options_.FileExists()) Guarded(this, [this] { applyOptions(); });

    // As a left press on the new game's button does; after the conversion
    // notice, if one is open, so its time is not the first game's.
    if (conversionNotice)
        connect(conversionNotice, &QDialog::finished, this, [this] { session_->NewDeal(); });
    else
        session_->NewDeal();
    InstallHintDuration(settings::HintDurationMs);
}

void MainWindow::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        view_->PrepareBoardCursor();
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

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    // Moves over child controls bubble up here too; only the bare surface counts.
    if (!childAt(event->position().toPoint())) view_->PointerOverSurface();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (router_->KeyPressed(*event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    // The keys open the menu themselves (ExtrasMenu::HandleKey).
    if (event->reason() != QContextMenuEvent::Mouse) return;
    if (view_->OffersExtrasOver(childAt(event->pos())) && Permits(Input::OpenExtrasMenu))
        extras_->Popup(event->globalPos());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Quitting ends the game in progress.
    statistics_->FinishOnQuit();
    if (!quitConfirmed_) {
        if (const QString unsaved = unsavedAtQuit(); !unsaved.isEmpty()) {
            event->ignore();
            askBeforeQuit(unsaved);
            return;
        }
    }
    QWidget::closeEvent(event);
}

QString MainWindow::unsavedAtQuit() {
    QStringList reasons;
    if (const QString why = records_->StoreUnsavedNow(); !why.isEmpty()) reasons << why;
    if (const QString why = statistics_->StoreUnsavedNow(); !why.isEmpty()) reasons << why;
    return reasons.join(QLatin1Char('\n'));
}

void MainWindow::askBeforeQuit(const QString& reasons) {
    if (quitBox_) return;
    QMessageBox* box = NewBox(this, QMessageBox::Warning, tr("Бимора"),
                              tr("Не всё удалось сохранить:\n%1\n\nЕсли выйти сейчас, это будет потеряно.").arg(reasons),
                              QMessageBox::Discard | QMessageBox::Cancel);
    box->setObjectName(QStringLiteral("unsavedAtQuit"));
    box->button(QMessageBox::Discard)->setText(tr("Выйти"));
    box->button(QMessageBox::Cancel)->setText(tr("Остаться"));
    box->setDefaultButton(QMessageBox::Cancel);
    box->setEscapeButton(QMessageBox::Cancel);
    // Staying keeps the game open: what waits for another window's lock
    // goes on being tried.
    quitBox_ = OpenBox(box, [this](int answer) {
        if (answer != QMessageBox::Discard) return;
        quitConfirmed_ = true;
        // After the close that opened the box has ended, should it be
        // answered at once (a script).
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    });
}

void MainWindow::showTitle() {
    const bool waiting = records_->Wait().Waiting() || (statistics_ && statistics_->Wait().Waiting());
    setWindowTitle(waiting ? tr("Бимора — запись ждёт, пока другое окно игры освободит файл") : tr("Бимора"));
}

// ---- Painting ------------------------------------------------------------------

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    view_->Surface().Paint(painter);  // FormPaint, or FormPaintBitmap with a background picture
}

}  // namespace ui
