// The main window's other pictures: the record stars, the win rosette, the
// sponsor's banner in its two looks, the difficulty drop-down and the save
// and load panels' buttons.

#include <QPainter>

#include <functional>

#include "Makers.h"
#include "Paint.h"
#include "Settings.h"
#include "Shapes.h"

namespace pictures {

namespace {

// Draws the star once and makes the second picture by flipping those same pixels left to right, so
// the two are exact mirror images.
void MakeStars(Output& out, int s) {
    QImage img = Canvas(24, 24, s, QImage::Format_RGB32, Black);
    QPainter p(&img);
    p.scale(s, s);
    DrawStar(p, QPointF(12, 12.6), 10.7, 4.4, 0.9);
    p.end();
    out.CheckColourKey(img, ScaledName(QStringLiteral("star"), s), Black.rgb());
    out.Save(img, ScaledName(QStringLiteral("star"), s));
    out.Save(img.mirrored(true, false), ScaledName(QStringLiteral("star_mirrored"), s));
}

// Has a real alpha channel instead of a key colour, so there is no colour key to check.
void MakeRosette(Output& out, int s) {
    QImage img = TransparentCanvas(64, 64, s);
    QPainter p(&img);
    p.scale(s, s);
    DrawRosette(p, QPointF(32, 23.5), 21, 16, 62.5);
    p.end();
    out.Save(img, ScaledName(QStringLiteral("rosette"), s));
}

void MakeBanners(Output& out, int s) {
    const QFont font =
        LoadFont(QStringLiteral("LiberationSans-BoldItalic.ttf"), QStringLiteral("Liberation Sans"), true, true);
    QFont spaced = font;
    // Spacing is set at the font's size of 100 pixels and shrinks with the letters when FittedText
    // scales them into the box.
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    const QString wordMark = QString::fromUtf8(settings::SponsorName).toUpper();
    // Laid out once in 1x coordinates and shared by both banners, so they differ in colour only.
    // The box leaves 8 free at the left and right and 4.5 above and below on the 158 x 24 canvas.
    // Another name is simply refitted, with its proportions kept.
    const QPainterPath text = FittedText(wordMark, spaced, QRectF(8, 4.5, 142, 15));
    // The gradient spans the letters' real extent, which can be smaller than the box, so they show
    // its full range from top to bottom.
    const QRectF r = text.boundingRect();
    const struct {
        const char* name;
        Shade shade;
    } banners[] = {
        {"banner_blue",
         {QColor(0, 0, 100), QColor(120, 140, 255), QColor(70, 90, 255), QColor(0, 0, 255), QColor(0, 0, 190)}},
        {"banner_white",
         {QColor(70, 72, 90), QColor(255, 255, 255), QColor(255, 255, 255), QColor(222, 226, 238),
          QColor(165, 170, 190)}},
    };
    for (const auto& b : banners) {
        QImage img = Canvas(158, 24, s, QImage::Format_RGB32, Black);
        QPainter p(&img);
        p.scale(s, s);
        // The outline goes down first, 0.8 beyond the letters and without smoothing. The smoothed
        // edges of the bevel then blend into the outline colour and not into the black key.
        Silhouette(p, text, 0.8, b.shade.outline);
        BevelFill(p, text, b.shade.light, Vertical(r, b.shade.top, b.shade.bottom), b.shade.dark, 0.6);
        p.end();
        const QString name = ScaledName(QString::fromLatin1(b.name), s);
        // Letter counters (inside B and O) are background too.
        out.CheckColourKey(img, name, Black.rgb(), true);
        out.Save(img, name);
    }
}

void MakeDropdown(Output& out, int s) {
    const int n = 22 * s;
    QImage img(n, n, QImage::Format_RGB32);
    img.fill(QColor(10, 28, 95));
    // Starting s pixels in leaves the dark blue fill showing as a frame one 1x pixel wide.
    BevelRect(img, QRect(s, s, n - 2 * s, n - 2 * s), 2 * s, QColor(35, 100, 228), false, ButtonLook);
    {
        // The block ends the painter before the corner pixels are set directly on the image.
        QPainter p(&img);
        p.scale(s, s);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        const QPolygonF tri({QPointF(6, 8.5), QPointF(16, 8.5), QPointF(11, 13.5)});
        p.setBrush(QColor(10, 45, 140));
        // The shadow is the same triangle moved down and to the right; it must be drawn before the
        // light one, which covers most of it.
        p.drawPolygon(tri.translated(0.8, 0.9));
        p.setBrush(QColor(195, 248, 255));
        p.drawPolygon(tri);
    }
    // Rounded corners: the corner pixels become the magenta colour key.
    for (int y = 0; y < s; ++y)
        for (int x = 0; x + y < s; ++x) {
            // The loops cover a small triangle, mirrored into the four corners: one pixel each at
            // scale 1, and at scale 2 the three pixels (0,0), (1,0) and (0,1). These are written
            // last, over the frame, as exact key colour.
            img.setPixel(x, y, Magenta.rgb());
            img.setPixel(n - 1 - x, y, Magenta.rgb());
            img.setPixel(x, n - 1 - y, Magenta.rgb());
            img.setPixel(n - 1 - x, n - 1 - y, Magenta.rgb());
        }
    out.Save(img, ScaledName(QStringLiteral("dropdown"), s));
}

void MakePanelButtons(Output& out, int s) {
    using Draw = std::function<void(QPainter&)>;
    // Each entry pairs a file name with the code that draws its glyph; the canvas, placing, key
    // check and saving are common to them all in the loop below.
    const struct {
        const char* name;
        Draw draw;
    } glyphs[] = {
        {"pn_open",
         [](QPainter& p) {
             DrawFolder(p, {QColor(105, 70, 20), QColor(200, 160, 95), QColor(255, 248, 220), QColor(252, 228, 170),
                            QColor(222, 180, 105), QColor(150, 105, 40)});
         }},
        {"pn_save",
         [](QPainter& p) {
             DrawFloppy(p, {QColor(0, 60, 10), QColor(150, 235, 140), QColor(60, 190, 70), QColor(15, 125, 35),
                            QColor(5, 80, 20)});
         }},
        {"pn_cancel",
         [](QPainter& p) {
             ShadedShape(p, CrossPath(),
                         {QColor(110, 45, 0), QColor(255, 245, 215), QColor(252, 222, 160), QColor(238, 140, 45),
                          QColor(170, 80, 10)},
                         1.0, 0.9);
         }},
    };
    for (const auto& g : glyphs) {
        QImage img = Canvas(24, 24, s, QImage::Format_RGB32, Magenta);
        {
            QPainter p(&img);
            p.scale(s, s);
            // The shift comes after the scale, so it is in 1x units: 2 pixels at scale 1, 4 at
            // scale 2.
            p.translate(2, 2);
            g.draw(p);
        }
        const QString name = ScaledName(QString::fromLatin1(g.name), s);
        // Here magenta is the see-through colour, so magenta enclosed by a glyph is reported as a
        // hole.
        out.CheckColourKey(img, name, Magenta.rgb());
        out.Save(img, name);
    }
}

}  // namespace

void DrawMainWindowPictures(Output& out) {
    for (int scale : {1, 2}) {
        MakeStars(out, scale);
        MakeRosette(out, scale);
        MakeBanners(out, scale);
        MakeDropdown(out, scale);
        MakePanelButtons(out, scale);
    }
}

}  // namespace pictures
