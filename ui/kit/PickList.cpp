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

bool PickList::viewportEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            if (!LeftOnly(*static_cast<QMouseEvent*>(event))) {
                event->accept();
                return true;
            }
            break;
        default: break;
    }
    return QListWidget::viewportEvent(event);
}

}  // namespace ui
