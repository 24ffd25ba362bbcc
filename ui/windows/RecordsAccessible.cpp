/*
 * Presents the records window to screen readers as one table with column heads and cells instead
 * of a heap of separate labels. A factory installed in Qt answers for the window and for its row
 * texts; the window's interface puts the table where those texts would be, and cells and table
 * find each other through TableOf. The table and its heads have no QObject of their own, so they
 * are registered by hand and reached by id. Heads, table and cells hold the window through a
 * QPointer and test it before use. A row with an empty name counts as free and shrinks to a single
 * cell.
 */
#include "RecordsAccessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

#include <array>
#include <vector>

#include "Clickable.h"
#include "ReadOnlyTable.h"
#include "RecordsImage.h"
#include "RecordsWindow.h"

namespace ui {

namespace {

// Sets the loops over RowControl, the number of heads and the width of a free row's cell.
// Words::Column has to name as many columns.
constexpr int Columns = 4;

class Words {
    // Gives tr() to a class that is not a QObject. The context named here is the one under which
    // the translations are looked up.
    Q_DECLARE_TR_FUNCTIONS(ui::RecordsAccessible)
public:
    static QString Table() { return tr("Лучшие игроки"); }
    static QString Free() { return tr("Свободно"); }
    // Rows count from zero inside and from one for the listener: row 0 is read as place 1.
    static QString Place(int row) { return tr("Место %1").arg(row + 1); }
    static QString Column(int column) {
        switch (column) {
            case 0: return tr("Игрок");
            case 1: return tr("Ходы");
            case 2: return tr("Время");
            // Takes column 3 and also a number outside the table, since columnDescription passes
            // on the caller's column unchecked.
            default: return tr("Сложность");
        }
    }
};

// Reads the text by the control's real type. A null control fails both casts and gives an empty
// string, as does a widget of another kind.
QString TextOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (const auto* text = qobject_cast<const Clickable*>(control)) return text->text();
    return {};
}

// The name in column 0 alone decides; whatever the other three texts of the row hold does not
// count.
bool Free(const RecordsWindow& window, int row) { return TextOf(window.RowControl(row, 0)).isEmpty(); }

// Where `control` stands in the window's table: row and column, or -1.
std::pair<int, int> PlaceOf(const RecordsWindow& window, const QWidget* control) {
    for (int row = 0; row < storage::RecordSlots; ++row)
        for (int column = 0; column < Columns; ++column)
            if (window.RowControl(row, column) == control) return {row, column};
    return {-1, -1};
}

// Declared ahead because the classes need each other: a head asks for its table as parent, while
// TableOf makes a RecordsTable, which makes the heads.
QAccessibleInterface* TableOf(RecordsWindow* window);

// A column head: a name and nothing else.
class ColumnHead : public QAccessibleInterface {
public:
    ColumnHead(RecordsWindow* window, int column) : window_(window), column_(column) {}
    bool isValid() const override { return !window_.isNull(); }
    // With no QObject behind it, a head cannot be found by asking Qt about an object; it is
    // reached by the id under which the table registered it.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return window_ ? TableOf(window_) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? Words::Column(column_) : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QWidget* head = window_ ? window_->RowControl(0, column_) : nullptr;
        // A head has no widget to measure, so it is placed right above the first row's text in its
        // column, at the same size. A text of 60 x 20 at screen position (100, 80) gives a head of
        // 60 x 20 at (100, 60).
        return head ? QRect(head->mapToGlobal(QPoint(0, -head->height())), head->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !window_ || !window_->isVisible();
        return state;
    }

private:
    QPointer<RecordsWindow> window_;
    int column_;
};

class RecordsTable : public QAccessibleInterface, public ReadOnlyTableInterface {
public:
    // Registering hands the heads to Qt's cache, so the table keeps ids instead of pointers. Its
    // destructor must give those ids back, as nothing else here removes the heads.
    explicit RecordsTable(RecordsWindow* window) : window_(window) {
        for (int column = 0; column < Columns; ++column)
            heads_[static_cast<std::size_t>(column)] = QAccessible::registerAccessibleInterface(new ColumnHead(window, column));
    }
    ~RecordsTable() override {
        for (QAccessible::Id id : heads_) QAccessible::deleteAccessibleInterface(id);
    }

    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The caller casts the void pointer straight back to QAccessibleTableInterface. The
        // static_cast is needed to point at that base, which is not the first one and so lies at
        // another address than the object itself.
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    }
    QAccessibleInterface* parent() const override { return window_ ? QAccessible::queryAccessibleInterface(window_) : nullptr; }
    // The column heads, then the cells row by row.
    int childCount() const override {
        // With ten rows of which three are free this gives 4 heads + 7 x 4 cells + 3 single cells
        // = 35. The number changes as rows fill, so it is counted afresh on each call.
        int count = Columns;
        for (int row = 0; row < storage::RecordSlots; ++row) count += CellsIn(row);
        return count;
    }
    // Walks the same order that childCount counts. With row 0 free and the others taken, index 9
    // loses 4 for the heads and 1 for row 0; the remaining 4 skips row 1 and leaves 0, the name in
    // row 2.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || !window_) return nullptr;
        if (index < Columns) return Head(index);
        index -= Columns;
        for (int row = 0; row < storage::RecordSlots; ++row) {
            if (index < CellsIn(row)) return QAccessible::queryAccessibleInterface(window_->RowControl(row, index));
            index -= CellsIn(row);
        }
        return nullptr;
    }
    // Comparing pointers is enough, because Qt caches one interface for each object and returns
    // the same one on every query; the heads are likewise fetched by their fixed ids.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0, n = childCount(); i < n; ++i)
            if (this->child(i) == child) return i;
        return -1;
    }
    // The point is in screen coordinates, as are the rectangles of the heads and cells it is
    // tested against.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0, n = childCount(); i < n; ++i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y)) return c;
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        // Starts behind the heads, whose state does not report focus.
        for (int i = Columns, n = childCount(); i < n; ++i)
            if (QAccessibleInterface* c = child(i); c && c->state().focused) return c;
        return nullptr;
    }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? Words::Table() : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!window_) return {};
        QRect area;
        for (int row = 0; row < storage::RecordSlots; ++row)
            for (int column = 0; column < Columns; ++column)
                if (const QWidget* control = window_->RowControl(row, column))
                    area |= QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
        return area;
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !window_ || !window_->isVisible();
        return state;
    }

    QAccessibleInterface* cellAt(int row, int column) const override {
        if (!window_ || row < 0 || row >= storage::RecordSlots || column < 0 || column >= Columns) return nullptr;
        // In a free row the name cell answers for each of the four columns: asking for row 5,
        // column 2 returns the cell at row 5, column 0. This must agree with columnExtent, which
        // reports that cell as four columns wide.
        return QAccessible::queryAccessibleInterface(window_->RowControl(row, Free(*window_, row) ? 0 : column));
    }
    QString columnDescription(int column) const override { return Words::Column(column); }
    QString rowDescription(int row) const override { return Words::Place(row); }
    int columnCount() const override { return Columns; }
    int rowCount() const override { return storage::RecordSlots; }

    // Does not check its argument; the column must lie between 0 and 3. child() tests the range
    // beforehand, and a cell passes the column that PlaceOf found.
    QAccessibleInterface* Head(int column) const { return QAccessible::accessibleInterface(heads_[static_cast<std::size_t>(column)]); }

