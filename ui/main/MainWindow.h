#pragma once
// The main window (`fmgl`): toolbar, record label, move counter, stopwatch,
// the board with its four arrow strips, the overlays, the panels over the
// board and the sponsor banner. It coordinates: each handler turns one
// window event into one intent of the game session, and what the session
// reports back is shown here. Features live in classes of their own
// (overlays here in ui/main, panels and secondary windows in ui/windows).
//
// Widgets are private; the program reaches each through the member that
// holds it. Tests and tools find a control by its short name, which is its
// objectName.

#include <QCursor>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <QDate>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "Appearance.h"
#include "ExtrasMenu.h"
#include "GameSession.h"
#include "GameOptions.h"
#include "InputGate.h"
#include "SurfacePaint.h"
#include "TileSheet.h"
#include "ViewedGame.h"

class QLabel;
class QTimer;

namespace ui {

class BoardView;
class DifficultyPanel;
class HelpWindow;
class KeysWindow;
class StatisticsKeeper;
class StatisticsWindow;
class HintController;
class KeyboardPlay;
class LoadPanel;
class SavePanel;
class OptionsDialog;
class ImageControl;
class SpeedButton;
class LoseOverlay;
class NameEntryOverlay;
class PointerPlay;
class RecordKeeper;
class PauseLabel;

class MainWindow : public QWidget, private engine::SessionObserver, private ExtrasCommands, public InputGuard {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 318;
    static constexpr int ClientHeight = 377;
    // Where the load, difficulty and save panels stand: exactly over the board.
    static constexpr QRect PanelGeometry{48, 96, 225, 225};
    // The hover image's left while no interior cell is under the pointer.
    static constexpr int ParkedLeft = 350;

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
    NameEntryOverlay& nameEntry() { return *nameEntry_; }
    // The pause label, the overlays' controls and the panels are made at
    // their first use, each then at its place in the stacking order. This
    // makes them all now, hidden, for tools and tests that look over the
    // whole window at once.
    void makeOnDemandControls();
    // The lost-game notice (`oversh`, `overlb`).
    LoseOverlay& loseOverlay() { return *loseOverlay_; }
    // The record label `strec`: the move count of the record shown.
    void setRecordCaption(int moves);
    // The records table with the leaderboard rules, the name entry's wait
    // and the records window; the session hands every win to it.
    RecordKeeper& records() { return *records_; }
    // The program's one set of options ("op.txt"), which the difficulty
    // panel, the options dialog and the extras ask, listen to and store.
    GameOptions& gameOptions() { return options_; }
    // Its value in memory, as the options dialog edits it before its OK.
    storage::OptionsBlock& options() { return options_.Edit(); }
    // The folder of saved games for the panels and the viewer: "Save" beside
    // the program, or the user's data folder's when that cannot be used,
    // decided at its first use. Tests give a scratch folder before that.
    QString saveFolder();
    void setSaveFolder(const QString& folder) { saveFolder_ = folder; }
    // The hint (key H) and keyboard play (arrows, Enter, Space, Ctrl+..., F2).
    HintController& hint() { return *hint_; }
    KeyboardPlay& keyboard() { return *keyboard_; }
    // Counts every game that ends into "statistics.json" (F4 shows them).
    StatisticsKeeper& statistics() { return *statistics_; }
    // `onas`: loads the options and applies them (MainWindowOptions.cpp). Throws on
    // the first failing step; what the steps before it applied stays.
    void applyOptions();

    // The extras' menu (right-click on the background, the counters and the
    // frames; the Menu key; Shift+F10) and what it runs (MainWindowExtras.cpp).
    ExtrasMenu& extras() { return *extras_; }
    // The date the deal of the day is for; tests give a fixed one.
    void setToday(std::function<QDate()> today) { today_ = std::move(today); }
    // Starts a deal given on the command line: a deal code, or today's deal.
    // False, with the reason in Russian, when the code holds no deal.
    bool playDealCode(const QString& code, QString* problem = nullptr);
    void playDailyDeal();

    // What the window is doing now, as the input gate sees it.
    WindowState InputState() const;
    // The input gate's answer for `input` in the present state.
    bool Permits(Input input, Via via = Via::Pointer) const override;

private slots:
    // The toolbar: sbnewgame on the press of any button, the others on a click.
    void onToolPressed(ToolButton tool, Qt::MouseButton button);

    // The board, the hover image and the arrows.
    void onBoardPressed(int col, int row, engine::Turn turn);  // pMouseDown, immvMouseDown
    void onBoardHovered(int col, int row);                     // pMouseMove
    void onPlayReleased();                                     // pMouseUp
    void onArrowClicked(engine::Move shift);                   // bbrightClick ... bbupClick
    void onStopwatchTick();                                    // tmTimer
    // The pointer left the board or the hover image, perhaps for the other.
    void onBoardLeft();

