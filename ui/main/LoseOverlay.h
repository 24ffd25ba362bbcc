#pragma once
// The lost-game notice (`oversh` and `overlb`): a frame and its caption on the
// main window, shown and hidden together. Releasing any mouse button over
// either of them hides both (`overshMouseUp`).

#include <QObject>

class QWidget;

namespace ui {

class ReleaseLabel;
class ShapeControl;

class LoseOverlay : public QObject {
    Q_OBJECT
public:
    explicit LoseOverlay(QWidget* window);

    void Show();
    void Hide();
    bool IsShown() const;

private:
    ShapeControl* frame_;   // oversh
    ReleaseLabel* caption_;  // overlb
};

}  // namespace ui
