// What a screen reader is given, read in process through Qt's accessible
// interfaces: the names of the toolbar, the arrows, the counters and the
// rest; the board as a table of its 81 cells named by their colours, which
// follow every move; and the "Press" and block-turn actions, which act as a
// click does, through the window's input gate.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDialog>
#include <QSet>

#include "ExtrasMenu.h"
#include "RecordKeeper.h"
#include "UiTestSupport.h"

namespace {

using engine::Move;
using uitest::Side;

// Solved (column c, band b in colour (c + 3b) mod 9), then the ring around
// (4, 4) turned counter-clockwise: its clockwise turn wins.
const QString OneTurnFromSolved = QStringLiteral("A9008H-H22VBC-KX5PE7-PR8HPD-00BCPD-2VE7PD-5PH200-8HKX2V-BCPR5P-E76B");

// Indexed by engine::ColourIndex, so the order matters: colour 0 is "красный", colour 8
// "персиковый".
const char* const Colours[] = {"красный",       "сиреневый", "зеленый",    "голубой",   "оранжевый",
                               "темно-зеленый", "бирюзовый", "коричневый", "персиковый"};

// Takes the column first and counts from zero, while the text puts the row first and counts from
// one: column 5, row 2, colour 0 gives "Ряд 3, столбец 6: красный".
QString CellName(int col, int row, engine::ColourIndex colour) {
    return QStringLiteral("Ряд %1, столбец %2: %3").arg(row + 1).arg(col + 1).arg(QString::fromUtf8(Colours[colour]));
}

// Qt keeps the interface in its own cache, so the pointer is borrowed: callers must not delete it.
QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QStringList Actions(QAccessibleInterface* iface) {
    QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
    return actions ? actions->actionNames() : QStringList();
}

// The action has to be on offer even where the window will refuse it; the caller then checks that
// nothing changed. ASSERT leaves just this function, so the test itself goes on after a failure
// here.
void Press(QObject* control) {
    QAccessibleInterface* iface = Of(control);
    ASSERT_NE(iface, nullptr);
    ASSERT_TRUE(Actions(iface).contains(QAccessibleActionInterface::pressAction()));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

class AccessibleWindow : public uitest::MainWindowFixture {
protected:
    QAccessibleInterface* Table() {
        QAccessibleInterface* table = Of(P());
        EXPECT_NE(table, nullptr);
        return table;
    }
    // Turns the order round: the tests name a cell by column and row, while Qt's cellAt wants the
    // row first.
    QAccessibleInterface* CellAt(int col, int row) { return Table()->tableInterface()->cellAt(row, col); }
    QString Name(QObject* object) { return Of(object)->text(QAccessible::Name); }

    // Every cell's name says the colour the game's board has there.
    ::testing::AssertionResult CellsShow(const engine::Board& board) {
        QAccessibleInterface* table = Table();
        // Checked first, so that child() below is asked just for indices that exist. Cells are
        // numbered row by row: row 3, column 6 is child 3 * 9 + 6 = 33.
        if (table->childCount() != 81) return ::testing::AssertionFailure() << table->childCount() << " children";
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 9; ++col) {
                const QString name = table->child(row * 9 + col)->text(QAccessible::Name);
                // The whole name is compared, so this fits the plain tiles; with the symbol tiles
                // on, a name also ends in its symbol and would not match.
                if (name != CellName(col, row, board(col, row)))
                    return ::testing::AssertionFailure() << "child " << row * 9 + col << " is \"" << name.toStdString()
                                                         << "\"";
            }
        return ::testing::AssertionSuccess();
    }

    // Demands that the cell offers the action, then performs it. Whether the board turns is left
    // to the caller, because a paused or covered board still offers turns.
    void TurnCell(int col, int row, const QString& action) {
        QAccessibleInterface* cell = CellAt(col, row);
        ASSERT_TRUE(Actions(cell).contains(action)) << Actions(cell).join(u',').toStdString();
        cell->actionInterface()->doAction(action);
    }

    // One clockwise turn around (4, 4) solves this deal, so the game is won at move 1 and callers
    // start with the window waiting for a name.
    void WinIntoTheNameEntry() {
        ASSERT_TRUE(W().playDealCode(OneTurnFromSolved));
        TurnCell(4, 4, QStringLiteral("turnClockwise"));
        ASSERT_TRUE(W().records().WaitingForName());
    }
};

TEST_F(AccessibleWindow, TheToolbarButtonsAreNamedByTheirTooltipsAndPressAsAClick) {
    const char* const names[] = {"Новая игра",      "Загрузка игры", "Сохранение игры", "Отменить ход",
                                 "Повторить ход",   "Сложность",     "Посмотреть игру", "Настройки",
                                 "Лучшие игроки",   "Как играть",    "О игре"};
    const QList<ui::SpeedButton*> buttons = ToolbarButtons();
    // Names and buttons are walked by one index, so the sizes must agree before the loop. The same
    // order gives the numbers used below: 0 new game, 3 undo, 4 redo.
    ASSERT_EQ(buttons.size(), 11);
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(names[i]);
        QAccessibleInterface* iface = Of(buttons[i]);
        EXPECT_EQ(iface->role(), QAccessible::Button);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(names[i]));
        EXPECT_FALSE(iface->text(QAccessible::Description).isEmpty());
        EXPECT_TRUE(buttons[i]->toolTip().startsWith(iface->text(QAccessible::Name))) << "the tooltip's words";
        EXPECT_EQ(Actions(iface).value(0), QAccessibleActionInterface::pressAction());
    }
    // The new game's button acts on the press, the others on the click: a
    // Press does both, as a left click does.
    QTest::mouseClick(Arrow(Side::Left, 2), Qt::LeftButton);
    ASSERT_EQ(S().MoveCounter(), 1);
    Press(buttons[3]);  // undo
    EXPECT_EQ(S().MoveIndex(), 0);
    Press(buttons[4]);  // redo
    EXPECT_EQ(S().MoveIndex(), 1);
    const engine::Board before = S().Board();
    Press(buttons[0]);  // a new deal
    EXPECT_EQ(S().MoveCounter(), 0);
    EXPECT_NE(S().Board(), before);
}

