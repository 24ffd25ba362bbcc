/*
 * Builds a fixed-size dialog with a table of play figures above a histogram of moves for the
 * current row. The constructor creates all the cells and child widgets once, and later refreshes
 * only change their contents. Refresh copies the statistics into `shown_` before anything else,
 * because both the cell texts and the histogram are read from that copy. Choosing a row, by the
 * player or by code, redraws the histogram from the same copy without asking the caller again.
 * When the statistics are empty, a message replaces both widgets.
 */
#include "StatisticsWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

#include "ControlFactory.h"
#include "Durations.h"
#include "Fonts.h"
#include "MovesHistogram.h"

namespace ui {
namespace {

const QString Arial = QStringLiteral("Arial");
// What a figure that does not exist yet shows: never a zero that reads as a result.
const QString NoFigure = QStringLiteral("—");

constexpr int RowHeight = 24;
constexpr int HeaderHeight = 40;
constexpr int Margin = 10;

QString Counted(int value) { return QString::number(value); }

}  // namespace

StatisticsWindow::StatisticsWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("statistics"));
    setWindowTitle(tr("Статистика"));
    setFixedSize(ClientWidth, ClientHeight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);

    table_ = new QTableWidget(RowCount, ColumnCount, this);
    table_->setObjectName(QStringLiteral("statisticsTable"));
    table_->setFont(WindowFont(Arial, 13, Bold));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab then moves the focus out of the table instead of stepping from cell to cell.
    table_->setTabKeyNavigation(false);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setCornerButtonEnabled(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(RowHeight);
    table_->setStyleSheet(QStringLiteral(
        "QTableWidget { background: black; color: white; gridline-color: #000080; border: 1px solid #0000ff; }"
        "QTableWidget::item:selected { background: #0000ff; color: white; }"
        "QHeaderView::section { background: black; color: yellow; border: none;"
        " border-bottom: 1px solid #0000ff; padding: 1px; }"));
    QHeaderView* header = table_->horizontalHeader();
    header->setFont(WindowFont(Arial, 11, Bold));
    header->setFixedHeight(HeaderHeight);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    table_->setHorizontalHeaderLabels({tr("Уровень"), tr("Сыграно"), tr("Побед"),
                                       tr("Побед с\nподсказкой"), tr("Лучший\nрезультат"),
                                       tr("Медиана\nходов"), tr("Лучшее\nвремя"),
                                       tr("Серия\nдней"), tr("Лучшая\nсерия")});
    // QT_TR_NOOP only marks the texts for the translation tools; tr() in the loop below looks them
    // up at run time. The order must follow the Column enum, since the column number is the index.
    const char* const explanations[ColumnCount] = {
        QT_TR_NOOP("Число цветов в раскладе или расклад дня"),
        QT_TR_NOOP("Партии, в которых сделан хотя бы один ход"),
        QT_TR_NOOP("Выигранные партии, с подсказкой и без"),
        QT_TR_NOOP("Партии, выигранные после подсказки"),
        QT_TR_NOOP("Наименьшее число ходов в победе без подсказки"),
        QT_TR_NOOP("Середина ряда чисел ходов побед без подсказки"),
        QT_TR_NOOP("Самая быстрая победа без подсказки"),
        QT_TR_NOOP("Дней подряд с выигранным раскладом дня, до сегодня"),
        QT_TR_NOOP("Самая длинная серия дней подряд"),
    };
    for (int column = 0; column < ColumnCount; ++column)
        table_->horizontalHeaderItem(column)->setToolTip(tr(explanations[column]));
    header->setSectionResizeMode(QHeaderView::Fixed);
    const int tableWidth = ClientWidth - 2 * Margin;
    const int nameWidth = 120;
    // The 2 leaves room for the table's 1 px border on both sides. With a table 700 wide, 578
    // remain for 8 figure columns: 72 each, and the remainder of 2 widens the name column to 122.
    // The sum 122 + 576 + 2 fills the 700 exactly, which matters because the scroll bars are off.
    const int figureWidth = (tableWidth - nameWidth - 2) / (ColumnCount - 1);
    table_->setColumnWidth(Name, nameWidth + (tableWidth - nameWidth - 2) % (ColumnCount - 1));
    for (int column = Played; column < ColumnCount; ++column) table_->setColumnWidth(column, figureWidth);
    table_->setGeometry(Margin, Margin, tableWidth, HeaderHeight + RowCount * RowHeight + 2);

    for (int row = 0; row < RowCount; ++row)
        for (int column = 0; column < ColumnCount; ++column) {
            // The table takes ownership in setItem. Every cell needs an item, even a blank one,
            // because fillRow calls setText on it without a null check.
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(column == Name ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            if (column == Name) {
                item->setText(RowName(row));
                item->setForeground(colours::Lime);
            }
            table_->setItem(row, column, item);
        }
    // The row is -1 when the table has no current cell, and that must not count as the player's
    // choice.
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row < 0) return;
        rowChosen_ = true;
        showHistogram(row);
    });

    // QRect::bottom() is top + height - 1, so a table at 10 with height 258 gives 267 and the
    // histogram starts at 277.
    const int histogramTop = table_->geometry().bottom() + Margin;
    histogram_ = new MovesHistogram(this);
    histogram_->setGeometry(Margin, histogramTop, tableWidth, ClientHeight - histogramTop - Margin);

    emptyState_ = MakeLabel(this, QStringLiteral("statisticsEmpty"),
                            tr("Пока нет ни одной сыгранной партии.\n\nСделайте хотя бы один ход в любой "
                                           "игре — и здесь появятся ваши успехи: сколько партий сыграно и выиграно, "
                                           "лучшие результаты и серии побед в раскладах дня."),
                            QRect(Margin * 4, 0, ClientWidth - Margin * 8, ClientHeight),
                            WindowFont(Arial, 19, Bold | Italic), colours::Lime, Qt::AlignCenter);
    emptyState_->setWordWrap(true);
    emptyState_->hide();
}

