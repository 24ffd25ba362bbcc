#pragma once
// The words a screen reader says for the game's controls and cells, in
// Russian (wrapped for translation). Rows and columns are numbered from 1,
// rows from the top, columns from the left, as a player counts them.

#include <QCoreApplication>
#include <QString>

#include "Board.h"
#include "InputGate.h"
#include "Moves.h"

namespace ui {

class SpokenNames {
    Q_DECLARE_TR_FUNCTIONS(ui::SpokenNames)
public:
    // "красный"; a colour index past the nine gives "цвет 10".
    static QString Colour(engine::ColourIndex colour);
    // The symbol the symbol tile sheet draws for the colour: "круг".
    static QString Symbol(engine::ColourIndex colour);
    // "Ряд 4, столбец 5: красный", with ", круг" when symbols are shown.
    static QString Cell(int col, int row, engine::ColourIndex colour, bool withSymbol);
    static QString Row(int row);     // "Ряд 4"
    static QString Column(int col);  // "Столбец 5"

    // An arrow's shift: "Сдвинуть ряд 4 вправо", and what it does.
    static QString Shift(engine::Move shift);
    static QString ShiftDescription(engine::Move shift);
    // The block turns an interior cell offers.
    static QString Turn(engine::Turn turn);
    static QString TurnDescription();

    // A toolbar button's name (its tooltip's words) and what it does.
    static QString Tool(ToolButton tool);
    static QString ToolDescription(ToolButton tool);

    // The board and its state.
    static QString Board();
    static QString BoardDescription(bool solved);

    // What the game says of its own accord (Announcer.h).
    // A move played: "ряд 4 сдвинут вправо", "блок вокруг ряда 5, столбца 5
    // повернут по часовой стрелке".
    static QString Played(engine::Move move);
    // "Ход 3: ряд 4 сдвинут вправо.", with " Поле собрано." when it won.
    static QString MoveMade(int moves, const QString& played, bool solved);
    static QString Undone(int moves);  // "Ход отменен. Ходов: 2"
    static QString Redone(int moves);  // "Ход повторен. Ходов: 3"
    static QString NothingToUndo();
    static QString NothingToRedo();
    // The key that plays a hinted move at the cursor: "Enter", "Ctrl+→".
    static QString KeyFor(engine::Move move);
    // The mouse button that plays a hinted turn: "Левой кнопкой".
    static QString ButtonFor(engine::Move move);
    // "Подсказка: поверните блок вокруг ряда 5, столбца 5 по часовой
    // стрелке. Enter", naming the key or, for a hint asked by the mouse, the
    // button or the arrow.
    static QString Hint(engine::Move move, bool byKey);
    static QString Saved(const QString& name);
    static QString Loaded(const QString& name, int moves);
};

}  // namespace ui
