#pragma once
// What the player clicks: the arrows, pictures, links, record names, font
// samples, the viewer's sources, the difficulty choice and the about
// window's surface. The click is QAbstractButton's: the left button pressed
// over the control and released over it, wherever it went in between.

#include <QAbstractButton>

class QKeyEvent;
#include <QPoint>
#include <QString>

namespace ui {

// A button with no look of its own that takes no keyboard focus unless asked
// to. Besides the click it reports the press, release and move of every mouse
// button, accepting them all, and the pointer coming and going. At a release
// the click comes before mouseUp.
class Clickable : public QAbstractButton {
    Q_OBJECT
public:
    explicit Clickable(QWidget* parent = nullptr);

    // Lets Tab (never a click) give it the keyboard focus; Enter and Space
    // then report keyClicked(), not the mouse's click. With `ownFrame` the
    // focus frame shows just around it; otherwise its window draws one (a row).
    void TakeKeyboardFocus(bool ownFrame = true);

    // A left click at its centre, as a screen reader's "Press" asks for it:
    // mouseDown, the click and mouseUp, in that order; nothing where a
    // pointer could not click it (hidden, disabled, covered, under a modal
    // window).
    void ClickAsPointer();
    // Whether anything listens to its click or its button reports; a
    // picture nobody clicks is no button to a screen reader.
    bool ActsOnClick() const;

signals:
    void mouseDown(Qt::MouseButton button, Qt::MouseButtons held, QPoint at);
    void mouseUp(Qt::MouseButton button, QPoint at);
    void mouseMove(QPoint at);
    void entered();
    void left();
    // Enter or Space pressed while it has the focus (a held key once).
    void keyClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    static bool ClickKey(const QKeyEvent& event);
};

// A line of plain text drawn and sized exactly as a QLabel draws and sizes
// it: font, alignment, the palette's WindowText, optionally a flat one-pixel
// box (with the label's indent inside it). With counter painting the text is
// laid out as a counter's, all of its ink inside the box.
class ClickableText : public Clickable {
    Q_OBJECT
public:
    explicit ClickableText(QWidget* parent = nullptr);
    ClickableText(const QString& text, QWidget* parent);

    // Plain text: an ampersand is shown, never made a keyboard shortcut
    // (a record name "А&Б" is a name).
    void setText(const QString& text);
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const {
        return Qt::Alignment(alignment_) & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask);
    }
    void setBoxFrame(bool on);
    bool hasBoxFrame() const { return boxFrame_; }
    void setCounterPainting(bool on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // As a label keeps it: tabs expanded.
    int alignment_ = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs;
    bool boxFrame_ = false;
    bool counterPainting_ = false;

    int textAlignment() const;  // for the text's direction
    int indent() const;         // what a label with the same frame leaves
};

}  // namespace ui
