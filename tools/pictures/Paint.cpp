/*
 * The shared drawing tools: pixel-exact bevelled rectangles, blank canvases, shaded vector shapes,
 * and text turned into outlines. BevelRect sets pixels directly, so its colours are exact, while
 * the shape functions go through a QPainter and follow its current scale. ShadedShape is the usual
 * way to draw a shape: it lays down a hard-edged silhouette and puts a smoothed bevel on top. Text
 * takes a similar path, with LoadFont supplying a large font and FittedText giving a path that the
 * same functions can paint.
 */
#include "Paint.h"

#include <QFile>
#include <QFontDatabase>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace pictures {

// t = 0 gives a and t = 1 gives b; going from 100 towards 255 by 0.4 gives 162. The clamp keeps a
// channel valid when t runs past either end, as added bevel strengths might. Alpha is not carried
// over: the result is opaque.
QColor Mix(const QColor& a, const QColor& b, double t) {
    const auto channel = [t](int x, int y) { return std::clamp(int(std::lround(x + (y - x) * t)), 0, 255); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

void BevelRect(QImage& image, const QRect& area, int rim, const QColor& face, bool pressed, const BevelLook& look,
               bool fillFace) {
    const int w = area.width(), h = area.height();
    // The strongest corner spots grow with the rim: 1 pixel for a rim of 3, 2 for 6, 4 for 14.
    const int corner = std::max(1, rim / 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // A pressed look is the raised one turned by half a circle: the shading is worked out
            // for the opposite pixel, so the light falls on the bottom and right edges.
            const int sx = pressed ? w - 1 - x : x;
            const int sy = pressed ? h - 1 - y : y;
            const int dT = sy, dL = sx, dB = h - 1 - sy, dR = w - 1 - sx;
            // The distance to the nearest edge tells whether a pixel belongs to the rim, and the
            // edge that has this distance decides its shade.
            const int m = std::min({dT, dL, dB, dR});
            QColor c = face;
            if (m >= rim) {
                // Without a filled face, whatever the image already holds inside the rim stays.
                if (!fillFace) continue;
            } else {
                // Falls from 1 at the outer edge to 0 at the innermost rim pixel: a rim of 3 gives
                // 1, 0.5, 0. A rim of 1 is handled apart, as it would divide by zero.
                const double f = rim > 1 ? double(rim - 1 - m) / (rim - 1) : 1.0;
                // Ties go to the lit side, so the light edges run to the very corners.
                if (dT == m)
                    c = Mix(face, White, look.top + look.depth * f);
                else if (dL == m)
                    c = Mix(face, White, look.left + look.depth * f);
                else if (dB == m)
                    c = Mix(face, Black, look.bottom + look.depth * f);
                else
                    c = Mix(face, Black, look.right + look.depth * f);
                if (look.extremeCorners) {
                    if (sx < corner && sy < corner)
                        c = White;
                    else if (dR < corner && dB < corner)
                        c = Mix(face, Black, 0.88);
                }
            }
            image.setPixel(area.x() + x, area.y() + y, c.rgb());
        }
    }
}

QImage Canvas(int w, int h, int scale, QImage::Format format, const QColor& background) {
    QImage image(w * scale, h * scale, format);
    image.fill(background);
    return image;
}

QImage TransparentCanvas(int w, int h, int scale) {
    QImage image(w * scale, h * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Draws the shape grown by `grow` on all sides. Smoothing is off so that each pixel is either
// outline or untouched background; blended edge pixels would no longer match a key colour exactly.
void Silhouette(QPainter& p, const QPainterPath& shape, qreal grow, const QColor& colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(shape);
    QPainterPathStroker stroker;
    // Half of the stroke falls inside the shape, so twice the width is needed to reach `grow`
    // outside it.
    stroker.setWidth(2 * grow);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    p.drawPath(stroker.createStroke(shape));
    p.restore();
}

void BevelFill(QPainter& p, const QPainterPath& body, const QBrush& light, const QBrush& mid, const QBrush& dark,
               qreal d) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPath(body);
    // Cutting the body with a copy moved down and right leaves out a strip along its top and left
    // edges, where the light colour stays. The second cut below does the same at the bottom and
    // right, leaving dark there. For a square from 0 to 10 and d = 1, dark covers 1 to 10 and the
    // middle 1 to 9.
    const QPainterPath notTopLeft = body.intersected(body.translated(d, d));
    p.setBrush(dark);
    p.drawPath(notTopLeft);
    p.setBrush(mid);
    p.drawPath(notTopLeft.intersected(body.translated(-d, -d)));
    p.restore();
}

QLinearGradient Diagonal(const QRectF& r, const QColor& a, const QColor& b) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

QLinearGradient Vertical(const QRectF& r, const QColor& a, const QColor& b) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

// The gradient follows the body's own bounds, so the full range from top to bottom colour is used
// wherever the shape lies.
void ShadedShape(QPainter& p, const QPainterPath& body, const Shade& c, qreal grow, qreal bevel) {
    Silhouette(p, body, grow, c.outline);
    BevelFill(p, body, c.light, Diagonal(body.boundingRect(), c.top, c.bottom), c.dark, bevel);
}

QPainterPath PolygonPath(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // Joins the last point to the first, so a stroke along the path goes all the way round.
    path.closeSubpath();
    return path;
}

QFont LoadFont(const QString& file, const QString& family, bool bold, bool italic) {
    static const char* const folders[] = {"/usr/share/fonts/truetype/liberation/",
                                          "/usr/share/fonts/truetype/liberation2/", "/usr/share/fonts/liberation/"};
    QString name = family;
    for (const char* folder : folders) {
        const QString path = QString::fromLatin1(folder) + file;
        if (!QFile::exists(path)) continue;
        const int id = QFontDatabase::addApplicationFont(path);
        const QStringList names = QFontDatabase::applicationFontFamilies(id);
        // If the file is absent or yields no family, the requested family name stays and Qt picks
        // the nearest installed font. The search ends at the first folder that has the file, even
        // when loading it fails.
        if (!names.isEmpty()) name = names.first();
        break;
    }
    QFont font(name);
    font.setBold(bold);
    font.setItalic(italic);
    // A large size without hinting gives smooth outlines that keep their proportions when
    // FittedText scales them down.
    font.setPixelSize(100);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPainterPath FittedText(const QString& text, const QFont& font, const QRectF& box) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF r = path.boundingRect();
    // The smaller ratio wins, so the text fits both ways without distortion: 1000 x 75 in a box of
    // 142 x 15 gives 0.142, not 0.2. The text must have visible extent, since its width and height
    // are divisors.
    const qreal k = std::min(box.width() / r.width(), box.height() / r.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(k, k);
    // The steps act on a point in reverse order: the text's centre moves to the origin, is scaled
    // there, then goes to the centre of the box.
    t.translate(-r.center().x(), -r.center().y());
    return t.map(path);
}

}  // namespace pictures