    // The sponsor banner.
    void onBannerHovered();        // imkorvellbMouseMove
    void onBannerClicked();        // imkorvellbClick
    void onBottomArrowHovered();   // Image28MouseMove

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
    SurfacePaint surface_;  // the background picture and the two lines beside the move counter
    Appearance appearance_;  // filled as the parts are built
    GameOptions options_;
    OptionsDialog* optionsDialog_ = nullptr;  // fmopt, made at its first opening
    bool centred_ = false;
    QCursor boardCursor_;  // one picture, so the platform's copy of it is reused
    // The interior cell the hover image shows; its presses turn around it.
    QPoint hoverCell_{-1, -1};

    // Controls the handlers and the stacking order speak to.
    std::array<SpeedButton*, 11> toolButtons_{};  // by ToolButton
    QLabel* recordLabel_ = nullptr;       // strec
    QLabel* moveCounterLabel_ = nullptr;  // stg
    QLabel* stopwatchLabel_ = nullptr;    // sttm
    QTimer* stopwatchTimer_ = nullptr;    // tm
    BoardView* board_ = nullptr;          // p
    ImageControl* hoverImage_ = nullptr;  // immv
    PauseLabel* pauseLabel_ = nullptr;    // lbpause
    ImageControl* banner_ = nullptr;      // imkorvellb
    ImageControl* bannerLit_ = nullptr;   // imkorvell
    NameEntryOverlay* nameEntry_ = nullptr;
    LoseOverlay* loseOverlay_ = nullptr;
    // The panels over the board, bottom to top (pnopen, pncloh, pnsave);
    // null until first opened.
    LoadPanel* loadPanel_ = nullptr;
    DifficultyPanel* difficultyPanel_ = nullptr;
    SavePanel* savePanel_ = nullptr;
    HelpWindow* helpWindow_ = nullptr;  // fmhelp, made at its first opening
    KeysWindow* keysWindow_ = nullptr;  // fmkeys, made at its first opening
    StatisticsWindow* statisticsWindow_ = nullptr;  // statistics, made at its first opening
    std::unique_ptr<StatisticsKeeper> statistics_;
    bool statisticsProblemTold_ = false;
    std::unique_ptr<ExtrasMenu> extras_;
    std::function<QDate()> today_;
    // The decorations of the records frame, where a right-click opens the extras too.
    std::array<QWidget*, 2> stars_{};
    QString saveFolder_;
    // What the game viewer shows; it outlives every viewer window.
    std::unique_ptr<ViewedGame> viewedGame_ = std::make_unique<ViewedGame>();
    // Last, so they go before the session and the controls they use.
    std::unique_ptr<HintController> hint_;
    std::unique_ptr<KeyboardPlay> keyboard_;
    std::unique_ptr<PointerPlay> pointer_;

    void startUp();  // FormCreate

    // Carries out `input` if the gate lets it through in the present state.
    void request(Input input);
    // Carries out an input the gate has let through (MainWindowInput.cpp).
    void carryOut(Input input);
    // The hover image shows the interior cell under the pointer in the colour
    // the board shows there, or stands parked beside the window.
    void refreshHover();
    void parkHover();
    // Messages that come while a name is awaited wait for the entry to end,
    // so the name field keeps the keys.
    struct PendingProblem {
        QString name;
        QString text;
    };
    std::vector<PendingProblem> pendingProblems_;
    void showPendingProblems();
    void showProblemBox(const QString& name, const QString& text);
    void openToolWindow(Input input);
    void closeOpenPanel();
    void openOptions();  // MainWindowOptions.cpp

    // Building the controls (MainWindowLayout.cpp).
    void createControls();
    void createToolbar();
    void createCounters();
    void createBoard();
    void createStrips();
    void createOverlays();
    void createBanner();
    // Every control of the window, bottom to top; null for those not made yet.
    std::vector<QWidget*> stackingOrder() const;
    void stackControls();
    // Puts controls made after the others at their places in the stacking order.
    void placeInStack(std::initializer_list<QWidget*> made);
    // Made at their first use (MainWindowLayout.cpp).
    PauseLabel& pauseLabel();
    LoadPanel& loadPanel();
    DifficultyPanel& difficultyPanel();
    SavePanel& savePanel();
    // The board's own cursor, given to the board and the hover image at
    // start; made on the platform just before the window is first shown.
    void setBoardCursor();
    void prepareBoardCursor();

    // What the session reports.
    void TileDealt(int col, int row, engine::ColourIndex colour) override;
    void MoveApplied(engine::Move move) override;
    void BoardReplaced() override;
    void CounterChanged(int moves) override;
    void StopwatchChanged(const std::string& text) override;
    void LoseShown() override;
    void PauseChanged(bool paused) override;
    void TimerChanged(bool running) override;

    // The extras (MainWindowExtras.cpp).
    State ExtrasState() const override;
    void ShowHint() override;
    void CopyDealCode() override;
    void PlayDealFromClipboard() override;
    void PlayDailyDeal() override;
    void ShowStatistics() override;
    void ShowSymbolTiles(bool on) override;
    void ShowKeys() override;
    void ShowHelp() override;
    void Carry(Input input) override;
    void ChooseLanguage(Language language) override;  // MainWindowLanguage.cpp
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A message over the window, named for tests, that nothing waits for.
    void tellProblem(const QString& name, const QString& text);
    void tellStatisticsProblem(const QString& text);
    void createStatistics();
};

}  // namespace ui
