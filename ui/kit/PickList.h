#pragma once
// A list whose items only the left button picks. A plain item view selects
// under any button, so a right or middle click would choose a saved game or
// a difficulty the player never meant; here those presses change nothing
// (a right-click's context menu still comes, through its own event).

#include <QListWidget>

namespace ui {

class PickList : public QListWidget {
    Q_OBJECT
public:
    explicit PickList(QWidget* parent = nullptr);

protected:
    // The view's mouse events all come through here first.
    bool viewportEvent(QEvent* event) override;
};

}  // namespace ui
