// Window icons, each drawn for every size it is shown at, so that no size is
// a blurred copy of another: the application's four tiles.

#include <QImage>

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

}  // namespace

void DrawIcons(Output& out) {
    for (const TilesLayout& layout : ApplicationIconLayouts)
        MakeApplicationIcon(out, layout);
}

}  // namespace pictures
