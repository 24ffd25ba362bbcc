#pragma once
// The hint (key H): the first move of a solution from the position on the
// board, marked with the game's own pictures - the arrow to click lit in
// its own shape, or the cell to press with a small label naming the button,
// placed beside the ring it turns. The mark flashes for about a second, then
// stays lit until the player's next key or click in the window, or for 10 s,
// so a player who looked away still finds it. The counter and the history
// stay as they are; the game is marked as assisted, so its win reaches
// neither the records nor a challenge, and the player is told so when it
// comes.
//
// The answer comes at once: a position with no plan gets the quick search
// (tens of milliseconds, no sequence table), and the solution it gives is
// kept as the plan. While the player follows it, each next hint is read from
// the plan, and meanwhile the full search runs off the event thread from the
// board the hinted move leads to (further along for a player quicker than
// the search); its shorter solution then replaces the rest of the plan. So a
// player who follows the hints plays about one move more than the full
// search's solution.
//
// Any change of the board (a move, undo, a deal, a loaded game) or a pause
// cancels a quick search under way and ends the mark. A move along the plan
// keeps the plan and the full search; any other change drops both, and a
// pause stops the full search.

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "GameSession.h"
#include "HintPlan.h"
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
    // Runs on a worker thread; must return soon after `stop` is requested.
    using SolveFunction = std::function<engine::SolveResult(const engine::Board& board, std::stop_token stop)>;
    // Tells the player that a won game was helped by a hint.
    using NoticeFunction = std::function<void(QWidget* parent, const QString& text)>;

    static constexpr int FlashPeriodMs = 150;
    static constexpr int FlashSteps = 8;  // 1.2 s of flashing, then the mark stays lit
    static constexpr int MarkMs = 10000;  // how long the mark stays at most

    // `parts` are the main window's, which holds the board and the arrows. A
    // missing solve function is the game's solver (quick, then full); a
    // missing notice, a message box.
    HintController(engine::GameSession& session, const Appearance& parts, const TileSheet& sheet,
                   SolveFunction solve = {}, NoticeFunction notice = {});
    // Cancels the searches under way and waits for their threads.
    ~HintController() override;

    // Tests put solvers they control or catch the notice. One function serves
    // as both the quick and the full search.
    void SetSolveFunction(SolveFunction solve) { SetSolveFunctions(solve, solve); }
    void SetSolveFunctions(SolveFunction quick, SolveFunction full);
    void SetNotice(NoticeFunction notice) { notice_ = std::move(notice); }

    // The key H: the plan's next move at once when the board is on the plan,
    // else starts a quick search unless one is under way or the game is paused.
    // A hint asked for by a key names the key that plays it; one asked for
    // by the mouse, the button.
    void Request(bool byKey = false);
    bool Searching() const { return searching_; }
    // The full search is running (tests wait for it to end).
    bool Refining() const { return refining_; }
    // The move marked now, if any.
    std::optional<engine::Move> Shown() const { return shown_; }
    const HintPlan& Plan() const { return plan_; }

    static QString AssistedWinText();

signals:
    // A move was marked; `byKey` as the hint was asked for.
    void marked(engine::Move move, bool byKey);

protected:
    // The player's next key or click in the window ends the mark.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    engine::GameSession& session_;
    const Appearance& parts_;
    QWidget& window_;
    const TileSheet& sheet_;
    SolveFunction quick_;
    SolveFunction full_;
    NoticeFunction notice_;

    // A search's thread, and whether it has returned.
    struct Worker {
        std::jthread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    // Starts `solve` on `board`; its result goes to `deliver` on the event thread.
    Worker Start(const SolveFunction& solve, const engine::Board& board,
                 void (HintController::*deliver)(std::uint64_t, const engine::SolveResult&), std::uint64_t ticket);
    // A cancelled search is set aside rather than waited for, so the window
    // never waits on a search that is still noticing its stop; those that
    // have returned are joined here, the rest at the end.
    void Retire(Worker& worker);
    std::vector<Worker> retired_;

    Worker worker_;  // the quick search
    bool searching_ = false;
    std::uint64_t ticket_ = 0;  // which quick search a result belongs to
    engine::Board searched_{};

    Worker refiner_;  // the full search
    bool refining_ = false;
    std::uint64_t refineTicket_ = 0;
    engine::Board refineStart_{};

    HintPlan plan_;
    // How many moves ahead of the hinted one the full search starts: 1, and
    // doubled (up to 8) each time the player passes its start before it answers.
    static constexpr int MaxLookahead = 8;
    int lookahead_ = 1;

    std::optional<engine::Move> shown_;
    bool byKey_ = false;  // the hint under way was asked for by a key
    QTimer* flashTimer_ = nullptr;
    QTimer* markTimer_ = nullptr;
    int flashStep_ = 0;
    QPointer<ImageControl> arrow_;  // the arrow lit
    QPointer<ImageControl> cellMark_;
    QPointer<QLabel> buttonLabel_;

    void Cancel();
    void CancelRefine();
    void Finished(std::uint64_t ticket, const engine::SolveResult& result);
    void Refined(std::uint64_t ticket, const engine::SolveResult& result);
    void ShowStep(int step);
    void Refine(const engine::Board& start);
    void Outrun();
    void BoardChanged();

    // The mark (HintMarks.cpp).
    void StartFlash(engine::Move move);
    void PlaceTurnMark(engine::Move move);
    void PlaceKeyLabel(engine::Move move);
    QLabel& Label(const QString& text);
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
