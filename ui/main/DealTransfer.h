#pragma once
// A deal passed between players as a deal code, and the deal of the day:
// the code of the game's deal as it was dealt, a code read back into a game
// started at its first move, and today's deal started the same way.

#include <QDate>
#include <QString>

#include <optional>

#include "Board.h"
#include "DealCode.h"

namespace engine {
class GameSession;
}

namespace ui {

// The code of the game's deal (its first position) at the level its colours
// give, or nothing when that position is no deal (a damaged saved game).
std::optional<QString> DealCodeOf(const engine::Board& deal);
std::optional<QString> CurrentDealCode(const engine::GameSession& session);

// Starts the deal the text holds, as a game loaded at its first move (the
// code's level for this game, the stopwatch and the counter from zero, no
// challenge). An empty result means it started; otherwise the text says why
// not, and the game is as it was.
QString PlayDealCode(engine::GameSession& session, const QString& text);

// Starts the deal of `day`: every copy of the game deals the same one.
void PlayDailyDeal(engine::GameSession& session, QDate day);

}  // namespace ui
