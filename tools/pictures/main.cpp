// Draws every picture of the game with QPainter and writes them as PNG files.
//
//   drawpictures <outdir>
//   drawpictures --compare <committed dir> [resources.qrc]
//   drawpictures --tilesets <outdir>       (tile sheets a player may choose)
//
// Each picture is drawn in "design units" (its 1x pixel size) and rendered
// natively at 1x and 2x; the 2x copy gets the "@2x" suffix.  Pixel-exact
// parts (tile faces, bevels, cursor outline) are set per pixel so that both
// scales stay crisp.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <vector>

#include "Settings.h"

namespace {

constexpr double kPi = std::numbers::pi;

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kMagenta(255, 0, 255);

QString g_outDir;
int g_problems = 0;

QColor mix(const QColor &a, const QColor &b, double t)
{
    auto ch = [t](int x, int y) { return std::clamp(int(std::lround(x + (y - x) * t)), 0, 255); };
    return QColor(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()));
}

void problem(const QString &what)
{
    std::fprintf(stderr, "drawpictures: %s\n", qPrintable(what));
    ++g_problems;
}

void save(const QImage &image, const QString &name)
{
    QImage out = image;
    if (out.format() == QImage::Format_ARGB32_Premultiplied)
        out = out.convertToFormat(QImage::Format_ARGB32);
    const QString path = QDir(g_outDir).filePath(name + QStringLiteral(".png"));
    if (!out.save(path, "PNG"))
        problem(QStringLiteral("cannot write %1").arg(path));
}

QString scaledName(const QString &base, int s)
{
    return s == 1 ? base : base + QStringLiteral("@%1x").arg(s);
}

// The game makes the bottom-left colour transparent, so that colour must only
// occur in the background region that touches the border.
void checkColourKey(const QImage &img, const QString &name, QRgb key, bool enclosedAllowed = false)
{
    const int w = img.width(), h = img.height();
    if (img.pixel(0, h - 1) != key) {
        problem(name + QStringLiteral(": bottom-left pixel is not the key colour"));
        return;
    }
    if (enclosedAllowed)
        return;
    std::vector<char> seen(size_t(w) * h, 0);
    std::vector<QPoint> stack;
    auto push = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return;
        const size_t i = size_t(y) * w + x;
        if (seen[i] || img.pixel(x, y) != key)
            return;
        seen[i] = 1;
        stack.emplace_back(x, y);
    };
    for (int x = 0; x < w; ++x) { push(x, 0); push(x, h - 1); }
    for (int y = 0; y < h; ++y) { push(0, y); push(w - 1, y); }
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        push(p.x() + 1, p.y()); push(p.x() - 1, p.y());
        push(p.x(), p.y() + 1); push(p.x(), p.y() - 1);
    }
    int holes = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!seen[size_t(y) * w + x] && img.pixel(x, y) == key)
                ++holes;
    if (holes)
        problem(QStringLiteral("%1: %2 key-coloured pixels inside the picture").arg(name).arg(holes));
}

// ---------------------------------------------------------------- bevels

struct BevelLook {
    double top, left, bottom, right; // how far each side moves towards white/black
    double depth;                     // extra amount on the outermost ring
    bool extremeCorners;              // pure white top-left, near black bottom-right
};

constexpr BevelLook kTileLook{0.50, 0.34, 0.42, 0.30, 0.30, true};
constexpr BevelLook kFrameLook{0.40, 0.22, 0.30, 0.20, 0.20, false};
constexpr BevelLook kButtonLook{0.45, 0.32, 0.40, 0.30, 0.15, false};

// A square with a flat face and a bevelled rim, set pixel by pixel so the
// face is exactly `face` and nothing spills outside the square.  A pressed
// square is lit from the bottom right instead.
void bevelSquare(QImage &img, int x0, int y0, int n, int rim, const QColor &face, bool pressed,
                 const BevelLook &look = kTileLook, bool fillFace = true)
{
    const int corner = std::max(1, rim / 3);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const int sx = pressed ? n - 1 - x : x;
            const int sy = pressed ? n - 1 - y : y;
            const int dT = sy, dL = sx, dB = n - 1 - sy, dR = n - 1 - sx;
            const int m = std::min({dT, dL, dB, dR});
            QColor c = face;
            if (m >= rim) {
                if (!fillFace)
                    continue;
            } else {
                const double f = rim > 1 ? double(rim - 1 - m) / (rim - 1) : 1.0;
                // Ties go to the lit side, so the light edges run to the very corners.
                if (dT == m)
                    c = mix(face, kWhite, look.top + look.depth * f);
                else if (dL == m)
                    c = mix(face, kWhite, look.left + look.depth * f);
                else if (dB == m)
                    c = mix(face, kBlack, look.bottom + look.depth * f);
                else
                    c = mix(face, kBlack, look.right + look.depth * f);
                if (look.extremeCorners) {
                    if (sx < corner && sy < corner)
                        c = kWhite;
                    else if (dR < corner && dB < corner)
                        c = mix(face, kBlack, 0.88);
                }
            }
            img.setPixel(x0 + x, y0 + y, c.rgb());
        }
    }
}

// ---------------------------------------------------------------- vector helpers

QImage canvas(int w, int h, int s, QImage::Format format, const QColor &background)
{
    QImage img(w * s, h * s, format);
    img.fill(background);
    return img;
}

QImage transparentCanvas(int w, int h, int s)
{
    QImage img(w * s, h * s, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Aliased fill of the shape grown by `grow`: a hard-edged outline, so that the
// antialiased body drawn on top blends into the outline colour and never into
// the colour-key background.
void silhouette(QPainter &p, const QPainterPath &shape, qreal grow, const QColor &c)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(shape);
    QPainterPathStroker st;
    st.setWidth(2 * grow);
    st.setJoinStyle(Qt::RoundJoin);
    st.setCapStyle(Qt::RoundCap);
    p.drawPath(st.createStroke(shape));
    p.restore();
}

// Fills a shape with a narrow light band along its top-left edges and a dark
// band along its bottom-right edges: a raised look, lit from the top left.
void bevelFill(QPainter &p, const QPainterPath &body, const QBrush &light, const QBrush &mid,
               const QBrush &dark, qreal d)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPath(body);
    const QPainterPath notTopLeft = body.intersected(body.translated(d, d));
    p.setBrush(dark);
    p.drawPath(notTopLeft);
    p.setBrush(mid);
    p.drawPath(notTopLeft.intersected(body.translated(-d, -d)));
    p.restore();
}

