// What the game says of its own accord (its notifications, which Orca
// speaks wherever the focus is), and how a screen reader finds the main
// window's parts and the records table.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>

#include "Announcer.h"
#include "ExtrasMenu.h"
#include "HintController.h"
#include "RecordKeeper.h"
#include "RecordsTestSupport.h"
#include "RecordsWindow.h"
#include "UiTestSupport.h"

namespace {

using uitest::Side;

// Solved, then the ring around (4, 4) turned counter-clockwise: its
// clockwise turn (Enter at the cursor's first cell) wins.
const QString OneTurnFromSolved = QStringLiteral("A9008H-H22VBC-KX5PE7-PR8HPD-00BCPD-2VE7PD-5PH200-8HKX2V-BCPR5P-E76B");

QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// Collects what the announcer says in a signal spy, and the tests take the messages off in order
// with Next. A message nobody takes stays in the queue and is what the following Next returns.
class Spoken : public uitest::MainWindowFixture {
protected:
    void SetUp() override {
        uitest::MainWindowFixture::SetUp();
        spy_ = std::make_unique<QSignalSpy>(&W().announcer(), &ui::Announcer::said);
    }
    void TearDown() override {
        // The spy is connected to the window's announcer, so it is dropped before the base class
        // cleans up.
        spy_.reset();
        uitest::MainWindowFixture::TearDown();
    }
    // The next message said, waited for.
    QString Next() {
        // The queue is looked at first because wait() returns true for a new signal alone: a
        // message already there would otherwise cost the full 5000 ms and be missed. The
        // substitute text makes the caller's comparison fail readably instead of taking from an
        // empty list.
        if (spy_->isEmpty() && !spy_->wait(5000)) return QStringLiteral("(nothing said)");
        return spy_->takeFirst().at(0).toString();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        W().activateWindow();
        QTest::keyClick(&W(), key, modifiers);
    }
    std::unique_ptr<QSignalSpy> spy_;
};

TEST_F(Spoken, EachMoveIsSaidWithItsNumberAndWhatItDid) {
    QTest::mouseClick(Arrow(Side::Left, 3), Qt::LeftButton);
    EXPECT_EQ(Next(), QStringLiteral("Ход 1: ряд 4 сдвинут вправо."));
    // The keyboard cursor starts at cell (4, 4), spoken as row 5, column 5, and Enter turns its
    // block clockwise. Ctrl+Right then shifts the row the cursor is still in.
    Key(Qt::Key_Return);
    EXPECT_EQ(Next(), QStringLiteral("Ход 2: блок вокруг ряда 5, столбца 5 повернут по часовой стрелке."));
    Key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Next(), QStringLiteral("Ход 3: ряд 5 сдвинут вправо."));
    // Three moves stand here: undo leaves 2, redo makes them 3 again, and the second redo finds
    // nothing ahead, which must be said too and not pass in silence.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Next(), QStringLiteral("Ход отменен. Ходов: 2"));
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Next(), QStringLiteral("Ход повторен. Ходов: 3"));
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Next(), QStringLiteral("Повторять нечего"));
    // The message is on the window for a reader to find: a notification.
    QAccessibleInterface* note = Of(W().announcer().Notes().back());
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->role(), QAccessible::Notification);
    EXPECT_EQ(note->text(QAccessible::Name), QStringLiteral("Повторять нечего"));
}

TEST_F(Spoken, TheWinningMoveAndTheNameEntryAreSaidAsOne) {
    ASSERT_TRUE(W().playDealCode(OneTurnFromSolved));
    Key(Qt::Key_Return);
    EXPECT_EQ(Next(), QStringLiteral("Ход 1: блок вокруг ряда 5, столбца 5 повернут по часовой стрелке. Поле собрано. "
                                     "Вы выйграли! Введите имя:"));
    EXPECT_TRUE(W().records().WaitingForName());
    // Next has taken the joined message, so an empty spy means that no separate prompt for the
    // name was queued behind it.
    EXPECT_TRUE(spy_->isEmpty());
}

TEST_F(Spoken, TheHintIsSaidAndNamesTheKeyWhenAKeyAskedForIt) {
    ASSERT_TRUE(W().playDealCode(OneTurnFromSolved));
    Key(Qt::Key_H);
    EXPECT_EQ(Next(), QStringLiteral("Подсказка: поверните блок вокруг ряда 5, столбца 5 по часовой стрелке. Enter"));
    EXPECT_EQ(Label("hintButton")->text(), QStringLiteral("Enter"));
    // Asked for from the menu the mouse opened: the button, as before.
    W().extras().Popup(W().mapToGlobal(QPoint(10, 200)));
    // trigger() runs the action without a click on the menu, so the menu stays open and is hidden
    // by hand on the next line.
    W().extras().Action(ui::ExtrasMenu::Hint)->trigger();
    W().extras().Menu().hide();
    EXPECT_EQ(Next(),
              QStringLiteral("Подсказка: поверните блок вокруг ряда 5, столбца 5 по часовой стрелке. Левой кнопкой"));
    EXPECT_EQ(Label("hintButton")->text(), QStringLiteral("Левой кнопкой"));
}

