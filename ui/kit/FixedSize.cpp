#include "FixedSize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

namespace ui {

void FixedSize::Keep(QWidget& window, QSize size) {
    if (QGuiApplication::platformName() != QLatin1String("wayland")) {
        window.setFixedSize(size);
        return;
    }
    window.setMinimumSize(size);
    window.resize(size);
    window.installEventFilter(new FixedSize(window));
}

FixedSize::FixedSize(QWidget& window) : QObject(&window), window_(window) {}

bool FixedSize::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::WindowStateChange && !restoring_ &&
        (window_.windowState() & Stretched)) {
        // After the compositor's change has been taken, never inside it. The
        // size is never set here: a maximized window drawn at another size is
        // itself the protocol error; back to normal, the platform gives the
        // window its own size again.
        restoring_ = true;
        QTimer::singleShot(0, this, &FixedSize::Restore);
    }
    return QObject::eventFilter(watched, event);
}

void FixedSize::Restore() {
    restoring_ = false;
    window_.setWindowState(window_.windowState() & ~Stretched);
}

}  // namespace ui
