#pragma once
// The board's paint box (`p`): shows the off-screen board picture and turns
// the pointer into cells. A press reports its cell and the way the ring
// turns (clockwise while the left button is held, otherwise counter-
// clockwise); the view keeps no game rule and no game state beyond the
// picture it shows, and redraws from its own copy of the board when the
// tile sheet is replaced. A screen reader sees it as a table of its cells
// (BoardAccessible.h), told of every cell that changes.

#include <QPoint>
#include <QWidget>

#include "BoardCanvas.h"
#include "Moves.h"

namespace ui {

// The cell under a point of the board, by whole cells; points left of or
// above the board give negative numbers, so they never count as a cell.
QPoint CellAt(QPoint at);

// The turn a press makes with these buttons held.
engine::Turn TurnFor(Qt::MouseButtons held);

class BoardView : public QWidget {
    Q_OBJECT
public:
    BoardView(const TileSheet& sheet, QWidget* parent = nullptr);

    // Each of these changes the off-screen picture and asks the screen to
    // show only the rectangle that changed.
    void PaintAll(const engine::Board& board);
    void DrawTile(int col, int row, engine::ColourIndex colour);
    void RedrawMove(engine::Move move);
    // The game made `move` and its board is now `result`. Only the move's
    // cells are redrawn when the picture showed the board before it; nothing
    // when it already shows `result` (the press drew the move); otherwise
    // the whole board.
    void FollowMove(engine::Move move, const engine::Board& result);
    // What the picture shows.
    const engine::Board& Shown() const { return shown_; }

    const BoardCanvas& Canvas() const { return canvas_; }

    // The keyboard's cell cursor, drawn over the picture like the hover
    // highlight (any cell, border ones too) inside a two-tone frame, its
    // rings CursorRing pixels wide; none until keyboard play begins.
    static constexpr int CursorRing = 2;
    void SetCursorCell(QPoint cell);
    void HideCursor() { SetCursorCell({-1, -1}); }
    QPoint CursorCell() const { return cursorCell_; }
    bool CursorShown() const;

    // Whether the symbol tile sheet is shown: a screen reader then names
    // each cell's symbol with its colour.
    void SetSymbolTiles(bool on);
    bool SymbolTiles() const { return symbolTiles_; }
    // A control over the board that passes its presses on to the cell
    // beneath it (the hover image); it does not keep a press from a cell.
    void SetStandIn(const QWidget* standIn) { standIn_ = standIn; }
    // Whether anything listens to presses on the board.
    bool TakesPresses() const;
    // A press of the left (clockwise) or another button (counter-clockwise)
    // on the cell and its release, as a screen reader's action asks for it;
    // nothing where a pointer could not press the cell.
    void PressCell(int col, int row, engine::Turn turn);

signals:
    void cellPressed(int col, int row, engine::Turn turn);
    void released();
    void cellHovered(int col, int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    BoardCanvas canvas_;
    engine::Board shown_{};  // what the picture shows, to redraw it with new tiles
    const TileSheet& sheet_;
    QPoint cursorCell_{-1, -1};
    bool symbolTiles_ = false;
    const QWidget* standIn_ = nullptr;

    void RepaintFromSheet();
};

}  // namespace ui