TEST_F(Spoken, AShiftHintAskedByKeyShowsItsKeyBesideTheArrow) {
    // Solved, then row 1 shifted left: shifting it right wins.
    ASSERT_TRUE(S().PlayDeal(9, recordstest::OneShiftFromSolved()));
    Key(Qt::Key_H);
    const QString said = Next();
    // The row or arrow named in between is left open. What is tied down is the end: the spoken key
    // must be the very text the label shows.
    EXPECT_TRUE(said.startsWith(QStringLiteral("Подсказка: сдвиньте "))) << said.toStdString();
    QLabel* label = Label("hintButton");
    ASSERT_TRUE(label->isVisible());
    EXPECT_TRUE(label->text().startsWith(QStringLiteral("Ctrl+"))) << label->text().toStdString();
    EXPECT_TRUE(said.endsWith(QStringLiteral(". ") + label->text())) << said.toStdString();
    // contains() wants the whole label inside the window; a mere overlap would let a label beside
    // an arrow be cut off at the edge.
    EXPECT_TRUE(W().rect().contains(label->geometry()));
}

TEST_F(Spoken, ASavedAndALoadedGameAreSaid) {
    W().setSaveFolder(QDir::current().absoluteFilePath(QStringLiteral("Save")));
    QTest::mouseClick(Arrow(Side::Top, 2), Qt::LeftButton);
    // Takes the move's own message off the queue, or the Next after saving would return it
    // instead.
    Next();
    QTest::mouseClick(Find<ui::SpeedButton>("sbsavegame"), Qt::LeftButton);
    auto* field = Find<QLineEdit>("mse");
    field->setText(QStringLiteral("partie"));
    QTest::mouseClick(Find<ui::SpeedButton>("sbsave"), Qt::LeftButton);
    EXPECT_EQ(Next(), QStringLiteral("Игра сохранена: partie"));

    QTest::mouseClick(Find<ui::SpeedButton>("sbopengame"), Qt::LeftButton);
    auto* list = Find<QListWidget>("listfileop");
    // Exactly the game saved above: the save folder must hold no others, or row 0 could be a
    // different one.
    ASSERT_EQ(list->count(), 1);
    list->setCurrentRow(0);
    QTest::mouseClick(Find<ui::SpeedButton>("sbopen"), Qt::LeftButton);
    EXPECT_EQ(Next(), QStringLiteral("Загружена игра partie. Ходов: 1"));
}

TEST_F(Spoken, TheMainWindowReadsToolbarCountersBoardThenStrips) {
    QAccessibleInterface* window = Of(&W());
    std::vector<QObject*> children;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(window->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), window);
        children.push_back(child->object());
    }
    // An object that is not among the children gets children.size(), a place after all the others.
    // The comparisons below can let that pass for a right-hand operand; the count at the end of
    // the test catches a control left out.
    const auto at = [&](QObject* object) {
        return static_cast<int>(std::find(children.begin(), children.end(), object) - children.begin());
    };
    const QList<ui::SpeedButton*> tools = ToolbarButtons();
    for (int i = 0; i < tools.size(); ++i) EXPECT_EQ(at(tools[i]), i) << "toolbar button " << i;
    EXPECT_LT(at(tools.back()), at(Label("strec")));
    EXPECT_LT(at(Label("strec")), at(Label("stg")));
    EXPECT_LT(at(Label("stg")), at(Label("sttm")));
    EXPECT_LT(at(Label("sttm")), at(P()));
    for (ui::ImageControl* arrow : Arrows()) EXPECT_LT(at(P()), at(arrow)) << arrow->objectName().toStdString();
    EXPECT_LT(at(Arrow(Side::Top, 8)), at(Arrow(Side::Left, 0)));
    EXPECT_LT(at(Arrow(Side::Right, 8)), at(Arrow(Side::Bottom, 0)));
    EXPECT_LT(at(Arrow(Side::Bottom, 8)), at(Control("nameme"))) << "the overlays after the window's own parts";
    // Every control of the window once, none left out.
    int controls = 0;
    // Menus and separate windows may be children in Qt's object tree, yet they are no part of the
    // window's surface, so they are left out of the count.
    for (QWidget* child : W().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !qobject_cast<QMenu*>(child)) ++controls;
    EXPECT_EQ(static_cast<int>(children.size()), controls);
}

