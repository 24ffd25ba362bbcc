#pragma once
// The name entry after a won game (`namesh`, `namelb`, `namelb1`, `nameme`,
// `namesh1`, `nameic`): six controls made children of the main window at
// their design places, shown and hidden together. Releasing Enter in the
// name field ends the entry.

#include <QObject>
#include <QString>

class QLabel;
class QWidget;
class CentredEdit;

namespace ui {

class ImageControl;
class ShapeControl;

class NameEntryOverlay : public QObject {
    Q_OBJECT
public:
    // Creates the six controls on `window`, hidden. Their stacking among the
    // window's other controls is the window's business.
    explicit NameEntryOverlay(QWidget* window);

    // Shows the six in their design order and gives the name field the focus.
    void Show();
    void Hide();
    bool IsShown() const;
    // What the player typed; the entry never clears it.
    QString Text() const;

signals:
    // Enter (either key) was released in the name field; the six are hidden
    // by then.
    void entered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ShapeControl* frame_;       // namesh
    QLabel* wonCaption_;        // namelb
    QLabel* prompt_;            // namelb1
    CentredEdit* nameField_;    // nameme
    ShapeControl* fieldFrame_;  // namesh1
    ImageControl* rosette_;     // nameic
};

}  // namespace ui
