/*
 * Scrolls the credits by counting offset_ up one pixel per timer tick; textTop and blockHeight
 * turn that count into the place of the text. Each tick asks for a repaint of the text area only,
 * and paintEvent draws the lines that are at least partly in view.
 */
#include "CreditsPanel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

#include "Pictures.h"

namespace ui {

CreditsPanel::CreditsPanel(const QStringList& lines, const QPixmap& glyph, QWidget* parent)
    : QWidget(parent), lines_(lines), glyph_(WithBottomLeftTransparent(glyph)), timer_(new QTimer(this)) {
    // Qt no longer clears the background, so paintEvent must fill the whole rectangle itself or
    // old text would remain.
    setAttribute(Qt::WA_OpaquePaintEvent);
    timer_->setInterval(TickMs);
    connect(timer_, &QTimer::timeout, this, &CreditsPanel::tick);
    timer_->start();
}

int CreditsPanel::lineHeight() const { return QFontMetrics(font()).lineSpacing(); }

int CreditsPanel::blockHeight() const { return static_cast<int>(lines_.size()) * lineHeight(); }

QRect CreditsPanel::textArea() const {
    const int left = glyph_.isNull() ? 0 : GlyphLeft + qRound(glyph_.deviceIndependentSize().width()) + GlyphGap;
    return QRect(left, 0, width() - left, height());
}

// With a panel 127 pixels high and a block of 540, offset_ starts over at 667, when textTop is
// -540.
void CreditsPanel::tick() {
    ++offset_;
    // The last line has left the top edge: start again from the bottom.
    if (textTop() + blockHeight() <= 0) offset_ = 0;
    update(textArea());
}

void CreditsPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!glyph_.isNull()) {
        const int top = (height() - qRound(glyph_.deviceIndependentSize().height())) / 2;
        painter.drawPixmap(GlyphLeft, top, glyph_);
    }
    const QRect area = textArea();
    // Keeps long lines from running over the picture.
    painter.setClipRect(area);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const int step = lineHeight();
    int top = textTop();
    for (const QString& line : lines_) {
        if (top + step > 0 && top < height())
            painter.drawText(QRect(area.left(), top, area.width(), step), Qt::AlignHCenter | Qt::AlignTop, line);
        top += step;
    }
}

}  // namespace ui
