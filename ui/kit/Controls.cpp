/*
 * Draws and runs the small controls: pictures, rounded frames, release-reporting labels, flat
 * buttons and counters. Setters store a value and ask for a repaint, and the paint handlers draw
 * from what is stored; the image control also keeps a prepared copy of its picture, rebuilt
 * whenever the picture or its look changes. Pointer, keyboard and assistive clicks on a button all
 * end in QToolButton's own click handling, with mouseDown sent ahead of it for the pointer and
 * assistive ones. Counter text is measured by its glyph outlines, shrunk if needed, then placed
 * from its baseline.
 */
#include "Controls.h"

#include <QAccessible>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionToolButton>

#include <algorithm>
#include <cmath>

#include "ControlAccessibility.h"
#include "KeyboardFocus.h"
#include "Pictures.h"

namespace ui {

ImageControl::ImageControl(QWidget* parent) : Clickable(parent) {}

// Leaves the control's size alone, so a caller that wants it to match the new picture calls
// FitToPicture afterwards.
void ImageControl::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    Prepare();
}

void ImageControl::SetTransparent(bool transparent) {
    transparent_ = transparent;
    Prepare();
}

void ImageControl::SetLit(bool lit) {
    // Setting the same state again would rebuild the pixmap and repaint for nothing.
    if (lit == lit_) return;
    lit_ = lit;
    Prepare();
}

// Starts from the untouched picture_ each time, so switching either look off needs no undoing. The
// see-through colour is taken out before the lighting, while the corner pixel still has the
// picture's own colour.
void ImageControl::Prepare() {
    shown_ = transparent_ ? WithBottomLeftTransparent(picture_) : picture_;
    if (lit_) shown_ = LitPicture(shown_);
    update();
}

// Works in device-independent units: a 64 by 64 pixmap with a pixel ratio of 2 gives a 32 by 32
// control. A null picture leaves the size as it was.
void ImageControl::FitToPicture() {
    if (!picture_.isNull()) resize(picture_.deviceIndependentSize().toSize());
}

void ImageControl::paintEvent(QPaintEvent*) {
    if (shown_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, shown_);
}

ShapeControl::ShapeControl(QColor fill, QColor outline, QWidget* parent)
    : QWidget(parent), fill_(fill), outline_(outline) {}

void ShapeControl::SetFill(QColor fill) {
    fill_ = fill;
    update();
}

void ShapeControl::SetOutline(QColor outline) {
    outline_ = outline;
    update();
}

void ShapeControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(outline_, 1));
    painter.setBrush(fill_);
    // Corner ellipses a quarter of the shorter side wide, as the frames were drawn.
    const qreal radius = std::min(width(), height()) / 8.0;
    // The radius is half the ellipse's width: an 80 by 40 shape gets 40 / 8 = 5, so ellipses 10
    // wide. The half-pixel inset puts the one-pixel pen on pixel centres; without it half the
    // outline would fall outside the widget and be cut off.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void ShapeControl::mouseReleaseEvent(QMouseEvent*) { emit mouseUp(); }

void ReleaseLabel::mouseReleaseEvent(QMouseEvent*) { emit mouseUp(); }

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    InstallControlAccessibility();
}

void SpeedButton::SetGlyph(const QPixmap& glyph) {
    glyph_ = glyph;
    update();
}

// Sends the same signals as a left press and release, but without mouse events. A slot on
// mouseDown may delete the button, so click() runs only if the guarded pointer is still set.
void SpeedButton::ClickAsPointer() {
    if (!PointerReaches(*this, rect().center())) return;
    const QPointer<SpeedButton> alive(this);
    emit mouseDown(Qt::LeftButton);
    if (alive) click();
}

void SpeedButton::TakeKeyboardFocus() {
    setFocusPolicy(Qt::TabFocus);
    WatchKeyboardUse();
}