TEST_F(AccessibleWindow, EachArrowIsNamedByItsShift) {
    struct Case {
        Side side;
        int line;
        const char* name;
    };
    const Case cases[] = {
        {Side::Left, 3, "Сдвинуть ряд 4 вправо"},    {Side::Right, 0, "Сдвинуть ряд 1 влево"},
        {Side::Top, 8, "Сдвинуть столбец 9 вниз"},   {Side::Bottom, 4, "Сдвинуть столбец 5 вверх"},
        {Side::Bottom, 0, "Сдвинуть столбец 1 вверх"}, {Side::Left, 8, "Сдвинуть ряд 9 вправо"},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* iface = Of(Arrow(c.side, c.line));
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(iface->role(), QAccessible::Button);
    }
    // A set drops repeated names, so 36 entries, 4 sides of 9 lines, mean 36 different names.
    QSet<QString> seen;
    for (ui::ImageControl* arrow : Arrows()) {
        QAccessibleInterface* iface = Of(arrow);
        seen.insert(iface->text(QAccessible::Name));
        EXPECT_FALSE(iface->text(QAccessible::Description).isEmpty()) << arrow->objectName().toStdString();
        EXPECT_TRUE(Actions(iface).contains(QAccessibleActionInterface::pressAction()));
    }
    EXPECT_EQ(seen.size(), 36) << "one name per arrow";
}

