/*
 * Keeps the board's picture as 32-bit pixels and edits it by copying rectangles. Rectangles are
 * given in logical pixels, and Copy turns them into device pixels, so the drawing functions work
 * in whole cells at any scale. A full paint takes its tiles from the sheet, while a move only
 * rearranges pixels already there; the picture must therefore show the board as it stood before
 * the move.
 */
#include "BoardCanvas.h"

#include <cstring>

namespace ui {

using engine::Move;
using engine::MoveKind;

BoardCanvas::BoardCanvas(const TileSheet& sheet) : sheet_(sheet) { Resize(); }

// Allocates only when the width differs, so a repaint at the same size keeps its buffers. The
// scratch strip needs no fill: a move writes the part it reads.
void BoardCanvas::Resize() {
    const int side = Side * Scale();
    if (image_.width() != side) {
        image_ = QImage(side, side, QImage::Format_RGB32);
        image_.fill(Qt::black);
        strip_ = QImage(side, side, QImage::Format_RGB32);
    }
    image_.setDevicePixelRatio(Scale());
}

// Both images must have four bytes per pixel, because rows are copied as raw bytes. A rectangle
// wholly outside either image copies nothing.
void BoardCanvas::Copy(QImage& to, QPoint toAt, const QImage& from, QRect fromRect) const {
    const int s = Scale();
    QRect src(fromRect.topLeft() * s, fromRect.size() * s);
    QPoint dst = toAt * s;
    // Clip against the source, then against the destination.
    const QRect srcClipped = src & from.rect();
    // What was cut off at the source's left or top shifts the target equally, so the remaining
    // pixels land where they would have without clipping.
    dst += srcClipped.topLeft() - src.topLeft();
    src = srcClipped;
    QRect dstRect(dst, src.size());
    const QRect dstClipped = dstRect & to.rect();
    if (dstClipped.isEmpty()) return;
    // At scale 1, 25 pixels sent to x = -10 keep 15, read from 10 pixels further into the source.
    src.translate(dstClipped.topLeft() - dstRect.topLeft());
    src.setSize(dstClipped.size());
    const auto bytes = static_cast<std::size_t>(src.width()) * 4;
    for (int y = 0; y < src.height(); ++y)
        std::memmove(to.scanLine(dstClipped.top() + y) + dstClipped.left() * 4,
                     from.constScanLine(src.top() + y) + src.left() * 4, bytes);
}

QRect BoardCanvas::DrawTile(int col, int row, engine::ColourIndex colour) {
    const QRect tile = sheet_.TileRect(colour, TileSheet::Normal);
    const int s = Scale();
    // TileRect is in device pixels and Copy multiplies by the scale again, hence the division.
    Copy(image_, QPoint(col * Cell, row * Cell), sheet_.Image(), QRect(tile.topLeft() / s, tile.size() / s));
    return QRect(col * Cell, row * Cell, Cell, Cell);
}

QRect BoardCanvas::PaintAll(const engine::Board& board) {
    Resize();
    for (int col = 0; col < engine::BoardSide; ++col)
        for (int row = 0; row < engine::BoardSide; ++row) DrawTile(col, row, board(col, row));
    return QRect(0, 0, Side, Side);
}

QRect BoardCanvas::RedrawMove(Move move) {
    return move.IsRotation() ? RedrawRotation(move) : RedrawShift(move);
}

QRect BoardCanvas::RedrawShift(Move move) {
    const int line = move.IsRowShift() ? move.row : move.col;
    if (line < 0 || line >= engine::BoardSide) return {};
    const int at = line * Cell;
    // A shift moves three cells; the rest of the line moves the other way round.
    constexpr int Shift = 3 * Cell;
    // With 25-pixel cells Shift is 75 and Rest 150: on a right shift the last three cells go to x
    // = 0 and the first six to x = 75.
    constexpr int Rest = Side - Shift;
    switch (move.kind) {
        case MoveKind::ShiftRowRight:
            // The line is saved first because the two copies back overwrite pixels that are still
            // needed.
            Copy(strip_, {0, 0}, image_, QRect(0, at, Side, Cell));
            Copy(image_, {0, at}, strip_, QRect(Rest, 0, Shift, Cell));
            Copy(image_, {Shift, at}, strip_, QRect(0, 0, Rest, Cell));
            return QRect(0, at, Side, Cell);
        case MoveKind::ShiftRowLeft:
            Copy(strip_, {0, 0}, image_, QRect(0, at, Side, Cell));
            Copy(image_, {Rest, at}, strip_, QRect(0, 0, Shift, Cell));
            Copy(image_, {0, at}, strip_, QRect(Shift, 0, Rest, Cell));
            return QRect(0, at, Side, Cell);
        case MoveKind::ShiftColumnDown:
            Copy(strip_, {0, 0}, image_, QRect(at, 0, Cell, Side));
            Copy(image_, {at, 0}, strip_, QRect(0, Rest, Cell, Shift));
            Copy(image_, {at, Shift}, strip_, QRect(0, 0, Cell, Rest));
            return QRect(at, 0, Cell, Side);
        case MoveKind::ShiftColumnUp:
            Copy(strip_, {0, 0}, image_, QRect(at, 0, Cell, Side));
            Copy(image_, {at, Rest}, strip_, QRect(0, 0, Cell, Shift));
            Copy(image_, {at, 0}, strip_, QRect(0, Shift, Cell, Rest));
            return QRect(at, 0, Cell, Side);
        default:
            return {};
    }
}

QRect BoardCanvas::RedrawRotation(Move move) {
    const int c = move.col;
    const int r = move.row;
    if (!engine::IsInteriorCell(c, r)) return {};
    const QRect block((c - 1) * Cell, (r - 1) * Cell, 3 * Cell, 3 * Cell);
    Copy(strip_, {0, 0}, image_, block);
    // Ring positions as block offsets, clockwise from the top-left; a quarter
    // turn takes each position's picture from two places back (or ahead).
    static constexpr QPoint Ring[8] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
    const bool clockwise = move.kind == MoveKind::RotateClockwise;
    for (int i = 0; i < 8; ++i) {
        // Adding 6 modulo 8 steps two back without going negative: clockwise, the top-left (0)
        // takes position 6, the bottom-left; counter-clockwise it takes position 2, the top-right.
        // The centre stays untouched.
        const QPoint from = Ring[clockwise ? (i + 6) % 8 : (i + 2) % 8];
        Copy(image_, block.topLeft() + Ring[i] * Cell, strip_, QRect(from * Cell, QSize(Cell, Cell)));
    }
    return block;
}

}  // namespace ui