QLinearGradient diagonal(const QRectF &r, const QColor &a, const QColor &b)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

QLinearGradient vertical(const QRectF &r, const QColor &a, const QColor &b)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

struct Shade {
    QColor outline, light, top, bottom, dark;
};

void shadedShape(QPainter &p, const QPainterPath &body, const Shade &c, qreal grow, qreal bevel)
{
    silhouette(p, body, grow, c.outline);
    bevelFill(p, body, c.light, diagonal(body.boundingRect(), c.top, c.bottom), c.dark, bevel);
}

QPainterPath polygonPath(std::initializer_list<QPointF> pts)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(pts)));
    path.closeSubpath();
    return path;
}

QFont loadFont(const QString &file, const QString &family, bool bold, bool italic)
{
    static const char *dirs[] = {"/usr/share/fonts/truetype/liberation/",
                                 "/usr/share/fonts/truetype/liberation2/",
                                 "/usr/share/fonts/liberation/"};
    QString fam = family;
    for (const char *dir : dirs) {
        const QString path = QString::fromLatin1(dir) + file;
        if (QFile::exists(path)) {
            const int id = QFontDatabase::addApplicationFont(path);
            const QStringList names = QFontDatabase::applicationFontFamilies(id);
            if (!names.isEmpty())
                fam = names.first();
            break;
        }
    }
    QFont f(fam);
    f.setBold(bold);
    f.setItalic(italic);
    f.setPixelSize(100);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Outline of `text`, scaled to fit `box` and centred in it.
QPainterPath fittedText(const QString &text, const QFont &font, const QRectF &box)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF r = path.boundingRect();
    const qreal k = std::min(box.width() / r.width(), box.height() / r.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(k, k);
    t.translate(-r.center().x(), -r.center().y());
    return t.map(path);
}

// ---------------------------------------------------------------- shapes

enum class Dir { Right, Down, Left, Up };

// A bold arrow in a 24-unit box, placed by `place`, pointing along `dir`.
QPainterPath arrowPath(Dir dir, const QTransform &place)
{
    QPainterPath path = polygonPath({{3.5, 8}, {12, 8}, {12, 3.5}, {20.5, 12}, {12, 20.5}, {12, 16}, {3.5, 16}});
    QTransform t;
    t.translate(12, 12);
    t.rotate(90.0 * int(dir));
    t.translate(-12, -12);
    return (t * place).map(path);
}

QPainterPath starPath(QPointF c, qreal outer, qreal inner, std::vector<QPointF> *points = nullptr)
{
    QPolygonF poly;
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5;
        const qreal r = (i % 2) ? inner : outer;
        poly << c + QPointF(r * std::cos(a), r * std::sin(a));
    }
    if (points)
        points->assign(poly.begin(), poly.end());
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

void drawStar(QPainter &p, QPointF c, qreal outer, qreal inner, qreal grow)
{
    std::vector<QPointF> pts;
    const QPainterPath star = starPath(c, outer, inner, &pts);
    silhouette(p, star, grow, QColor(150, 78, 0));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 180, 20));
    p.drawPath(star);
    // Each point is two facets; the facet facing the top-left light is brighter.
    const QColor lit(255, 246, 160), unlit(205, 122, 0);
    const double lightAngle = std::atan2(-1.0, -0.8);
    for (int i = 0; i < 10; ++i) {
        const QPointF a = pts[i], b = pts[(i + 1) % 10];
        const QPointF m = (a + b) / 2 - c;
        const double t = 0.5 + 0.5 * std::cos(std::atan2(m.y(), m.x()) - lightAngle);
        p.setBrush(mix(unlit, lit, t));
        p.drawPolygon(QPolygonF({c, a, b}));
    }
}

