// The about window's pictures: the title with the game's name and version,
// and the author's portrait for the credits.

#include <QPainter>
#include <QRadialGradient>

#include "Makers.h"
#include "Paint.h"

namespace pictures {

namespace {

// A texture of small red checks for the faces of the title letters.
QBrush CheckerBrush(int cell, const QColor& a, const QColor& b) {
    QImage tile(2 * cell, 2 * cell, QImage::Format_RGB32);
    tile.fill(a);
    for (int y = 0; y < 2 * cell; ++y)
        for (int x = 0; x < 2 * cell; ++x)
            if ((x / cell + y / cell) % 2) tile.setPixel(x, y, b.rgb());
    return QBrush(tile);
}

// Raised capitals: a dark extrusion towards the bottom right, a soft cyan
// glow around, and a checkered red face lit from the top.
void DrawTitleText(QPainter& p, const QPainterPath& face, int depth, int checks) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    for (int w = 18; w >= 2; w -= 4) {
        p.setPen(QPen(QColor(0, 230, 255, 34), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(face);
    }
    p.setPen(Qt::NoPen);
    for (int d = depth; d >= 1; --d) {
        p.setBrush(Mix(QColor(70, 0, 0), QColor(150, 10, 10), double(depth - d) / depth));
        p.drawPath(face.translated(d, d));
    }
    p.setBrush(CheckerBrush(checks, QColor(235, 25, 20), QColor(150, 0, 0)));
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

// The about window's title: the game's name and its version, 482 x 186,
// in Russian ("about_title") or English ("about_title_en").
void MakeTitle(Output& out, const QString& file, const QString& name, const QString& versionWord) {
    const QColor background(6, 6, 10);
    QImage img = Canvas(482, 186, 1, QImage::Format_RGB32, background);
    QPainter p(&img);
    const QFont heavy =
        LoadFont(QStringLiteral("LiberationSans-Bold.ttf"), QStringLiteral("Liberation Sans"), true, false);
    QFont wide = heavy;
    wide.setLetterSpacing(QFont::AbsoluteSpacing, 8);
    DrawTitleText(p, FittedText(name, wide, QRectF(18, 10, 440, 104)), 7, 5);

    const QFont serif =
        LoadFont(QStringLiteral("LiberationSerif-BoldItalic.ttf"), QStringLiteral("Liberation Serif"), true, true);
    const QPainterPath version = FittedText(versionWord, serif, QRectF(120, 132, 170, 38));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0, 90, 110), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(version);
    p.setPen(Qt::NoPen);
    p.setBrush(Vertical(version.boundingRect(), QColor(210, 255, 255), QColor(40, 190, 220)));
    p.drawPath(version);
    DrawTitleText(p, FittedText(QStringLiteral("4"), heavy, QRectF(306, 120, 52, 60)), 5, 4);
    p.end();
    out.CheckColourKey(img, file, background.rgb(), true);
    out.Save(img, file);
}

// The credits' portrait, 92 x 122: a head and shoulders against a studio
// backdrop, framed by two pixels of pure red that the panel leaves out.
void MakePortrait(Output& out) {
    const QColor frame(255, 0, 0);
    QImage img = Canvas(92, 122, 1, QImage::Format_RGB32, frame);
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
    p.setBrush(Vertical(body.boundingRect(), QColor(70, 72, 84), QColor(22, 22, 30)));
    p.drawPath(body);
    p.setBrush(QColor(225, 228, 236));
    p.drawPolygon(QPolygonF({QPointF(36, 87), QPointF(46, 106), QPointF(56, 87), QPointF(46, 92)}));

    // Neck and face with light from the upper left.
    const QColor skin(222, 170, 135), shade(160, 105, 80);
    p.setBrush(Vertical(QRectF(38, 70, 16, 20), shade, QColor(190, 135, 105)));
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
    p.setBrush(Vertical(hair.boundingRect(), QColor(95, 70, 50), QColor(45, 30, 22)));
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
    out.CheckColourKey(img, QStringLiteral("about_portrait"), frame.rgb());
    int stray = 0;
    for (int y = 0; y < 122; ++y)
        for (int x = 0; x < 92; ++x)
            stray += (x < 2 || y < 2 || x >= 90 || y >= 120) != (img.pixel(x, y) == frame.rgb());
    if (stray) out.Problem(QStringLiteral("about_portrait: the frame is not exactly two pixels of pure red"));
    out.Save(img, QStringLiteral("about_portrait"));
}

}  // namespace

void DrawAboutPictures(Output& out) {
    MakeTitle(out, QStringLiteral("about_title"), QStringLiteral("БИМОРА"), QStringLiteral("Версия"));
    MakeTitle(out, QStringLiteral("about_title_en"), QStringLiteral("BIMORA"), QStringLiteral("Version"));
    MakePortrait(out);
}

}  // namespace pictures