TEST_F(AccessibleWindow, NothingAScreenReaderCanReachOrPressIsNameless) {
    // A depth-first walk with its own stack. Children are pushed before their parent is judged, so
    // a container skipped below still has its contents checked.
    std::vector<QAccessibleInterface*> pending{Of(&W())};
    int checked = 0;
    while (!pending.empty()) {
        QAccessibleInterface* iface = pending.back();
        pending.pop_back();
        for (int i = 0; i < iface->childCount(); ++i) pending.push_back(iface->child(i));
        const QAccessible::Role role = iface->role();
        const bool reachable = iface->state().focusable || !Actions(iface).isEmpty() ||
                               role == QAccessible::Button || role == QAccessible::StaticText ||
                               role == QAccessible::Cell || role == QAccessible::EditableText ||
                               role == QAccessible::Graphic;
        if (!reachable) continue;
        ++checked;
        // A board cell has no QObject behind it, so object() may be null and the message then says
        // "(cell)".
        const QObject* object = iface->object();
        EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty())
            << "role " << role << " " << (object ? object->objectName().toStdString() : std::string("(cell)"));
    }
    // Guards against a walk that passes because it found little: 11 buttons, 36 arrows, 81 cells
    // and 3 counters make 131, and more than that must be checked.
    EXPECT_GT(checked, 11 + 36 + 81 + 3);
    EXPECT_EQ(Of(&W())->role(), QAccessible::Window);
    EXPECT_EQ(Of(&W())->text(QAccessible::Name), QStringLiteral("Бимора"));
    // The decorations of the record frame are pictures, named too.
    for (const char* star : {"Image37", "Image38"}) {
        EXPECT_EQ(Of(Control(star))->role(), QAccessible::Graphic);
        EXPECT_EQ(Name(Control(star)), QStringLiteral("Звезда"));
    }
}

TEST_F(AccessibleWindow, TheCountersSayWhatTheyCount) {
    EXPECT_EQ(Name(Label("stg")), QStringLiteral("Ходы: 0"));
    EXPECT_EQ(Name(Label("sttm")), QStringLiteral("Время ") + Stopwatch());
    EXPECT_EQ(Name(Label("strec")), QStringLiteral("Рекорд: ") + Label("strec")->text());
    QTest::mouseClick(Arrow(Side::Top, 5), Qt::LeftButton);
    QTest::mouseClick(Arrow(Side::Top, 5), Qt::LeftButton);
    EXPECT_EQ(Name(Label("stg")), QStringLiteral("Ходы: 2"));
    // The time comes from the fixture's clock, so nothing is waited for: 65 seconds are added, one
    // tick brings them to the counter, and they read as 0:01:05.
    clock_.Advance(65);
    S().TickStopwatch();
    EXPECT_EQ(Name(Label("sttm")), QStringLiteral("Время 0:01:05"));
    for (const char* counter : {"stg", "sttm", "strec"})
        EXPECT_FALSE(Of(Label(counter))->text(QAccessible::Description).isEmpty()) << counter;
}

TEST_F(AccessibleWindow, TheBoardIsATableOfItsCellsInTheirColours) {
    QAccessibleInterface* table = Table();
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Игровое поле"));
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 9);
    EXPECT_EQ(grid->columnCount(), 9);
    EXPECT_TRUE(CellsShow(S().Board()));
    // One object per cell all along, found every way a reader looks for it.
    QAccessibleInterface* cell = grid->cellAt(3, 6);
    // Pointers are compared, not names: a reader may keep a cell it was given, so each way of
    // asking has to lead to the same object, here child 33.
    EXPECT_EQ(cell, table->child(3 * 9 + 6));
    EXPECT_EQ(table->indexOfChild(cell), 3 * 9 + 6);
    EXPECT_EQ(cell->parent(), table);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 3);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 6);
    // Cells are 25 pixels square and rect() is in screen coordinates: this cell starts at (150,
    // 75) on the board before the mapping. childAt below takes screen coordinates too.
    EXPECT_EQ(cell->rect(), QRect(P()->mapToGlobal(QPoint(6 * 25, 3 * 25)), QSize(25, 25)));
    EXPECT_EQ(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    EXPECT_EQ(grid->rowDescription(3), QStringLiteral("Ряд 4"));
    EXPECT_EQ(grid->columnDescription(6), QStringLiteral("Столбец 7"));

    // A move by the mouse, a Press, a turn by a cell's action and an undo:
    // the names follow the game's board each time.
    QTest::mouseClick(Arrow(Side::Left, 3), Qt::LeftButton);
    EXPECT_TRUE(CellsShow(S().Board())) << "after a click";
    // Taken after the mouse click, so the expected boards below grow from here in the order of
    // play: the column shift first, then the turn applied to its result.
    const engine::Board before = S().Board();
    Press(Arrow(Side::Bottom, 7));
    EXPECT_EQ(S().Board(), engine::Applied(before, Move::ColumnUp(7)));
    EXPECT_EQ(S().MoveCounter(), 2) << "a Press is recorded as one move";
    EXPECT_TRUE(CellsShow(S().Board())) << "after a Press";
    TurnCell(2, 6, QStringLiteral("turnCounterClockwise"));
    EXPECT_EQ(S().Board(), engine::Applied(engine::Applied(before, Move::ColumnUp(7)), Move::CounterClockwise(2, 6)));
    EXPECT_EQ(S().MoveCounter(), 3);
    EXPECT_TRUE(CellsShow(S().Board())) << "after a turn";
    S().UndoMove();
    EXPECT_TRUE(CellsShow(S().Board())) << "after an undo";
}

