// The toolbar's eleven buttons: a glyph in a 20-unit box on a bevelled frame.

#include <QPainter>
#include <QRadialGradient>

#include <functional>

#include "Makers.h"
#include "Paint.h"
#include "Shapes.h"

namespace pictures {

namespace {

// Sets its tiles directly in the image, so the painter's scale and shift do not apply: the 5
// repeats the shift made in MakeToolbar, and sizes are multiplied by `s` here. The tiles start at
// 6 and 16 and are 8 wide, which leaves a gap of 2 and equal margins of 6 in the 30-unit button.
void ToolNewGame(QPainter&, QImage& img, int s) {
    const QColor colours[4] = {{228, 30, 30}, {236, 236, 236}, {40, 85, 245}, {30, 190, 60}};
    for (int i = 0; i < 4; ++i) {
        const int x = 5 + 1 + (i % 2) * 10, y = 5 + 1 + (i / 2) * 10;
        // Integer division gives a rim of 1 pixel at scale 1 and 3 pixels at scale 2.
        BevelRect(img, QRect(x * s, y * s, 8 * s, 8 * s), s + s / 2, colours[i], false, ButtonLook);
    }
}

// The colours are matched to the fields of FolderColours by position alone, so reordering that
// struct would silently recolour the folder. The same holds for the Shade lists below.
void ToolOpen(QPainter& p, QImage&, int) {
    DrawFolder(p, {QColor(0, 70, 10), QColor(30, 140, 40), QColor(190, 255, 170), QColor(120, 230, 100),
                   QColor(30, 165, 45), QColor(0, 105, 20)});
}

void ToolSave(QPainter& p, QImage&, int) {
    DrawFloppy(
        p, {QColor(0, 20, 90), QColor(130, 170, 255), QColor(70, 115, 250), QColor(20, 55, 200), QColor(10, 30, 130)});
}

// Shrinks the 24-unit arrow box to the 20-unit glyph box, which moves its centre from 12 to 10. It
// lacks the common drawer signature, so the table in MakeToolbar wraps it in lambdas that supply
// the direction.
void ToolArrow(QPainter& p, Dir dir) {
    QTransform place;
    place.scale(20.0 / 24, 20.0 / 24);
    ShadedShape(
        p, ArrowPath(dir, place),
        {QColor(0, 25, 100), QColor(170, 205, 255), QColor(80, 140, 255), QColor(20, 60, 215), QColor(10, 35, 140)},
        0.9, 0.9);
}

void ToolDifficulty(QPainter& p, QImage&, int) {
    const QColor outline(25, 25, 45);
    QPainterPath base;
    base.addRoundedRect(QRectF(2, 13, 16, 5.5), 2, 2);
    QPainterPath stick;
    stick.addRect(QRectF(9, 6, 2, 9));
    QPainterPath knob;
    knob.addEllipse(QPointF(10, 5.2), 4, 4);
    // One outline round all three parts, painted before them, keeps dark lines from appearing
    // where stick, base and knob join.
    Silhouette(p, base.united(stick).united(knob), 1.0, outline);
    BevelFill(p, base, QColor(170, 180, 210), Vertical(base.boundingRect(), QColor(105, 115, 150), QColor(60, 66, 95)),
              QColor(40, 44, 70), 0.8);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(135, 145, 180));
    // The light ellipse and the smaller dark one inside it form the socket. The stick, drawn
    // later, ends at y 14.3, about the socket's middle, and so seems to come out of it.
    p.drawEllipse(QPointF(10, 14.2), 6.5, 1.6);
    p.setBrush(QColor(35, 35, 50));
    p.drawEllipse(QPointF(10, 14.2), 2.6, 1.0);
    // Fire button.
    p.setBrush(QColor(120, 0, 0));
    p.drawEllipse(QPointF(5, 14.3), 1.5, 0.9);
    p.setBrush(QColor(240, 50, 40));
    // Sitting 0.3 higher and slightly smaller than the dark ellipse, the red one leaves a dark rim
    // mostly below it.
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

void ToolViewer(QPainter& p, QImage&, int) {
    const QPainterPath paper = PolygonPath({{3.5, 1.5}, {12.5, 1.5}, {16.5, 5.5}, {16.5, 18.5}, {3.5, 18.5}});
    Silhouette(p, paper, 1.0, QColor(80, 88, 110));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Diagonal(paper.boundingRect(), QColor(255, 255, 255), QColor(205, 212, 225)));
    p.drawPath(paper);
    p.setBrush(QColor(175, 182, 200));
    // The folded corner: its long side lies on the sheet's slanted cut from (12.5, 1.5) to (16.5,
    // 5.5).
    p.drawPolygon(QPolygonF({QPointF(12.5, 1.5), QPointF(12.5, 5.5), QPointF(16.5, 5.5)}));
    p.setPen(QPen(QColor(190, 205, 230), 0.6));
    for (qreal y : {8.0, 11.0, 14.0, 17.0})
        p.drawLine(QPointF(4.5, y), QPointF(15.5, y));
    p.setPen(QPen(QColor(0, 165, 40), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Smaller y is higher up, so the point at 6.5 is the curve's peak.
    p.drawPolyline(QPolygonF(
        {QPointF(5, 15.5), QPointF(7, 10), QPointF(9, 13), QPointF(11.2, 6.5), QPointF(13, 14), QPointF(15, 9)}));
}

void ToolOptions(QPainter& p, QImage&, int) {
    const QPainterPath gear = GearPath(QPointF(10, 10), 8, 9.2, 6.9, 2.7);
    ShadedShape(p, gear,
                {QColor(0, 55, 0), QColor(175, 255, 160), QColor(80, 215, 70), QColor(0, 135, 20), QColor(0, 85, 10)},
                0.9, 1.0);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0, 100, 15), 0.8));
    // The ring lies between the hole (2.7) and the foot of the teeth (6.9). With a brush still
    // set, the ellipse would be filled and cover the hole.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(10, 10), 4.6, 4.6);
}

