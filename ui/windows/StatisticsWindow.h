#pragma once
// The statistics window (`statistics`, "Статистика"): a table of the figures
// of each level and of the deals of the day, and for the selected row (a
// click, or the arrow keys) the histogram of the moves its wins took. With no
// game played at all it shows a friendly word instead of a table of zeros.
// Made once and kept; Show refreshes it, and the owner calls Refresh whenever
// the figures change while it is open.

#include <QDialog>
#include <QString>

#include "Statistics.h"

class QLabel;
class QTableWidget;

namespace ui {

class MovesHistogram;

class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 720;
    static constexpr int ClientHeight = 560;
    // Rows 0..7 are the levels 2..9; the last row is the deals of the day.
    static constexpr int LevelRows = storage::Statistics::LastLevel - storage::Statistics::FirstLevel + 1;
    static constexpr int DailyRow = LevelRows;
    static constexpr int RowCount = LevelRows + 1;
    enum Column { Name, Played, Won, WonWithHint, BestMoves, MedianMoves, BestTime, CurrentRun, LongestRun, ColumnCount };

    explicit StatisticsWindow(QWidget* parent = nullptr);

    // Shows `statistics`; `today` tells whether the run of days still stands.
    // The selected row stays selected.
    void Refresh(const storage::Statistics& statistics, storage::DayNumber today);
    // Refresh, then show the window (not modal) and bring it to the front.
    void Show(const storage::Statistics& statistics, storage::DayNumber today);

    // The row whose histogram is shown; the first showing picks the row with
    // the most games played.
    int SelectedRow() const;
    void SelectRow(int row);
    bool ShowsEmptyState() const;

    // The row's name ("3 цвета", "Расклад дня") and its tally.
    static QString RowName(int row);
    static const storage::Tally& TallyOf(const storage::Statistics& statistics, int row);
    // A median as the language writes it: "57,5" in Russian, "57.5" in English.
    static QString MedianText(double moves);

    QTableWidget* table() const { return table_; }
    MovesHistogram* histogram() const { return histogram_; }

private:
    storage::Statistics shown_;
    bool rowChosen_ = false;
    QTableWidget* table_ = nullptr;
    MovesHistogram* histogram_ = nullptr;
    QLabel* emptyState_ = nullptr;

    void fillRow(int row, storage::DayNumber today);
    void showHistogram(int row);
};

}  // namespace ui