private:
    QPointer<RecordsWindow> window_;
    std::array<QAccessible::Id, Columns> heads_{};

    // Both childCount and child take the length of a row from here, which keeps their numbering in
    // step when a row becomes free or taken.
    int CellsIn(int row) const { return window_ && Free(*window_, row) ? 1 : Columns; }
};

// The table of each window, made at the first question and kept with it.
QAccessibleInterface* TableOf(RecordsWindow* window) {
    static const char* const Key = "bimoraRecordsTable";
    // A window that has not been asked yet has no such property, and the missing value converts to
    // 0. The caller must pass a window that exists.
    QAccessible::Id id = window->property(Key).toUInt();
    // The second test covers an id whose interface has since been dropped from Qt's cache; a new
    // table is then registered and its id replaces the old one.
    if (!id || !QAccessible::accessibleInterface(id)) {
        id = QAccessible::registerAccessibleInterface(new RecordsTable(window));
        window->setProperty(Key, id);
        // destroyed is emitted when only the QObject part of the window is left, so the handler
        // uses the id alone and not the window. Deleting the table also removes its heads through
        // its destructor.
        QObject::connect(window, &QObject::destroyed, [id] { QAccessible::deleteAccessibleInterface(id); });
    }
    return QAccessible::accessibleInterface(id);
}

