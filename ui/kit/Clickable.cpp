#include "Clickable.h"

#include <QFontMetrics>
#include <QFrame>
#include <QKeySequence>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionFrame>

#include "ControlAccessibility.h"
#include "Controls.h"
#include "KeyboardFocus.h"

namespace ui {

Clickable::Clickable(QWidget* parent) : QAbstractButton(parent) {
    // A plain widget's roles and policies, not a push button's: the looks
    // and sizes stay those of the labels and pictures this replaces.
    setFocusPolicy(Qt::NoFocus);
    setForegroundRole(QPalette::WindowText);
    setBackgroundRole(QPalette::Window);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    InstallControlAccessibility();
}

void Clickable::ClickAsPointer() {
    const QPoint at = rect().center();
    if (!PointerReaches(*this, at)) return;
    const QPointer<Clickable> alive(this);
    emit mouseDown(Qt::LeftButton, Qt::LeftButton, at);
    if (alive) click();
    if (alive) emit mouseUp(Qt::LeftButton, at);
}

bool Clickable::ActsOnClick() const {
    return isSignalConnected(QMetaMethod::fromSignal(&QAbstractButton::clicked)) ||
           isSignalConnected(QMetaMethod::fromSignal(&Clickable::mouseDown)) ||
           isSignalConnected(QMetaMethod::fromSignal(&Clickable::mouseUp));
}

void Clickable::TakeKeyboardFocus(bool ownFrame) {
    setFocusPolicy(Qt::TabFocus);
    WatchKeyboardUse();
    if (ownFrame) FrameFocusAround(this);
}

void Clickable::paintEvent(QPaintEvent*) {}

bool Clickable::ClickKey(const QKeyEvent& event) {
    const int key = event.key();
    return (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
           !(event.modifiers() & ~Qt::KeypadModifier);
}

void Clickable::keyPressEvent(QKeyEvent* event) {
    if (focusPolicy() == Qt::NoFocus) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    // Not the button's own Space, which would click as the mouse does, nor
    // its arrows, which would move the focus: the window they belong to
    // (a row list, a viewer's steps) gets every other key.
    if (!ClickKey(*event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat()) emit keyClicked();
}

void Clickable::keyReleaseEvent(QKeyEvent* event) {
    if (focusPolicy() == Qt::NoFocus)
        QAbstractButton::keyReleaseEvent(event);
    else if (ClickKey(*event))
        event->accept();
    else
        QWidget::keyReleaseEvent(event);
}

// A window that frames its focused row repaints as the focus comes and goes.
void Clickable::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    if (parentWidget()) parentWidget()->update();
}

void Clickable::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
    if (parentWidget()) parentWidget()->update();
}

void Clickable::mousePressEvent(QMouseEvent* event) {
    QAbstractButton::mousePressEvent(event);
    event->accept();
    emit mouseDown(event->button(), event->buttons(), event->position().toPoint());
}

void Clickable::mouseReleaseEvent(QMouseEvent* event) {
    const QPointer<Clickable> alive(this);
    QAbstractButton::mouseReleaseEvent(event);  // the click, if it is one
    event->accept();
    if (alive) emit mouseUp(event->button(), event->position().toPoint());
}

void Clickable::mouseMoveEvent(QMouseEvent* event) {
    QAbstractButton::mouseMoveEvent(event);
    event->accept();
    emit mouseMove(event->position().toPoint());
}

void Clickable::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    emit entered();
}

void Clickable::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    emit left();
}

// ---- ClickableText ----------------------------------------------------------------
//
// Sizes and painting follow QLabel's for plain text, so that a label turned
// into a clickable one keeps every pixel and its adjustSize().

ClickableText::ClickableText(QWidget* parent) : Clickable(parent) {}

ClickableText::ClickableText(const QString& text, QWidget* parent) : Clickable(parent) { setText(text); }

void ClickableText::setText(const QString& text) {
    QAbstractButton::setText(text);
    setShortcut(QKeySequence());
}

void ClickableText::setAlignment(Qt::Alignment alignment) {
    const int mask = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask;
    alignment_ = (alignment_ & ~mask) | (int(alignment) & mask);
    updateGeometry();
    update();
}

void ClickableText::setBoxFrame(bool on) {
    boxFrame_ = on;
    const int width = on ? 1 : 0;
    setContentsMargins(width, width, width, width);
    updateGeometry();
    update();
}

void ClickableText::setCounterPainting(bool on) {
    counterPainting_ = on;
    update();
}

int ClickableText::textAlignment() const {
    return QStyle::visualAlignment(text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight,
                                   Qt::Alignment(alignment_));
}

int ClickableText::indent() const {
    // A label with a frame and no indent of its own moves its text in from
    // the edges it is aligned to by half an "x".
    return boxFrame_ ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
}

QSize ClickableText::sizeHint() const {
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int align = textAlignment();
    int hextra = 0;
    int vextra = 0;
    // The size is reckoned with a whole "x", twice the indent painting uses.
    if (boxFrame_) {
        const int indentBoth = metrics.horizontalAdvance(QLatin1Char('x'));
        if (align & (Qt::AlignLeft | Qt::AlignRight)) hextra += indentBoth;
        if (align & (Qt::AlignTop | Qt::AlignBottom)) vextra += indentBoth;
    }
    const QMargins margins = contentsMargins();
    const int flags = align & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const int width = 2000 - (hextra + margins.left() + margins.right());
    const QRect bounds = metrics.boundingRect(0, 0, width, 2000, flags, text());
    return (QSize(bounds.width() + hextra, bounds.height() + vextra) +
            QSize(margins.left() + margins.right(), margins.top() + margins.bottom()))
        .expandedTo(minimumSize());
}

QSize ClickableText::minimumSizeHint() const { return sizeHint(); }  // one line: it cannot wrap

void ClickableText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (boxFrame_) {
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.frameShape = QFrame::Box;
        frame.lineWidth = 1;
        frame.midLineWidth = 0;
        style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
    }
    if (counterPainting_) {
        const CounterTextLayout layout = LayOutCounterText(contentsRect(), font(), text(), alignment());
        painter.setFont(layout.font);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        painter.drawText(layout.baseline, text());
        return;
    }
    QRect area = contentsRect();
    const int align = textAlignment();
    if (const int m = indent(); m > 0) {
        if (align & Qt::AlignLeft) area.setLeft(area.left() + m);
        if (align & Qt::AlignRight) area.setRight(area.right() - m);
        if (align & Qt::AlignTop) area.setTop(area.top() + m);
        if (align & Qt::AlignBottom) area.setBottom(area.bottom() - m);
    }
    QStyleOption option;
    option.initFrom(this);
    const int flags = align | (text().isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    style()->drawItemText(&painter, area, flags, option.palette, isEnabled(), text(), foregroundRole());
}

}  // namespace ui
