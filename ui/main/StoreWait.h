#pragma once
// A store that another window of the game turned away by holding the file's
// lock at that moment: kept in memory and tried again on the event loop's
// timer until it goes through, so the window never waits on the lock.

#include <QObject>
#include <QTimer>

#include <functional>

namespace ui {

class StoreWait : public QObject {
    Q_OBJECT
public:
    // How often a kept store is tried again.
    static constexpr int RetryMs = 250;

    // `retry` makes one more attempt and calls Begin or End by its outcome.
    explicit StoreWait(std::function<void()> retry, QObject* parent = nullptr);

    // The lock was held elsewhere: the store is tried again after RetryMs.
    void Begin();
    // The store went through, or failed for a reason no waiting mends.
    void End();
    // A kept store waits for the lock.
    bool Waiting() const { return waiting_; }

signals:
    void waitingChanged(bool waiting);

private:
    QTimer timer_;
    bool waiting_ = false;
};

}  // namespace ui
