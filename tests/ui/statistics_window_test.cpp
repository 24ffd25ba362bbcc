// The statistics window: a friendly word for an empty history, the figures
// of each row, and the histogram of the row chosen by mouse or keyboard.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include <map>
#include <numeric>
#include <string>

#include "ControlFactory.h"
#include "Language.h"
#include "MovesHistogram.h"
#include "Statistics.h"
#include "StatisticsWindow.h"

namespace {

using storage::Count;
using storage::DayOf;
using ui::MovesHistogram;
using ui::StatisticsWindow;

const storage::DayNumber Today = DayOf(2026, 12, 15);
// The rows begin with level 2, so a level stands in the row two below its number: level 3 in row
// 1, level 5 in row 3, level 9 in row 7.
constexpr int RowOf3 = 1;

// Each entry gives the level, the day if it was a daily deal, won, hinted, moves and seconds.
// Level 3 gets five games and four wins, one of them hinted. The three daily games are of level 9
// but must show in the daily row only, leaving the row of level 9 empty.
storage::Statistics Filled() {
    storage::Statistics s;
    Count(s, {3, std::nullopt, true, false, 41, 95});
    Count(s, {3, std::nullopt, true, false, 57, 120});
    Count(s, {3, std::nullopt, true, false, 57, 3725});
    Count(s, {3, std::nullopt, true, true, 12, 30});
    Count(s, {3, std::nullopt, false, false, 7, 20});
    Count(s, {9, DayOf(2026, 12, 13), true, false, 130, 700});
    Count(s, {9, DayOf(2026, 12, 14), true, false, 140, 650});
    Count(s, {9, DayOf(2026, 12, 14), false, false, 3, 0});
    return s;
}

// The row and column must hold an item, as its text is read directly.
QString Cell(const StatisticsWindow& window, int row, int column) {
    return window.table()->item(row, column)->text();
}

// How many pixels of `colour` the histogram shows inside `area`.
int PixelsOf(MovesHistogram& histogram, QRect area, const QColor& colour) {
    // Renders the widget as it stands now, so a change of row shows in the next call. Only exact
    // matches of the colour are counted, so blended edge pixels are left out.
    const QImage picture = histogram.grab().toImage();
    int count = 0;
    // The bottom and right of a QRect lie inside it, hence <= in both loops. An empty rectangle
    // gives a count of 0.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (picture.pixelColor(x, y) == colour) ++count;
    return count;
}

TEST(StatisticsWindow, AnEmptyHistoryShowsAFriendlyWordNotZeros) {
    StatisticsWindow window;
    EXPECT_EQ(window.objectName(), QStringLiteral("statistics"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Статистика"));
    window.Show({}, Today);
    // The checks of isVisible below need the window on screen, because a child of a hidden window
    // is never visible.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.ShowsEmptyState());
    const auto* word = window.findChild<QLabel*>(QStringLiteral("statisticsEmpty"));
    ASSERT_NE(word, nullptr);
    EXPECT_TRUE(word->isVisible());
    EXPECT_TRUE(word->text().startsWith(QStringLiteral("Пока нет ни одной сыгранной партии"))) << word->text().toStdString();
    EXPECT_FALSE(window.table()->isVisible());
    EXPECT_FALSE(window.histogram()->isVisible());

    // The first game played replaces the word with the figures.
    storage::Statistics one;
    // A lost game is enough to end the empty state. With no win there is no best number of moves,
    // so that cell shows a dash and not 0.
    Count(one, {5, std::nullopt, false, false, 3, 10});
    window.Refresh(one, Today);
    EXPECT_FALSE(window.ShowsEmptyState());
    EXPECT_TRUE(window.table()->isVisible());
    EXPECT_EQ(Cell(window, 3, StatisticsWindow::Played), QStringLiteral("1"));
    EXPECT_EQ(Cell(window, 3, StatisticsWindow::Won), QStringLiteral("0"));
    EXPECT_EQ(Cell(window, 3, StatisticsWindow::BestMoves), QStringLiteral("—"));
}

TEST(StatisticsWindow, TheTableShowsTheFiguresOfEveryRow) {
    StatisticsWindow window;
    // Refresh fills the table without showing the window, so the cells can be read at once.
    window.Refresh(Filled(), Today);
    struct Row {
        int row;
        const char* name;
        std::vector<const char*> figures;  // Played .. LongestRun
    };
    // The hinted win, 12 moves in 30 seconds, is left out of the best and the median: 41, 57 and
    // 57 give best 41, median 57 and 95 seconds as 0:01:35. With it the median would be 49. The
    // daily wins of 130 and 140 moves give a median of 135. The run columns are filled in the
    // daily row alone and blank elsewhere, not dashed.
    const Row rows[] = {
        {0, "2 цвета", {"—", "—", "—", "—", "—", "—", "", ""}},
        {RowOf3, "3 цвета", {"5", "4", "1", "41", "57", "0:01:35", "", ""}},
        {3, "5 цветов", {"—", "—", "—", "—", "—", "—", "", ""}},
        {7, "9 цветов", {"—", "—", "—", "—", "—", "—", "", ""}},
        {StatisticsWindow::DailyRow, "Расклад дня", {"3", "2", "0", "130", "135", "0:10:50", "2", "2"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Cell(window, r.row, StatisticsWindow::Name), QString::fromUtf8(r.name));
        // figures starts at the column after Name, hence column - 1.
        for (int column = StatisticsWindow::Played; column < StatisticsWindow::ColumnCount; ++column)
            EXPECT_EQ(Cell(window, r.row, column), QString::fromUtf8(r.figures[static_cast<std::size_t>(column - 1)]))
                << "column " << column;
    }
    // A day without the deal won ends the run; the longest stays.
    window.Refresh(Filled(), Today + 2);
    EXPECT_EQ(Cell(window, StatisticsWindow::DailyRow, StatisticsWindow::CurrentRun), QStringLiteral("0"));
    EXPECT_EQ(Cell(window, StatisticsWindow::DailyRow, StatisticsWindow::LongestRun), QStringLiteral("2"));
}

TEST(StatisticsWindow, FiguresReadTheWayAPlayerOfTheLanguageWritesThem) {
    // The language holds for the whole program, so the order matters: the test ends in Russian,
    // which the other tests of this window expect. A whole median has no decimals, and the
    // separator follows the language.
    ui::UseLanguage(ui::Language::English);
    EXPECT_EQ(StatisticsWindow::MedianText(49.0), QStringLiteral("49"));
    EXPECT_EQ(StatisticsWindow::MedianText(3.5), QStringLiteral("3.5"));
    ui::UseLanguage(ui::Language::Russian);
    EXPECT_EQ(StatisticsWindow::MedianText(49.5), QStringLiteral("49,5"));
}

TEST(StatisticsWindow, TheChosenRowsHistogramIsShown) {
    const storage::Statistics figures = Filled();
    StatisticsWindow window;
    window.Show(figures, Today);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    MovesHistogram& histogram = *window.histogram();

    // At first the row played most.
    EXPECT_EQ(window.SelectedRow(), RowOf3);
    // One bar for each number of moves from the lowest win to the highest, gaps included: 41 to 57
    // makes 17 bars. The hinted win in 12 moves has none, or the bars would begin at 12.
    const std::vector<MovesHistogram::Bar> three = {{41, 41, 1}, {42, 42, 0}, {43, 43, 0}, {44, 44, 0},
                                                    {45, 45, 0}, {46, 46, 0}, {47, 47, 0}, {48, 48, 0},
                                                    {49, 49, 0}, {50, 50, 0}, {51, 51, 0}, {52, 52, 0},
                                                    {53, 53, 0}, {54, 54, 0}, {55, 55, 0}, {56, 56, 0},
                                                    {57, 57, 2}};
    EXPECT_EQ(histogram.Bars(), three);
    EXPECT_TRUE(histogram.Title().contains(QStringLiteral("3 цвета")));
    // The bar of two wins is drawn twice as tall as that of one, in lime.
    const int tall = PixelsOf(histogram, histogram.BarRect(16), ui::colours::Lime);
    const int low = PixelsOf(histogram, histogram.BarRect(0), ui::colours::Lime);
    EXPECT_GT(low, 0);
    EXPECT_NEAR(static_cast<double>(tall) / low, 2.0, 0.15);
    EXPECT_EQ(PixelsOf(histogram, histogram.BarRect(8), ui::colours::Lime), 0) << "no wins in 49 moves";

    // A click on the daily row.
    QTableWidget& table = *window.table();
    // visualItemRect answers in coordinates of the viewport, so the click has to go there and not
    // to the table itself.
    const QRect daily = table.visualItemRect(table.item(StatisticsWindow::DailyRow, StatisticsWindow::Played));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, daily.center());
    EXPECT_EQ(window.SelectedRow(), StatisticsWindow::DailyRow);
    EXPECT_EQ(histogram.Bars(), MovesHistogram::BarsOf(figures.daily.movesToWin));
    EXPECT_EQ(histogram.Bars().front(), (MovesHistogram::Bar{130, 130, 1}));
    EXPECT_TRUE(histogram.Title().contains(QStringLiteral("расклад дня")));

    // The arrow keys move up to a level without wins: no bars, no lime.
    table.setFocus();
    // Up from the daily row leads to level 9. Its only games were daily deals, so it has no wins
    // of its own.
    QTest::keyClick(&table, Qt::Key_Up);
    EXPECT_EQ(window.SelectedRow(), 7);
    EXPECT_TRUE(histogram.Bars().empty());
    EXPECT_EQ(PixelsOf(histogram, histogram.rect(), ui::colours::Lime), 0);
    EXPECT_GT(PixelsOf(histogram, histogram.rect(), Qt::white), 0) << "it says there are no wins yet";

    // New figures while the window is open keep the row chosen.
    window.SelectRow(StatisticsWindow::DailyRow);
    storage::Statistics more = figures;
    // A win on the 15th joins those of the 13th and 14th, which makes the current run 3. Row and
    // bars must both come from the new figures.
    Count(more, {9, Today, true, false, 131, 500});
    window.Refresh(more, Today);
    EXPECT_EQ(window.SelectedRow(), StatisticsWindow::DailyRow);
    EXPECT_EQ(histogram.Bars(), MovesHistogram::BarsOf(more.daily.movesToWin));
    EXPECT_EQ(Cell(window, StatisticsWindow::DailyRow, StatisticsWindow::CurrentRun), QStringLiteral("3"));
}

TEST(MovesHistogram, ManyDifferentCountsAreGatheredIntoEqualRanges) {
    // 3 to 1000 spans 998 different counts, far too many for a bar each, so neighbouring ones have
    // to share.
    const std::map<int, int> wide = {{3, 1}, {4, 2}, {500, 1}, {1000, 4}};
    const auto bars = MovesHistogram::BarsOf(wide);
    ASSERT_LE(bars.size(), static_cast<std::size_t>(MovesHistogram::MostBars));
    ASSERT_GE(bars.size(), 2u);
    EXPECT_EQ(bars.front().from, 3);
    EXPECT_EQ(bars.back().to, 1000);
    const int width = bars.front().to - bars.front().from + 1;
    for (std::size_t i = 1; i < bars.size(); ++i) {
        EXPECT_EQ(bars[i].from, bars[i - 1].to + 1) << "ranges follow each other";
        // The last range is left out, because the span need not divide evenly and the last bar may
        // have a different width.
        if (i + 1 < bars.size()) {
            EXPECT_EQ(bars[i].to - bars[i].from + 1, width);
        }
    }
    // The wins in 3 and in 4 moves fall into the first range, 1 + 2 = 3. The sum of 8 below shows
    // that no win is lost or counted twice.
    EXPECT_EQ(bars.front().wins, 3);
    EXPECT_EQ(bars.back().wins, 4);
    EXPECT_EQ(std::accumulate(bars.begin(), bars.end(), 0, [](int sum, const auto& bar) { return sum + bar.wins; }), 8);

    // A single count keeps a bar of its own, from and to being equal, and no wins at all give no
    // bars.
    const auto one = MovesHistogram::BarsOf({{57, 3}});
    EXPECT_EQ(one, (std::vector<MovesHistogram::Bar>{{57, 57, 3}}));
    EXPECT_TRUE(MovesHistogram::BarsOf({}).empty());
}

}  // namespace
