/*
 * Begin restarts a single-shot timer at each call but reports waiting only when it changes, so a
 * retry that is turned away again must call Begin itself.
 */
#include "StoreWait.h"

#include <utility>

namespace ui {

StoreWait::StoreWait(std::function<void()> retry, QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setInterval(RetryMs);
    connect(&timer_, &QTimer::timeout, this, std::move(retry));
}

void StoreWait::Begin() {
    timer_.start();
    if (waiting_) return;
    waiting_ = true;
    emit waitingChanged(true);
}

void StoreWait::End() {
    timer_.stop();
    if (!waiting_) return;
    waiting_ = false;
    emit waitingChanged(false);
}

}  // namespace ui
