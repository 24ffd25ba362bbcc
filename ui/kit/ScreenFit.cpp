#include "ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>

namespace ui {

namespace {

// Set on a window whose contents were put into a scroll area.
constexpr const char* ScrolledProperty = "bimoraScrolled";

// What a title bar and borders add to a window not yet shown (X11 window
// managers, Wayland's own decoration); once shown, the frame's real size.
QSize FrameOf(const QWidget& window) {
    const QSize frame = window.frameGeometry().size() - window.size();
    return window.testAttribute(Qt::WA_WState_Created) && !frame.isEmpty() ? frame : QSize(8, 32);
}

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

void ScreenFit::InstallOnApplication() {
    static QPointer<ScreenFit> installed;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || installed) return;
    installed = new ScreenFit(application);
    application->installEventFilter(installed);
}

QSize ScreenFit::FittedSize(QSize size, QSize frame, QSize available) {
    return size.boundedTo((available - frame).expandedTo(QSize(1, 1)));
}

QRect ScreenFit::InsideWindow(QRect menu, QRect window) {
    // Along each axis: moved in as little as can be, or, when longer than the
    // window, centred on it, so it overhangs both edges by as little as can be.
    const auto along = [](int start, int length, int from, int room) {
        if (length > room) return from + (room - length) / 2;
        return std::clamp(start, from, from + room - length);
    };
    return {QPoint(along(menu.left(), menu.width(), window.left(), window.width()),
                   along(menu.top(), menu.height(), window.top(), window.height())),
            menu.size()};
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    // Before the window system shows it, so it opens at its place and size.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->windowType() == Qt::Popup) {
            if (OnWayland()) PlacePopup(*widget);
        } else if (widget->isWindow() && qobject_cast<QDialog*>(widget)) {
            FitWindow(*widget);
        }
    }
    return QObject::eventFilter(watched, event);
}

void ScreenFit::FitWindow(QWidget& window) {
    // A window laid out by a layout sizes itself; those of the game are
    // placed by hand and keep one size.
    if (window.layout() || window.property(ScrolledProperty).toBool()) return;
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QSize own = window.size();
    const QSize fitted = FittedSize(own, FrameOf(window), screen->availableGeometry().size());
    if (fitted == own) return;
    window.setProperty(ScrolledProperty, true);
    // The contents, as they stand, on one page of their own size that
    // scrolls in the window; the window's look goes with them.
    auto* page = new QWidget;
    page->setPalette(window.palette());
    page->setAutoFillBackground(true);
    page->setFixedSize(own);
    const QObjectList children = window.children();
    for (QObject* object : children) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow()) continue;
        const bool shown = !child->isHidden();
        const QRect at = child->geometry();
        child->setParent(page);
        child->setGeometry(at);
        child->setVisible(shown);
    }
    auto* area = new QScrollArea(&window);
    area->setFrameShape(QFrame::NoFrame);
    area->setPalette(window.palette());
    area->setWidget(page);
    window.setMinimumSize(fitted);
    window.setMaximumSize(fitted);
    window.resize(fitted);
    area->setGeometry(QRect(QPoint(0, 0), fitted));
    area->show();
}

void ScreenFit::PlacePopup(QWidget& popup) {
    // The window the menu belongs to: past any menus it opened from.
    QWidget* owner = popup.parentWidget() ? popup.parentWidget()->window() : QApplication::activeWindow();
    while (owner && owner->windowType() == Qt::Popup)
        owner = owner->parentWidget() ? owner->parentWidget()->window() : nullptr;
    if (!owner || owner == &popup) return;
    const QRect placed = InsideWindow(popup.geometry(), owner->geometry());
    if (placed != popup.geometry()) popup.move(placed.topLeft());
}

}  // namespace ui
