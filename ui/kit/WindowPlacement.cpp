#include "WindowPlacement.h"

#include <algorithm>

namespace ui {

QPoint CentredTopLeft(QSize frame, QRect available) {
    QRect placed(QPoint(0, 0), frame);
    placed.moveCenter(available.center());
    // A frame larger than the area hangs over its right and bottom edges only.
    const int left = std::max(available.left(), std::min(placed.left(), available.right() + 1 - frame.width()));
    const int top = std::max(available.top(), std::min(placed.top(), available.bottom() + 1 - frame.height()));
    return {left, top};
}

}  // namespace ui
