#pragma once
// The picture of the nine tiles in their normal and highlighted looks, kept
// in device pixels at the board's scale. One sheet is shared by every view
// that draws tiles (the main board, the game viewer) and may be replaced by
// the options; `changed()` tells the views to redraw.

#include <QImage>
#include <QObject>

#include "Board.h"
#include "BoardGeometry.h"

namespace ui {

class TileSheet : public QObject {
    Q_OBJECT
public:
    static constexpr int Width = engine::BoardSide * CellPixels;
    static constexpr int Height = 2 * CellPixels;
    static constexpr int Tile = CellPixels;
    enum Look { Normal = 0, Highlighted = 1 };

    explicit TileSheet(int scale = 1, QObject* parent = nullptr);

    // Replaces the picture; one of another size is drawn from its top-left
    // corner, and what it does not cover shows black.
    void SetPicture(const QImage& picture);
    void SetBuiltIn();

    int Scale() const { return scale_; }
    const QImage& Image() const { return image_; }  // Width*scale x Height*scale
    // Device-pixel rectangle of one tile.
    QRect TileRect(engine::ColourIndex colour, Look look) const;
    QImage TileImage(engine::ColourIndex colour, Look look) const;

signals:
    // The picture was replaced: every view drawn from it repaints.
    void changed();

private:
    int scale_;
    QImage image_;
};

}  // namespace ui