// Scalloped, pleated disc with a lighter centre and two ribbons hanging below.
void drawRosette(QPainter &p, QPointF c, qreal R, int lobes, qreal ribbonBottom)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal pen = std::max(0.8, R * 0.05);

    // Ribbons first: they hang from behind the disc.
    const QColor ribbonEdge(170, 105, 0);
    for (int side : {-1, 1}) {
        const qreal x = c.x();
        const qreal w = R * 0.55;
        const qreal topIn = x + side * R * 0.05, topOut = x + side * (R * 0.05 + w);
        const qreal spread = R * 0.45;
        const qreal botIn = x + side * (spread), botOut = x + side * (spread + w * 1.05);
        const qreal notch = R * 0.28;
        QPainterPath ribbon = polygonPath({{topIn, c.y()}, {topOut, c.y()}, {botOut, ribbonBottom},
                                           {(botIn + botOut) / 2, ribbonBottom - notch}, {botIn, ribbonBottom}});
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
    const int steps = lobes * 24;
    for (int i = 0; i < steps; ++i) {
        const double a = 2 * kPi * i / steps;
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
    for (int i = 0; i < lobes; ++i) {
        const double mid = 2 * kPi * i / lobes;
        for (int half : {0, 1}) {
            const double a0 = mid + (half ? 0.0 : -kPi / lobes);
            const double a1 = mid + (half ? kPi / lobes : 0.0);
            const double facing = std::cos((a0 + a1) / 2 - lightAngle);
            QColor col = half ? QColor(55, 115, 255) : QColor(25, 70, 215);
            col = mix(col, facing > 0 ? QColor(150, 190, 255) : QColor(0, 20, 120), std::abs(facing) * 0.45);
            p.setBrush(col);
            p.drawPolygon(QPolygonF({c, c + QPointF(2 * R * std::cos(a0), 2 * R * std::sin(a0)),
                                     c + QPointF(2 * R * std::cos(a1), 2 * R * std::sin(a1))}));
        }
    }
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

// Glyph helpers below draw in a 20x20 box at the origin; callers translate.

struct FolderColours {
    QColor outline, back, frontLight, frontTop, frontBottom, frontDark;
};

void drawFolder(QPainter &p, const FolderColours &c)
{
    const QPainterPath back = polygonPath({{1.5, 3}, {7.5, 3}, {9.5, 5}, {17, 5}, {17, 17.5}, {1.5, 17.5}});
    const QPainterPath front = polygonPath({{5, 9}, {19.5, 9}, {16, 17.5}, {1.5, 17.5}});
    silhouette(p, back.united(front), 1.0, c.outline);
    bevelFill(p, back, mix(c.back, kWhite, 0.35), c.back, mix(c.back, kBlack, 0.35), 0.9);
    // A sheet of paper peeking out of the open folder.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 200, 190));
    p.drawRect(QRectF(4, 6.5, 11.5, 3));
    p.setBrush(QColor(252, 252, 244));
    p.drawRect(QRectF(4.5, 7, 10.5, 2.5));
    p.setPen(QPen(c.outline, 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(5, 9), QPointF(19.5, 9));
    bevelFill(p, front, c.frontLight, diagonal(front.boundingRect(), c.frontTop, c.frontBottom), c.frontDark,
              0.9);
}

struct FloppyColours {
    QColor outline, light, top, bottom, dark;
};

void drawFloppy(QPainter &p, const FloppyColours &c)
{
    const QPainterPath body = polygonPath({{1.5, 1.5}, {15.5, 1.5}, {18.5, 4.5}, {18.5, 18.5}, {1.5, 18.5}});
    shadedShape(p, body, {c.outline, c.light, c.top, c.bottom, c.dark}, 1.0, 0.9);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    // Metal shutter with its window.
    p.setBrush(QColor(90, 92, 105));
    p.drawRect(QRectF(4.5, 1.5, 10, 7));
    p.setBrush(vertical(QRectF(5.5, 1.5, 8, 6), QColor(240, 242, 248), QColor(165, 170, 185)));
    p.drawRect(QRectF(5.5, 1.5, 8, 6));
    p.setBrush(QColor(70, 72, 88));
    p.drawRect(QRectF(10.5, 2.5, 2, 4));
    // Paper label.
    p.setBrush(mix(c.outline, kBlack, 0.2));
    p.drawRect(QRectF(3.5, 10.5, 13, 8));
    p.setBrush(QColor(252, 252, 240));
    p.drawRect(QRectF(4.5, 11.5, 11, 7));
    p.setBrush(QColor(150, 170, 210));
    p.drawRect(QRectF(5.5, 13, 9, 1));
    p.drawRect(QRectF(5.5, 15.5, 9, 1));
}

QPainterPath crossPath()
{
    QPainterPath lines;
    lines.moveTo(4.5, 4.5);
    lines.lineTo(15.5, 15.5);
    lines.moveTo(15.5, 4.5);
    lines.lineTo(4.5, 15.5);
    QPainterPathStroker st;
    st.setWidth(5);
    st.setCapStyle(Qt::RoundCap);
    return st.createStroke(lines).simplified();
}

QPainterPath gearPath(QPointF c, int teeth, qreal rOut, qreal rIn, qreal rHole)
{
    QPolygonF poly;
    const double step = 2 * kPi / teeth;
    for (int k = 0; k < teeth; ++k) {
        const double a = k * step - kPi / 2;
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
    return gear.subtracted(hole);
}

// ---------------------------------------------------------------- pictures

const QColor kTileFaces[9][2] = {
    {{255, 72, 0}, {255, 72, 0}},     {{194, 129, 255}, {194, 129, 255}}, {{0, 233, 42}, {0, 233, 42}},
    {{5, 208, 250}, {5, 208, 250}},   {{255, 174, 0}, {255, 174, 0}},     {{0, 92, 0}, {0, 92, 0}},
    {{54, 255, 255}, {54, 255, 255}}, {{193, 131, 131}, {143, 31, 31}},   {{255, 193, 131}, {255, 143, 31}},
};

void makeTiles(int s)
{
    const int n = 25 * s;
    QImage img(9 * n, 2 * n, QImage::Format_ARGB32);
    img.fill(kBlack);
    for (int look = 0; look < 2; ++look)
        for (int k = 0; k < 9; ++k)
            bevelSquare(img, k * n, look * n, n, 3 * s, kTileFaces[k][look], look == 1);
    // The face must stay exactly the listed colour: the game compares pixels.
    for (int look = 0; look < 2; ++look)
        for (int k = 0; k < 9; ++k)
            for (int y = 3 * s; y < n - 3 * s; ++y)
                for (int x = 3 * s; x < n - 3 * s; ++x)
                    if (img.pixel(k * n + x, look * n + y) != kTileFaces[k][look].rgb())
                        problem(QStringLiteral("tile %1/%2 face is not flat").arg(k).arg(look));
    save(img, scaledName(QStringLiteral("tiles"), s));
}

// The tile sheet for players who cannot tell the colours apart: the same
// faces and bevels, each face with its own black symbol outlined in white,
// so it reads on light and dark faces alike. One 225 x 50 BMP, as the
// options dialog loads a chosen sheet.
QPainterPath tileSymbol(int k, QPointF c)
{
    QPainterPath path;
    const qreal r = 6.5;
    switch (k) {
    case 0: path.addEllipse(c, r, r); break;                                    // disc
    case 1: path.addRect(QRectF(c.x() - 5.5, c.y() - 5.5, 11, 11)); break;      // square
    case 2: path = polygonPath({c + QPointF(0, -r), c + QPointF(r, 5.5), c + QPointF(-r, 5.5)}); break;  // triangle
    case 3: path = polygonPath({c + QPointF(0, -r - 0.5), c + QPointF(r, 0), c + QPointF(0, r + 0.5), c + QPointF(-r, 0)}); break;
    case 4: {                                                                   // plus
        QPainterPath a, b;
        a.addRect(QRectF(c.x() - 2, c.y() - r, 4, 2 * r));
        b.addRect(QRectF(c.x() - r, c.y() - 2, 2 * r, 4));
        path = a.united(b);
        break;
    }
    case 5: {                                                                   // saltire
        QPainterPath lines;
        lines.moveTo(c + QPointF(-4.5, -4.5));
        lines.lineTo(c + QPointF(4.5, 4.5));
        lines.moveTo(c + QPointF(4.5, -4.5));
        lines.lineTo(c + QPointF(-4.5, 4.5));
        QPainterPathStroker st;
        st.setWidth(3.5);
        path = st.createStroke(lines).simplified();
        break;
    }
    case 6: path = starPath(c + QPointF(0, 0.5), 7.5, 3.2); break;              // star
    case 7:                                                                     // ring
        path.addEllipse(c, r, r);
        path.addEllipse(c, 3.2, 3.2);
        path.setFillRule(Qt::OddEvenFill);
        break;
    default: {                                                                  // two bars
        path.addRect(QRectF(c.x() - r, c.y() - 5, 2 * r, 3.5));
        path.addRect(QRectF(c.x() - r, c.y() + 1.5, 2 * r, 3.5));
        break;
    }
    }
    return path;
}

void makeSymbolTiles(const QString &file)
{
    const int n = 25;
    QImage img(9 * n, 2 * n, QImage::Format_RGB32);
    img.fill(kBlack);
    for (int look = 0; look < 2; ++look)
        for (int k = 0; k < 9; ++k)
            bevelSquare(img, k * n, look * n, n, 3, kTileFaces[k][look], look == 1);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int look = 0; look < 2; ++look)
        for (int k = 0; k < 9; ++k) {
            const QPainterPath symbol = tileSymbol(k, QPointF(k * n + 12.5, look * n + 12.5));
            p.strokePath(symbol, QPen(kWhite, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.fillPath(symbol, kBlack);
        }
    p.end();
    if (!img.save(file, "BMP"))
        problem(QStringLiteral("cannot write %1").arg(file));
}

void makeHover(int s)
{
    QImage img(25 * s, 25 * s, QImage::Format_ARGB32);
    bevelSquare(img, 0, 0, 25 * s, 3 * s, QColor(255, 143, 31), false);
    save(img, scaledName(QStringLiteral("hover"), s));
}

void makeArrows(int s)
{
    const struct { Dir dir; const char *name; } arrows[] = {
        {Dir::Right, "arrow_right"}, {Dir::Down, "arrow_down"}, {Dir::Left, "arrow_left"}, {Dir::Up, "arrow_up"}};
    for (const auto &a : arrows) {
        QImage img = canvas(24, 24, s, QImage::Format_RGB32, kBlack);
        QPainter p(&img);
        p.scale(s, s);
        const QPainterPath body = arrowPath(a.dir, QTransform());
        shadedShape(p, body, {QColor(100, 0, 0), QColor(255, 175, 150), QColor(255, 80, 60), QColor(205, 0, 0),
                              QColor(135, 0, 0)},
                    1.0, 1.0);
        p.end();
        const QString name = scaledName(QString::fromLatin1(a.name), s);
        checkColourKey(img, name, kBlack.rgb());
        save(img, name);
    }
}

void makeStars(int s)
{
    QImage img = canvas(24, 24, s, QImage::Format_RGB32, kBlack);
    QPainter p(&img);
    p.scale(s, s);
    drawStar(p, QPointF(12, 12.6), 10.7, 4.4, 0.9);
    p.end();
    checkColourKey(img, scaledName(QStringLiteral("star"), s), kBlack.rgb());
    save(img, scaledName(QStringLiteral("star"), s));
    save(img.mirrored(true, false), scaledName(QStringLiteral("star_mirrored"), s));
}

void makeRosette(int s)
{
    QImage img = transparentCanvas(64, 64, s);
    QPainter p(&img);
    p.scale(s, s);
    drawRosette(p, QPointF(32, 23.5), 21, 16, 62.5);
    p.end();
    save(img, scaledName(QStringLiteral("rosette"), s));
}

void makeBanners(int s)
{
    const QFont font = loadFont(QStringLiteral("LiberationSans-BoldItalic.ttf"), QStringLiteral("Liberation Sans"),
                                true, true);
    QFont spaced = font;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    const QString wordMark = QString::fromUtf8(settings::SponsorName).toUpper();
    const QPainterPath text = fittedText(wordMark, spaced, QRectF(8, 4.5, 142, 15));
    const QRectF r = text.boundingRect();
    const struct { const char *name; Shade shade; } banners[] = {
        {"banner_blue",
         {QColor(0, 0, 100), QColor(120, 140, 255), QColor(70, 90, 255), QColor(0, 0, 255), QColor(0, 0, 190)}},
        {"banner_white",
         {QColor(70, 72, 90), QColor(255, 255, 255), QColor(255, 255, 255), QColor(222, 226, 238),
          QColor(165, 170, 190)}},
    };
    for (const auto &b : banners) {
        QImage img = canvas(158, 24, s, QImage::Format_RGB32, kBlack);
        QPainter p(&img);
        p.scale(s, s);
        silhouette(p, text, 0.8, b.shade.outline);
        bevelFill(p, text, b.shade.light, vertical(r, b.shade.top, b.shade.bottom), b.shade.dark, 0.6);
        p.end();
        const QString name = scaledName(QString::fromLatin1(b.name), s);
        // Letter counters (inside B and O) are background too.
        checkColourKey(img, name, kBlack.rgb(), true);
        save(img, name);
    }
}

void makeDropdown(int s)
{
    const int n = 22 * s;
    QImage img(n, n, QImage::Format_RGB32);
    img.fill(QColor(10, 28, 95));
    bevelSquare(img, s, s, n - 2 * s, 2 * s, QColor(35, 100, 228), false, kButtonLook);
    {
        QPainter p(&img);
        p.scale(s, s);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        const QPolygonF tri({QPointF(6, 8.5), QPointF(16, 8.5), QPointF(11, 13.5)});
        p.setBrush(QColor(10, 45, 140));
        p.drawPolygon(tri.translated(0.8, 0.9));
        p.setBrush(QColor(195, 248, 255));
        p.drawPolygon(tri);
    }
    // Rounded corners: the corner pixels become the magenta colour key.
    for (int y = 0; y < s; ++y)
        for (int x = 0; x + y < s; ++x) {
            img.setPixel(x, y, kMagenta.rgb());
            img.setPixel(n - 1 - x, y, kMagenta.rgb());
            img.setPixel(x, n - 1 - y, kMagenta.rgb());
            img.setPixel(n - 1 - x, n - 1 - y, kMagenta.rgb());
        }
    save(img, scaledName(QStringLiteral("dropdown"), s));
}

// ---------------------------------------------------------------- toolbar

void toolNewGame(QPainter &p, QImage &img, int s)
{
    Q_UNUSED(p);
    const QColor colours[4] = {{228, 30, 30}, {236, 236, 236}, {40, 85, 245}, {30, 190, 60}};
    for (int i = 0; i < 4; ++i) {
        const int x = 5 + 1 + (i % 2) * 10, y = 5 + 1 + (i / 2) * 10;
        bevelSquare(img, x * s, y * s, 8 * s, s + s / 2, colours[i], false, kButtonLook);
    }
}

void toolOpen(QPainter &p, QImage &, int)
{
    drawFolder(p, {QColor(0, 70, 10), QColor(30, 140, 40), QColor(190, 255, 170), QColor(120, 230, 100),
                   QColor(30, 165, 45), QColor(0, 105, 20)});
}

void toolSave(QPainter &p, QImage &, int)
{
    drawFloppy(p, {QColor(0, 20, 90), QColor(130, 170, 255), QColor(70, 115, 250), QColor(20, 55, 200),
                   QColor(10, 30, 130)});
}

void toolArrow(QPainter &p, Dir dir)
{
    QTransform place;
    place.scale(20.0 / 24, 20.0 / 24);
    shadedShape(p, arrowPath(dir, place),
                {QColor(0, 25, 100), QColor(170, 205, 255), QColor(80, 140, 255), QColor(20, 60, 215),
                 QColor(10, 35, 140)},
                0.9, 0.9);
}

void toolDifficulty(QPainter &p, QImage &, int)
{
    const QColor outline(25, 25, 45);
    QPainterPath base;
    base.addRoundedRect(QRectF(2, 13, 16, 5.5), 2, 2);
    QPainterPath stick;
    stick.addRect(QRectF(9, 6, 2, 9));
    QPainterPath knob;
    knob.addEllipse(QPointF(10, 5.2), 4, 4);
    silhouette(p, base.united(stick).united(knob), 1.0, outline);
    bevelFill(p, base, QColor(170, 180, 210), vertical(base.boundingRect(), QColor(105, 115, 150), QColor(60, 66, 95)),
              QColor(40, 44, 70), 0.8);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(135, 145, 180));
    p.drawEllipse(QPointF(10, 14.2), 6.5, 1.6);
    p.setBrush(QColor(35, 35, 50));
    p.drawEllipse(QPointF(10, 14.2), 2.6, 1.0);
    // Fire button.
    p.setBrush(QColor(120, 0, 0));
    p.drawEllipse(QPointF(5, 14.3), 1.5, 0.9);
    p.setBrush(QColor(240, 50, 40));
    p.drawEllipse(QPointF(5, 14.0), 1.3, 0.7);
    // Stick.
    QLinearGradient sg(QPointF(9, 0), QPointF(11, 0));
    sg.setColorAt(0, QColor(235, 235, 245));
    sg.setColorAt(1, QColor(120, 122, 140));
    p.setBrush(sg);
    p.drawRect(QRectF(9, 7, 2, 7.3));
    // Knob.
    QRadialGradient kg(QPointF(8.6, 3.8), 5);
    kg.setColorAt(0, QColor(255, 190, 175));
    kg.setColorAt(0.35, QColor(245, 40, 30));
    kg.setColorAt(1, QColor(130, 0, 0));
    p.setBrush(kg);
    p.drawEllipse(QPointF(10, 5.2), 4, 4);
}

void toolViewer(QPainter &p, QImage &, int)
{
    const QPainterPath paper = polygonPath({{3.5, 1.5}, {12.5, 1.5}, {16.5, 5.5}, {16.5, 18.5}, {3.5, 18.5}});
    silhouette(p, paper, 1.0, QColor(80, 88, 110));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(diagonal(paper.boundingRect(), QColor(255, 255, 255), QColor(205, 212, 225)));
    p.drawPath(paper);
    p.setBrush(QColor(175, 182, 200));
    p.drawPolygon(QPolygonF({QPointF(12.5, 1.5), QPointF(12.5, 5.5), QPointF(16.5, 5.5)}));
    p.setPen(QPen(QColor(190, 205, 230), 0.6));
    for (qreal y : {8.0, 11.0, 14.0, 17.0})
        p.drawLine(QPointF(4.5, y), QPointF(15.5, y));
    p.setPen(QPen(QColor(0, 165, 40), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(5, 15.5), QPointF(7, 10), QPointF(9, 13), QPointF(11.2, 6.5),
                              QPointF(13, 14), QPointF(15, 9)}));
}

void toolOptions(QPainter &p, QImage &, int)
{
    const QPainterPath gear = gearPath(QPointF(10, 10), 8, 9.2, 6.9, 2.7);
    shadedShape(p, gear, {QColor(0, 55, 0), QColor(175, 255, 160), QColor(80, 215, 70), QColor(0, 135, 20),
                          QColor(0, 85, 10)},
                0.9, 1.0);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0, 100, 15), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(10, 10), 4.6, 4.6);
}

void toolRecords(QPainter &p, QImage &, int)
{
    drawRosette(p, QPointF(10, 7.8), 7.6, 10, 19.5);
}

void toolHelp(QPainter &p, QImage &, int)
{
    const QFont font = loadFont(QStringLiteral("LiberationSans-Bold.ttf"), QStringLiteral("Liberation Sans"), true,
                                false);
    const QPainterPath q = fittedText(QStringLiteral("?"), font, QRectF(2, 1.2, 16, 17.6));
    shadedShape(p, q, {QColor(130, 75, 0), QColor(255, 255, 200), QColor(255, 245, 70), QColor(250, 200, 0),
                       QColor(200, 130, 0)},
                1.0, 0.8);
}

void toolAbout(QPainter &p, QImage &, int)
{
    const QColor outline(45, 48, 62);
    QPainterPath bezel;
    bezel.addRoundedRect(QRectF(0.5, 1.5, 19, 13.5), 1.5, 1.5);
    QPainterPath neck;
    neck.addRect(QRectF(8, 15, 4, 2));
    QPainterPath foot;
    foot.addRoundedRect(QRectF(4.5, 16.5, 11, 2.2), 1, 1);
    silhouette(p, bezel.united(neck).united(foot), 0.9, outline);
    const QColor face(205, 208, 216);
    bevelFill(p, bezel, QColor(245, 246, 250), face, QColor(120, 124, 138), 0.9);
    bevelFill(p, neck.united(foot), QColor(240, 240, 245), QColor(175, 178, 190), QColor(100, 104, 118), 0.7);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 64, 80));
    p.drawRect(QRectF(2.5, 3.5, 15, 9.5));
    const QRectF screen(3.5, 4.5, 13, 7.5);
    p.setBrush(diagonal(screen, QColor(90, 160, 255), QColor(15, 40, 140)));
    p.drawRect(screen);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawPolygon(QPolygonF({QPointF(3.5, 4.5), QPointF(10, 4.5), QPointF(3.5, 10)}));
    // Power light.
    p.setBrush(QColor(60, 230, 80));
    p.drawRect(QRectF(15.5, 13, 1.3, 1));
}