TEST_F(Spoken, TheParkedHoverImageIsNotShowing) {
    uitest::SendMove(P(), uitest::CellCentre(3, 3));
    ASSERT_TRUE(W().rect().intersects(Hover()->geometry()));
    EXPECT_FALSE(Of(Hover())->state().invisible);
    // Column 0 is a border cell with no block to turn, so the hover image goes to its parked place
    // at ParkedLeft, and a reader must be told it is not on show.
    uitest::SendMove(P(), uitest::CellCentre(0, 3));
    ASSERT_EQ(Hover()->x(), ui::MainWindow::ParkedLeft);
    EXPECT_TRUE(Of(Hover())->state().invisible);
    EXPECT_TRUE(Of(Hover())->state().offscreen);
}

class RecordsTable : public recordstest::RecordsFixture {};

TEST_F(RecordsTable, TheRecordsWindowIsATableWithItsColumnHeadsAndFreeRowsInOneCell) {
    // The namespace is needed: inside this test the bare name means the fixture. The braces zero
    // the table, so the rows not filled below start out empty.
    storage::RecordsTable table{};
    // The 12 comes back in the "Ходы" column and the last argument, 7, belongs to "Сложность", as
    // the checks on cells (0, 1) and (1, 3) show.
    recordstest::PutRecord(table, 0, "Vasya", 12, recordstest::OneShiftFromSolved(), 7);
    recordstest::PutRecord(table, 1, "Petya", 20, recordstest::OneShiftFromSolved(), 5);
    recordstest::WriteRecordsFile(table);
    // Opened after the records file is written, so that the window finds these two players in it.
    Open();
    W().records().ShowRecordsWindow();
    ui::RecordsWindow* window = W().records().Window();
    ASSERT_NE(window, nullptr);
    QAccessibleInterface* dialog = Of(window);
    QAccessibleInterface* grid = nullptr;
    // The header and the row texts are widgets of the dialog, but they must appear through the
    // table alone; listed as children here too, they would be met twice.
    for (int i = 0; i < dialog->childCount(); ++i) {
        QAccessibleInterface* child = dialog->child(i);
        EXPECT_NE(child->object(), window->Header()) << "the header line is the table's heads";
        for (int column = 0; column < 4; ++column)
            EXPECT_NE(child->object(), window->RowControl(0, column)) << "the texts are the table's cells";
        if (child->role() == QAccessible::Table) grid = child;
    }
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->text(QAccessible::Name), QStringLiteral("Лучшие игроки"));
    EXPECT_EQ(grid->parent(), dialog);
    QAccessibleTableInterface* cells = grid->tableInterface();
    EXPECT_EQ(cells->rowCount(), 10);
    EXPECT_EQ(cells->columnCount(), 4);
    const QStringList heads{QStringLiteral("Игрок"), QStringLiteral("Ходы"), QStringLiteral("Время"),
                            QStringLiteral("Сложность")};
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(cells->columnDescription(column), heads[column]);
        QAccessibleInterface* cell = cells->cellAt(1, column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->parent(), grid);
        EXPECT_EQ(cell->object(), window->RowControl(1, column));
        const QList<QAccessibleInterface*> head = cell->tableCellInterface()->columnHeaderCells();
        ASSERT_EQ(head.size(), 1);
        EXPECT_EQ(head[0]->text(QAccessible::Name), heads[column]);
        EXPECT_EQ(head[0]->role(), QAccessible::ColumnHeader);
    }
    EXPECT_EQ(cells->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Vasya"));
    EXPECT_EQ(cells->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("12"));
    EXPECT_EQ(cells->cellAt(1, 3)->text(QAccessible::Name), QStringLiteral("5"));
    // A free row: one cell "Свободно" across the four columns.
    QAccessibleInterface* free = cells->cellAt(5, 2);
    // Rows 2 to 9 hold no record. Any column asked for in such a row has to give the same cell
    // object, not four copies of it.
    EXPECT_EQ(free, cells->cellAt(5, 0));
    EXPECT_EQ(free->text(QAccessible::Name), QStringLiteral("Свободно"));
    EXPECT_EQ(free->tableCellInterface()->columnExtent(), 4);
    // Heads, two filled rows of four, eight free rows of one; each named.
    ASSERT_EQ(grid->childCount(), 4 + 2 * 4 + 8);
    for (int i = 0; i < grid->childCount(); ++i) {
        QAccessibleInterface* child = grid->child(i);
        EXPECT_EQ(grid->indexOfChild(child), i);
        EXPECT_FALSE(child->text(QAccessible::Name).isEmpty()) << "child " << i;
    }
    // The name cell's Press offers the challenge, as a click on it does.
    QAccessibleInterface* name = cells->cellAt(0, 0);
    ASSERT_TRUE(name->actionInterface());
    EXPECT_TRUE(name->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // A free row may have no action interface at all or one without Press; either passes, and the
    // null test comes first so the second call is not made on nothing.
    EXPECT_FALSE(free->actionInterface() &&
                 free->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    window->close();
}

}  // namespace
