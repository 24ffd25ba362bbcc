#pragma once
// What the main window tells a screen reader of its own accord, through its
// announcer (Announcer.h): each move as it is recorded ("Ход 3: ряд 4 сдвинут
// вправо."), undo and redo, the hint in words, a saved or loaded game, the
// lost-game notice. The keyboard's cursor cell and the name field speak for
// themselves when they take the focus.

#include <QString>

#include "GameSession.h"

namespace ui {

class Announcer;

class Narrator : private engine::SessionObserver {
public:
    Narrator(engine::GameSession& session, Announcer& announcer);
    ~Narrator() override;
    Narrator(const Narrator&) = delete;
    Narrator& operator=(const Narrator&) = delete;

    // Undo or redo was asked for with `before` moves on the counter.
    void Undone(int before);
    void Redone(int before);
    void HintMarked(engine::Move move, bool byKey);
    void Saved(const QString& name);
    void Loaded(const QString& name);
    void Said(const QString& text);

private:
    engine::GameSession& session_;
    Announcer& announcer_;
    QString played_;  // the moves of the play being recorded, in words

    void MoveApplied(engine::Move move) override;
    void MoveRecorded(int moves) override;
    // Past the move limit a play is not recorded.
    void BoardReplaced() override { played_.clear(); }
    void LoseShown() override { played_.clear(); }
};

}  // namespace ui