void makeToolbar(int s)
{
    using Draw = std::function<void(QPainter &, QImage &, int)>;
    const struct { const char *name; Draw draw; } tools[] = {
        {"tb_newgame", toolNewGame},
        {"tb_open", toolOpen},
        {"tb_save", toolSave},
        {"tb_back", [](QPainter &p, QImage &, int) { toolArrow(p, Dir::Left); }},
        {"tb_forward", [](QPainter &p, QImage &, int) { toolArrow(p, Dir::Right); }},
        {"tb_difficulty", toolDifficulty},
        {"tb_viewer", toolViewer},
        {"tb_options", toolOptions},
        {"tb_records", toolRecords},
        {"tb_help", toolHelp},
        {"tb_about", toolAbout},
    };
    for (const auto &t : tools) {
        QImage img(30 * s, 30 * s, QImage::Format_RGB32);
        img.fill(kBlack);
        bevelSquare(img, 0, 0, 30 * s, 3 * s, QColor(120, 175, 240), false, kFrameLook, false);
        {
            QPainter p(&img);
            p.scale(s, s);
            p.translate(5, 5);
            p.setClipRect(QRectF(-2, -2, 24, 24));
            t.draw(p, img, s);
        }
        save(img, scaledName(QString::fromLatin1(t.name), s));
    }
}

