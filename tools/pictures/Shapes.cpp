/*
 * Builds the vector shapes that several pictures share. Part of the code only computes a
 * QPainterPath and leaves the painting to the caller; the rest paints a finished motif in layers,
 * from back to front, so the order of the drawing steps decides what stays visible. Outlines come
 * first as a Silhouette under the body. Angles are in radians with y pointing down, so -Pi / 2 is
 * straight up and growing angles turn clockwise on the screen.
 */
#include "Shapes.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace pictures {

// The arrow is defined pointing right and turned by quarter turns about the box centre (12, 12),
// so the order of the values in Dir matters. QTransform applies the call made last to a point
// first: shift to the origin, rotate, shift back. For Down the tip (20.5, 12) becomes (8.5, 0),
// then (0, 8.5), then (12, 20.5).
QPainterPath ArrowPath(Dir dir, const QTransform& place) {
    QPainterPath path = PolygonPath({{3.5, 8}, {12, 8}, {12, 3.5}, {20.5, 12}, {12, 20.5}, {12, 16}, {3.5, 16}});
    QTransform t;
    t.translate(12, 12);
    t.rotate(90.0 * int(dir));
    t.translate(-12, -12);
    // With Qt's row vectors the left factor acts first, so the turn happens inside the 24-unit box
    // and `place` then moves or scales the result.
    return (t * place).map(path);
}

