#pragma once
// The picture of the nine tiles in their normal and highlighted looks, kept
// in device pixels at the board's scale.

#include <QImage>

#include "Board.h"

namespace ui {

class TileSheet {
public:
    static constexpr int Width = 225;
    static constexpr int Height = 50;
    static constexpr int Tile = 25;
    enum Look { Normal = 0, Highlighted = 1 };

    explicit TileSheet(int scale = 1);

    // Replaces the picture; one of another size is drawn from its top-left
    // corner, and what it does not cover shows black.
    void SetPicture(const QImage& picture);
    void SetBuiltIn();

    int Scale() const { return scale_; }
    const QImage& Image() const { return image_; }  // Width*scale x Height*scale
    // Device-pixel rectangle of one tile.
    QRect TileRect(engine::ColourIndex colour, Look look) const;
    QImage TileImage(engine::ColourIndex colour, Look look) const;

private:
    int scale_;
    QImage image_;
};

}  // namespace ui
