/*
 * Answers a hint request with the next move of a stored plan or, when the board is not on it, with
 * a plan found by a quick search on a worker thread. Showing a step may also start a full search
 * from a board further along, whose moves are spliced in if the player has not got there first.
 * Results come back as queued calls carrying a ticket, and a cancel raises the ticket so that late
 * ones are ignored. Session reports cancel whatever the new board makes useless.
 */
#include "HintController.h"

#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "Appearance.h"
#include "Boxes.h"
#include "Controls.h"

#include <algorithm>

namespace ui {

namespace {

engine::SolveResult SolveWithGameSolver(const engine::Board& board, std::stop_token stop, bool quick) {
    engine::SolverOptions options;
    options.stopToken = std::move(stop);
    options.quick = quick;
    return engine::Solve(board, options);
}

void ShowNoticeBox(QWidget* parent, const QString& text) {
    OpenBox(parent, QMessageBox::Information, HintController::tr("Бимора"), text);
}

}  // namespace

HintController::HintController(engine::GameSession& session, const Appearance& parts, const TileSheet& sheet,
                               SolveFunction solve, NoticeFunction notice)
    : session_(session),
      parts_(parts),
      window_(*parts.window),
      sheet_(sheet),
      notice_(notice ? std::move(notice) : NoticeFunction(ShowNoticeBox)) {
    // One given function serves both searches; an empty one leaves the game's solver in its quick
    // and its full form.
    SetSolveFunctions(solve, solve);
    flashTimer_ = new QTimer(this);
    flashTimer_->setInterval(FlashPeriodMs);
    connect(flashTimer_, &QTimer::timeout, this, &HintController::FlashStep);
    markTimer_ = new QTimer(this);
    markTimer_->setSingleShot(true);
    markTimer_->setInterval(MarkMs);
    connect(markTimer_, &QTimer::timeout, this, &HintController::StopFlash);
    session_.AddObserver(this);
}

HintController::~HintController() {
    session_.RemoveObserver(this);
    Cancel();
    CancelRefine();
    // Wait for the searches, which stop within milliseconds.
    worker_.thread = std::jthread();
    // Assigning an empty jthread stops and joins the old one. The threads hold this, so they must
    // end before the members go.
    refiner_.thread = std::jthread();
    retired_.clear();
    StopFlash();
    delete cellMark_.data();
    delete buttonLabel_.data();
}

void HintController::SetSolveFunctions(SolveFunction quick, SolveFunction full) {
    using namespace std::placeholders;
    quick_ = quick ? std::move(quick) : SolveFunction(std::bind(SolveWithGameSolver, _1, _2, true));
    full_ = full ? std::move(full) : SolveFunction(std::bind(SolveWithGameSolver, _1, _2, false));
}

QString HintController::AssistedWinText() {
    return tr("Игра решена с подсказкой и не попадает в таблицу рекордов.");
}

void HintController::Request(bool byKey) {
    if (searching_ || session_.Paused()) return;
    StopFlash();
    byKey_ = byKey;
    const int step = plan_.Find(session_.Board());
    if (step >= 0) {
        ShowStep(step);
        return;
    }
    searching_ = true;
    searched_ = session_.Board();
    Retire(worker_);
    // Retire has moved the old thread out, so nothing is waited for here; assigning over a running
    // jthread would join it and block the caller.
    worker_ = Start(quick_, searched_, &HintController::Finished, ++ticket_);
}

HintController::Worker HintController::Start(const SolveFunction& solve, const engine::Board& board,
                                             void (HintController::*deliver)(std::uint64_t, const engine::SolveResult&),
                                             std::uint64_t ticket) {
    Worker worker;
    worker.done = std::make_shared<std::atomic<bool>>(false);
    // The thread works on its own copies of the board and the function. It uses this only to post
    // the result, so the plan and the flags are touched in the object's own thread.
    worker.thread = std::jthread([this, board, ticket, solve, deliver, done = worker.done](std::stop_token stop) {
        engine::SolveResult result = solve(board, stop);
        QMetaObject::invokeMethod(
            this, [this, ticket, deliver, result = std::move(result)] { (this->*deliver)(ticket, result); },
            Qt::QueuedConnection);
        // Set last, so a worker marked done has little left but to return, and Retire can join it
        // almost without waiting.
        done->store(true, std::memory_order_release);
    });
    return worker;
}

void HintController::Retire(Worker& worker) {
    if (!worker.thread.joinable()) return;
    worker.thread.request_stop();
    retired_.push_back(std::move(worker));
    std::erase_if(retired_, [](const Worker& w) { return w.done->load(std::memory_order_acquire); });
}

void HintController::Cancel() {
    if (!searching_) return;
    worker_.thread.request_stop();
    searching_ = false;
    ++ticket_;  // whatever that search still delivers is dropped
}

void HintController::CancelRefine() {
    if (!refining_) return;
    refiner_.thread.request_stop();
    refining_ = false;
    ++refineTicket_;
}

void HintController::Finished(std::uint64_t ticket, const engine::SolveResult& result) {
    // Cancelling ticket 5 raises ticket_ to 6, so a result already queued under 5 is dropped here.
    if (ticket != ticket_ || !searching_) return;
    searching_ = false;
    // A won board needs no move, and an unwinnable one has none to show.
    if (result.status != engine::SolveStatus::Solved || result.moves.empty()) return;
    if (session_.Board() != searched_ || session_.Paused()) return;
    CancelRefine();
    plan_.Reset(searched_, result.moves, false);
    ShowStep(0);
}

void HintController::ShowStep(int step) {
    // The game counts as assisted only once a move is shown; a search that is cancelled or finds
    // nothing does not mark it.
    session_.MarkAssisted();
    StartFlash(plan_.MoveAt(step));
    // The player is likely to play it: the full search starts from the board
    // it leads to, or further along when the player has been outrunning it.
    if (refining_) {
        if (plan_.Find(refineStart_) > step) return;  // still ahead of the player
        Outrun();
    }
    // At step 2 with a lookahead of 3, the full search starts from the plan's board 5, provided 5
    // is below the plan's size and the plan is not yet refined from there.
    const int from = step + lookahead_;
    if (from < plan_.Size() && !plan_.RefinedFrom(from)) Refine(plan_.BoardAt(from));
}

// Starts the next full search further ahead: 2 becomes 4, then 8, up to MaxLookahead.
void HintController::Outrun() { lookahead_ = std::min(2 * lookahead_, MaxLookahead); }

void HintController::Refine(const engine::Board& start) {
    if (refining_ && refineStart_ == start) return;
    CancelRefine();
    refining_ = true;
    refineStart_ = start;
    Retire(refiner_);
    refiner_ = Start(full_, start, &HintController::Refined, ++refineTicket_);
}

void HintController::Refined(std::uint64_t ticket, const engine::SolveResult& result) {
    if (ticket != refineTicket_ || !refining_) return;
    refining_ = false;
    if (result.status != engine::SolveStatus::Solved) return;
    // Too late once the player has passed its start, or stands there with
    // the plan's former move marked: that move is what the player will play.
    const int at = plan_.Find(refineStart_), here = plan_.Find(session_.Board());
    // With the search begun at board 4, a player at 3 gets the new moves, one at 5 does not, and
    // one at 4 gets them only while no mark is shown.
    if (at < 0 || here < 0 || here > at || (here == at && shown_)) {
        Outrun();
        return;
    }
    plan_.Splice(refineStart_, result.moves);
}

// ---- What the session reports -------------------------------------------------------

void HintController::BoardChanged() {
    // A quick search is for the board just left, so it is dropped even if the new board lies on
    // the plan.
    Cancel();
    StopFlash();
    // A board along the plan keeps it, and the full search that serves it.
    if (plan_.Find(session_.Board()) >= 0) return;
    CancelRefine();
    plan_.Clear();
}

void HintController::TileDealt(int, int, engine::ColourIndex) { BoardChanged(); }

void HintController::MoveApplied(engine::Move) { BoardChanged(); }

void HintController::BoardReplaced() { BoardChanged(); }

void HintController::PauseChanged(bool paused) {
    // The plan itself outlives a pause, so a request after it can be answered without a new
    // search.
    if (!paused) return;
    Cancel();
    CancelRefine();
    StopFlash();
}

void HintController::AssistedWin(const engine::WonGame&) {
    // After the release that won has been handled, not inside the session's report.
    QMetaObject::invokeMethod(this, [this] { notice_(&window_, AssistedWinText()); }, Qt::QueuedConnection);
}

}  // namespace ui
