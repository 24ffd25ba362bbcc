#pragma once
// The lost-game notice (`oversh` and `overlb`): a frame and its caption on the
// main window, shown and hidden together. Releasing any mouse button over
// either of them hides both (`overshMouseUp`). The two are made at the first
// Show().

#include <QObject>

#include <array>

class QWidget;

namespace ui {

class ReleaseLabel;
class ShapeControl;

class LoseOverlay : public QObject {
    Q_OBJECT
public:
    // The two controls will be children of `window`, which places them in
    // its stacking order when made() says they exist.
    explicit LoseOverlay(QWidget* window);

    // Makes the two controls, hidden, unless they exist.
    void Make();
    bool IsMade() const { return frame_ != nullptr; }
    // The caption in the language in use.
    void SetTexts();
    void Show();
    void Hide();
    bool IsShown() const;
    // The frame and the caption (null before Make()).
    std::array<QWidget*, 2> Controls() const;

signals:
    // The two controls were just made, hidden; the window places them.
    void made();
    // The notice came into view, saying `caption`.
    void shown(const QString& caption);

private:
    QWidget* window_;
    ShapeControl* frame_ = nullptr;    // oversh
    ReleaseLabel* caption_ = nullptr;  // overlb
};

}  // namespace ui