// ---------------------------------------------------------------- panel buttons

void makePanel(int s)
{
    using Draw = std::function<void(QPainter &)>;
    const struct { const char *name; Draw draw; } glyphs[] = {
        {"pn_open",
         [](QPainter &p) {
             drawFolder(p, {QColor(105, 70, 20), QColor(200, 160, 95), QColor(255, 248, 220), QColor(252, 228, 170),
                            QColor(222, 180, 105), QColor(150, 105, 40)});
         }},
        {"pn_save",
         [](QPainter &p) {
             drawFloppy(p, {QColor(0, 60, 10), QColor(150, 235, 140), QColor(60, 190, 70), QColor(15, 125, 35),
                            QColor(5, 80, 20)});
         }},
        {"pn_cancel",
         [](QPainter &p) {
             shadedShape(p, crossPath(),
                         {QColor(110, 45, 0), QColor(255, 245, 215), QColor(252, 222, 160), QColor(238, 140, 45),
                          QColor(170, 80, 10)},
                         1.0, 0.9);
         }},
    };
    for (const auto &g : glyphs) {
        QImage img = canvas(24, 24, s, QImage::Format_RGB32, kMagenta);
        {
            QPainter p(&img);
            p.scale(s, s);
            p.translate(2, 2);
            g.draw(p);
        }
        const QString name = scaledName(QString::fromLatin1(g.name), s);
        checkColourKey(img, name, kMagenta.rgb());
        save(img, name);
    }
}

