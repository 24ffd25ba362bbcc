#include "LinkLabel.h"

#include <QMouseEvent>

namespace ui {

LinkLabel::LinkLabel(const QString& objectName, int tag, const QString& caption, QWidget* parent)
    : QLabel(caption, parent), tag_(tag) {
    setObjectName(objectName);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
}

void LinkLabel::setColours(const QColor& normal, const QColor& hovered) {
    normal_ = normal;
    hovered_ = hovered;
    showColour(underMouse() ? hovered_ : normal_);
}

void LinkLabel::showColour(const QColor& colour) {
    QPalette look = palette();
    look.setColor(QPalette::WindowText, colour);
    setPalette(look);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    // Every button sinks the label; only the left one can make a click.
    if (pressShift_ && !shifted_) {
        move(x() + 1, y() + 1);
        shifted_ = true;
    }
    if (event->button() == Qt::LeftButton) leftPressed_ = true;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The label has moved since the press; the release point is in its own
    // coordinates, so "over the label" is judged where it stands now.
    const bool over = rect().contains(event->position().toPoint());
    if (shifted_ && event->buttons() == Qt::NoButton) {
        move(x() - 1, y() - 1);
        shifted_ = false;
    }
    const bool click = event->button() == Qt::LeftButton && leftPressed_ && over;
    if (event->button() == Qt::LeftButton) leftPressed_ = false;
    event->accept();
    if (click) emit clicked(this);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    if (hovered_.isValid()) showColour(hovered_);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
    if (normal_.isValid()) showColour(normal_);
    QLabel::leaveEvent(event);
}

}  // namespace ui
