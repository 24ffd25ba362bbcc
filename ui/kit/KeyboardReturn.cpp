#include "KeyboardReturn.h"

#include <QApplication>
#include <QGuiApplication>
#include <QEvent>
#include <QTimer>

namespace ui {

namespace {

// Menus, tool tips and the like hand the keyboard back themselves.
bool TakesTheKeyboard(const QWidget& window) {
    const Qt::WindowType type = window.windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen && type != Qt::Desktop;
}

}  // namespace

KeyboardReturn::KeyboardReturn(QWidget& home) : QObject(&home), home_(home) {
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

KeyboardReturn::~KeyboardReturn() {
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

bool KeyboardReturn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        auto& widget = static_cast<QWidget&>(*watched);
        if (&widget == &home_) {
            // The home window itself goes: nothing to give back.
        } else if (widget.isWindow()) {
            WindowClosing(widget);
        } else {
            PanelHiding(widget);
        }
    }
    return QObject::eventFilter(watched, event);
}

void KeyboardReturn::WindowClosing(QWidget& window) {
    // A window closing while the player works in another program steals
    // nothing. Which of ours is active is not asked: the window manager may
    // not have told yet that a box opened or closed.
    if (!TakesTheKeyboard(window) || QGuiApplication::applicationState() != Qt::ApplicationActive) return;
    for (QWidget* opener = window.parentWidget(); opener; opener = opener->parentWidget()) {
        if (opener->isWindow()) candidates_.emplace_back(opener);
    }
    candidates_.emplace_back(&home_);
    if (pending_) return;
    pending_ = true;
    // Once the closing is over (a box's answer may close its opener too).
    QTimer::singleShot(0, this, &KeyboardReturn::GiveBack);
}

void KeyboardReturn::PanelHiding(QWidget& panel) {
    if (panel.window() != &home_) return;
    const QWidget* focus = home_.focusWidget();
    if (!focus || focus == &home_ || !panel.isAncestorOf(focus)) return;
    // Now, before Qt moves the focus on to the next control in the chain; a
    // panel shown in its place may still take it.
    home_.setFocus(Qt::OtherFocusReason);
}

void KeyboardReturn::GiveBack() {
    pending_ = false;
    std::vector<QPointer<QWidget>> candidates;
    candidates.swap(candidates_);
    QWidget* target = QApplication::activeModalWidget();
    // The window closed first was opened from the nearest of these.
    for (auto it = candidates.begin(); !target && it != candidates.end(); ++it) {
        if (*it && (*it)->isVisible()) target = *it;
    }
    if (!target) return;
    // Asked of the window manager even where Qt counts the window active:
    // some leave the keyboard with the window that closed.
    if (target != QApplication::activeWindow()) target->raise();
    target->activateWindow();
}

}  // namespace ui
