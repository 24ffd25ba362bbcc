#pragma once
// The hint (key H): a solution is searched for off the event thread from the
// position on the board, and its first move is marked with the game's own
// pictures - the arrow to click, or the cell to press with a small label
// naming the button. The mark flashes for about a second, then stays lit
// until the player's next key or click in the window, or for 10 s, so a
// player who looked away still finds it. The counter and the history stay as they
// are; the game is marked as assisted, so its win reaches neither the records
// nor a challenge, and the player is told so when it comes.
//
// Any change of the board (a move, undo, a deal, a loaded game) or a pause
// cancels a search under way and ends the mark: the hint would be stale.

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <thread>

#include "GameSession.h"
#include "Solver.h"

class QLabel;
class QTimer;
class QWidget;

namespace ui {

struct Appearance;
class ImageControl;
class TileSheet;

class HintController : public QObject, private engine::SessionObserver {
    Q_OBJECT
public:
    // Runs on the worker thread; must return soon after `stop` is requested.
    using SolveFunction = std::function<engine::SolveResult(const engine::Board& board, std::stop_token stop)>;
    // Tells the player that a won game was helped by a hint.
    using NoticeFunction = std::function<void(QWidget* parent, const QString& text)>;

    static constexpr int FlashPeriodMs = 150;
    static constexpr int FlashSteps = 8;  // 1.2 s of flashing, then the mark stays lit
    static constexpr int MarkMs = 10000;  // how long the mark stays at most

    // `parts` are the main window's, which holds the board and the arrows. A
    // missing solve function is the game's solver; a missing notice, a message box.
    HintController(engine::GameSession& session, const Appearance& parts, const TileSheet& sheet,
                   SolveFunction solve = {}, NoticeFunction notice = {});
    // Cancels a search under way and waits for its thread.
    ~HintController() override;

    // Tests put a solver they control or catch the notice.
    void SetSolveFunction(SolveFunction solve) { solve_ = std::move(solve); }
    void SetNotice(NoticeFunction notice) { notice_ = std::move(notice); }

    // The key H: starts a search unless one is under way or the game is paused.
    void Request();
    bool Searching() const { return searching_; }
    // The move marked now, if any.
    std::optional<engine::Move> Shown() const { return shown_; }

    static QString AssistedWinText();

protected:
    // The player's next key or click in the window ends the mark.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    engine::GameSession& session_;
    const Appearance& parts_;
    QWidget& window_;
    const TileSheet& sheet_;
    SolveFunction solve_;
    NoticeFunction notice_;

    std::jthread worker_;
    bool searching_ = false;
    std::uint64_t ticket_ = 0;  // which search a result belongs to
    engine::Board searched_{};

    std::optional<engine::Move> shown_;
    QTimer* flashTimer_ = nullptr;
    QTimer* markTimer_ = nullptr;
    int flashStep_ = 0;
    QPointer<ImageControl> arrow_;  // the arrow flashing, with its own picture kept here
    QPixmap arrowPicture_;
    QPointer<ImageControl> cellMark_;
    QPointer<QLabel> buttonLabel_;

    void Cancel();
    void Finished(std::uint64_t ticket, const engine::SolveResult& result);
    void StartFlash(engine::Move move);
    void FlashStep();
    void ShowLit(bool lit);
    void StopFlash();
    void PlaceAboveBoard(QWidget* widget) const;

    // What the session reports.
    void TileDealt(int col, int row, engine::ColourIndex colour) override;
    void MoveApplied(engine::Move move) override;
    void BoardReplaced() override;
    void PauseChanged(bool paused) override;
    void AssistedWin(const engine::WonGame& won) override;
};

}  // namespace ui