// The disc spans y 0.2 to 15.4, which leaves about four units for the ribbon ends down to 19.5.
void ToolRecords(QPainter& p, QImage&, int) { DrawRosette(p, QPointF(10, 7.8), 7.6, 10, 19.5); }

void ToolHelp(QPainter& p, QImage&, int) {
    const QFont font =
        LoadFont(QStringLiteral("LiberationSans-Bold.ttf"), QStringLiteral("Liberation Sans"), true, false);
    // The box is centred on (10, 10) and stops 1.2 units short of the top and bottom, which leaves
    // room for the outline grown by 1.0.
    const QPainterPath q = FittedText(QStringLiteral("?"), font, QRectF(2, 1.2, 16, 17.6));
    ShadedShape(
        p, q,
        {QColor(130, 75, 0), QColor(255, 255, 200), QColor(255, 245, 70), QColor(250, 200, 0), QColor(200, 130, 0)},
        1.0, 0.8);
}

void ToolAbout(QPainter& p, QImage&, int) {
    const QColor outline(45, 48, 62);
    QPainterPath bezel;
    bezel.addRoundedRect(QRectF(0.5, 1.5, 19, 13.5), 1.5, 1.5);
    QPainterPath neck;
    neck.addRect(QRectF(8, 15, 4, 2));
    QPainterPath foot;
    foot.addRoundedRect(QRectF(4.5, 16.5, 11, 2.2), 1, 1);
    // The neck starts where the bezel ends, at y 15, and overlaps the foot by half a unit, so the
    // union is a single outline.
    Silhouette(p, bezel.united(neck).united(foot), 0.9, outline);
    const QColor face(205, 208, 216);
    BevelFill(p, bezel, QColor(245, 246, 250), face, QColor(120, 124, 138), 0.9);
    BevelFill(p, neck.united(foot), QColor(240, 240, 245), QColor(175, 178, 190), QColor(100, 104, 118), 0.7);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 64, 80));
    // Reaches one unit beyond the screen on all four sides and so frames it.
    p.drawRect(QRectF(2.5, 3.5, 15, 9.5));
    const QRectF screen(3.5, 4.5, 13, 7.5);
    p.setBrush(Diagonal(screen, QColor(90, 160, 255), QColor(15, 40, 140)));
    p.drawRect(screen);
    // Smoothing is off for the upright rectangles above and comes back for the slanted edge of the
    // glare.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawPolygon(QPolygonF({QPointF(3.5, 4.5), QPointF(10, 4.5), QPointF(3.5, 10)}));
    // Power light.
    p.setBrush(QColor(60, 230, 80));
    // Sits in the strip of bezel between the screen's frame, which ends at y 13, and the bezel's
    // lower edge at 15.
    p.drawRect(QRectF(15.5, 13, 1.3, 1));
}

// For each button, lays down the background, the frame and then the glyph, and saves the result.
// Drawers get both the painter, already in glyph units, and the raw image with its scale for work
// done pixel by pixel.
void MakeToolbar(Output& out, int s) {
    using Draw = std::function<void(QPainter&, QImage&, int)>;
    // Each row pairs the base of the picture's file name with its drawer, so a new button needs
    // one more row here.
    const struct {
        const char* name;
        Draw draw;
    } tools[] = {
        {"tb_newgame", ToolNewGame},
        {"tb_open", ToolOpen},
        {"tb_save", ToolSave},
        {"tb_back", [](QPainter& p, QImage&, int) { ToolArrow(p, Dir::Left); }},
        {"tb_forward", [](QPainter& p, QImage&, int) { ToolArrow(p, Dir::Right); }},
        {"tb_difficulty", ToolDifficulty},
        {"tb_viewer", ToolViewer},
        {"tb_options", ToolOptions},
        {"tb_records", ToolRecords},
        {"tb_help", ToolHelp},
        {"tb_about", ToolAbout},
    };
    for (const auto& t : tools) {
        QImage img(30 * s, 30 * s, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so it has to be filled before anything is drawn.
        img.fill(Black);
        BevelRect(img, QRect(0, 0, 30 * s, 30 * s), 3 * s, QColor(120, 175, 240), false, FrameLook, false);
        {
            // The inner scope destroys the painter, which ends painting, before the image is
            // saved.
            QPainter p(&img);
            p.scale(s, s);
            p.translate(5, 5);
            // Set after the shift by 5, this covers 3 to 27 in button units: exactly the area
            // inside the 3-unit rim.
            p.setClipRect(QRectF(-2, -2, 24, 24));
            t.draw(p, img, s);
        }
        out.Save(img, ScaledName(QString::fromLatin1(t.name), s));
    }
}

}  // namespace

// Each scale is drawn afresh rather than enlarged, giving buttons of 30 and 60 pixels a side.
void DrawToolbar(Output& out) {
    for (int scale : {1, 2})
        MakeToolbar(out, scale);
}

}  // namespace pictures
