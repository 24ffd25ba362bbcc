#include "KeyRepeat.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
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
    if (!pressed.scanned) return marked;
    const auto released = releasedAt_.find(pressed.code);
    // The X server stamps both halves of a repeat in the same tick; no finger
    // lets go and presses again within it. Events made by a program, or sent
    // again without the server's time, carry no tick to compare.
    const bool paired = released != releasedAt_.end() && time != 0 && released->second == time;
    if (released != releasedAt_.end()) releasedAt_.erase(released);
    return marked || paired;
}

void KeyRepeatTracker::Release(Key released, quint64 time, bool marked) {
    if (marked || !released.scanned || time == 0) return;
    releasedAt_[released.code] = time;
}

void KeyRepeatTracker::Forget() { releasedAt_.clear(); }

KeyRepeatMarker::KeyRepeatMarker(QObject* parent) : QObject(parent) {}

void KeyRepeatMarker::InstallOnApplication() {
    static QPointer<KeyRepeatMarker> installed;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || installed) return;
    installed = new KeyRepeatMarker(application);
    application->installEventFilter(installed);
}

void KeyRepeatMarker::ComeFirst() {
    // Installing a filter again moves it to the front. Not from inside the
    // filter: the application is walking its list of filters then.
    if (comingFirst_) return;
    comingFirst_ = true;
    QTimer::singleShot(0, this, [this] {
        comingFirst_ = false;
        if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
    });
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
    if (!event->spontaneous() && key->timestamp() == 0) {
        // A key sent again by a filter ahead of this one (the accessibility
        // bridge, once a screen reader listens to keys): the server's own
        // event went past unseen. Come first, so the next one is seen.
        ComeFirst();
        return QObject::eventFilter(watched, event);
    }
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
