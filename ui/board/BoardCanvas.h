#pragma once
// The off-screen picture of the board. Moves redraw it the cheap way: a shift
// moves the line's pixels by three cells through a scratch strip, a rotation
// moves the eight ring cells through a 3 x 3 scratch block; only a full paint
// draws all 81 tiles. Each call returns the logical rectangle it changed.

#include <QImage>
#include <QRect>

#include "Board.h"
#include "Moves.h"
#include "BoardGeometry.h"
#include "TileSheet.h"

namespace ui {

class BoardCanvas {
public:
    static constexpr int Side = BoardPixels;
    static constexpr int Cell = CellPixels;

    explicit BoardCanvas(const TileSheet& sheet);

    QRect PaintAll(const engine::Board& board);
    QRect DrawTile(int col, int row, engine::ColourIndex colour);
    QRect RedrawMove(engine::Move move);

    const QImage& Image() const { return image_; }  // Side*scale square, device pixels
    int Scale() const { return sheet_.Scale(); }
    // Picks up a new scale or sheet size; the caller repaints afterwards.
    void Resize();

private:
    const TileSheet& sheet_;
    QImage image_;
    QImage strip_;  // the scratch buffer of moves

    // Copies a logical rectangle between images of this scale, clipped to both.
    void Copy(QImage& to, QPoint toAt, const QImage& from, QRect fromRect) const;
    QRect RedrawShift(engine::Move move);
    QRect RedrawRotation(engine::Move move);
};

}  // namespace ui
