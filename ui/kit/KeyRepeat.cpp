#include "KeyRepeat.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>

namespace ui {

namespace {

KeyRepeatTracker::Key KeyOf(const QKeyEvent& event) {
    // The scan code names the physical key whatever the modifiers make of it.
    if (event.nativeScanCode()) return {event.nativeScanCode(), true};
    return {static_cast<quint32>(event.key()), false};
}

}  // namespace

bool KeyRepeatTracker::Press(Key pressed, quint64 time, bool marked) {
    KeyState& key = StateOf(pressed);
    // The X server stamps both halves of a repeat in the same tick; no finger
    // lets go and presses again within it. Only keys with a scan code come
    // from a keyboard: events made by a program (tests) may share a tick.
    const bool paired = pressed.scanned && key.released && time == key.releasedAt;
    const bool repeat = marked || key.down || paired;
    key.down = true;
    key.released = false;
    return repeat;
}

void KeyRepeatTracker::Release(Key released, quint64 time, bool marked) {
    if (marked) return;
    KeyState& key = StateOf(released);
    key.down = false;
    key.released = true;
    key.releasedAt = time;
}

void KeyRepeatTracker::Forget() { keys_.clear(); }

KeyRepeatMarker::KeyRepeatMarker(QObject* parent) : QObject(parent) {}

void KeyRepeatMarker::InstallOnApplication() {
    static QPointer<KeyRepeatMarker> installed;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || installed) return;
    installed = new KeyRepeatMarker(application);
    application->installEventFilter(installed);
}

bool KeyRepeatMarker::eventFilter(QObject* watched, QEvent* event) {
    // Each key event reaches its top-level window once before it goes to the
    // focused control and up through its parents: decide there, once.
    const QEvent::Type type = event->type();
    // A key let go while another program had the keyboard sends us no
    // release: what was down counts as up once the keyboard comes back.
    if (type == QEvent::ApplicationStateChange) tracker_.Forget();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWindowType())
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::KeyRelease) {
        tracker_.Release(KeyOf(*key), key->timestamp(), key->isAutoRepeat());
        return QObject::eventFilter(watched, event);
    }
    const bool repeat = tracker_.Press(KeyOf(*key), key->timestamp(), key->isAutoRepeat());
    if (!repeat || key->isAutoRepeat()) return QObject::eventFilter(watched, event);
    QKeyEvent marked(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                     key->nativeModifiers(), key->text(), true, key->count(), key->device());
    marked.setTimestamp(key->timestamp());
    QCoreApplication::sendEvent(watched, &marked);
    key->setAccepted(marked.isAccepted());
    return true;
}

}  // namespace ui
