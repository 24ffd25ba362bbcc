#pragma once
// The board's paint box: shows the off-screen board picture and reports the
// mouse. It keeps no game state; the main window tells it what to redraw.

#include <QWidget>

#include "BoardCanvas.h"

namespace ui {

class BoardView : public QWidget {
    Q_OBJECT
public:
    BoardView(const TileSheet& sheet, QWidget* parent = nullptr);

    // Each of these changes the off-screen picture and asks the screen to
    // show only the rectangle that changed.
    void PaintAll(const engine::Board& board);
    void DrawTile(int col, int row, engine::ColourIndex colour);
    void RedrawMove(engine::Move move);

    const BoardCanvas& Canvas() const { return canvas_; }

signals:
    void mouseDown(Qt::MouseButton button, Qt::MouseButtons held, QPoint at);
    void mouseUp();
    void mouseMove(QPoint at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    BoardCanvas canvas_;
};

}  // namespace ui
