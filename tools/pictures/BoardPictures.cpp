// The board's pictures: the tile sheet (and the colour-blind one a player
// may choose), the hover cell, the four shift arrows and the board cursor.

#include <QPainter>
#include <QPainterPathStroker>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Makers.h"
#include "Paint.h"
#include "Shapes.h"
#include "TileFaces.h"

namespace pictures {

namespace {

// The colour indexes the built-in face table unchecked, so it must be a valid entry; the callers
// here pass 0 to 8. Look 0 gives the normal face, and a different value gives the highlighted one.
QColor Face(int colour, int look) {
    const ui::TileFace& face = ui::BuiltInTileFaces[static_cast<std::size_t>(colour)];
    return QColor(look == 0 ? face.normal : face.highlighted);
}

// Lays the sheet out as nine colours across and two looks down, in square cells of 25 * s pixels,
// so scale 2 gives 450 x 100. The lower row takes the highlighted faces with the bevel turned to
// look pressed. The second set of loops reads back the inside of each cell, leaving out the rim of
// 3 * s: at scale 1 that is x and y from 3 to 21. Each pixel that is off is reported as its own
// problem.
void MakeTiles(Output& out, int s) {
    const int n = 25 * s;
    QImage img(9 * n, 2 * n, QImage::Format_ARGB32);
    img.fill(Black);
    for (int look = 0; look < 2; ++look)
        for (int k = 0; k < 9; ++k)
            BevelRect(img, QRect(k * n, look * n, n, n), 3 * s, Face(k, look), look == 1);
    // The face must stay exactly the listed colour: the game compares pixels.
    for (int look = 0; look < 2; ++look)
        for (int k = 0; k < 9; ++k)
            for (int y = 3 * s; y < n - 3 * s; ++y)
                for (int x = 3 * s; x < n - 3 * s; ++x)
                    if (img.pixel(k * n + x, look * n + y) != Face(k, look).rgb())
                        out.Problem(QStringLiteral("tile %1/%2 face is not flat").arg(k).arg(look));
    out.Save(img, ScaledName(QStringLiteral("tiles"), s));
}

// The tile sheet for players who cannot tell the colours apart: the same
// faces and bevels, each face with its own black symbol outlined in white,
// so it reads on light and dark faces alike. One 225 x 50 BMP, as the
// options dialog loads a chosen sheet.
QPainterPath TileSymbol(int k, QPointF c) {
    QPainterPath path;
    // Half the size of most symbols. A cell is 25 wide with a rim of 3, so its face reaches 9.5
    // from the centre; 6.5 plus the 1.2 of white outline that shows comes to 7.7 and stays on the
    // face.
    const qreal r = 6.5;
    // Disc, square, triangle, diamond, plus, saltire, star, ring, two bars.
    switch (k) {
        case 0: path.addEllipse(c, r, r); break;
        case 1: path.addRect(QRectF(c.x() - 5.5, c.y() - 5.5, 11, 11)); break;
        // y grows downwards, so the apex is 6.5 above the centre and the base 5.5 below it.
        case 2: path = PolygonPath({c + QPointF(0, -r), c + QPointF(r, 5.5), c + QPointF(-r, 5.5)}); break;
        case 3:
            path =
                PolygonPath({c + QPointF(0, -r - 0.5), c + QPointF(r, 0), c + QPointF(0, r + 0.5), c + QPointF(-r, 0)});
            break;
        case 4: {
            QPainterPath a, b;
            a.addRect(QRectF(c.x() - 2, c.y() - r, 4, 2 * r));
            b.addRect(QRectF(c.x() - r, c.y() - 2, 2 * r, 4));
            // The bars are merged rather than added to one path: a painter path fills by the
            // odd-even rule by default, which would leave the 4 x 4 square where they cross empty.
            path = a.united(b);
            break;
        }
        case 5: {
            QPainterPath lines;
            lines.moveTo(c + QPointF(-4.5, -4.5));
            lines.lineTo(c + QPointF(4.5, 4.5));
            lines.moveTo(c + QPointF(4.5, -4.5));
            lines.lineTo(c + QPointF(-4.5, 4.5));
            QPainterPathStroker st;
            st.setWidth(3.5);
            // The stroker turns the two lines into areas 3.5 wide, and simplified() joins these
            // into one shape, so the white pen later follows the outside of the saltire.
            path = st.createStroke(lines).simplified();
            break;
        }
        case 6: path = StarPath(c + QPointF(0, 0.5), 7.5, 3.2); break;
        case 7:
            path.addEllipse(c, r, r);
            path.addEllipse(c, 3.2, 3.2);
            // Odd-even filling keeps the inner circle open. The white outline covers 1.2 of its
            // 3.2 radius, so a spot of face colour with radius 2 still shows in the middle.
            path.setFillRule(Qt::OddEvenFill);
            break;
        // Takes k = 8, and would take other values too. The bars run from -5 to -1.5 and from 1.5
        // to 5 around the centre; the outlines narrow the gap of 3 between them to 0.6.
        default: {
            path.addRect(QRectF(c.x() - r, c.y() - 5, 2 * r, 3.5));
            path.addRect(QRectF(c.x() - r, c.y() + 1.5, 2 * r, 3.5));
            break;
        }
    }
    return path;
}

// Uses the same cell size and rim width as a tile of the same scale, raised, with an orange face.
void MakeHover(Output& out, int s) {
    QImage img(25 * s, 25 * s, QImage::Format_ARGB32);
    BevelRect(img, QRect(0, 0, 25 * s, 25 * s), 3 * s, QColor(255, 143, 31), false);
    out.Save(img, ScaledName(QStringLiteral("hover"), s));
}

void MakeArrows(Output& out, int s) {
    const struct {
        Dir dir;
        const char* name;
    } arrows[] = {
        {Dir::Right, "arrow_right"}, {Dir::Down, "arrow_down"}, {Dir::Left, "arrow_left"}, {Dir::Up, "arrow_up"}};
    for (const auto& a : arrows) {
        QImage img = Canvas(24, 24, s, QImage::Format_RGB32, Black);
        QPainter p(&img);
        p.scale(s, s);
        // The arrow is built in 1x coordinates with an identity transform; the painter's scale
        // alone enlarges it, so the outline and bevel widths grow with it.
        const QPainterPath body = ArrowPath(a.dir, QTransform());
        ShadedShape(
            p, body,
            {QColor(100, 0, 0), QColor(255, 175, 150), QColor(255, 80, 60), QColor(205, 0, 0), QColor(135, 0, 0)}, 1.0,
            1.0);
        p.end();
        const QString name = ScaledName(QString::fromLatin1(a.name), s);
        // Black is the see-through colour here, so the arrow's own darkest shade, the outline, is
        // a dark red that differs from it.
        out.CheckColourKey(img, name, Black.rgb());
        out.Save(img, name);
    }
}

// Projects q onto the line through a and b and clamps the result to the segment, so beyond an end
// the distance is to that end. For a = (0,0), b = (4,0), q = (7,4), t is 28 / 16, clamped to 1,
// and the distance is 5. A segment of no length is treated as the point a.
double SegmentDistance(QPointF q, QPointF a, QPointF b) {
    const QPointF ab = b - a, aq = q - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(aq, ab) / len2, 0.0, 1.0) : 0.0;
    const QPointF d = aq - ab * t;
    return std::hypot(d.x(), d.y());
}

void MakeCursor(Output& out, int s) {
    const int n = 32 * s;
    // Vertices are pixel centres at 1x; the tip is pixel (0,0), the hot spot.
    QPolygonF arrow({QPointF(0, 0), QPointF(0, 16), QPointF(4, 12.5), QPointF(7, 19), QPointF(10, 17.5),
                     QPointF(7.5, 11.5), QPointF(11.5, 11.5)});
    for (QPointF& v : arrow)
        v *= s;
    // The whole mask is worked out before a pixel is coloured, because the edge test below looks
    // at neighbours in all directions.
    std::vector<char> inside(size_t(n) * n, 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const QPointF q(x, y);
            bool in = arrow.containsPoint(q, Qt::OddEvenFill);
            // A pixel centre lying right on an edge may fail the odd-even test, so centres within
            // 0.3 pixel of an edge count as inside too; this takes in the tip. The modulo joins
            // the last vertex back to the first.
            for (int i = 0; !in && i < arrow.size(); ++i)
                in = SegmentDistance(q, arrow[i], arrow[(i + 1) % arrow.size()]) < 0.3;
            inside[size_t(y) * n + x] = in;
        }
    // Positions off the canvas count as outside, so the arrow also gets its outline along the
    // picture's left border. The range tests must come before the array is read.
    auto isIn = [&](int x, int y) { return x >= 0 && y >= 0 && x < n && y < n && inside[size_t(y) * n + x]; };

    QImage img = TransparentCanvas(32, 32, s);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            if (!isIn(x, y)) continue;
            bool edge = false;
            // A pixel is edge when something outside the arrow lies within s steps, counted across
            // plus down. That gives a black outline about one 1x pixel thick: at scale 1 the four
            // direct neighbours matter, at scale 2 the twelve nearest positions.
            for (int dy = -s; dy <= s && !edge; ++dy)
                for (int dx = -s; dx <= s && !edge; ++dx)
                    if (std::abs(dx) + std::abs(dy) <= s && !isIn(x + dx, y + dy)) edge = true;
            // The canvas holds premultiplied colours and setPixel stores the value as it is;
            // opaque black and white are the same in both forms.
            img.setPixel(x, y, edge ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }

    // The "rotate" sign: two green curved arrows chasing each other clockwise.
    QPainter p(&img);
    p.scale(s, s);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(22.5, 22.5);
    const qreal r = 6.0;
    // Angles run counter-clockwise from the right while y grows downwards, hence the minus: at(90,
    // 6) is (22.5, 16.5), straight above the centre.
    auto at = [&](double deg, qreal rad) {
        const double a = deg * Pi / 180;
        return c + QPointF(rad * std::cos(a), -rad * std::sin(a));
    };
    auto head = [&](double deg) {
        const double a = deg * Pi / 180;
        const QPointF tangent(-std::sin(a), -std::cos(a));  // clockwise on screen
        const QPointF base = at(deg, r);
        const QPointF outward = (base - c) / r;
        return QPolygonF({base + tangent * 3.3, base + outward * 2.4, base - outward * 2.4});
    };
    // Both arcs sweep end minus start = -125 degrees, and negative is clockwise for arcTo. The
    // second is the first turned by half a circle.
    const double arcs[2][2] = {{165, 40}, {-15, -140}};  // start, end (degrees, counter-clockwise positive)
    // The first pass lays a wide dark green under both arrows, the second a narrower bright one on
    // top. With widths 3.1 and 1.5, a dark border of 0.8 remains on each side. Finishing the dark
    // pass for both arrows first keeps one arrow's border off the other's green.
    for (int pass = 0; pass < 2; ++pass) {
        const QColor col = pass ? QColor(40, 210, 60) : QColor(0, 70, 10);
        const qreal w = pass ? 1.5 : 3.1;
        for (const auto& arc : arcs) {
            QPainterPath path;
            // Starts the path on the arc itself; otherwise arcTo would first draw a line from the
            // origin.
            path.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), arc[0]);
            path.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), arc[0], arc[1] - arc[0]);
            p.setPen(QPen(col, w, Qt::SolidLine, pass ? Qt::FlatCap : Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            p.setPen(pass ? Qt::NoPen : QPen(col, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(col);
            p.drawPolygon(head(arc[1]));
        }
    }
    p.end();
    if (qAlpha(img.pixel(0, 0)) != 255) out.Problem(QStringLiteral("cursor tip is not at (0,0)"));
    out.Save(img, ScaledName(QStringLiteral("cursor_cp"), s));
}

}  // namespace

