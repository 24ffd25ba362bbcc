#include "PickList.h"

#include <QMouseEvent>

namespace ui {

namespace {

// Whether the event is the left button's alone: a press, release or double
// click of another button, or a move with another button held, picks nothing.
bool LeftOnly(const QMouseEvent& event) {
    const Qt::MouseButtons others = event.buttons() & ~Qt::LeftButton;
    if (event.type() == QEvent::MouseMove) return !others;
    return event.button() == Qt::LeftButton && !others;
}

}  // namespace

PickList::PickList(QWidget* parent) : QListWidget(parent) {}

void PickList::mousePressEvent(QMouseEvent* event) {
    if (LeftOnly(*event)) QListWidget::mousePressEvent(event);
    else event->accept();
}

void PickList::mouseReleaseEvent(QMouseEvent* event) {
    if (LeftOnly(*event)) QListWidget::mouseReleaseEvent(event);
    else event->accept();
}

void PickList::mouseDoubleClickEvent(QMouseEvent* event) {
    if (LeftOnly(*event)) QListWidget::mouseDoubleClickEvent(event);
    else event->accept();
}

void PickList::mouseMoveEvent(QMouseEvent* event) {
    if (LeftOnly(*event)) QListWidget::mouseMoveEvent(event);
    else event->accept();
}

}  // namespace ui
