// Window icons, each drawn for every size it is shown at, so that no size is
// a blurred copy of another: the application's four tiles, and the game
// viewer's screen with a green waveform.

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "Makers.h"
#include "Paint.h"
#include "TileFaces.h"

namespace pictures {

namespace {

// Tile, gap, margin and rim chosen per size so every edge lands on whole pixels.
struct TilesLayout {
    int size, tile, gap, margin, rim;
};

constexpr TilesLayout ApplicationIconLayouts[] = {{16, 7, 2, 0, 1},  {32, 14, 2, 1, 2},  {48, 21, 2, 2, 3},
                                                  {64, 28, 4, 2, 4}, {128, 58, 6, 3, 7}, {256, 116, 12, 6, 14}};

// Four raised tiles in a 2 x 2 grid: lilac, amber, green, red-orange.
void MakeApplicationIcon(Output& out, const TilesLayout& l) {
    const int faces[4] = {1, 4, 2, 0};
    QImage img(l.size, l.size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int i = 0; i < 4; ++i) {
        const int x = l.margin + (i % 2) * (l.tile + l.gap);
        const int y = l.margin + (i / 2) * (l.tile + l.gap);
        const QColor face(ui::BuiltInTileFaces[static_cast<std::size_t>(faces[i])].normal);
        BevelRect(img, QRect(x, y, l.tile, l.tile), l.rim, face, false);
    }
    out.Save(img, QStringLiteral("icon_%1").arg(l.size));
}

// The monitor's parts per size, in whole pixels: its case (outline included),
// the screen inside it, the stand's neck and foot; the grid's spacing on the
// screen (0 for none); the wave's periods, its height as a share of the
// screen's, and the trace's width. A trace one pixel wide is drawn without
// smoothing, so it stays sharp.
struct ScreenLayout {
    int size;
    QRect body, screen, neck, foot;
    int rim, grid;
    qreal periods, height, trace;
};

const ScreenLayout ViewerIconLayouts[] = {
    {16, QRect(0, 1, 16, 11), QRect(2, 3, 12, 7), QRect(6, 12, 4, 1), QRect(3, 13, 10, 2), 1, 0, 1.5, 0.8, 1.0},
    {32, QRect(0, 3, 32, 22), QRect(3, 6, 26, 16), QRect(13, 25, 6, 2), QRect(7, 27, 18, 3), 2, 4, 1.5, 0.6, 1.4},
    {48, QRect(1, 5, 46, 32), QRect(5, 9, 38, 24), QRect(20, 37, 8, 3), QRect(11, 40, 26, 4), 3, 6, 2.0, 0.6, 2.0},
};

const QColor CaseOutline(36, 40, 52);
const QColor CaseFace(170, 176, 192);
const QColor ScreenDark(6, 24, 14);

// A raised part of the case: one pixel of outline around a bevelled face.
void CasePart(QImage& img, const QRect& r, int rim) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            img.setPixel(x, y, CaseOutline.rgb());
    const QRect face = r.adjusted(1, 1, -1, -1);
    if (face.width() > 0 && face.height() > 0)
        BevelRect(img, face, std::min(rim, face.height() / 2), CaseFace, false, ButtonLook);
}

// A monitor on a stand, its dark screen showing a bright green wave.
void MakeViewerIcon(Output& out, const ScreenLayout& l) {
    QImage img(l.size, l.size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    CasePart(img, l.foot, 1);
    CasePart(img, l.neck, 1);
    CasePart(img, l.body, l.rim);
    // The screen sits in the case: lit from the top left, its rim is sunken.
    BevelRect(img, l.screen, 1, ScreenDark, true, FrameLook);
    const QRect glass = l.screen.adjusted(1, 1, -1, -1);
    {
        QPainter p(&img);
        p.setClipRect(glass);
        if (l.grid > 0) {
            p.setPen(QColor(0, 70, 34));
            for (int x = glass.left() + l.grid; x < glass.right(); x += l.grid)
                p.drawLine(x, glass.top(), x, glass.bottom());
            for (int y = glass.top() + l.grid / 2; y < glass.bottom(); y += l.grid)
                p.drawLine(glass.left(), y, glass.right(), y);
        }
        // A sine across the glass.
        QPainterPath wave;
        const qreal left = glass.left(), width = glass.width();
        const qreal middle = glass.top() + glass.height() / 2.0, amplitude = glass.height() * l.height / 2;
        for (int i = 0; i <= 64; ++i) {
            const qreal t = i / 64.0;
            const QPointF at(left + t * width, middle - amplitude * std::sin(2 * Pi * l.periods * t));
            if (i == 0)
                wave.moveTo(at);
            else
                wave.lineTo(at);
        }
        const bool smooth = l.trace > 1;
        p.setRenderHint(QPainter::Antialiasing, smooth);
        p.setBrush(Qt::NoBrush);
        if (smooth) {  // a glow around the trace
            p.setPen(QPen(QColor(40, 220, 80, 90), l.trace * 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(wave);
        }
        p.setPen(QPen(QColor(120, 255, 130), l.trace, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(wave);
    }
    out.Save(img, QStringLiteral("viewer_%1").arg(l.size));
}

}  // namespace

void DrawIcons(Output& out) {
    for (const TilesLayout& layout : ApplicationIconLayouts)
        MakeApplicationIcon(out, layout);
    for (const ScreenLayout& layout : ViewerIconLayouts)
        MakeViewerIcon(out, layout);
}

}  // namespace pictures
