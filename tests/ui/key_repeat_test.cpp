// The key repeat tracker and its marker on the application: a held key acts
// once, and nothing else (a release that never came, keys a screen reader's
// bridge sends again without the server's time) ever makes a press a repeat.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include <vector>

#include "KeyRepeat.h"

namespace {

// What the tracker makes of a run of events of one key (and another), each
// press's verdict compared: true where the press is taken for a repeat.
struct KeyEventStep {
    enum Kind { Press, Release } kind;
    ui::KeyRepeatTracker::Key key;
    quint64 time;
    bool marked;
    bool repeat;  // a press's expected verdict
};
struct KeyRun {
    const char* what;
    std::vector<KeyEventStep> steps;
};

TEST(KeyRepeatTracker, TellsRepeatsFromPressesAndNeverKillsAKey) {
    using S = KeyEventStep;
    const ui::KeyRepeatTracker::Key enter{36, true}, z{52, true}, synthetic{Qt::Key_Return, false};
    const std::vector<KeyRun> runs = {
        {"taps: each press acts",
         {{S::Press, enter, 1000, false, false}, {S::Release, enter, 1100, false, false},
          {S::Press, enter, 1300, false, false}, {S::Release, enter, 1400, false, false}}},
        {"X's repeat: a release and a press in one tick",
         {{S::Press, enter, 1000, false, false}, {S::Release, enter, 1500, false, false},
          {S::Press, enter, 1500, false, true}, {S::Release, enter, 1540, false, false},
          {S::Press, enter, 1540, false, true}, {S::Release, enter, 1600, false, false},
          {S::Press, enter, 1700, false, false}}},
        {"Qt's own mark",
         {{S::Press, enter, 1000, false, false}, {S::Press, enter, 1030, true, true},
          {S::Release, enter, 1060, true, false}, {S::Press, enter, 1060, true, true},
          {S::Release, enter, 1090, false, false}, {S::Press, enter, 1200, false, false}}},
        {"a release lost with a closed window: the next press still acts",
         {{S::Press, enter, 1000, false, false}, {S::Press, enter, 5000, false, false},
          {S::Press, enter, 9000, false, false}}},
        {"the same tick of another key is no repeat",
         {{S::Press, enter, 1000, false, false}, {S::Release, enter, 1500, false, false},
          {S::Press, z, 1500, false, false}, {S::Press, enter, 1600, false, false}}},
        {"events sent again without a server time act each time",
         {{S::Press, enter, 0, false, false}, {S::Release, enter, 0, false, false},
          {S::Press, enter, 0, false, false}, {S::Release, enter, 0, false, false},
          {S::Press, enter, 0, false, false}}},
        {"a bridge's copy between a release and its press spoils nothing",
         {{S::Press, enter, 1000, false, false}, {S::Release, enter, 1500, false, false},
          {S::Release, enter, 0, false, false}, {S::Press, enter, 1500, false, true}}},
        {"events made by a program share ticks and act",
         {{S::Press, synthetic, 10, false, false}, {S::Release, synthetic, 10, false, false},
          {S::Press, synthetic, 10, false, false}, {S::Press, synthetic, 10, false, false},
          {S::Press, synthetic, 10, true, true}}},
    };
    for (const KeyRun& run : runs) {
        ui::KeyRepeatTracker tracker;
        int index = 0;
        for (const KeyEventStep& step : run.steps) {
            if (step.kind == S::Release) {
                tracker.Release(step.key, step.time, step.marked);
            } else {
                EXPECT_EQ(tracker.Press(step.key, step.time, step.marked), step.repeat)
                    << run.what << ", event " << index;
            }
            ++index;
        }
    }
    ui::KeyRepeatTracker tracker;
    tracker.Press(enter, 1000, false);
    tracker.Release(enter, 1500, false);
    tracker.Forget();
    EXPECT_FALSE(tracker.Press(enter, 1500, false)) << "the keyboard went to another program and came back";
}

// Counts the presses of Return that reach it as presses, not repeats.
class PressCounter : public QWidget {
public:
    int presses = 0;
    int repeats = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Return) return QWidget::keyPressEvent(event);
        ++(event->isAutoRepeat() ? repeats : presses);
    }
};

