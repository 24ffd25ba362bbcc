#pragma once
// Small controls of the main window: pictures, rounded frames, flat toolbar
// buttons and labels that report a mouse release.

#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QToolButton>
#include <QWidget>

#include "Clickable.h"

namespace ui {

// A picture drawn unscaled from its top-left corner. A transparent one leaves
// the pixels of its picture's bottom-left colour unpainted. Its click and
// mouse reports are a Clickable's.
class ImageControl : public Clickable {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);

    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture_; }
    void SetTransparent(bool transparent);
    bool Transparent() const { return transparent_; }
    // The hint's look (LitPicture) over the picture, which itself stays.
    void SetLit(bool lit);
    bool Lit() const { return lit_; }
    // What is painted: the picture, see-through and lit as set.
    const QPixmap& ShownPicture() const { return shown_; }
    // Resizes the control to its picture, as an auto-sized image does.
    void FitToPicture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QPixmap shown_;
    bool transparent_ = false;
    bool lit_ = false;
    void Prepare();
};

// A rounded rectangle with a one-pixel outline.
class ShapeControl : public QWidget {
    Q_OBJECT
public:
    ShapeControl(QColor fill, QColor outline, QWidget* parent = nullptr);
    void SetFill(QColor fill);
    void SetOutline(QColor outline);

signals:
    void mouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor fill_;
    QColor outline_;
};

// A label that reports a mouse release, as the lose overlay's caption needs.
class ReleaseLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void mouseUp();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// Where a count or a time is drawn in `box`: all of its ink inside the box.
// An italic last digit's overhang moves the text in just enough, and a face
// too big for the box is drawn smaller. Text that fits stands where a plain
// label with `alignment` would put it.
struct CounterTextLayout {
    QFont font;
    QPointF baseline;
    QRectF ink;  // where the text's pixels fall
};
CounterTextLayout LayOutCounterText(const QRectF& box, const QFont& font, const QString& text,
                                    Qt::Alignment alignment);

// A label for a count or a time shown in the player's choice of font, laid
// out as above in its contents.
class CounterLabel : public QLabel {
    Q_OBJECT
public:
    explicit CounterLabel(QWidget* parent = nullptr);
    // The font and the place the text is drawn with, in the label's coordinates.
    using Layout = CounterTextLayout;
    Layout TextLayout() const;

    // What a screen reader says for it: `form` with %1 standing for the
    // text shown ("Ходы: %1"); without a form, the text itself.
    void SetSpokenForm(const QString& form);
    QString SpokenName() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString spokenForm_;
};

// A flat toolbar button showing its glyph unscaled; it reports presses of
// every mouse button. The toolbar's never take the keyboard focus (the arrow
// keys belong to the board); a panel's are reached by Tab.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent = nullptr);
    void SetGlyph(const QPixmap& glyph);
    // Lets Tab (never a click) give it the keyboard focus, where Enter or
    // Space clicks it; the focus frame shows while it has the focus.
    void TakeKeyboardFocus();
    // A left click, as a screen reader's "Press" asks for it: mouseDown and
    // the click, in that order; nothing where a pointer could not click it.
    void ClickAsPointer();

signals:
    void mouseDown(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap glyph_;
};

}  // namespace ui
