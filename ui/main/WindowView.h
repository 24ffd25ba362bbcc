#pragma once
// What the main window shows: the toolbar, the record label, the move
// counter and the stopwatch with their frames, the board with its hover
// image and four arrow strips, the sponsor banner and the painted surface,
// all stacked with the overlays in one order. It follows the game session
// as an observer and draws what it reports; what the player does to its
// controls leaves it as signals, for the window to route to the input gate.

#include <QCursor>
#include <QObject>
#include <QPoint>

#include <array>
#include <functional>
#include <vector>

#include "Appearance.h"
#include "GameSession.h"
#include "InputGate.h"
#include "SurfacePaint.h"

class QLabel;
class QPainter;
class QTimer;
class QWidget;

namespace ui {

class BoardView;
class ImageControl;
class Overlays;
class SpeedButton;
class TileSheet;

class WindowView : public QObject, private engine::SessionObserver {
    Q_OBJECT
public:
    // The hover image's left while no interior cell is under the pointer.
    static constexpr int ParkedLeft = 350;

    // Builds every control as a child of `window` and starts following
    // `session`. `symbolTilesShown` says whether the cells name their symbols.
    WindowView(QWidget& window, engine::GameSession& session, TileSheet& tileSheet, Overlays& overlays,
               std::function<bool()> symbolTilesShown);
    ~WindowView() override;

    BoardView& Board() { return *board_; }
    // The parts the options and the hint change the look of.
    Appearance& Parts() { return appearance_; }
    const Appearance& Parts() const { return appearance_; }
    SurfacePaint& Surface() { return surface_; }
    // The record label `strec`: the move count of the record shown.
    void SetRecordCaption(int moves);
    // Whether a right-click on `under` (null: the bare surface) opens the
    // extras: the surface, the counters and their frames; not the board,
    // the arrows, the toolbar, the banner, the overlays or the panels.
    bool OffersExtrasOver(const QWidget* under) const;
    // The tips and the names said for the controls, in the language in use;
    // again after a change of language.
    void SetTexts();
    // The pointer moved over the bare surface: the lit banner goes out.
    void PointerOverSurface();
    // Just before the window is first shown.
    void PrepareBoardCursor();
    // The window's own controls as a screen reader reads them: the toolbar,
    // the counters, the board and its hover image, the four strips (top,
    // left, right, bottom), the banner.
    std::vector<QWidget*> ReadingOrder() const;

signals:
    // sbnewgame on the press of any button, the others on a left click.
    void toolPressed(ToolButton tool, Qt::MouseButton button);
    // A press on a board cell or the hover image over it, and on an arrow.
    void cellPressed(int col, int row, engine::Turn turn);
    // Any button down on an arrow; the left button's click then shifts its line.
    void arrowPressed();
    void arrowClicked(engine::Move shift);
    // The button that pressed the board or an arrow came up.
    void playReleased();

private:
    QWidget& window_;
    engine::GameSession& session_;
    TileSheet& tileSheet_;
    Overlays& overlays_;
    std::function<bool()> symbolTilesShown_;
    SurfacePaint surface_;   // the background picture and the two lines beside the move counter
    Appearance appearance_;  // filled as the parts are built
    QCursor boardCursor_;    // one picture, so the platform's copy of it is reused
    // The interior cell the hover image shows; its presses turn around it.
    QPoint hoverCell_{-1, -1};

    std::array<SpeedButton*, 11> toolButtons_{};  // by ToolButton
    QLabel* recordLabel_ = nullptr;       // strec
    QLabel* moveCounterLabel_ = nullptr;  // stg
    QLabel* stopwatchLabel_ = nullptr;    // sttm
    QTimer* stopwatchTimer_ = nullptr;    // tm
    BoardView* board_ = nullptr;          // p
    ImageControl* hoverImage_ = nullptr;  // immv
    ImageControl* banner_ = nullptr;      // imkorvellb
    ImageControl* bannerLit_ = nullptr;   // imkorvell
    // The decorations of the records frame, where a right-click opens the extras too.
    std::array<QWidget*, 2> stars_{};

    // Building (WindowViewBuild.cpp).
    void createToolbar();
    void createCounters();
    void createBoard();
    void createStrips();
    void createBanner();
    // Every control of the window, bottom to top; null for those not made yet.
    std::vector<QWidget*> stackingOrder() const;
    // Puts controls made after the others at their places in the stacking order.
    void placeInStack(const std::vector<QWidget*>& made);
    // Just under the lowest panel or name field there is, or on top.
    void placeUnderPanels(QWidget* mark);

    // The hover image shows the interior cell under the pointer in the colour
    // the board shows there, or stands parked beside the window.
    void hoverOver(int col, int row);
    void refreshHover();
    void parkHover();
    // The pointer left the board or the hover image, perhaps for the other.
    void boardLeft();
    bool eventFilter(QObject* watched, QEvent* event) override;

    // What the session reports.
    void TileDealt(int col, int row, engine::ColourIndex colour) override;
    void MoveApplied(engine::Move move) override;
    void BoardReplaced() override;
    void CounterChanged(int moves) override;
    void StopwatchChanged(const std::string& text) override;
    void LoseShown() override;
    void PauseChanged(bool paused) override;
    void TimerChanged(bool running) override;
};

}  // namespace ui
