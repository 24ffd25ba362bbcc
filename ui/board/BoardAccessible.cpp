/*
 * Presents the board to screen readers as a table with one child for each cell, although the cells
 * are not widgets. Qt asks the installed factory for a view's interface and gets a BoardTable,
 * which creates and registers a BoardCell when that cell is first asked for. Cells keep no copy of
 * the board: names, places and states are read from the view at each question. The Tell functions
 * run the other way and notify Qt of changes, naming a cell by its child index, so the index order
 * must be the same everywhere.
 */
#include "BoardAccessible.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <array>

#include "BoardView.h"
#include "ReadOnlyTable.h"
#include "SpokenNames.h"

namespace ui {

namespace {

constexpr int Side = engine::BoardSide;

// Children and table cells go row by row, as a reader reads a table.
int IndexOf(int col, int row) { return row * Side + col; }

// Whether the keys go to the board: its window is active and no other
// control there holds the keyboard focus.
bool KeysAtBoard(const BoardView& view) {
    // focusWidget() still names the window's last focused child while the window is inactive, so
    // the window's activity has to be tested first. No focus widget, or the window itself, counts
    // as the board's keys.
    const QWidget* window = view.window();
    if (!window->isActiveWindow()) return false;
    const QWidget* focus = window->focusWidget();
    return !focus || focus == window || focus == &view;
}

// Fixed keys that identify the actions in code; the wording for people comes from
// localizedActionName. The strings are static because the function returns a reference.
const QString& TurnAction(engine::Turn turn) {
    static const QString clockwise = QStringLiteral("turnClockwise");
    static const QString counter = QStringLiteral("turnCounterClockwise");
    return turn == engine::Turn::Clockwise ? clockwise : counter;
}

// One cell of the table. It is no QObject, so it lives as a registered interface whose owner is
// the BoardTable, and it can outlast the view for a while; methods that read the view therefore
// test the pointer first.
class BoardCell : public QAccessibleInterface,
                  public QAccessibleTableCellInterface,
                  public QAccessibleActionInterface {
public:
    BoardCell(BoardView* view, QAccessibleInterface* table, int col, int row)
        : view_(view), table_(table), col_(col), row_(row) {}

    bool isValid() const override { return !view_.isNull(); }
    // With no object of its own, a cell cannot be the source of an event; TellCell sends it from
    // the view with a child index instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return table_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // The name is worked out at each question from the board as shown, so a change needs only a
    // notice and no stored text to refresh. Other kinds of text are empty.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !view_) return {};
        return SpokenNames::Cell(col_, row_, view_->Shown()(col_, row_), view_->SymbolTiles());
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!view_) return {};
        // Screen readers expect screen coordinates. Cell (2, 3) starts 2 * CellPixels to the right
        // of the view's corner and 3 * CellPixels below it.
        return {view_->mapToGlobal(QPoint(col_, row_) * CellPixels), QSize(CellPixels, CellPixels)};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!view_) {
            state.invalid = true;
            return state;
        }
        state.invisible = !view_->isVisible();
        state.readOnly = true;
        // Only the game's board has a keyboard cursor.
        state.focusable = view_->TakesPresses();
        state.focused = view_->CursorCell() == QPoint(col_, row_) && KeysAtBoard(*view_);
        return state;
    }
    // The casts matter: the result is a void pointer, and each base class sits at its own address
    // inside the object, so returning plain `this` would hand out the wrong one.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return col_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return table_; }

    // The one place that decides whether a cell can be turned: the view must take presses and the
    // cell must be an interior one. doAction and localizedActionDescription ask here instead of
    // repeating the test.
    QStringList actionNames() const override {
        if (!view_ || !view_->TakesPresses() || !engine::IsInteriorCell(col_, row_)) return {};
        return {TurnAction(engine::Turn::Clockwise), TurnAction(engine::Turn::CounterClockwise)};
    }
    QString localizedActionName(const QString& name) const override {
        for (engine::Turn turn : {engine::Turn::Clockwise, engine::Turn::CounterClockwise})
            if (name == TurnAction(turn)) return SpokenNames::Turn(turn);
        return QAccessibleActionInterface::localizedActionName(name);
    }
    QString localizedActionDescription(const QString& name) const override {
        return actionNames().contains(name) ? SpokenNames::TurnDescription()
                                            : QAccessibleActionInterface::localizedActionDescription(name);
    }
    void doAction(const QString& name) override {
        // A reader may act on a list it fetched earlier, so the conditions are tested again now.
        // Past this line the name is one of the two turns, which is why the choice below needs no
        // third case.
        if (!actionNames().contains(name)) return;
        view_->PressCell(col_, row_, name == TurnAction(engine::Turn::Clockwise) ? engine::Turn::Clockwise
                                                                                 : engine::Turn::CounterClockwise);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Becomes null by itself when the view is destroyed.
    QPointer<BoardView> view_;
    QAccessibleInterface* table_;  // the cells go with it
    int col_;
    int row_;
};

// The table interface of one BoardView. QAccessibleWidget supplies the ordinary widget answers,
// and the overrides add the cells and the fallback texts.
class BoardTable : public QAccessibleWidget, public ReadOnlyTableInterface {
public:
    explicit BoardTable(BoardView* view) : QAccessibleWidget(view, QAccessible::Table) {}
    ~BoardTable() override {
        // Cells hold a plain pointer to this table, so they must not outlive it. An id of 0 marks
        // a cell that was never asked for.
        for (QAccessible::Id id : cells_)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        // A text set on the widget itself wins; the built-in name and description only fill in for
        // empty ones. TellCellsChanged follows the same rule for the description.
        const QString given = QAccessibleWidget::text(t);
        if (!given.isEmpty()) return given;
        if (t == QAccessible::Name) return SpokenNames::Board();
        if (t == QAccessible::Description) return SpokenNames::BoardDescription(engine::IsSolved(View()->Shown()));
        return given;
    }

