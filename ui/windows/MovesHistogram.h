#pragma once
// The histogram of the statistics window: how many wins (without a hint) took
// each number of moves, drawn in the game's look: black ground, lime bars,
// blue axes, yellow title. Many different counts are gathered into at most
// MostBars bars of equal width.

#include <QString>
#include <QWidget>

#include <map>
#include <vector>

namespace ui {

class MovesHistogram : public QWidget {
    Q_OBJECT
public:
    static constexpr int MostBars = 20;

    // The wins that took `from` to `to` moves (both included).
    struct Bar {
        int from = 0;
        int to = 0;
        int wins = 0;
        friend bool operator==(const Bar&, const Bar&) = default;
    };

    explicit MovesHistogram(QWidget* parent = nullptr);

    // `movesToWin`: wins by their number of moves, as a tally keeps them.
    void SetWins(const std::map<int, int>& movesToWin, const QString& title);
    const std::vector<Bar>& Bars() const { return bars_; }
    const QString& Title() const { return title_; }

    // The bars for `movesToWin`: one per number of moves from the fewest to
    // the most when they span at most MostBars, otherwise ranges of equal
    // width; empty bars between others are kept, so gaps show.
    static std::vector<Bar> BarsOf(const std::map<int, int>& movesToWin);
    // Where bar `index` is drawn, in the widget's coordinates (its full
    // height: a bar of no wins is a line on the axis).
    QRect BarRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Bar> bars_;
    QString title_;
    int mostWins_ = 0;

    QRect plotArea() const;
    static QString RangeText(const Bar& bar);
};

}  // namespace ui