// Row 0 is the first level, 2, so row 1 asks for the plural form of 3. The translation supplies
// the form through %n.
QString StatisticsWindow::RowName(int row) {
    if (row == DailyRow) return tr("Расклад дня");
    const int level = storage::Statistics::FirstLevel + row;
    return tr("%n цветов", "the row of a level in the statistics", level);
}

// Needs a row within 0..RowCount - 1. The result is a reference, so the statistics passed in must
// outlive its use.
const storage::Tally& StatisticsWindow::TallyOf(const storage::Statistics& statistics, int row) {
    return row == DailyRow ? statistics.daily : statistics.Level(storage::Statistics::FirstLevel + row);
}

// A whole median is written without decimals, 57.0 as "57"; otherwise one decimal is kept.
QString StatisticsWindow::MedianText(double moves) {
    if (std::floor(moves) == moves) return QString::number(static_cast<long long>(moves));
    return QLocale().toString(moves, 'f', 1);
}

void StatisticsWindow::fillRow(int row, storage::DayNumber today) {
    const storage::Tally& tally = TallyOf(shown_, row);
    const auto set = [&](Column column, const QString& text) { table_->item(row, column)->setText(text); };
    // An unplayed row shows dashes, while a played row without wins shows a real 0 under Won.
    const bool played = !tally.Empty();
    set(Played, played ? Counted(tally.played) : NoFigure);
    set(Won, played ? Counted(tally.won) : NoFigure);
    set(WonWithHint, played ? Counted(tally.wonWithHint) : NoFigure);
    // These are tested one by one rather than through `played`, as a row can have games and still
    // lack a best result or a median.
    const auto best = tally.BestMoves();
    const auto median = tally.MedianMoves();
    set(BestMoves, best ? Counted(*best) : NoFigure);
    set(MedianMoves, median ? MedianText(*median) : NoFigure);
    set(BestTime, tally.bestSeconds ? DurationText(*tally.bestSeconds) : NoFigure);
    // Runs exist only for the deals of the day: level rows stay blank, and the daily row shows a
    // dash until it has a game.
    const bool runs = row == DailyRow && played;
    set(CurrentRun, row != DailyRow ? QString() : runs ? Counted(shown_.runs.CurrentOn(today)) : NoFigure);
    set(LongestRun, row != DailyRow ? QString() : runs ? Counted(shown_.runs.longest) : NoFigure);
}

void StatisticsWindow::Refresh(const storage::Statistics& statistics, storage::DayNumber today) {
    shown_ = statistics;
    // An empty refresh returns before a row is picked, so `rowChosen_` stays as it was and the
    // first refresh with games can still choose.
    const bool empty = statistics.Empty();
    emptyState_->setVisible(empty);
    table_->setVisible(!empty);
    histogram_->setVisible(!empty);
    for (int row = 0; row < RowCount; ++row) fillRow(row, today);
    if (empty) return;
    if (!rowChosen_) {
        // The row the player plays most.
        int most = RowCount - 1;
        // The search starts from the daily row and moves only on a strictly greater count. With
        // daily 5 and level 2 also 5, daily stays; with levels 3 and 4 both at 7, level 3 wins.
        for (int row = 0; row < RowCount; ++row)
            if (TallyOf(statistics, row).played > TallyOf(statistics, most).played) most = row;
        SelectRow(most);
    }
    // Needed even when the row has not changed: no signal comes then, but its wins may be new.
    showHistogram(SelectedRow());
}

void StatisticsWindow::Show(const storage::Statistics& statistics, storage::DayNumber today) {
    Refresh(statistics, today);
    show();
    raise();
    activateWindow();
    // Tested after show(), since a child is not visible before its window is; in the empty state
    // the table stays hidden and gets no focus.
    if (table_->isVisible()) table_->setFocus();
}

int StatisticsWindow::SelectedRow() const { return table_->currentRow(); }

// Rows out of range are ignored. The histogram is drawn explicitly because setCurrentCell sends no
// change signal when the cell is already current.
void StatisticsWindow::SelectRow(int row) {
    if (row < 0 || row >= RowCount) return;
    table_->setCurrentCell(row, Name);
    rowChosen_ = true;
    showHistogram(row);
}

// isHidden() reflects the label's own state, so the answer holds even while the window itself is
// not shown.
bool StatisticsWindow::ShowsEmptyState() const { return !emptyState_->isHidden(); }

void StatisticsWindow::showHistogram(int row) {
    if (row < 0 || row >= RowCount) return;
    histogram_->SetWins(TallyOf(shown_, row).movesToWin,
                        tr("Ходов до победы без подсказки: %1").arg(RowName(row).toLower()));
}

}  // namespace ui
