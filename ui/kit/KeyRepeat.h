#pragma once
// A key acts once per physical press. Qt marks auto-repeated key presses,
// but not on every platform: on an X server without detectable auto-repeat
// (Xvfb, XTest-held keys) each repeat arrives as a release and a press with
// the same server time and no mark. KeyRepeatTracker tells a repeat from a
// press by what it has seen of the key; KeyRepeatMarker, installed on the
// application, sends every unmarked repeat on marked, so each control sees
// isAutoRepeat() true for it, and text fields still repeat as they should.

#include <QObject>

#include <unordered_map>

class QKeyEvent;

namespace ui {

class KeyRepeatTracker {
public:
    // A key is named by its scan code when it has one (a keyboard's key),
    // otherwise by its Qt key (events made by a program, offscreen).
    struct Key {
        quint32 code = 0;
        bool scanned = false;
    };

    // A press of `code` at server time `time` (milliseconds); `marked` is the
    // platform's own auto-repeat mark. True when it repeats a press whose key
    // is still down, or comes with the release before it, as X sends repeats.
    bool Press(Key key, quint64 time, bool marked);
    // A release. A marked one is part of a repeat and changes nothing.
    void Release(Key key, quint64 time, bool marked);
    // Every key counts as up (the keyboard went to another program).
    void Forget();

private:
    struct KeyState {
        bool down = false;
        bool released = false;
        quint64 releasedAt = 0;
    };
    std::unordered_map<quint64, KeyState> keys_;
    KeyState& StateOf(Key key) { return keys_[(quint64{key.scanned} << 32) | key.code]; }
};

class KeyRepeatMarker : public QObject {
    Q_OBJECT
public:
    explicit KeyRepeatMarker(QObject* parent = nullptr);

    // Installs one marker on the running application (once; later calls do nothing).
    static void InstallOnApplication();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyRepeatTracker tracker_;
};

}  // namespace ui
