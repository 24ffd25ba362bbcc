#pragma once
// What a screen reader sees of a board view: a table of 9 x 9 cells, row by
// row, each named by its row, column and colour ("Ряд 4, столбец 5:
// красный", and its symbol with the symbol tiles). The keyboard's cursor
// cell is the focused one while the keys go to the board. On a board that
// takes presses the interior cells offer the two block turns as actions,
// played as a press of the mouse there and its release would be.
//
// The view calls the Tell... functions whenever what it shows changes; they
// cost nothing while no screen reader listens.

#include "Board.h"

namespace ui {

class BoardView;

// Lets Qt's accessibility find the board's table; the view calls it when made.
void InstallBoardAccessibility();

// The cells that differ from `before` were renamed; a board that became (or
// stopped being) solved changed its description.
void TellCellsChanged(BoardView& view, const engine::Board& before);
// Every cell was renamed (the symbol tiles came or went).
void TellCellsRenamed(BoardView& view);
// The cursor moved: its cell takes the focus when the keys go to the board.
void TellCursorMoved(BoardView& view);

}  // namespace ui