TEST_F(AccessibleWindow, OnlyInteriorCellsOfThePlayedBoardOfferTurns) {
    // A turn needs the whole ring of neighbours around its cell, so columns and rows 1 to 7 can be
    // centres and 0 and 8 cannot. Cell (7, 1) below lies at the limit of both ranges.
    EXPECT_EQ(Actions(CellAt(0, 4)), QStringList()) << "a border cell turns nothing";
    EXPECT_EQ(Actions(CellAt(8, 8)), QStringList());
    EXPECT_EQ(Actions(CellAt(7, 1)), QStringList({QStringLiteral("turnClockwise"), QStringLiteral("turnCounterClockwise")}));
    // The action names are fixed keys that doAction takes; the localized name is the text meant
    // for the player.
    auto* action = CellAt(7, 1)->actionInterface();
    EXPECT_EQ(action->localizedActionName(QStringLiteral("turnClockwise")),
              QStringLiteral("Повернуть блок по часовой стрелке"));
    EXPECT_FALSE(action->localizedActionDescription(QStringLiteral("turnCounterClockwise")).isEmpty());
    // A board nobody presses on (as the viewer's) offers no turns.
    ui::BoardView shown(W().tileSheet());
    shown.PaintAll(S().Board());
    QAccessibleInterface* other = Of(&shown);
    // Child 40 is the centre cell (4, 4), which offers both turns on the played board. The empty
    // list therefore comes from the kind of board, not from the cell's position.
    EXPECT_EQ(Actions(other->child(4 * 9 + 4)), QStringList());
    EXPECT_FALSE(other->child(0)->state().focusable);
}

TEST_F(AccessibleWindow, APressIsRefusedWhereAClickIs) {
    const engine::Board dealt = S().Board();
    S().TogglePause();
    ASSERT_EQ(W().InputState(), ui::WindowState::Paused);
    // Both helpers still find their action on offer during the pause, so the refusal shows solely
    // in the unchanged board and the counter at 0.
    Press(Arrow(Side::Left, 0));
    TurnCell(4, 4, QStringLiteral("turnClockwise"));
    EXPECT_EQ(S().Board(), dealt) << "the pause covers the board and the arrows";
    EXPECT_EQ(S().MoveCounter(), 0);
    EXPECT_TRUE(CellsShow(dealt));
    S().TogglePause();

    // An open panel covers the board, not the arrows.
    Press(Find<ui::SpeedButton>("sbopengame"));
    ASSERT_EQ(W().InputState(), ui::WindowState::PanelOpen);
    TurnCell(4, 4, QStringLiteral("turnClockwise"));
    EXPECT_EQ(S().Board(), dealt) << "a cell under the panel";
    Press(Arrow(Side::Top, 1));
    const engine::Board shifted = engine::Applied(dealt, Move::ColumnDown(1));
    EXPECT_EQ(S().Board(), shifted) << "an arrow beside the panel";
    Press(Find<ui::SpeedButton>("sbopenno"));
    // The panel must be gone before the next part, or it could be what refuses the presses instead
    // of the modal window.
    ASSERT_EQ(W().InputState(), ui::WindowState::Playing);

    // A modal window keeps the pointer from the main window.
    QDialog modal(&W());
    modal.setWindowModality(Qt::ApplicationModal);
    // show() returns at once, unlike exec(), so the test can go on pressing while the modal window
    // is up.
    modal.show();
    Press(Arrow(Side::Top, 1));
    Press(Find<ui::SpeedButton>("sbback"));
    EXPECT_EQ(S().Board(), shifted) << "under a modal window";
    modal.hide();
    // One move stands, the column shift made beside the panel, so a single undo leads back to the
    // dealt board.
    Press(Find<ui::SpeedButton>("sbback"));
    EXPECT_EQ(S().Board(), dealt) << "once it is gone";
}

