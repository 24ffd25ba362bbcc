// The main window's side of the extras: the context menu's place, and each
// entry carried out through the session, the hint and the options.

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>

#include <utility>

#include "Board.h"
#include "Controls.h"
#include "DealTransfer.h"
#include "ErrorReport.h"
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

void MainWindow::copyDealCode() {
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

void MainWindow::playDealFromClipboard() {
    QString problem;
    if (!playDealCode(QGuiApplication::clipboard()->text(), &problem)) tellProblem(QStringLiteral("dealProblem"), problem);
}

void MainWindow::playDailyDeal() {
    const QDate day = today_ ? today_() : QDate::currentDate();
    ui::PlayDailyDeal(*session_, day);
    statistics_->MarkDaily(storage::DayOf(day.year(), day.month(), day.day()));
}

void MainWindow::createStatistics() {
    statistics_ = std::make_unique<StatisticsKeeper>(*session_);
    connect(statistics_.get(), &StatisticsKeeper::changed, this, [this] {
        if (statisticsWindow_) statisticsWindow_->Refresh(statistics_->Current(), statistics_->Today());
    });
    connect(statistics_.get(), &StatisticsKeeper::saveFailed, this, &MainWindow::tellStatisticsProblem);
    connect(&statistics_->Wait(), &StoreWait::waitingChanged, this, &MainWindow::showTitle);
}

void MainWindow::tellStatisticsProblem(const QString& text) { tellProblem(QStringLiteral("statisticsProblem"), text); }

void MainWindow::showStatistics() {
    if (!statisticsWindow_) statisticsWindow_ = new StatisticsWindow(this);
    statisticsWindow_->Show(statistics_->Current(), statistics_->Today());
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

void MainWindow::showKeys() {
    if (!keysWindow_) keysWindow_ = new KeysWindow(KeyRows(), this);
    keysWindow_->show();
    keysWindow_->raise();
    keysWindow_->activateWindow();
}

}  // namespace ui
