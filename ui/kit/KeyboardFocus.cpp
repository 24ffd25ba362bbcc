/*
 * One application-wide event filter keeps a shared flag that key presses set and mouse presses
 * clear. ShowsFocusFrame combines that flag with the widget's focus, and FocusRing asks it at each
 * paint, so a change needs only a repaint to show or hide the frame. PaintFocusFrame draws without
 * asking. OnEnterKey is independent of the flag and filters the keys of a single widget.
 */
#include "KeyboardFocus.h"

#include <QApplication>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace ui {

namespace {

class KeyboardUseWatch : public QObject {
public:
    using QObject::QObject;
    bool inUse = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress: Set(true); break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick: Set(false); break;
            default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Set(bool on) {
        // One key press can pass the application's filter several times on its way up the parents;
        // only a real change repaints.
        if (on == inUse) return;
        inUse = on;
        // The frame is drawn by the control, or by its window for a row.
        if (QWidget* focus = QApplication::focusWidget()) focus->window()->update();
    }
};

// Turns null when the application deletes its child, so a later application object gets a new
// watch.
QPointer<KeyboardUseWatch> watch;

class EnterKeyWatch : public QObject {
public:
    EnterKeyWatch(QObject* parent, std::function<void()> act) : QObject(parent), act_(std::move(act)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad's Enter carries KeypadModifier, so that one is masked out; Shift+Enter still
        // goes on to the target.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier))
            return QObject::eventFilter(watched, event);
        // Repeats skip the action but are swallowed too, so the target never sees them.
        if (!key->isAutoRepeat()) act_();
        return true;
    }

private:
    std::function<void()> act_;
};

// A QFocusFrame stands just outside its widget, above it, and follows it;
// this one draws the game's frame, and only while the widget shows one.
class FocusRing : public QFocusFrame {
public:
    explicit FocusRing(QWidget* widget) : QFocusFrame(widget) { setWidget(widget); }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!widget() || !ShowsFocusFrame(*widget())) return;
        QPainter painter(this);
        PaintFocusFrame(painter, rect());
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget() && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
            update();
        return QFocusFrame::eventFilter(watched, event);
    }
};

}  // namespace

void FrameFocusAround(QWidget* widget) { new FocusRing(widget); }

void PaintFocusFrame(QPainter& painter, const QRect& area, int ring) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    // Four strips that don't overlap. QRect's bottom() is top + height - 1: for a 20x10 box at 0,0
    // with ring 2, the lower strip starts at 9 + 1 - 2 = 8 and the sides run from 2 for 6 pixels.
    const auto frame = [&painter, ring](const QRect& box, const QColor& colour) {
        painter.setBrush(colour);
        painter.drawRect(box.left(), box.top(), box.width(), ring);
        painter.drawRect(box.left(), box.bottom() + 1 - ring, box.width(), ring);
        painter.drawRect(box.left(), box.top() + ring, ring, box.height() - 2 * ring);
        painter.drawRect(box.right() + 1 - ring, box.top() + ring, ring, box.height() - 2 * ring);
    };
    frame(area, FocusFrameDark);
    frame(area.adjusted(ring, ring, -ring, -ring), FocusFrameLight);
    painter.restore();
}

void WatchKeyboardUse() {
    if (watch || !qApp) return;
    watch = new KeyboardUseWatch(qApp);
    qApp->installEventFilter(watch);
}

bool KeyboardInUse() {
    // The first call starts the watch and so answers false, whatever was pressed before it.
    WatchKeyboardUse();
    return watch && watch->inUse;
}

bool ShowsFocusFrame(const QWidget& widget) { return widget.hasFocus() && KeyboardInUse(); }

// Of two calls on one target, the later filter runs first and consumes Enter, so the earlier
// action no longer runs.
void OnEnterKey(QWidget* target, std::function<void()> act) {
    target->installEventFilter(new EnterKeyWatch(target, std::move(act)));
}

}  // namespace ui
