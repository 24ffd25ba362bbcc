/*
 * Gathers the wording of played moves from the session's callbacks and speaks it once the play is
 * recorded; the other announcements are spoken as soon as they are called for.
 */
#include "Narrator.h"

#include "Announcer.h"
#include "SpokenNames.h"

namespace ui {

Narrator::Narrator(engine::GameSession& session, Announcer& announcer) : session_(session), announcer_(announcer) {
    session_.AddObserver(this);
}

// The session must outlive this object, which unregisters itself here.
Narrator::~Narrator() { session_.RemoveObserver(this); }

void Narrator::MoveApplied(engine::Move move) {
    // A press and its release may play more than one move before they are
    // recorded as one.
    if (!played_.isEmpty()) played_ += QStringLiteral(", ");
    played_ += SpokenNames::Played(move);
}

void Narrator::MoveRecorded(int moves) {
    announcer_.Say(SpokenNames::MoveMade(moves, played_, engine::IsSolved(session_.Board())));
    // Left uncleared, these moves would be spoken again with the next play.
    played_.clear();
}

void Narrator::Undone(int before) {
    // Call after the undo: with 5 before, a counter still at 5 means nothing was undone, while 4
    // is announced as the new count.
    const int now = session_.MoveCounter();
    announcer_.Say(now == before ? SpokenNames::NothingToUndo() : SpokenNames::Undone(now));
}

void Narrator::Redone(int before) {
    const int now = session_.MoveCounter();
    announcer_.Say(now == before ? SpokenNames::NothingToRedo() : SpokenNames::Redone(now));
}

void Narrator::HintMarked(engine::Move move, bool byKey) { announcer_.Say(SpokenNames::Hint(move, byKey)); }

void Narrator::Saved(const QString& name) { announcer_.Say(SpokenNames::Saved(name)); }

void Narrator::Loaded(const QString& name) { announcer_.Say(SpokenNames::Loaded(name, session_.MoveCounter())); }

void Narrator::Said(const QString& text) { announcer_.Say(text); }

}  // namespace ui
