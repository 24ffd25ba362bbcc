/*
 * Gives widgets a hint duration through one event filter on the application, which acts on their
 * polish and tooltip events.
 */
#include "HintDuration.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace ui {

namespace {

class HintDurationFilter : public QObject {
public:
    explicit HintDurationFilter(QObject* parent) : QObject(parent) {}
    int milliseconds = 0;

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Polish || type == QEvent::ToolTip) && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            // -1 is Qt's "not set": a duration a widget set itself stays.
            if (widget->toolTipDuration() < 0) widget->setToolTipDuration(milliseconds);
        }
        // The event is only observed; returning true would stop the widget from being polished or
        // showing its hint.
        return false;
    }
};

}  // namespace

void InstallHintDuration(int milliseconds) {
    // Becomes null when the application deletes its child filter, so a later application gets a
    // new one.
    static QPointer<HintDurationFilter> filter;
    if (!qApp) return;
    if (!filter) {
        filter = new HintDurationFilter(qApp);
        qApp->installEventFilter(filter);
    }
    filter->milliseconds = milliseconds;
}

}  // namespace ui