// ---------------------------------------------------------------- cursor

double segmentDistance(QPointF q, QPointF a, QPointF b)
{
    const QPointF ab = b - a, aq = q - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(aq, ab) / len2, 0.0, 1.0) : 0.0;
    const QPointF d = aq - ab * t;
    return std::hypot(d.x(), d.y());
}

void makeCursor(int s)
{
    const int n = 32 * s;
    // Vertices are pixel centres at 1x; the tip is pixel (0,0), the hot spot.
    QPolygonF arrow({QPointF(0, 0), QPointF(0, 16), QPointF(4, 12.5), QPointF(7, 19), QPointF(10, 17.5),
                     QPointF(7.5, 11.5), QPointF(11.5, 11.5)});
    for (QPointF &v : arrow)
        v *= s;
    std::vector<char> inside(size_t(n) * n, 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const QPointF q(x, y);
            bool in = arrow.containsPoint(q, Qt::OddEvenFill);
            for (int i = 0; !in && i < arrow.size(); ++i)
                in = segmentDistance(q, arrow[i], arrow[(i + 1) % arrow.size()]) < 0.3;
            inside[size_t(y) * n + x] = in;
        }
    auto isIn = [&](int x, int y) { return x >= 0 && y >= 0 && x < n && y < n && inside[size_t(y) * n + x]; };

    QImage img = transparentCanvas(32, 32, s);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            if (!isIn(x, y))
                continue;
            bool edge = false;
            for (int dy = -s; dy <= s && !edge; ++dy)
                for (int dx = -s; dx <= s && !edge; ++dx)
                    if (std::abs(dx) + std::abs(dy) <= s && !isIn(x + dx, y + dy))
                        edge = true;
            img.setPixel(x, y, edge ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }

    // The "rotate" sign: two green curved arrows chasing each other clockwise.
    QPainter p(&img);
    p.scale(s, s);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(22.5, 22.5);
    const qreal r = 6.0;
    auto at = [&](double deg, qreal rad) {
        const double a = deg * kPi / 180;
        return c + QPointF(rad * std::cos(a), -rad * std::sin(a));
    };
    auto head = [&](double deg) {
        const double a = deg * kPi / 180;
        const QPointF tangent(-std::sin(a), -std::cos(a)); // clockwise on screen
        const QPointF base = at(deg, r);
        const QPointF out = (base - c) / r;
        return QPolygonF({base + tangent * 3.3, base + out * 2.4, base - out * 2.4});
    };
    const double arcs[2][2] = {{165, 40}, {-15, -140}}; // start, end (degrees, counter-clockwise positive)
    for (int pass = 0; pass < 2; ++pass) {
        const QColor col = pass ? QColor(40, 210, 60) : QColor(0, 70, 10);
        const qreal w = pass ? 1.5 : 3.1;
        for (const auto &arc : arcs) {
            QPainterPath path;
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
    if (qAlpha(img.pixel(0, 0)) != 255)
        problem(QStringLiteral("cursor tip is not at (0,0)"));
    save(img, scaledName(QStringLiteral("cursor_cp"), s));
}

// ---------------------------------------------------------------- application icon

void makeIcon(int size)
{
    // tile, gap, margin chosen per size so every edge lands on whole pixels
    struct Layout { int size, tile, gap, margin, rim; };
    static const Layout layouts[] = {
        {16, 7, 2, 0, 1}, {32, 14, 2, 1, 2}, {48, 21, 2, 2, 3}, {64, 28, 4, 2, 4}, {128, 58, 6, 3, 7},
        {256, 116, 12, 6, 14}};
    const Layout *l = nullptr;
    for (const Layout &x : layouts)
        if (x.size == size)
            l = &x;
    const QColor colours[4] = {{194, 129, 255}, {255, 174, 0}, {0, 233, 42}, {255, 72, 0}};
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int i = 0; i < 4; ++i) {
        const int x = l->margin + (i % 2) * (l->tile + l->gap);
        const int y = l->margin + (i / 2) * (l->tile + l->gap);
        bevelSquare(img, x, y, l->tile, l->rim, colours[i], false);
    }
    save(img, QStringLiteral("icon_%1").arg(size));
}

// ---------------------------------------------------------------- about window

// A texture of small red checks for the faces of the title letters.
QBrush checkerBrush(int cell, const QColor &a, const QColor &b)
{
    QImage tile(2 * cell, 2 * cell, QImage::Format_RGB32);
    tile.fill(a);
    for (int y = 0; y < 2 * cell; ++y)
        for (int x = 0; x < 2 * cell; ++x)
            if ((x / cell + y / cell) % 2)
                tile.setPixel(x, y, b.rgb());
    return QBrush(tile);
}

// Raised capitals: a dark extrusion towards the bottom right, a soft cyan
// glow around, and a checkered red face lit from the top.
void drawTitleText(QPainter &p, const QPainterPath &face, int depth, int checks)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    for (int w = 18; w >= 2; w -= 4) {
        p.setPen(QPen(QColor(0, 230, 255, 34), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(face);
    }
    p.setPen(Qt::NoPen);
    for (int d = depth; d >= 1; --d) {
        p.setBrush(mix(QColor(70, 0, 0), QColor(150, 10, 10), double(depth - d) / depth));
        p.drawPath(face.translated(d, d));
    }
    p.setBrush(checkerBrush(checks, QColor(235, 25, 20), QColor(150, 0, 0)));
    p.drawPath(face);
    const QRectF r = face.boundingRect();
    QLinearGradient light(r.topLeft(), r.bottomLeft());
    light.setColorAt(0, QColor(255, 255, 255, 120));
    light.setColorAt(0.45, QColor(255, 255, 255, 0));
    light.setColorAt(1, QColor(0, 0, 0, 90));
    p.setBrush(light);
    p.drawPath(face);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 190, 170), 1.2));
    p.drawPath(face);
    p.restore();
}

