#pragma once
// Where a window opens: centred on the screen's available area, but never
// with its top-left corner off that area, so the title bar and the toolbar
// can always be reached (a small screen or a large scale factor).

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ui {

// The top-left corner for a window frame of `frame` size on `available`.
QPoint CentredTopLeft(QSize frame, QRect available);

}  // namespace ui