// Corners lie 36 degrees apart, starting straight up, with even indexes on the outer radius and
// odd ones on the inner. DrawStar relies on this order and on getting exactly ten points, without
// a repeated first point at the end.
QPainterPath StarPath(QPointF c, qreal outer, qreal inner, std::vector<QPointF>* points) {
    QPolygonF poly;
    for (int i = 0; i < 10; ++i) {
        const double a = -Pi / 2 + i * Pi / 5;
        const qreal r = (i % 2) ? inner : outer;
        poly << c + QPointF(r * std::cos(a), r * std::sin(a));
    }
    if (points) points->assign(poly.begin(), poly.end());
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

void DrawStar(QPainter& p, QPointF c, qreal outer, qreal inner, qreal grow) {
    std::vector<QPointF> pts;
    const QPainterPath star = StarPath(c, outer, inner, &pts);
    // The outline has to go down first, because the body and the facets are painted over its
    // middle and leave only the grown edge showing.
    Silhouette(p, star, grow, QColor(150, 78, 0));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    // This plain gold body lies under the facets, so the antialiased seams between neighbouring
    // triangles blend with gold and not with the dark outline.
    p.setBrush(QColor(240, 180, 20));
    p.drawPath(star);
    // Each point is two facets; the facet facing the top-left light is brighter.
    const QColor lit(255, 246, 160), unlit(205, 122, 0);
    // Direction towards the light: up and a little less far left, about -129 degrees.
    const double lightAngle = std::atan2(-1.0, -0.8);
    for (int i = 0; i < 10; ++i) {
        const QPointF a = pts[i], b = pts[(i + 1) % 10];
        // The middle of the edge, seen from the centre, gives the direction the facet faces. The
        // cosine turns its angle to the light into a share from 0 to 1: facing the light gives 1
        // (`lit`), sideways 0.5 and facing away 0 (`unlit`).
        const QPointF m = (a + b) / 2 - c;
        const double t = 0.5 + 0.5 * std::cos(std::atan2(m.y(), m.x()) - lightAngle);
        p.setBrush(Mix(unlit, lit, t));
        p.drawPolygon(QPolygonF({c, a, b}));
    }
}

// Paints ribbons, disc, pleats, rim line and button in that order, each covering part of the one
// before. The save and restore pair gives the caller back its pen, brush, hints and clip.
void DrawRosette(QPainter& p, QPointF c, qreal R, int lobes, qreal ribbonBottom) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Line width follows the radius but stays at 0.8 or more: a radius of 7.6 would give 0.38 and
    // gets 0.8.
    const qreal pen = std::max(0.8, R * 0.05);

    // Ribbons first: they hang from behind the disc.
    const QColor ribbonEdge(170, 105, 0);
    for (int side : {-1, 1}) {
        // `side` mirrors the offsets about the centre line. The ribbon's top corners, at 0.05 R
        // and 0.6 R from the centre, are hidden by the disc, whose rim never comes closer than
        // 0.86 R.
        const qreal x = c.x();
        const qreal w = R * 0.55;
        const qreal topIn = x + side * R * 0.05, topOut = x + side * (R * 0.05 + w);
        const qreal spread = R * 0.45;
        const qreal botIn = x + side * (spread), botOut = x + side * (spread + w * 1.05);
        const qreal notch = R * 0.28;
        QPainterPath ribbon = PolygonPath({{topIn, c.y()},
                                           {topOut, c.y()},
                                           {botOut, ribbonBottom},
                                           {(botIn + botOut) / 2, ribbonBottom - notch},
                                           {botIn, ribbonBottom}});
        // On the left ribbon the inner edge has the larger x, so min and max make the gradient run
        // from left to right on both sides.
        QLinearGradient g(QPointF(std::min(botIn, botOut), 0), QPointF(std::max(botIn, botOut), 0));
        g.setColorAt(0, side < 0 ? QColor(255, 232, 90) : QColor(255, 214, 40));
        g.setColorAt(1, side < 0 ? QColor(236, 170, 0) : QColor(220, 150, 0));
        p.setPen(QPen(ribbonEdge, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(g);
        p.drawPath(ribbon);
        // A crease down the middle of the ribbon.
        p.setPen(QPen(QColor(255, 248, 190, 200), pen * 0.8));
        p.drawLine(QPointF((topIn + topOut) / 2, c.y() + R * 0.6),
                   QPointF((botIn + botOut) / 2, ribbonBottom - notch - R * 0.15));
    }

    // Scalloped rim.
    QPolygonF rim;
    // 24 points a lobe put a sample exactly on each peak and each valley.
    const int steps = lobes * 24;
    for (int i = 0; i < steps; ++i) {
        const double a = 2 * Pi * i / steps;
        // The cosine's absolute value peaks once a lobe, at a = 2 Pi k / lobes, and is zero midway
        // between peaks, so r swings between R and 0.86 R. The power below 1 broadens the lobes
        // and narrows the valleys.
        const double bump = std::pow(std::abs(std::cos(lobes * a / 2)), 0.55);
        const qreal r = R * (0.86 + 0.14 * bump);
        rim << c + QPointF(r * std::cos(a), r * std::sin(a));
    }
    QPainterPath disc;
    disc.addPolygon(rim);
    disc.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 235));
    p.drawPath(disc);

    // Pleats: every lobe folds into a lit half and a shaded half.
    p.setClipPath(disc, Qt::IntersectClip);
    const double lightAngle = std::atan2(-1.0, -0.8);
    // Two triangles a lobe meet on its peak line and end in the valleys. They reach out to 2 R so
    // that their straight outer edges fall beyond the rim, and the clip trims them to the
    // scallops. The more a half faces towards or away from the light, the more it is lightened or
    // darkened, up to 45 percent.
    for (int i = 0; i < lobes; ++i) {
        const double mid = 2 * Pi * i / lobes;
        for (int half : {0, 1}) {
            const double a0 = mid + (half ? 0.0 : -Pi / lobes);
            const double a1 = mid + (half ? Pi / lobes : 0.0);
            const double facing = std::cos((a0 + a1) / 2 - lightAngle);
            QColor col = half ? QColor(55, 115, 255) : QColor(25, 70, 215);
            col = Mix(col, facing > 0 ? QColor(150, 190, 255) : QColor(0, 20, 120), std::abs(facing) * 0.45);
            p.setBrush(col);
            p.drawPolygon(QPolygonF({c, c + QPointF(2 * R * std::cos(a0), 2 * R * std::sin(a0)),
                                     c + QPointF(2 * R * std::cos(a1), 2 * R * std::sin(a1))}));
        }
    }
    // The rim line is centred on the disc's edge; with the clip still on, its outer half would be
    // cut away.
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 25, 110), pen));
    p.drawPath(disc);

    // Centre button.
    const qreal rc = R * 0.52;
    p.setPen(QPen(QColor(0, 30, 130), pen * 1.2));
    QRadialGradient g(c + QPointF(-rc * 0.35, -rc * 0.4), rc * 1.3);
    g.setColorAt(0, QColor(215, 235, 255));
    g.setColorAt(0.45, QColor(120, 170, 255));
    g.setColorAt(1, QColor(45, 95, 225));
    p.setBrush(g);
    p.drawEllipse(c, rc, rc);
    p.setPen(QPen(QColor(255, 255, 255, 110), pen * 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, rc * 0.72, rc * 0.72);
    p.restore();
}