void SpeedButton::keyPressEvent(QKeyEvent* event) {
    // Space is the button's own; Enter clicks it as well.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter arrives with KeypadModifier, so that one is let through; Enter with Ctrl,
    // Alt or Shift goes to the base class.
    if (enter && focusPolicy() != Qt::NoFocus && !(event->modifiers() & ~Qt::KeypadModifier)) {
        event->accept();
        // Repeats are accepted but do not click, so holding Enter clicks once.
        if (!event->isAutoRepeat()) click();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void SpeedButton::mousePressEvent(QMouseEvent* event) {
    // Sent before the base class handles the press, and for every button, since QToolButton itself
    // reacts only to the left one.
    emit mouseDown(event->button());
    QToolButton::mousePressEvent(event);
}

// Replaces QToolButton's painting entirely, so whatever the button should show has to be drawn
// here. A 16-pixel glyph in a 24-pixel button starts at 4, or at 5 while down.
void SpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool down = isDown();
    const QSize glyph = glyph_.deviceIndependentSize().toSize();
    QPoint at((width() - glyph.width()) / 2, (height() - glyph.height()) / 2);
    if (down) at += QPoint(1, 1);
    painter.drawPixmap(at, glyph_);
    if (underMouse() && isEnabled()) {
        // The flat button's frame appears under the pointer: raised, or sunk while down.
        const QColor light(200, 230, 255), dark(20, 40, 90);
        painter.setPen(down ? dark : light);
        painter.drawLine(0, 0, width() - 1, 0);
        painter.drawLine(0, 0, 0, height() - 1);
        painter.setPen(down ? light : dark);
        painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    }
    if (ShowsFocusFrame(*this)) PaintFocusFrame(painter, rect());
}

// ---- CounterLabel ----------------------------------------------------------------

namespace {

// The font `scale` times as large, in pixels, never below one pixel.
QFont Scaled(const QFont& font, qreal scale) {
    QFont smaller = font;
    // pixelSize() is -1 for a font set in points; QFontInfo then gives the size actually used.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    smaller.setPixelSize(std::max(1, static_cast<int>(std::floor(pixels * scale))));
    return smaller;
}

// The pixels `text` covers, from its glyphs' outlines, with a pixel around
// them for the smoothing of their edges.
QRectF InkRect(const QFont& font, const QString& text) {
    // The added pixel also keeps the rectangle at least 2 by 2 for empty text, so the divisions by
    // its size never meet a zero.
    return QFontMetricsF(font).tightBoundingRect(text).adjusted(-1, -1, 1, 1);
}

}  // namespace

CounterTextLayout LayOutCounterText(const QRectF& box, const QFont& font, const QString& text,
                                    Qt::Alignment alignment) {
    const QString& shown = text;
    QFont face = font;
    QRectF ink = InkRect(face, shown);
    // Too big for the box: smaller in steps, since the ink does not scale exactly.
    for (int step = 0; step < 16 && (ink.width() > box.width() || ink.height() > box.height()); ++step) {
        // The tighter direction decides. Ink 60 wide in a box 50 wide, at 20 pixels: 20 * 50 / 60
        // * 0.97 is 16.2, floored to 16. The factor and the floor make each step at least one
        // pixel smaller, until the one-pixel minimum.
        face = Scaled(face, std::min(box.width() / ink.width(), box.height() / ink.height()) * 0.97);
        ink = InkRect(face, shown);
    }
    // Measured from the final face, since shrinking changes the advance and the ascent.
    const QFontMetricsF metrics(face);
    const Qt::Alignment align = alignment;
    const qreal advance = metrics.horizontalAdvance(shown);
    qreal x = box.left();
    if (align & Qt::AlignRight)
        x = box.right() + 1 - advance;
    else if (align & Qt::AlignHCenter)
        x = box.left() + (box.width() - advance) / 2;
    qreal y = box.top() + metrics.ascent();
    if (align & Qt::AlignBottom)
        y = box.bottom() + 1 - metrics.descent();
    else if (align & Qt::AlignVCenter)
        y = box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
    // Where a plain label would draw it; moved, where its ink would cross an
    // edge, just enough to keep every pixel inside.
    const QRectF glyphs = ink.adjusted(1, 1, -1, -1);
    if (x + glyphs.right() > box.right() + 1) x = box.right() + 1 - ink.right();
    // Checked after the right edge, so text still too wide keeps its beginning visible. With the
    // box at 0 and glyphs starting at -2, the ink starts at -3 and x becomes 3.
    if (x + glyphs.left() < box.left()) x = box.left() - ink.left();
    if (y + glyphs.bottom() > box.bottom() + 1) y = box.bottom() + 1 - ink.bottom();
    if (y + glyphs.top() < box.top()) y = box.top() - ink.top();
    return {face, QPointF(x, y), ink.translated(x, y)};
}

CounterLabel::CounterLabel(QWidget* parent) : QLabel(parent) { InstallControlAccessibility(); }

void CounterLabel::SetSpokenForm(const QString& form) {
    spokenForm_ = form;
    if (accessibleName().isEmpty()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QString CounterLabel::SpokenName() const { return spokenForm_.isEmpty() ? text() : spokenForm_.arg(text()); }

// Computed afresh on each call, so a change of text, font or size leaves no stale layout behind.
CounterLabel::Layout CounterLabel::TextLayout() const {
    return LayOutCounterText(contentsRect(), font(), text(), alignment());
}

void CounterLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // QLabel's own paint handler is not called, so the frame has to be drawn here.
    drawFrame(&painter);
    const Layout layout = TextLayout();
    painter.setFont(layout.font);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.drawText(layout.baseline, text());
}

}  // namespace ui
