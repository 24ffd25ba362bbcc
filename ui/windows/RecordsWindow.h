#pragma once
// The records window (`fmrec`): the ten slots of the records table as rows of
// name, move count, time and difficulty. Clicking a name offers to challenge
// that record; when the challenge starts, the owner closes the window. A name
// (`lbr0`..`lbr9`) lights its row under the pointer and sinks while pressed. Created at first
// use and kept; filled again at every showing.
//
// Without a mouse the filled rows take the focus (Tab, Up and Down, Home and
// End), Enter or Space on one offers its challenge as a click on its name
// does, and the Menu key or Shift+F10 opens its menu.

#include <QDialog>
#include <QMenu>
#include <QLabel>
#include <QString>

#include <array>
#include <functional>
#include <optional>

#include "DayFraction.h"
#include "InputGate.h"
#include "RecordsImage.h"

namespace ui {

class ClickableText;
class ImageControl;

class RecordsWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 540;
    static constexpr int ClientHeight = 354;

    // `offerChallenge(slot, box parent, via)` asks for confirmation of a
    // challenge of that slot, asked for by a click or by a key; the owner
    // closes the window when the challenge starts.
    using OfferChallenge = std::function<void(int, QWidget*, Via)>;
    explicit RecordsWindow(OfferChallenge offerChallenge, QWidget* parent = nullptr);

    // Writes the rows from the table: a record's four texts, or four blanks
    // for a free slot.
    void Fill(const storage::RecordsTable& table);
    // sbrecordClick's part here: fills the rows and shows the window modally;
    // returns at once.
    // The row `pendingRow` (none: -1) holds a game whose name is not yet
    // given: it is shown but offers no challenge.
    void ShowModal(const storage::RecordsTable& table, int pendingRow = -1);

    // The deal code of a filled row's deal, so a friend can race the record
    // on another machine; empty for a free row (or a deal no code holds).
    QString DealCode(int row) const { return codes_[static_cast<std::size_t>(row)]; }
    // A right-click on a filled row offers "Копировать код расклада".
    QMenu& RowMenu() { return *rowMenu_; }
    // What a screen reader reads as a table (RecordsAccessible.h): the
    // control of row `row`'s column `column` (0 name, 1 moves, 2 time,
    // 3 difficulty); the header, which that table's column heads replace.
    QWidget* RowControl(int row, int column) const;
    QWidget* Header() const { return header_; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;  // the focused row's frame

private:
    std::array<QString, storage::RecordSlots> codes_{};
    QMenu* rowMenu_ = nullptr;
    int menuRow_ = -1;
    // A right press asked for the row's menu: it opens at the release, here.
    std::optional<QPoint> menuOnRelease_;
    int pendingRow_ = -1;
    OfferChallenge offerChallenge_;
    ImageControl* marker_ = nullptr;  // imp
    QWidget* header_ = nullptr;       // Label1
    std::array<ClickableText*, storage::RecordSlots> names_{};
    std::array<QLabel*, storage::RecordSlots> moves_{};
    std::array<QLabel*, storage::RecordSlots> times_{};
    std::array<QLabel*, storage::RecordSlots> difficulties_{};

    void onNameEntered(int row);   // lbr0MouseEnter
    void onNameLeft(int row);      // lbr1MouseLeave
    void onNamePressed(int row);   // lbr1MouseDown
    void onNameReleased(int row);  // lbr1MouseUp
    void onNameClicked(int row, Via via = Via::Pointer);  // lbr1Click, or a key on the row
    int focusedRow() const;  // -1 when no row has the focus
    void focusRow(int row);
    // The next filled row from `row` in `step` (+1, -1), or `row` when none.
    int filledRowFrom(int row, int step) const;
    void popUpRowMenu(int row, QPoint globalAt);
    void colourRow(int row, const QColor& colour);
    static QPoint NameRestingPlace(int row);
    static QRect RowFrame(int row);  // where the focused row's frame is drawn
    void sinkName(int row, bool sunk);
    void openHeldMenu();
};

}  // namespace ui
