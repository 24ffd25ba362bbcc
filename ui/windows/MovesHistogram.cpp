/*
 * Groups a tally of wins into bars and paints them as a chart. SetWins replaces the bars, the
 * title and the highest bar count together, then asks for a repaint. Painting only reads that
 * state: BarRect gives each bar its full-height column, and paintEvent fills the part that matches
 * the bar's share of the highest count.
 */
#include "MovesHistogram.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "ControlFactory.h"
#include "Fonts.h"

namespace ui {
namespace {

const QString Arial = QStringLiteral("Arial");
const QColor BarOutline(0, 128, 0);

}  // namespace

MovesHistogram::MovesHistogram(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("movesHistogram"));
    // Qt no longer clears the background first, so paintEvent has to fill the whole widget itself
    // before drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

std::vector<MovesHistogram::Bar> MovesHistogram::BarsOf(const std::map<int, int>& movesToWin) {
    std::vector<Bar> bars;
    if (movesToWin.empty()) return bars;
    // The map is sorted by its keys, so its ends are the extremes. The wider type keeps the span
    // and the loop's last step from overflowing int.
    const long long fewest = movesToWin.begin()->first;
    const long long most = movesToWin.rbegin()->first;
    const long long span = most - fewest + 1;
    // Rounded up, so the bars never exceed MostBars. For 30 to 70 moves the span is 41 and the
    // width (41 + 19) / 20 = 3: 14 bars, the last cut to 69–70. A win in 35 moves goes to bar (35
    // - 30) / 3 = 1, which is 33–35.
    const long long width = (span + MostBars - 1) / MostBars;
    for (long long from = fewest; from <= most; from += width)
        bars.push_back({static_cast<int>(from), static_cast<int>(std::min(from + width - 1, most)), 0});
    for (const auto& [moves, wins] : movesToWin) bars[static_cast<std::size_t>((moves - fewest) / width)].wins += wins;
    return bars;
}

void MovesHistogram::SetWins(const std::map<int, int>& movesToWin, const QString& title) {
    bars_ = BarsOf(movesToWin);
    title_ = title;
    mostWins_ = 0;
    // Taken after grouping, as the scale must fit the fullest bar, not the commonest single number
    // of moves.
    for (const Bar& bar : bars_) mostWins_ = std::max(mostWins_, bar.wins);
    update();
}

QString MovesHistogram::RangeText(const Bar& bar) {
    return bar.from == bar.to ? QString::number(bar.from) : QStringLiteral("%1–%2").arg(bar.from).arg(bar.to);
}

// The margins hold the win counts at the left, the title and the fullest bar's count above, and
// the range labels and caption below.
QRect MovesHistogram::plotArea() const { return rect().adjusted(44, 50, -12, -40); }

QRect MovesHistogram::BarRect(int index) const {
    const QRect area = plotArea();
    const int count = static_cast<int>(bars_.size());
    if (index < 0 || index >= count) return {};
    // Whole pixels only; the remainder stays blank at the right. An area 344 wide with 20 bars
    // gives slots of 17, a gap of 2 and bars 15 wide.
    const int slot = area.width() / std::max(count, 1);
    const int gap = std::max(2, slot / 6);
    return QRect(area.left() + index * slot + gap / 2, area.top(), slot - gap, area.height());
}

void MovesHistogram::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);

    painter.setFont(WindowFont(Arial, 16, Bold | Italic));
    painter.setPen(colours::Yellow);
    painter.drawText(QRect(8, 4, width() - 16, 24), Qt::AlignLeft | Qt::AlignVCenter, title_);

    const QRect area = plotArea();
    const QFont small = WindowFont(Arial, 11, Bold);
    painter.setFont(small);
    // Leaving here also keeps the slot width below from being divided by zero bars.
    if (bars_.empty()) {
        painter.setPen(Qt::white);
        painter.setFont(WindowFont(Arial, 13, Bold));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap,
                         tr("Побед без подсказки здесь пока нет: сыграйте и выиграйте партию — и здесь "
                                        "появится, за сколько ходов."));
        return;
    }

    // The axes, in the blue of the window's frames.
    painter.setPen(QPen(colours::Blue, 2));
    painter.drawLine(area.bottomLeft() + QPoint(-2, 1), area.bottomRight() + QPoint(0, 1));
    painter.drawLine(area.bottomLeft() + QPoint(-2, 1), area.topLeft() + QPoint(-2, 0));

    const QFontMetrics metrics(small);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, area.top() - 8, area.left() - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(mostWins_));
    painter.drawText(QRect(0, area.bottom() - 8, area.left() - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("0"));

    // Range labels under the bars, every n-th one so that none overlap.
    int widest = 0;
    for (const Bar& bar : bars_) widest = std::max(widest, metrics.horizontalAdvance(RangeText(bar)));
    const int slot = std::max(1, area.width() / static_cast<int>(bars_.size()));
    // Rounded up to leave at least 8 pixels between labels: with a widest label of 40 and slots of
    // 17, 64 / 17 = 3, so labels start 51 pixels apart.
    const int every = std::max(1, (widest + 8 + slot - 1) / slot);

    for (int i = 0; i < static_cast<int>(bars_.size()); ++i) {
        const Bar& bar = bars_[static_cast<std::size_t>(i)];
        const QRect column = BarRect(i);
        if (bar.wins > 0) {
            // In a column 200 high, 5 wins of at most 40 give 25 pixels; a bar with any wins gets
            // at least 2, so it stays visible.
            const int height = std::max(2, column.height() * bar.wins / std::max(mostWins_, 1));
            const QRect drawn(column.left(), column.bottom() - height + 1, column.width(), height);
            painter.fillRect(drawn, colours::Lime);
            painter.setPen(BarOutline);
            // drawRect with a thin pen covers one pixel more than the rectangle's size, hence the
            // reduction.
            painter.drawRect(drawn.adjusted(0, 0, -1, -1));
            painter.setPen(Qt::white);
            // The count needs a text line of free space above the bar; the fullest bar has none
            // but is labelled anyway, in the top margin.
            if (drawn.top() - area.top() >= metrics.height() || bar.wins == mostWins_)
                painter.drawText(QRect(column.left() - 10, drawn.top() - metrics.height() - 1, column.width() + 20,
                                       metrics.height()),
                                 Qt::AlignHCenter | Qt::AlignBottom, QString::number(bar.wins));
        }
        if (i % every == 0) {
            painter.setPen(Qt::white);
            painter.drawText(QRect(column.center().x() - widest, area.bottom() + 4, 2 * widest, metrics.height()),
                             Qt::AlignHCenter | Qt::AlignTop, RangeText(bar));
        }
    }
    painter.setPen(colours::Lime);
    painter.drawText(QRect(area.left(), height() - metrics.height() - 2, area.width(), metrics.height()),
                     Qt::AlignHCenter | Qt::AlignBottom, tr("ходов до победы"));
}

}  // namespace ui
