/*
 * Passes each change to the off-screen canvas and asks for a repaint of just the area the canvas
 * hands back; paintEvent later copies the exposed part from the canvas's image.
 */
#include "BoardView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace ui {

BoardView::BoardView(const TileSheet& sheet, QWidget* parent) : QWidget(parent), canvas_(sheet) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFixedSize(BoardCanvas::Side, BoardCanvas::Side);
}

void BoardView::PaintAll(const engine::Board& board) { update(canvas_.PaintAll(board)); }

void BoardView::DrawTile(int col, int row, engine::ColourIndex colour) { update(canvas_.DrawTile(col, row, colour)); }

void BoardView::RedrawMove(engine::Move move) { update(canvas_.RedrawMove(move)); }

void BoardView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    // The image holds s pixels per widget unit: at s = 2, an area at (10, 20) of 30 by 40 is read
    // from (20, 40), 60 by 80.
    const int s = canvas_.Scale();
    painter.drawImage(area, canvas_.Image(), QRect(area.topLeft() * s, area.size() * s));
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    emit mouseDown(event->button(), event->buttons(), event->position().toPoint());
}

void BoardView::mouseReleaseEvent(QMouseEvent*) { emit mouseUp(); }

void BoardView::mouseMoveEvent(QMouseEvent* event) { emit mouseMove(event->position().toPoint()); }

}  // namespace ui