// One text of a row, as a cell of the table.
class RecordCell : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    RecordCell(QWidget* control, RecordsWindow* window, int row, int column)
        : QAccessibleWidget(control, QAccessible::Cell), window_(window), row_(row), column_(column) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        // Other kinds go to the base class, which among them answers for the action interface;
        // without this the press action below could not be reached.
        return QAccessibleWidget::interface_cast(type);
    }
    // The widget's real parent is the window, but the cell must name the table as its parent to
    // match RecordsTable::child.
    QAccessibleInterface* parent() const override { return window_ ? TableOf(window_) : nullptr; }
    QString text(QAccessible::Text t) const override {
        // A name given to the widget itself comes first, then the text on show. An empty text in
        // column 0 is read as a free place, while in the other columns it stays empty.
        const QString given = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !given.isEmpty()) return given;
        const QString shown = TextOf(widget());
        return shown.isEmpty() && column_ == 0 ? Words::Free() : shown;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        // A free row's other three texts stand for nothing.
        if (column_ > 0 && window_ && Free(*window_, row_)) state.invisible = true;
        return state;
    }
    // The name's click (the challenge) stays a "Press".
    QStringList actionNames() const override {
        const auto* name = qobject_cast<const Clickable*>(widget());
        QStringList names = QAccessibleWidget::actionNames();
        // The press is offered only while the name reacts to clicks and has a text, so a free row
        // does not announce an action.
        if (name && name->ActsOnClick() && !TextOf(name).isEmpty()) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override {
        // Asking actionNames again does more than check the name: it offers the press only for a
        // Clickable, which is what makes the static_cast below valid.
        if (action == pressAction() && actionNames().contains(action))
            static_cast<Clickable*>(widget())->ClickAsPointer();
        else
            QAccessibleWidget::doAction(action);
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        // The cast holds because TableOf registers nothing but RecordsTable objects under the
        // window's id.
        auto* table = window_ ? static_cast<RecordsTable*>(TableOf(window_)) : nullptr;
        return table ? QList<QAccessibleInterface*>{table->Head(column_)} : QList<QAccessibleInterface*>{};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    // The name cell of a free row spans the four columns, so the reader finds no gaps where the
    // other texts are hidden.
    int columnExtent() const override { return column_ == 0 && window_ && Free(*window_, row_) ? Columns : 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return window_ ? TableOf(window_) : nullptr; }

private:
    QPointer<RecordsWindow> window_;
    int row_;
    int column_;
};

// The window: its children as they are, but the table in place of the
// forty texts and the header line.
class RecordsWindowAccessible : public QAccessibleWidget {
public:
    explicit RecordsWindowAccessible(RecordsWindow* window) : QAccessibleWidget(window, QAccessible::Dialog) {}

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> children = Children();
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // The list holds non-const pointers, hence the const_cast; the search merely compares and
        // yields -1 for an interface that is not a child.
        return static_cast<int>(Children().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    RecordsWindow* Window() const { return static_cast<RecordsWindow*>(widget()); }
    // Built anew on each call, so index, count and search follow the window's present children.
    // childCount, child and indexOfChild use this one list and therefore agree.
    QList<QAccessibleInterface*> Children() const {
        QList<QAccessibleInterface*> children;
        bool tablePlaced = false;
        for (QObject* object : widget()->children()) {
            auto* control = qobject_cast<QWidget*>(object);
            // Children that are not widgets have no place on screen, and dialogs opened over the
            // window are windows of their own, so neither belongs in the list.
            if (!control || control->isWindow()) continue;
            if (control == Window()->Header() || PlaceOf(*Window(), control).first >= 0) {
                // The table takes the position of the first header or row control met; the later
                // ones are passed over, so it appears once.
                if (!tablePlaced) children << TableOf(Window());
                tablePlaced = true;
                continue;
            }
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control)) children << iface;
        }
        return children;
    }
};

// Qt asks with the object's class name and then with those of its base classes. Returning null
// passes the question on, so labels elsewhere in the program keep their usual interface.
QAccessibleInterface* RecordsFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("ui::RecordsWindow"))
        if (auto* window = qobject_cast<RecordsWindow*>(object)) return new RecordsWindowAccessible(window);
    if (className != QLatin1String("ui::ClickableText") && className != QLatin1String("QLabel")) return nullptr;
    auto* control = qobject_cast<QWidget*>(object);
    // Looks at the direct parent only: a label nested deeper in the window is not taken for a row
    // text.
    auto* window = control ? qobject_cast<RecordsWindow*>(control->parentWidget()) : nullptr;
    if (!window) return nullptr;
    const auto [row, column] = PlaceOf(*window, control);
    // A label that sits in the window but not in the rows has no place in the table and is left to
    // Qt's default.
    return row >= 0 ? new RecordCell(control, window, row, column) : nullptr;
}

}  // namespace

void InstallRecordsAccessibility(RecordsWindow& window) {
    // Qt keeps a factory once however often it is installed.
    QAccessible::installFactory(&RecordsFactory);
    // With no assistive technology active there should be no early interfaces to replace; later
    // questions reach the factory installed above.
    if (!QAccessible::isActive()) return;
    // Texts set while the window was being made may have been given to a
    // screen reader as plain labels already.
    std::vector<QObject*> made{&window};
    for (int row = 0; row < storage::RecordSlots; ++row)
        for (int column = 0; column < Columns; ++column) made.push_back(window.RowControl(row, column));
    for (QObject* object : made) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        // Qt keeps the interface it first made for an object, so a plain one would hide the
        // factory for good. Deleting it makes the next question build a cell or the window's own
        // interface; those already of the right type stay.
        if (iface && !dynamic_cast<RecordCell*>(iface) && !dynamic_cast<RecordsWindowAccessible*>(iface))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
}

}  // namespace ui
