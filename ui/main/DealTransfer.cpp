/*
 * Turns a game's first board into a code and starts games from a code or a date, each through the
 * session's PlayDeal.
 */
#include "DealTransfer.h"

#include <QCoreApplication>

#include "DailyDeal.h"
#include "GameSession.h"

namespace ui {

std::optional<QString> DealCodeOf(const engine::Board& deal) {
    // The level comes from the board itself, so a board that gives none has no code.
    const std::optional<int> level = engine::DealLevelOf(deal);
    if (!level) return std::nullopt;
    return QString::fromStdString(engine::EncodeDealCode(*level, deal));
}

std::optional<QString> CurrentDealCode(const engine::GameSession& session) {
    return DealCodeOf(session.History()[0].Board);
}

QString PlayDealCode(engine::GameSession& session, const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return QCoreApplication::translate("ui::DealTransfer", "В буфере обмена нет кода расклада.");
    // Anything far longer than a code is some other text; it is not read.
    constexpr int Longest = 200;
    // Counted after trimming: 200 characters still go to the decoder, 201 do not.
    if (trimmed.size() > Longest) return QString::fromUtf8(engine::DealCodeProblemText(engine::DealCodeProblem::BadLength));
    const engine::DealCodeReading read = engine::DecodeDealCode(trimmed.toStdString());
    // Every refusal returns before PlayDeal, which is what leaves the running game untouched.
    if (!read.deal) return QString::fromUtf8(engine::DealCodeProblemText(read.problem));
    session.PlayDeal(read.deal->level, read.deal->board);
    return {};
}

void PlayDailyDeal(engine::GameSession& session, QDate day) {
    session.PlayDeal(engine::DailyLevel, engine::DailyDeal(day.year(), day.month(), day.day()));
}

}  // namespace ui