// The about window's title: the game's name and its version, 482 x 186.
void makeTitle()
{
    const QColor background(6, 6, 10);
    QImage img = canvas(482, 186, 1, QImage::Format_RGB32, background);
    QPainter p(&img);
    const QFont heavy = loadFont(QStringLiteral("LiberationSans-Bold.ttf"), QStringLiteral("Liberation Sans"), true,
                                 false);
    QFont wide = heavy;
    wide.setLetterSpacing(QFont::AbsoluteSpacing, 8);
    drawTitleText(p, fittedText(QStringLiteral("БИМОРА"), wide, QRectF(18, 10, 440, 104)), 7, 5);

    const QFont serif = loadFont(QStringLiteral("LiberationSerif-BoldItalic.ttf"), QStringLiteral("Liberation Serif"),
                                 true, true);
    const QPainterPath version = fittedText(QStringLiteral("Версия"), serif, QRectF(120, 132, 170, 38));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0, 90, 110), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(version);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(version.boundingRect(), QColor(210, 255, 255), QColor(40, 190, 220)));
    p.drawPath(version);
    drawTitleText(p, fittedText(QStringLiteral("4"), heavy, QRectF(306, 120, 52, 60)), 5, 4);
    p.end();
    checkColourKey(img, QStringLiteral("about_title"), background.rgb(), true);
    save(img, QStringLiteral("about_title"));
}

