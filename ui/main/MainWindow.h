#pragma once
// The main window (`fmgl`): it owns the game session and everything that
// lives as long as the program does (the records, the statistics, the
// options, the kept windows) and carries out what its input asks for. Three
// parts do the rest, each in a class of its own:
//   WindowView   what the window shows: its controls, built and stacked,
//                drawing what the session reports;
//   Overlays     what lies over the board for a while: the name entry, the
//                lost-game notice, the pause label and the three panels;
//   InputRouter  what each input becomes, asked of the input gate.
// Secondary windows and panels live in ui/windows.
//
// Widgets are private; the program reaches each through the member that
// holds it. Tests and tools find a control by its short name, which is its
// objectName.

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <QDate>

#include <functional>
#include <memory>
#include <vector>

#include "ExtrasMenu.h"
#include "GameSession.h"
#include "GameOptions.h"
#include "InputGate.h"
#include "Overlays.h"
#include "TileSheet.h"
#include "WindowView.h"
#include "ViewedGame.h"

class QMessageBox;

namespace ui {

class Announcer;
class HelpWindow;
class HintController;
class InputRouter;
class KeyboardPlay;
class KeysWindow;
class LoseOverlay;
class NameEntryOverlay;
class Narrator;
class OptionsDialog;
class PointerPlay;
class RecordKeeper;
class StatisticsKeeper;
class StatisticsWindow;


class MainWindow : public QWidget, private ExtrasCommands, public InputGuard {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 318;
    static constexpr int ClientHeight = 377;
    // Where the load, difficulty and save panels stand: exactly over the board.
    static constexpr QRect PanelGeometry = Overlays::PanelGeometry;
    // The hover image's left while no interior cell is under the pointer.
    static constexpr int ParkedLeft = WindowView::ParkedLeft;

