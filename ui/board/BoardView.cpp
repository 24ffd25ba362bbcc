/*
 * Shows the canvas picture and reports the pointer as cells. Board changes update the view's own
 * board and the canvas together, ask for a repaint of the changed rectangle and then tell the
 * accessibility side, passing the board from before. The cursor is painted over the picture and
 * never into it, so moving it needs only a repaint.
 */
#include "BoardView.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

#include "BoardAccessible.h"
#include "ControlAccessibility.h"
#include "KeyboardFocus.h"

namespace ui {

namespace {
// Rounds down, also below zero: -1 and -25 give -1, -26 gives -2. Plain division would put -1 to
// -24 into cell 0.
int WholeCells(int pixels) { return pixels >= 0 ? pixels / CellPixels : -1 - (-1 - pixels) / CellPixels; }
}  // namespace

QPoint CellAt(QPoint at) { return {WholeCells(at.x()), WholeCells(at.y())}; }

engine::Turn TurnFor(Qt::MouseButtons held) {
    return held.testFlag(Qt::LeftButton) ? engine::Turn::Clockwise : engine::Turn::CounterClockwise;
}

BoardView::BoardView(const TileSheet& sheet, QWidget* parent) : QWidget(parent), canvas_(sheet), sheet_(sheet) {
    InstallBoardAccessibility();
    // Qt may skip the background because paintEvent covers the whole exposed area; tracking brings
    // move events without a button held, which hovering needs.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFixedSize(BoardPixels, BoardPixels);
    connect(&sheet, &TileSheet::changed, this, &BoardView::RepaintFromSheet);
}

void BoardView::PaintAll(const engine::Board& board) {
    const engine::Board before = shown_;
    shown_ = board;
    update(canvas_.PaintAll(board));
    TellCellsChanged(*this, before);
}

void BoardView::DrawTile(int col, int row, engine::ColourIndex colour) {
    const engine::Board before = shown_;
    // The canvas clips a cell off the board by itself, but the board copy must not be indexed
    // there.
    if (col >= 0 && col < engine::BoardSide && row >= 0 && row < engine::BoardSide) shown_(col, row) = colour;
    update(canvas_.DrawTile(col, row, colour));
    TellCellsChanged(*this, before);
}

void BoardView::RedrawMove(engine::Move move) {
    const engine::Board before = shown_;
    engine::ApplyMove(shown_, move);
    update(canvas_.RedrawMove(move));
    TellCellsChanged(*this, before);
}

void BoardView::FollowMove(engine::Move move, const engine::Board& result) {
    if (shown_ == result) return;
    // Tries the move on a copy, so shown_ is still the old board when either branch compares it
    // with the new one.
    if (engine::Applied(shown_, move) == result)
        RedrawMove(move);
    else
        PaintAll(result);
}

// The cells keep their colours, so no screen reader is told.
void BoardView::RepaintFromSheet() {
    canvas_.Resize();
    update(canvas_.PaintAll(shown_));
}

void BoardView::SetCursorCell(QPoint cell) {
    if (cell == cursorCell_) return;
    const QRect old(cursorCell_ * CellPixels, QSize(CellPixels, CellPixels));
    cursorCell_ = cell;
    // Both cells are repainted, the old one to remove the frame; a hidden cursor's rectangle lies
    // outside the widget and costs nothing.
    update(old);
    update(QRect(cursorCell_ * CellPixels, QSize(CellPixels, CellPixels)));
    TellCursorMoved(*this);
}

void BoardView::SetSymbolTiles(bool on) {
    if (on == symbolTiles_) return;
    symbolTiles_ = on;
    TellCellsRenamed(*this);
}

bool BoardView::TakesPresses() const {
    return isSignalConnected(QMetaMethod::fromSignal(&BoardView::cellPressed));
}

void BoardView::PressCell(int col, int row, engine::Turn turn) {
    // Tests the cell's middle: cell (3, 4) gives the point (87, 112).
    if (!PointerReaches(*this, QPoint(col, row) * CellPixels + QPoint(CellPixels / 2, CellPixels / 2), standIn_))
        return;
    // A handler of the press may delete the view, so the release is sent only if it still exists.
    const QPointer<BoardView> alive(this);
    emit cellPressed(col, row, turn);
    if (alive) emit released();
}

bool BoardView::CursorShown() const {
    return cursorCell_.x() >= 0 && cursorCell_.x() < engine::BoardSide && cursorCell_.y() >= 0 &&
           cursorCell_.y() < engine::BoardSide;
}

void BoardView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    const int s = canvas_.Scale();
    // The target is in logical pixels, the source in device pixels: at scale 2, x = 25 reads from
    // x = 50.
    painter.drawImage(area, canvas_.Image(), QRect(area.topLeft() * s, area.size() * s));
    if (CursorShown()) {
        // The highlighted look of the tile under the cursor, as the hover
        // image shows it, in a dark and a light ring: one of the two stands
        // out on every tile colour, where the look alone barely changes some.
        const QRect cell(cursorCell_ * CellPixels, QSize(CellPixels, CellPixels));
        if (cell.intersects(area)) {
            painter.drawImage(cell, sheet_.TileImage(shown_(cursorCell_.x(), cursorCell_.y()), TileSheet::Highlighted));
            PaintFocusFrame(painter, cell, CursorRing);
        }
    }
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    const QPoint cell = CellAt(event->position().toPoint());
    // Uses all buttons held, not just the one pressed, so a right press with the left still down
    // turns clockwise.
    emit cellPressed(cell.x(), cell.y(), TurnFor(event->buttons()));
}

void BoardView::mouseReleaseEvent(QMouseEvent*) { emit released(); }

void BoardView::mouseMoveEvent(QMouseEvent* event) {
    // During a drag the pointer can leave the board, so receivers may get negative cells or 9 and
    // above.
    const QPoint cell = CellAt(event->position().toPoint());
    emit cellHovered(cell.x(), cell.y());
}

}  // namespace ui
