#pragma once
// A key acts once per physical press. Qt marks auto-repeated key presses,
// but not on every platform: on an X server without detectable auto-repeat
// (Xvfb, XTest-held keys) each repeat arrives as a release and a press with
// the same server time and no mark. KeyRepeatTracker tells such a pair from
// a press; KeyRepeatMarker, installed on the application, sends every
// unmarked repeat on marked, so each control sees isAutoRepeat() true for it,
// and text fields still repeat as they should.
//
// Nothing else makes a press a repeat. A release that never arrives (the
// window that took the press closed before the key came up) and events sent
// again without the server's time (the accessibility bridge hands keys to a
// screen reader and re-sends them afterwards) must never turn a later press
// into a repeat, or the key would die for the rest of the session.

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

    // A press of `key` at server time `time` (milliseconds, 0 when unknown);
    // `marked` is the platform's own auto-repeat mark. True when it is a
    // repeat: marked, or a keyboard key's press stamped in the same tick as
    // its release just before.
    bool Press(Key key, quint64 time, bool marked);
    // A release. A marked one is part of a repeat and changes nothing; so
    // does one without a server time.
    void Release(Key key, quint64 time, bool marked);
    // Every key counts as up (the keyboard went to another program).
    void Forget();

private:
    // The server time of each keyboard key's last release not yet followed
    // by a press.
    std::unordered_map<quint32, quint64> releasedAt_;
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
    // Makes this filter the application's first again.
    void ComeFirst();

    KeyRepeatTracker tracker_;
    bool comingFirst_ = false;
};

}  // namespace ui
