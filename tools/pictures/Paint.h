#pragma once
// Drawing helpers every group of pictures uses: pixel-exact bevels, canvases,
// outlined and bevelled vector shapes, gradients and text outlines.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRect>

#include <initializer_list>
#include <numbers>

namespace pictures {

inline constexpr double Pi = std::numbers::pi;

inline const QColor Black(0, 0, 0);
inline const QColor White(255, 255, 255);
inline const QColor Magenta(255, 0, 255);

// The colour `t` of the way from `a` to `b`, channel by channel.
QColor Mix(const QColor& a, const QColor& b, double t);

struct BevelLook {
    double top, left, bottom, right;  // how far each side moves towards white/black
    double depth;                     // extra amount on the outermost ring
    bool extremeCorners;              // pure white top-left, near black bottom-right
};

inline constexpr BevelLook TileLook{0.50, 0.34, 0.42, 0.30, 0.30, true};
inline constexpr BevelLook FrameLook{0.40, 0.22, 0.30, 0.20, 0.20, false};
inline constexpr BevelLook ButtonLook{0.45, 0.32, 0.40, 0.30, 0.15, false};

// A rectangle with a flat face and a bevelled rim `rim` pixels wide, set
// pixel by pixel so the face is exactly `face` and nothing spills outside. A
// pressed one is lit from the bottom right instead.
void BevelRect(QImage& image, const QRect& area, int rim, const QColor& face, bool pressed,
               const BevelLook& look = TileLook, bool fillFace = true);

// A picture of w x h picture units at `scale` device pixels a unit.
QImage Canvas(int w, int h, int scale, QImage::Format format, const QColor& background);
QImage TransparentCanvas(int w, int h, int scale);

// Aliased fill of the shape grown by `grow`: a hard-edged outline, so that the
// antialiased body drawn on top blends into the outline colour and never into
// the colour-key background.
void Silhouette(QPainter& p, const QPainterPath& shape, qreal grow, const QColor& colour);

// Fills a shape with a narrow light band along its top-left edges and a dark
// band along its bottom-right edges: a raised look, lit from the top left.
void BevelFill(QPainter& p, const QPainterPath& body, const QBrush& light, const QBrush& mid, const QBrush& dark,
               qreal d);

QLinearGradient Diagonal(const QRectF& r, const QColor& a, const QColor& b);
QLinearGradient Vertical(const QRectF& r, const QColor& a, const QColor& b);

struct Shade {
    QColor outline, light, top, bottom, dark;
};

// An outlined, bevelled shape whose face runs from `top` to `bottom` diagonally.
void ShadedShape(QPainter& p, const QPainterPath& body, const Shade& c, qreal grow, qreal bevel);

QPainterPath PolygonPath(std::initializer_list<QPointF> points);

// A Liberation face from the system's font folders (the family name alone
// where the file is missing), 100 px, unhinted.
QFont LoadFont(const QString& file, const QString& family, bool bold, bool italic);

// Outline of `text`, scaled to fit `box` and centred in it.
QPainterPath FittedText(const QString& text, const QFont& font, const QRectF& box);

}  // namespace pictures
