// The main window's side of the extras: the context menu's place, and each
// entry carried out through the session, the hint and the options.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMessageBox>

#include <utility>

#include "Board.h"
#include "Controls.h"
#include "DealTransfer.h"
#include "ErrorReport.h"
#include "HintController.h"
#include "KeyBindings.h"
#include "KeysWindow.h"
#include "MainWindow.h"
#include "OptionsFile.h"
#include "RecordKeeper.h"
#include "StatisticsKeeper.h"
#include "StatisticsWindow.h"
#include "SymbolTiles.h"
#include "TextCodec.h"
#include "TileSheet.h"

namespace ui {

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    // The keys open the menu themselves (ExtrasMenu::HandleKey).
    if (event->reason() != QContextMenuEvent::Mouse) return;
    // Only where a right-click means nothing else: the bare surface, the
    // counters and their frames; not the board, the arrows, the toolbar,
    // the banner, the overlays or the panels.
    QWidget* under = childAt(event->pos());
    const QWidget* allowed[] = {nullptr,
                                recordLabel_,
                                moveCounterLabel_,
                                stopwatchLabel_,
                                appearance_.recordsFrame,
                                appearance_.stopwatchFrame,
                                stars_[0],
                                stars_[1]};
    if (std::find(std::begin(allowed), std::end(allowed), under) == std::end(allowed)) return;
    if (Permits(Input::OpenExtrasMenu)) extras_->Popup(event->globalPos());
}

ExtrasCommands::State MainWindow::ExtrasState() const {
    State state;
    state.boardSolved = engine::IsSolved(session_->Board());
    state.dealCoded = CurrentDealCode(*session_).has_value();
    const QString symbols = SymbolTileSheetPath();
    state.symbolTilesFound = !symbols.isEmpty();
    state.symbolTilesShown = state.symbolTilesFound &&
                             storage::TextOf(options_.Value().PicturePaths[storage::TileSheetSlot]) == symbols;
    state.paused = session_->Paused();
    return state;
}

void MainWindow::ShowHint() { hint_->Request(); }

void MainWindow::CopyDealCode() {
    if (const std::optional<QString> code = CurrentDealCode(*session_)) QGuiApplication::clipboard()->setText(*code);
}

void MainWindow::tellProblem(const QString& name, const QString& text) {
    // A box now would take the name entry's keys: it waits for the entry to
    // end. (At a win the records hear of it before the statistics do, so a
    // statistics problem of that win finds the entry already waiting.)
    if (records_->WaitingForName()) {
        pendingProblems_.push_back({name, text});
        return;
    }
    showProblemBox(name, text);
}

void MainWindow::showPendingProblems() {
    for (const PendingProblem& problem : std::exchange(pendingProblems_, {})) showProblemBox(problem.name, problem.text);
}

void MainWindow::showProblemBox(const QString& name, const QString& text) {
    // Window-modal, not waited for: the game goes on once it is answered.
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Бимора"), text, QMessageBox::Ok, this);
    box->setObjectName(name);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

bool MainWindow::playDealCode(const QString& code, QString* problem) {
    const QString why = PlayDealCode(*session_, code);
    if (problem) *problem = why;
    return why.isEmpty();
}

void MainWindow::PlayDealFromClipboard() {
    QString problem;
    if (!playDealCode(QGuiApplication::clipboard()->text(), &problem)) tellProblem(QStringLiteral("dealProblem"), problem);
}

void MainWindow::playDailyDeal() {
    const QDate day = today_ ? today_() : QDate::currentDate();
    ui::PlayDailyDeal(*session_, day);
    statistics_->MarkDaily(storage::DayOf(day.year(), day.month(), day.day()));
}

void MainWindow::PlayDailyDeal() { playDailyDeal(); }

void MainWindow::createStatistics() {
    statistics_ = std::make_unique<StatisticsKeeper>(*session_);
    connect(statistics_.get(), &StatisticsKeeper::changed, this, [this] {
        if (statisticsWindow_) statisticsWindow_->Refresh(statistics_->Current(), statistics_->Today());
    });
    connect(statistics_.get(), &StatisticsKeeper::saveFailed, this, &MainWindow::tellStatisticsProblem);
}

void MainWindow::tellStatisticsProblem(const QString& text) { tellProblem(QStringLiteral("statisticsProblem"), text); }

void MainWindow::ShowStatistics() {
    if (!statisticsWindow_) statisticsWindow_ = new StatisticsWindow(this);
    statisticsWindow_->Show(statistics_->Current(), statistics_->Today());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Quitting ends the game in progress.
    statistics_->FinishOnQuit();
    QWidget::closeEvent(event);
}

void MainWindow::ShowSymbolTiles(bool on) {
    // As the options dialog's OK would: the tile sheet's path in "op.txt",
    // then the options applied. The built-in sheet has no path.
    Guarded(this, [this, on] {
        options_.StoreTileSheet(on ? SymbolTileSheetPath() : QString());
        if (!on) tileSheet_->SetBuiltIn();
        applyOptions();
    });
}

void MainWindow::ShowKeys() {
    if (!keysWindow_) keysWindow_ = new KeysWindow(KeyRows(), this);
    keysWindow_->show();
    keysWindow_->raise();
    keysWindow_->activateWindow();
}

void MainWindow::ShowHelp() { openToolWindow(Input::OpenHelp); }

}  // namespace ui
