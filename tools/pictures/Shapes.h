#pragma once
// Motifs drawn in more than one picture: the arrow, the star, the rosette,
// the folder, the floppy disc, the cross and the gear. The glyphs (folder,
// floppy, cross, gear) are drawn in a 20 x 20 box at the origin; callers
// translate.

#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QTransform>

#include <vector>

#include "Paint.h"

namespace pictures {

enum class Dir { Right, Down, Left, Up };

// A bold arrow in a 24-unit box, placed by `place`, pointing along `dir`.
QPainterPath ArrowPath(Dir dir, const QTransform& place);

// A five-pointed star, point up; `points` receives its ten corners.
QPainterPath StarPath(QPointF centre, qreal outer, qreal inner, std::vector<QPointF>* points = nullptr);
// The golden star, faceted and lit from the top left.
void DrawStar(QPainter& p, QPointF centre, qreal outer, qreal inner, qreal grow);

// Scalloped, pleated blue disc with a lighter centre and two ribbons hanging
// below to `ribbonBottom`.
void DrawRosette(QPainter& p, QPointF centre, qreal radius, int lobes, qreal ribbonBottom);

struct FolderColours {
    QColor outline, back, frontLight, frontTop, frontBottom, frontDark;
};

// An open folder with a sheet of paper peeking out.
void DrawFolder(QPainter& p, const FolderColours& c);
// A floppy disc with its shutter and label.
void DrawFloppy(QPainter& p, const Shade& c);

QPainterPath CrossPath();
QPainterPath GearPath(QPointF centre, int teeth, qreal outer, qreal inner, qreal hole);

}  // namespace pictures
