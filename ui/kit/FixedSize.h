#pragma once
// Keeps a window at one size on every platform. On X11 and others a fixed
// size (minimum = maximum) does it, and window managers then offer no
// maximize. A Wayland compositor has no such rule: the client's own
// decoration always offers maximize, and a window that cannot take the
// maximized size is a protocol error that ends the program. There the
// window may take the size the compositor gives, and is put back to normal
// (its own size) at once.

#include <QObject>
#include <QSize>

class QWidget;

namespace ui {

class FixedSize : public QObject {
    Q_OBJECT
public:
    // Holds `window` at `size` from now on; the window owns the keeper.
    static void Keep(QWidget& window, QSize size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FixedSize(QWidget& window);
    static constexpr Qt::WindowStates Stretched{Qt::WindowMaximized | Qt::WindowFullScreen};
    QWidget& window_;
    bool restoring_ = false;

    void Restore();
};

}  // namespace ui