    int childCount() const override { return engine::CellCount; }
    // The reverse of IndexOf: index Side + 2 is column 2 of row 1. Indexes out of range give null.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= engine::CellCount) return nullptr;
        return Cell(index % Side, index / Side);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // tableCellInterface() is not const, hence the cast. The table is compared as well, so a
        // cell of another board gives -1 rather than a plausible index.
        if (const auto* cell = child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr)
            if (cell->table() == this) return IndexOf(cell->columnIndex(), cell->rowIndex());
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The point arrives in screen coordinates and may lie outside the board; the range test
        // turns that into null before the cell array is indexed.
        const QPoint cell = CellAt(View()->mapFromGlobal(QPoint(x, y)));
        if (cell.x() < 0 || cell.x() >= Side || cell.y() < 0 || cell.y() >= Side) return nullptr;
        return Cell(cell.x(), cell.y());
    }
    QAccessibleInterface* focusChild() const override {
        const QPoint cursor = View()->CursorCell();
        // The cell under the cursor counts as focused only while the cursor is shown and the keys
        // go to the board. TellCursorMoved uses the same conditions, so notices and answers agree.
        if (!View()->CursorShown() || !KeysAtBoard(*View())) return nullptr;
        return Cell(cursor.x(), cursor.y());
    }

    // Qt passes the row first while Cell takes the column first; mixing them up would transpose
    // the table without any error.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= Side || column < 0 || column >= Side) return nullptr;
        return Cell(column, row);
    }
    QString columnDescription(int column) const override { return SpokenNames::Column(column); }
    QString rowDescription(int row) const override { return SpokenNames::Row(row); }
    int columnCount() const override { return Side; }
    int rowCount() const override { return Side; }

private:
    // Made at the first question and kept, so a screen reader sees the same
    // object for a cell all along.
    mutable std::array<QAccessible::Id, engine::CellCount> cells_{};

    // The constructor accepts nothing but a BoardView, so the cast is valid.
    BoardView* View() const { return static_cast<BoardView*>(widget()); }
    QAccessibleInterface* Cell(int col, int row) const {
        // A reference into the array, so the id assigned below is remembered for the next call.
        // The array is mutable because this happens in const methods.
        QAccessible::Id& id = cells_[static_cast<std::size_t>(IndexOf(col, row))];
        if (!id)
            id = QAccessible::registerAccessibleInterface(
                new BoardCell(View(), const_cast<BoardTable*>(this), col, row));
        // Looks the cell up through Qt's registry, which owns the object under that id.
        return QAccessible::accessibleInterface(id);
    }
};

// Qt offers a factory the class names of many objects, so null here means "not mine" and lets the
// search go on. The name must match the meta-object's, namespace included.
QAccessibleInterface* BoardFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("ui::BoardView"))
        if (auto* view = qobject_cast<BoardView*>(object)) return new BoardTable(view);
    return nullptr;
}

// The event's source is the view and the child index picks the cell; Qt resolves it through
// BoardTable::child, so both must count row by row.
void TellCell(BoardView& view, int col, int row, QAccessible::Event type) {
    QAccessibleEvent event(&view, type);
    event.setChild(IndexOf(col, row));
    QAccessible::updateAccessibility(&event);
}

}  // namespace

// Qt keeps a factory once however often it is installed.
void InstallBoardAccessibility() { QAccessible::installFactory(&BoardFactory); }

// Call this once the view shows the new board, with the old one as `before`: the two are compared
// cell by cell and only differing cells are announced. Without an active reader it returns at
// once.
void TellCellsChanged(BoardView& view, const engine::Board& before) {
    if (!QAccessible::isActive()) return;
    const engine::Board& now = view.Shown();
    for (int row = 0; row < Side; ++row)
        for (int col = 0; col < Side; ++col)
            if (before(col, row) != now(col, row)) TellCell(view, col, row, QAccessible::NameChanged);
    // The built-in description depends only on whether the board is solved, so it changes just
    // when that flips. A description set on the view replaces it, and then there is nothing to
    // announce.
    if (engine::IsSolved(before) != engine::IsSolved(now) && view.accessibleDescription().isEmpty()) {
        QAccessibleEvent event(&view, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

// A cell's name also depends on SymbolTiles(), so names can change while the board stays the same.
// Comparing boards would find nothing, so each cell is announced.
void TellCellsRenamed(BoardView& view) {
    if (!QAccessible::isActive()) return;
    for (int row = 0; row < Side; ++row)
        for (int col = 0; col < Side; ++col) TellCell(view, col, row, QAccessible::NameChanged);
}

// Silent while the cursor is hidden or the keys go elsewhere, since a focus event would then draw
// the reader away from the control in use.
void TellCursorMoved(BoardView& view) {
    if (!QAccessible::isActive() || !view.CursorShown() || !KeysAtBoard(view)) return;
    const QPoint cursor = view.CursorCell();
    TellCell(view, cursor.x(), cursor.y(), QAccessible::Focus);
}

}  // namespace ui
