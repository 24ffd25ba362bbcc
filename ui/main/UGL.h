#pragma once
// The main window: toolbar, record label, move counter, stopwatch, the board
// with its four arrow strips, the overlays and the sponsor banner. Its
// handlers turn window events into calls on the game session and show what
// the session reports back.

#include <QPen>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

#include "GameSession.h"
#include "TileSheet.h"

class QLabel;
class CentredEdit;

namespace ui {
class BoardView;
class ImageControl;
class ReleaseLabel;
class ShapeControl;
class SpeedButton;
}  // namespace ui

class Tfmgl : public QWidget, private engine::SessionObserver {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 318;
    static constexpr int ClientHeight = 377;
    static constexpr QPoint BoardOrigin{48, 96};
    static constexpr int ParkedLeft = 350;

    // The clock and the random source may be given (tests); otherwise the
    // system clock and a generator seeded from it are used.
    explicit Tfmgl(engine::Clock* clock = nullptr, engine::RandomSource* random = nullptr, QWidget* parent = nullptr);
    ~Tfmgl() override;

    engine::GameSession& Session() { return *session_; }
    ui::TileSheet& TileSheetPicture() { return imsq; }

    // Controls, under the names the rest of the program knows them by.
    ui::SpeedButton *sbnewgame, *sbopengame, *sbsavegame, *sbback, *sbfor, *sbcloh, *SpeedButton1, *sbinter,
        *sbrecord, *sbhelp, *sbinfo;
    ui::ShapeControl* shrec;
    ui::ImageControl *Image37, *Image38;
    QLabel *strec, *stg, *sttm;
    ui::ShapeControl* shtm;
    QTimer tm;
    ui::BoardView* p;
    ui::ImageControl* immv;
    // Image1 .. Image36 by their numbers; Image[0] is unused.
    std::array<ui::ImageControl*, 37> Image{};
    // The arrows by strip and tag (the row or column they move).
    std::array<ui::ImageControl*, 9> leftStrip{}, topStrip{}, rightStrip{}, bottomStrip{};
    QLabel* lbpause;
    ui::ShapeControl *namesh, *namesh1, *oversh;
    QLabel *namelb, *namelb1;
    ui::ReleaseLabel* overlb;
    CentredEdit* nameme;
    ui::ImageControl* nameic;
    QWidget *pnopen, *pncloh, *pnsave;
    ui::ShapeControl *Shape1, *Shape3, *Shape5;
    ui::ImageControl *imkorvellb, *imkorvell;

    // Handlers.
    void pMouseDown(Qt::MouseButton button, Qt::MouseButtons held, QPoint at);
    void pMouseMove(QPoint at);
    void pMouseUp();
    void immvMouseDown(Qt::MouseButton button, Qt::MouseButtons held);
    void bbrightClick(ui::ImageControl* sender);
    void bbleftClick(ui::ImageControl* sender);
    void bbdownClick(ui::ImageControl* sender);
    void bbupClick(ui::ImageControl* sender);
    void Image28MouseMove();
    void tmTimer();
    void sbnewgameMouseDown(Qt::MouseButton button);
    void sbbackClick();
    void sbforClick();
    void overshMouseUp();
    void namemeKeyUp(int key);
    void imkorvellbMouseMove();
    void imkorvellbClick();

    // The name entry and the lose overlay are shown and hidden as groups.
    void ShowNameEntry(bool visible);
    void ShowLoseOverlay(bool visible);

    QPen& CanvasPen() { return pen_; }

protected:
    void paintEvent(QPaintEvent* event) override;        // FormPaint
    void keyPressEvent(QKeyEvent* event) override;       // FormKeyDown
    void mouseMoveEvent(QMouseEvent* event) override;    // FormMouseMove
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<engine::Clock> ownClock_;
    std::unique_ptr<engine::RandomSource> ownRandom_;
    std::unique_ptr<engine::GameSession> session_;
    ui::TileSheet imsq;
    QPen pen_;
    bool centred_ = false;

    void FormCreate();
    void CreateControls();
    void CreateToolbar();
    void CreateCounters();
    void CreateBoard();
    void CreateStrips();
    void CreateOverlays();
    void CreatePanels();
    void CreateBanner();
    void ApplyHintDuration(int milliseconds);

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

// The one main window of the program.
extern Tfmgl* fmgl;