TEST_F(AccessibleWindow, WhileTheNameIsAwaitedPressesChangeNothing) {
    WinIntoTheNameEntry();
    const engine::Board won = S().Board();
    EXPECT_TRUE(engine::IsSolved(won));
    EXPECT_TRUE(CellsShow(won));
    EXPECT_TRUE(Table()->text(QAccessible::Description).startsWith(QStringLiteral("Поле собрано")));
    // The field holds the keys, named by its prompt.
    EXPECT_EQ(Name(NameField()), QStringLiteral("Введите имя:"));
    EXPECT_TRUE(Of(NameField())->text(QAccessible::Description).startsWith(QStringLiteral("Вы выйграли!")));

    Press(Arrow(Side::Right, 4));
    Press(Find<ui::SpeedButton>("sbback"));
    Press(Find<ui::SpeedButton>("sbnewgame"));
    TurnCell(3, 3, QStringLiteral("turnClockwise"));
    EXPECT_EQ(S().Board(), won);
    // The 1 is the winning turn. An accepted arrow or turn would have made it 2 and an accepted
    // new game 0; an undo would show in the board compared above.
    EXPECT_EQ(S().MoveCounter(), 1);
    EXPECT_TRUE(W().records().WaitingForName());
}

TEST_F(AccessibleWindow, TheKeyboardCursorIsTheFocusedCell) {
    W().activateWindow();
    // Activation is asynchronous, and the focus checks below depend on an active window, so the
    // test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&W()));
    QAccessibleInterface* table = Table();
    EXPECT_EQ(table->focusChild(), nullptr) << "no cursor before keyboard play";
    QTest::keyClick(&W(), Qt::Key_Right);
    // Where the first key puts the cursor is read back, not assumed; the cells expected below are
    // named relative to it.
    const QPoint cursor = P()->CursorCell();
    ASSERT_TRUE(P()->CursorShown());
    QAccessibleInterface* focused = table->focusChild();
    ASSERT_EQ(focused, CellAt(cursor.x(), cursor.y()));
    EXPECT_TRUE(focused->state().focused);
    EXPECT_TRUE(focused->state().focusable);
    QTest::keyClick(&W(), Qt::Key_Down);
    EXPECT_EQ(table->focusChild(), CellAt(cursor.x(), cursor.y() + 1));
    // The pointer still leads to the cell left behind, and state() is asked afresh, so the flag
    // must have gone.
    EXPECT_FALSE(focused->state().focused) << "the cell the cursor left";
}

TEST_F(AccessibleWindow, WithTheSymbolTilesEachCellSaysItsSymbol) {
    W().extras().Action(ui::ExtrasMenu::SymbolTiles)->trigger();
    const engine::ColourIndex colour = S().Board()(5, 2);
    // Indexed by the same ColourIndex as Colours: colour 2 is "зеленый" and "треугольник".
    const char* const symbols[] = {"круг",   "квадрат", "треугольник", "ромб",  "плюс",
                                   "крест",  "звезда",  "кольцо",      "полосы"};
    EXPECT_EQ(CellAt(5, 2)->text(QAccessible::Name),
              CellName(5, 2, colour) + QStringLiteral(", ") + QString::fromUtf8(symbols[colour]));
    // The action is a toggle: a second trigger brings the plain tiles back, and the symbol must
    // leave the name.
    W().extras().Action(ui::ExtrasMenu::SymbolTiles)->trigger();
    EXPECT_EQ(CellAt(5, 2)->text(QAccessible::Name), CellName(5, 2, colour));
}

}  // namespace