void DrawFolder(QPainter& p, const FolderColours& c) {
    const QPainterPath back = PolygonPath({{1.5, 3}, {7.5, 3}, {9.5, 5}, {17, 5}, {17, 17.5}, {1.5, 17.5}});
    const QPainterPath front = PolygonPath({{5, 9}, {19.5, 9}, {16, 17.5}, {1.5, 17.5}});
    // Outlining the union gives one contour round the folder, with no line where its two parts
    // overlap.
    Silhouette(p, back.united(front), 1.0, c.outline);
    BevelFill(p, back, Mix(c.back, White, 0.35), c.back, Mix(c.back, Black, 0.35), 0.9);
    // A sheet of paper peeking out of the open folder.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 200, 190));
    // Both paper rectangles reach down to y 9.5, past the front's top edge at 9, so the front
    // painted last overlaps them.
    p.drawRect(QRectF(4, 6.5, 11.5, 3));
    p.setBrush(QColor(252, 252, 244));
    p.drawRect(QRectF(4.5, 7, 10.5, 2.5));
    p.setPen(QPen(c.outline, 0.9));
    p.setBrush(Qt::NoBrush);
    // The front covers the lower half of this line; the upper half remains as a dark edge between
    // paper and front.
    p.drawLine(QPointF(5, 9), QPointF(19.5, 9));
    BevelFill(p, front, c.frontLight, Diagonal(front.boundingRect(), c.frontTop, c.frontBottom), c.frontDark, 0.9);
}

void DrawFloppy(QPainter& p, const Shade& c) {
    const QPainterPath body = PolygonPath({{1.5, 1.5}, {15.5, 1.5}, {18.5, 4.5}, {18.5, 18.5}, {1.5, 18.5}});
    ShadedShape(p, body, c, 1.0, 0.9);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    // Metal shutter with its window.
    p.setBrush(QColor(90, 92, 105));
    p.drawRect(QRectF(4.5, 1.5, 10, 7));
    p.setBrush(Vertical(QRectF(5.5, 1.5, 8, 6), QColor(240, 242, 248), QColor(165, 170, 185)));
    p.drawRect(QRectF(5.5, 1.5, 8, 6));
    p.setBrush(QColor(70, 72, 88));
    p.drawRect(QRectF(10.5, 2.5, 2, 4));
    // Paper label.
    p.setBrush(Mix(c.outline, Black, 0.2));
    p.drawRect(QRectF(3.5, 10.5, 13, 8));
    p.setBrush(QColor(252, 252, 240));
    p.drawRect(QRectF(4.5, 11.5, 11, 7));
    p.setBrush(QColor(150, 170, 210));
    p.drawRect(QRectF(5.5, 13, 9, 1));
    p.drawRect(QRectF(5.5, 15.5, 9, 1));
}

QPainterPath CrossPath() {
    QPainterPath lines;
    lines.moveTo(4.5, 4.5);
    lines.lineTo(15.5, 15.5);
    lines.moveTo(15.5, 4.5);
    lines.lineTo(4.5, 15.5);
    QPainterPathStroker st;
    st.setWidth(5);
    st.setCapStyle(Qt::RoundCap);
    // The stroker returns an outline for the crossing strokes, and simplified() merges their
    // overlap into one shape without inner edges. Half the width plus the round caps makes the
    // cross span 2 to 18.
    return st.createStroke(lines).simplified();
}

// Each tooth adds four corners and then three points along the gap at the inner radius. With 8
// teeth a step is 45 degrees: the tooth spans 24.3 degrees at its foot and 15.3 at its tip,
// leaving a gap of 20.7. Without the extra points the gap would be one straight chord instead of
// following the circle.
QPainterPath GearPath(QPointF c, int teeth, qreal rOut, qreal rIn, qreal rHole) {
    QPolygonF poly;
    const double step = 2 * Pi / teeth;
    for (int k = 0; k < teeth; ++k) {
        const double a = k * step - Pi / 2;
        const double base = step * 0.27, tip = step * 0.17;
        auto at = [&](qreal r, double ang) { return c + QPointF(r * std::cos(ang), r * std::sin(ang)); };
        poly << at(rIn, a - base) << at(rOut, a - tip) << at(rOut, a + tip) << at(rIn, a + base);
        for (int j = 1; j < 4; ++j)
            poly << at(rIn, a + base + (step - 2 * base) * j / 4);
    }
    QPainterPath gear;
    gear.addPolygon(poly);
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, rHole, rHole);
    // Subtracting makes a real opening, so whatever lies behind the gear shows through.
    return gear.subtracted(hole);
}

}  // namespace pictures
