#pragma once
// Keeps every window and menu where the player can reach it.
//
// A window larger than its screen's free area (a large scale factor, a
// small screen) is shown at the size of that area, its contents scrolling
// inside it, so its close button and its last line stay reachable.
//
// On Wayland the program cannot learn where the compositor put its window,
// and a compositor need not move a menu back onto the screen (Weston does
// not): a menu, a submenu or a drop-down list opens inside the window it
// belongs to, which lies on the screen, and so is not cut off (one taller
// than the window is centred on it).

#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

namespace ui {

class ScreenFit : public QObject {
    Q_OBJECT
public:
    // Watches every window of the application from now on (once).
    static void InstallOnApplication();

    // The size a window of `size` is shown at when its frame adds `frame`
    // and the screen's free area is `available`: its own where it fits.
    static QSize FittedSize(QSize size, QSize frame, QSize available);
    // Where a menu at `menu` goes to lie inside `window` (both in screen
    // coordinates): moved as little as can be; one longer than the window
    // is centred on it along that side.
    static QRect InsideWindow(QRect menu, QRect window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
    static void FitWindow(QWidget& window);
    static void PlacePopup(QWidget& popup);
};

}  // namespace ui
