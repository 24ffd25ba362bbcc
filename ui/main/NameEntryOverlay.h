#pragma once
// The name entry after a won game (`namesh`, `namelb`, `namelb1`, `nameme`,
// `namesh1`, `nameic`): six controls made children of the main window at
// their places, shown and hidden together. Releasing Enter in the
// name field ends the entry, but only an Enter that also went down there
// while the entry was shown: the key that won the game (keyboard play turns
// on the press), a held key or its auto-repeat never ends it. The controls
// are made at the first Show(): a window that never sees a win never builds
// them.

#include <QObject>
#include <QString>

#include <array>

class QLabel;
class QWidget;
class QLineEdit;

namespace ui {

class ImageControl;
class ShapeControl;

class NameEntryOverlay : public QObject {
    Q_OBJECT
public:
    // The six controls will be children of `window`. Their stacking among
    // the window's other controls is the window's business: made() asks it.
    explicit NameEntryOverlay(QWidget* window);

    // Makes the six controls, hidden, unless they exist.
    void Make();
    bool IsMade() const { return frame_ != nullptr; }
    // The captions and the names said for the controls, in the language in
    // use; the field keeps what was typed.
    void SetTexts();

    // Shows the six in their stacking order and gives the name field the focus.
    void Show();
    void Hide();
    bool IsShown() const;
    // What the player typed; the entry never clears it.
    QString Text() const;
    // The six controls (null before Make()), as the window stacks them:
    // frame, caption, prompt, field frame, rosette, field.
    std::array<QWidget*, 6> Controls() const;
    // Why the last Enter was refused (a character code page 1251 lacks); empty once a name is taken.
    const QString& Refusal() const { return refusal_; }

signals:
    // Enter (either key) went down and came up in the name field while it was
    // shown; the six are hidden by then.
    void entered();
    // The six controls were just made, hidden; the window places them.
    void made();
    // The entry came into view with the field holding the keys: its two
    // captions, "Вы выйграли! Введите имя:".
    void shown(const QString& captions);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    ShapeControl* frame_ = nullptr;       // namesh
    QLabel* wonCaption_ = nullptr;        // namelb
    QLabel* prompt_ = nullptr;            // namelb1
    QLineEdit* nameField_ = nullptr;    // nameme
    ShapeControl* fieldFrame_ = nullptr;  // namesh1
    ImageControl* rosette_ = nullptr;     // nameic
    bool enterDown_ = false;              // Enter went down in the field since it was shown
    QString refusal_;

    // Refuses a name the game files cannot keep, telling why beside the field.
    bool Refuse();
};

}  // namespace ui