// The credits' portrait, 92 x 122: a head and shoulders against a studio
// backdrop, framed by two pixels of pure red that the panel leaves out.
void makePortrait()
{
    const QColor frame(255, 0, 0);
    QImage img = canvas(92, 122, 1, QImage::Format_RGB32, frame);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF inside(2, 2, 88, 118);
    p.setClipRect(inside);
    QRadialGradient backdrop(QPointF(40, 45), 80);
    backdrop.setColorAt(0, QColor(120, 140, 170));
    backdrop.setColorAt(1, QColor(30, 38, 60));
    p.fillRect(inside, backdrop);

    // Shoulders in a dark jacket, an open shirt collar.
    QPainterPath body;
    body.moveTo(2, 122);
    body.cubicTo(4, 96, 18, 88, 46, 86);
    body.cubicTo(74, 88, 88, 96, 90, 122);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(body.boundingRect(), QColor(70, 72, 84), QColor(22, 22, 30)));
    p.drawPath(body);
    p.setBrush(QColor(225, 228, 236));
    p.drawPolygon(QPolygonF({QPointF(36, 87), QPointF(46, 106), QPointF(56, 87), QPointF(46, 92)}));

    // Neck and face with light from the upper left.
    const QColor skin(222, 170, 135), shade(160, 105, 80);
    p.setBrush(vertical(QRectF(38, 70, 16, 20), shade, QColor(190, 135, 105)));
    p.drawRect(QRectF(38, 68, 16, 22));
    QRadialGradient face(QPointF(40, 44), 30);
    face.setColorAt(0, QColor(240, 198, 165));
    face.setColorAt(0.6, skin);
    face.setColorAt(1, shade);
    p.setBrush(face);
    p.drawEllipse(QRectF(27, 22, 38, 50));
    // Ears.
    p.setBrush(shade);
    p.drawEllipse(QRectF(24, 42, 6, 11));
    p.drawEllipse(QRectF(62, 42, 6, 11));

    // Hair, parted on the left.
    QPainterPath hair;
    hair.moveTo(26, 46);
    hair.cubicTo(22, 20, 40, 12, 50, 14);
    hair.cubicTo(64, 15, 72, 26, 66, 46);
    hair.cubicTo(64, 34, 58, 28, 48, 28);
    hair.cubicTo(40, 30, 34, 28, 30, 36);
    hair.closeSubpath();
    p.setBrush(vertical(hair.boundingRect(), QColor(95, 70, 50), QColor(45, 30, 22)));
    p.drawPath(hair);

    // Brows, eyes, nose, mouth.
    p.setPen(QPen(QColor(70, 48, 35), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(34, 40), QPointF(42, 39));
    p.drawLine(QPointF(50, 39), QPointF(58, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(QRectF(35, 43, 7, 4));
    p.drawEllipse(QRectF(50, 43, 7, 4));
    p.setBrush(QColor(50, 70, 95));
    p.drawEllipse(QRectF(37, 43.3, 3.4, 3.4));
    p.drawEllipse(QRectF(52, 43.3, 3.4, 3.4));
    p.setPen(QPen(shade, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(46, 46), QPointF(44, 56));
    p.drawLine(QPointF(44, 56), QPointF(48, 57));
    p.setPen(QPen(QColor(165, 80, 70), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(39, 57, 14, 6), 200 * 16, 140 * 16);
    p.end();
    // The frame is the colour key, so it must not appear inside the picture.
    checkColourKey(img, QStringLiteral("about_portrait"), frame.rgb());
    int stray = 0;
    for (int y = 0; y < 122; ++y)
        for (int x = 0; x < 92; ++x)
            stray += (x < 2 || y < 2 || x >= 90 || y >= 120) != (img.pixel(x, y) == frame.rgb());
    if (stray)
        problem(QStringLiteral("about_portrait: the frame is not exactly two pixels of pure red"));
    save(img, QStringLiteral("about_portrait"));
}

void drawAll()
{
    for (int s : {1, 2}) {
        makeTiles(s);
        makeHover(s);
        makeArrows(s);
        makeStars(s);
        makeRosette(s);
        makeBanners(s);
        makeDropdown(s);
        makeToolbar(s);
        makePanel(s);
        makeCursor(s);
    }
    for (int size : {16, 32, 48, 64, 128, 256})
        makeIcon(size);
    makeTitle();
    makePortrait();
}

QStringList pngsIn(const QString &dir)
{
    return QDir(dir).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
}

// Draws every picture afresh and compares it pixel by pixel with the one in
// `committed` (PNG encoders may differ in bytes, never in pixels). Pictures
// missing on either side count too, and so does a resource file that does
// not list exactly the drawn pictures.
int compare(const QString &committed, const QString &qrc)
{
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "drawpictures: no scratch folder\n");
        return 1;
    }
    g_outDir = scratch.path();
    drawAll();
    const QStringList drawn = pngsIn(g_outDir);
    for (const QString &name : drawn) {
        const QString path = QDir(committed).filePath(name);
        if (!QFile::exists(path)) {
            problem(name + QStringLiteral(": drawn but not committed"));
            continue;
        }
        const QImage want = QImage(path).convertToFormat(QImage::Format_ARGB32);
        const QImage got = QImage(QDir(g_outDir).filePath(name)).convertToFormat(QImage::Format_ARGB32);
        if (want.size() != got.size()) {
            problem(QStringLiteral("%1: drawn %2x%3, committed %4x%5")
                        .arg(name).arg(got.width()).arg(got.height()).arg(want.width()).arg(want.height()));
            continue;
        }
        int differing = 0;
        QPoint first;
        for (int y = 0; y < got.height(); ++y)
            for (int x = 0; x < got.width(); ++x)
                if (got.pixel(x, y) != want.pixel(x, y) && differing++ == 0)
                    first = QPoint(x, y);
        if (differing)
            problem(QStringLiteral("%1: %2 pixels differ, the first at (%3, %4)")
                        .arg(name).arg(differing).arg(first.x()).arg(first.y()));
    }
    for (const QString &name : pngsIn(committed))
        if (!drawn.contains(name))
            problem(name + QStringLiteral(": committed but no longer drawn"));
    if (!qrc.isEmpty()) {
        QFile file(qrc);
        if (!file.open(QIODevice::ReadOnly)) {
            problem(QStringLiteral("cannot read %1").arg(qrc));
        } else {
            const QString text = QString::fromUtf8(file.readAll());
            QStringList listed;
            static const QRegularExpression entry(QStringLiteral(">images/([^<]+\\.png)</file>"));
            for (auto it = entry.globalMatch(text); it.hasNext();)
                listed << it.next().captured(1);
            listed.sort();
            if (listed != drawn)
                problem(QStringLiteral("%1 does not list exactly the drawn pictures").arg(qrc));
        }
    }
    if (g_problems == 0)
        std::printf("drawpictures: %lld pictures match\n", static_cast<long long>(drawn.size()));
    return g_problems ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Nothing is shown on screen; default to the offscreen platform so the
    // tool also runs on build machines without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() > 2 && args.at(1) == QStringLiteral("--compare"))
        return compare(args.at(2), args.size() > 3 ? args.at(3) : QString());

    if (args.size() > 2 && args.at(1) == QStringLiteral("--tilesets")) {
        // Tile sheets the player may choose: written apart from the built-in pictures.
        if (!QDir().mkpath(args.at(2))) {
            std::fprintf(stderr, "drawpictures: cannot create %s\n", qPrintable(args.at(2)));
            return 1;
        }
        makeSymbolTiles(QDir(args.at(2)).filePath(QStringLiteral("tiles-symbols.bmp")));
        return g_problems ? 1 : 0;
    }

    g_outDir = args.size() > 1 ? args.at(1) : QStringLiteral(".");
    if (!QDir().mkpath(g_outDir)) {
        std::fprintf(stderr, "drawpictures: cannot create %s\n", qPrintable(g_outDir));
        return 1;
    }
    drawAll();
    return g_problems ? 1 : 0;
}