// What an accessibility bridge does once a screen reader listens to keys: it
// takes every key the server sends, hands it on, and sends a copy later,
// without the server's time.
class KeySnatcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (!key || !event->spontaneous() || !watched->isWindowType()) return false;
        const auto* original = static_cast<QKeyEvent*>(event);
        auto* copy = new QKeyEvent(original->type(), original->key(), original->modifiers(),
                                   original->nativeScanCode(), original->nativeVirtualKey(),
                                   original->nativeModifiers(), original->text(), original->isAutoRepeat(),
                                   original->count());
        QPointer<QObject> target(watched);
        QMetaObject::invokeMethod(
            this,
            [target, copy] {
                if (target) QCoreApplication::sendEvent(target, copy);
                delete copy;
            },
            Qt::QueuedConnection);
        return true;
    }
};

class KeyRepeatMarkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        qApp->installEventFilter(&marker_);
        counter_.setFocusPolicy(Qt::StrongFocus);
        counter_.resize(100, 100);
        counter_.show();
        counter_.activateWindow();
        counter_.setFocus();
    }
    void TearDown() override { qApp->removeEventFilter(&marker_); }

    // A key event from the server: Return's scan code, the server's time,
    // delivered as the platform delivers it (spontaneous, to the window).
    void Send(QEvent::Type type, ulong time) {
        QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, 36, 0xff0d, 0, QStringLiteral("\r"));
        event.setTimestamp(time);
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(counter_.windowHandle(), &event);
        QCoreApplication::processEvents();
    }
    void Tap(ulong time) {
        Send(QEvent::KeyPress, time);
        Send(QEvent::KeyRelease, time + 80);
    }

    ui::KeyRepeatMarker marker_;
    PressCounter counter_;
};

TEST_F(KeyRepeatMarkerTest, AHeldKeyActsOnceAndTapsEachAct) {
    Tap(1000);
    Send(QEvent::KeyPress, 2000);
    for (ulong tick : {2500UL, 2530UL, 2560UL}) {
        Send(QEvent::KeyRelease, tick);
        Send(QEvent::KeyPress, tick);
    }
    Send(QEvent::KeyRelease, 2600);
    Tap(3000);
    EXPECT_EQ(counter_.presses, 3);
    EXPECT_EQ(counter_.repeats, 3);
}

TEST_F(KeyRepeatMarkerTest, ReleasesThatNeverCameKillNoKey) {
    // The window that took each press closed before the key came up.
    for (ulong time : {1000UL, 2000UL, 3000UL}) Send(QEvent::KeyPress, time);
    EXPECT_EQ(counter_.presses, 3);
    EXPECT_EQ(counter_.repeats, 0);
}

TEST_F(KeyRepeatMarkerTest, KeysSentAgainByABridgeEachActAndHeldOnesStillActOnce) {
    KeySnatcher bridge;
    qApp->installEventFilter(&bridge);  // after the marker: it sees each key first
    for (ulong time : {1000UL, 2000UL, 3000UL}) Tap(time);
    EXPECT_EQ(counter_.presses, 3) << "each tap acts once, although only copies reached the marker at first";
    // By now the marker sees the server's events before the bridge does.
    Send(QEvent::KeyPress, 4000);
    Send(QEvent::KeyRelease, 4500);
    Send(QEvent::KeyPress, 4500);
    Send(QEvent::KeyRelease, 4600);
    EXPECT_EQ(counter_.presses, 4);
    EXPECT_EQ(counter_.repeats, 1);
    qApp->removeEventFilter(&bridge);
}

}  // namespace