    // The clock and the random source may be given (tests); otherwise the
    // system clock and a generator seeded from it are used. Runs the
    // start-up sequence, which deals the first game.
    explicit MainWindow(engine::Clock* clock = nullptr, engine::RandomSource* random = nullptr,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    // The one game in progress. Change it only through its intents; the
    // window follows every change as an observer.
    engine::GameSession& session() { return *session_; }
    // The tiles every board view draws from; replacing its picture repaints them.
    TileSheet& tileSheet() { return *tileSheet_; }
    // The name entry after a won game (`namesh` ... `nameic`).
    NameEntryOverlay& nameEntry() { return overlays_->NameEntry(); }
    // The lost-game notice (`oversh`, `overlb`).
    LoseOverlay& loseOverlay() { return overlays_->LoseNotice(); }
    // The pause label, the overlays' controls and the panels are made at
    // their first use, each then at its place in the stacking order. This
    // makes them all now, hidden, for tools and tests that look over the
    // whole window at once.
    void makeOnDemandControls() { overlays_->MakeAll(); }
    // The record label `strec`: the move count of the record shown.
    void setRecordCaption(int moves) { view_->SetRecordCaption(moves); }
    // The records table with the leaderboard rules, the name entry's wait
    // and the records window; the session hands every win to it.
    RecordKeeper& records() { return *records_; }
    // The program's one set of options ("op.txt") in memory, as the options
    // dialog edits it before its OK.
    storage::OptionsBlock& options() { return options_.Edit(); }
    // The folder of saved games for the panels and the viewer: "Save" beside
    // the program, or the user's data folder's when that cannot be used,
    // decided at its first use. Tests give a scratch folder before that.
    QString saveFolder();
    void setSaveFolder(const QString& folder) { saveFolder_ = folder; }
    // The hint (key H).
    HintController& hint() { return *hint_; }
    // What the window says to a screen reader of its own accord (its
    // notifications `announcement`).
    Announcer& announcer() { return *announcer_; }
    // Counts every game that ends into "statistics.json" (F4 shows them).
    StatisticsKeeper& statistics() { return *statistics_; }
    // `onas`: loads the options and applies them (MainWindowOptions.cpp). Throws on
    // the first failing step; what the steps before it applied stays.
    void applyOptions();

    // The extras' menu (right-click on the background, the counters and the
    // frames; the Menu key; Shift+F10).
    ExtrasMenu& extras() { return *extras_; }
    // The date the deal of the day is for; tests give a fixed one.
    void setToday(std::function<QDate()> today) { today_ = std::move(today); }
    // Starts a deal given on the command line: a deal code, or today's deal.
    // False, with the reason in Russian, when the code holds no deal.
    bool playDealCode(const QString& code, QString* problem = nullptr);
    void playDailyDeal();

    // The window's controls in the order a screen reader reads them
    // (MainWindowAccessible.h); the others follow them.
    std::vector<QWidget*> readingOrder() const { return view_ ? view_->ReadingOrder() : std::vector<QWidget*>{}; }

    // What the window is doing now, as the input gate sees it.
    WindowState InputState() const;
    // The input gate's answer for `input` in the present state.
    bool Permits(Input input, Via via = Via::Pointer) const override;

protected:
    void paintEvent(QPaintEvent* event) override;      // FormPaint
    void keyPressEvent(QKeyEvent* event) override;     // FormKeyDown
    void mouseMoveEvent(QMouseEvent* event) override;  // FormMouseMove
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<engine::Clock> ownClock_;
    std::unique_ptr<engine::RandomSource> ownRandom_;
    std::unique_ptr<engine::GameSession> session_;
    // After the session, so it goes first and the session never holds a
    // hand-over that is gone.
    std::unique_ptr<RecordKeeper> records_;
    std::unique_ptr<TileSheet> tileSheet_;
    GameOptions options_;
    std::unique_ptr<Overlays> overlays_;
    // After the session and the overlays, so it stops following the one
    // and speaking to the other before they go.
    std::unique_ptr<WindowView> view_;
    OptionsDialog* optionsDialog_ = nullptr;  // fmopt, made at its first opening
    bool centred_ = false;
    HelpWindow* helpWindow_ = nullptr;  // fmhelp, made at its first opening
    KeysWindow* keysWindow_ = nullptr;  // fmkeys, made at its first opening
    StatisticsWindow* statisticsWindow_ = nullptr;  // statistics, made at its first opening
    std::unique_ptr<StatisticsKeeper> statistics_;
    bool statisticsProblemTold_ = false;
    std::unique_ptr<ExtrasMenu> extras_;
    std::function<QDate()> today_;
    QString saveFolder_;
    // What the game viewer shows; it outlives every viewer window.
    std::unique_ptr<ViewedGame> viewedGame_ = std::make_unique<ViewedGame>();
    // Last, so they go before the session and the controls they use.
    std::unique_ptr<HintController> hint_;
    Announcer* announcer_ = nullptr;
    std::unique_ptr<Narrator> narrator_;
    std::unique_ptr<KeyboardPlay> keyboard_;
    std::unique_ptr<PointerPlay> pointer_;
    std::unique_ptr<InputRouter> router_;

    void startUp();  // FormCreate
    void narrate();  // the announcer and what it is told
    void routeInput();

    // Carries out an input the gate has let through (MainWindowCommands.cpp).
    void Carry(Input input, Via via) override;
    void openToolWindow(Input input);
    void openOptions();  // MainWindowOptions.cpp
    // Messages that come while a name is awaited wait for the entry to end,
    // so the name field keeps the keys.
    struct PendingProblem {
        QString name;
        QString text;
    };
    std::vector<PendingProblem> pendingProblems_;
    // A message over the window, named for tests, that nothing waits for.
    void tellProblem(const QString& name, const QString& text);
    void showPendingProblems();
    void showProblemBox(const QString& name, const QString& text);
    void tellStatisticsProblem(const QString& text);
    // The title, with a word while a record or statistics wait for another
    // window of the game to free their file.
    void showTitle();
    // At quit: what is not yet stored is tried once more; whatever still
    // fails is told, and the player chooses to quit or to stay.
    QString unsavedAtQuit();
    void askBeforeQuit(const QString& reasons);
    bool quitConfirmed_ = false;
    QPointer<QMessageBox> quitBox_;
    void createStatistics();
    void copyDealCode();
    void playDealFromClipboard();
    void showStatistics();
    void showKeys();

    // The extras (MainWindowExtras.cpp).
    State ExtrasState() const override;
    void ShowSymbolTiles(bool on) override;
    void ChooseLanguage(Language language) override;  // MainWindowLanguage.cpp
};

}  // namespace ui