void DrawBoardPictures(Output& out) {
    for (int scale : {1, 2}) {
        MakeTiles(out, scale);
        MakeHover(out, scale);
        MakeArrows(out, scale);
        MakeCursor(out, scale);
    }
}

void DrawSymbolTileSheet(Output& out) {
    const int n = 25;
    QImage img(9 * n, 2 * n, QImage::Format_RGB32);
    img.fill(Black);
    for (int look = 0; look < 2; ++look)
        for (int k = 0; k < 9; ++k)
            BevelRect(img, QRect(k * n, look * n, n, n), 3, Face(k, look), look == 1);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int look = 0; look < 2; ++look)
        for (int k = 0; k < 9; ++k) {
            const QPainterPath symbol = TileSymbol(k, QPointF(k * n + 12.5, look * n + 12.5));
            // The pen is centred on the symbol's edge, so half its 2.4 falls inside. Filling with
            // black afterwards covers that half and leaves 1.2 of white outside; the other order
            // would thin the symbol.
            p.strokePath(symbol, QPen(White, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.fillPath(symbol, Black);
        }
    p.end();
    // The format also decides the extension, so this becomes tiles-symbols.bmp.
    out.Save(img, QStringLiteral("tiles-symbols"), "BMP");
}

}  // namespace pictures
