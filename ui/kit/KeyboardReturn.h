#pragma once
// Gives the keyboard back when a window, box or panel that had it closes.
// A window manager picks whatever it likes (or nothing) once the active
// window is gone, and Qt hands a hidden panel's focus to the next control in
// the tab chain; either way the player's next key would reach no game.
// KeyboardReturn watches the application: when one of its windows closes
// while it has the keyboard, the keyboard goes to a modal window still open,
// else to the nearest window it was opened from, else to the home window;
// when a panel holding the home window's focus hides, the home window takes
// the focus itself.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace ui {

class KeyboardReturn : public QObject {
    Q_OBJECT
public:
    // Watches the running application for as long as `home` lives.
    explicit KeyboardReturn(QWidget& home);
    ~KeyboardReturn() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WindowClosing(QWidget& window);
    void PanelHiding(QWidget& panel);
    void GiveBack();

    QWidget& home_;
    // The windows that may take the keyboard back, nearest opener first.
    std::vector<QPointer<QWidget>> candidates_;
    bool pending_ = false;
};

}  // namespace ui
