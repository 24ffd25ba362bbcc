#include "LinkLabel.h"

namespace ui {

LinkLabel::LinkLabel(const QString& objectName, int tag, const QString& caption, QWidget* parent)
    : ClickableText(caption, parent), tag_(tag) {
    setObjectName(objectName);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(this, &Clickable::mouseDown, this, [this](Qt::MouseButton, Qt::MouseButtons held) {
        held_ = held;
        sink();
    });
    // The click is judged first, where the label stands while sunk: the
    // release point is in its own coordinates.
    connect(this, &Clickable::mouseUp, this, [this](Qt::MouseButton button) {
        held_ &= ~Qt::MouseButtons(button);
        rise();
    });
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

void LinkLabel::sink() {
    // Every button sinks the label; only the left one can make a click.
    if (pressShift_ && !shifted_) {
        move(x() + 1, y() + 1);
        shifted_ = true;
    }
}

void LinkLabel::rise() {
    // Up again once no button is held.
    if (shifted_ && held_ == Qt::NoButton) {
        move(x() - 1, y() - 1);
        shifted_ = false;
    }
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    if (hovered_.isValid()) showColour(hovered_);
    ClickableText::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
    if (normal_.isValid()) showColour(normal_);
    ClickableText::leaveEvent(event);
}

}  // namespace ui
