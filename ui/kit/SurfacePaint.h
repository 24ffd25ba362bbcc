#pragma once
// What the main window paints on its own surface, under all controls: the
// background picture when the options name one (`FormPaintBitmap`), then the
// two decoration lines beside the move counter (`FormPaint`), with the
// window's pen. The options replace the pen's colour, the picture and the
// background colour; a failed apply leaves the last working paint in place.

#include <QPainter>
#include <QPen>
#include <QPixmap>

#include "Colours.h"

namespace ui {

class SurfacePaint {
public:
    void SetPen(const QPen& pen) { pen_ = pen; }
    void SetPenColour(const QColor& colour) { pen_.setColor(colour); }

    // A null picture paints the plain surface.
    void SetPicture(const QPixmap& picture) { picture_ = picture; }
    const QPixmap& Picture() const { return picture_; }

    // The background colour as the options store it (system colours stay
    // system colours, so the options dialog shows the same entry selected).
    ColourValue Background() const { return background_; }
    void SetBackground(ColourValue value) { background_ = value; }

    void Paint(QPainter& painter) const {
        if (!picture_.isNull()) painter.drawPixmap(0, 0, picture_);
        painter.setPen(pen_);
        painter.drawLine(180, 63, 318, 63);
        painter.drawLine(220, 38, 318, 38);
    }

private:
    QPen pen_{QColor(0, 0, 255), 2};
    QPixmap picture_;
    ColourValue background_ = 0;  // black
};

}  // namespace ui
