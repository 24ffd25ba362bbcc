// The input gate: its table (every state by every input, by pointer and by
// key), the window's state as the gate sees it, and the faults where two
// features met: a box during the name entry, list
// items picked by other buttons, a record name left sunk by a right-click,
// the hover tile after the board changed under it.

#include <QContextMenuEvent>
#include <QListWidget>
#include <QMessageBox>

#include "Appearance.h"
#include "BoardGeometry.h"
#include "DifficultyPanel.h"
#include "InputGate.h"
#include "RecordKeeper.h"
#include "RecordsFile.h"
#include "RecordsTestSupport.h"
#include "RecordsWindow.h"
#include "StatisticsKeeper.h"
#include "UiTestSupport.h"

namespace {

using ui::Input;
using ui::Via;
using ui::WindowState;

// The rules, one row per input: for each state (box, name entry, paused,
// panel, hint search, lose notice, playing) whether the input acts when it
// comes by pointer, and when it comes by key.
struct GateRow {
    // The test looks a row up by this value, not by its place in the table, so the rows may stand
    // in any order.
    Input input;
    // One character for each window state, read at the state's own number, so the order here must
    // follow the enumeration. Just '1' means the input acts. Undo has "0011111" by pointer and
    // "0001111" by key: at index 2, paused, a click still undoes and a key does not.
    const char* byPointer;
    const char* byKey;
};

// The first column is '0' throughout: while a box is open no input acts. The hint search column,
// index 4, is '0' for Hint, so a second request cannot start during a search. A new input needs a
// row here, and a new state needs a character in both strings of each row.
const GateRow Expected[] = {
    {Input::PointerPress, "0001111", "0001111"},   {Input::PointerRelease, "0001111", "0001111"},
    {Input::CursorKey, "0000111", "0000111"},      {Input::MoveKey, "0000111", "0000111"},
    {Input::RepeatedKey, "0000000", "0000000"},    {Input::Undo, "0011111", "0001111"},
    {Input::Redo, "0011111", "0001111"},           {Input::NewDeal, "0011111", "0001111"},
    {Input::RestartDeal, "0011111", "0001111"},    {Input::OpenLoad, "0011111", "0001111"},
    {Input::OpenSave, "0011111", "0001111"},       {Input::OpenDifficulty, "0011111", "0001111"},
    {Input::OpenViewer, "0111111", "0101111"},     {Input::OpenOptions, "0111111", "0101111"},
    {Input::OpenRecords, "0111111", "0101111"},    {Input::OpenHelp, "0111111", "0101111"},
    {Input::OpenAbout, "0111111", "0101111"},      {Input::OpenKeys, "0111111", "0101111"},
    {Input::OpenStatistics, "0111111", "0101111"}, {Input::OpenExtrasMenu, "0111111", "0101111"},
    {Input::Hint, "0000011", "0000011"},           {Input::CopyDealCode, "0111111", "0101111"},
    {Input::PasteDealCode, "0001111", "0001111"},  {Input::DailyDeal, "0001111", "0001111"},
    {Input::SymbolTiles, "0111111", "0101111"},    {Input::Pause, "0011111", "0011111"},
    {Input::ClosePanel, "0011111", "0011111"},     {Input::DismissNotice, "0111111", "0011111"},
    {Input::Quit, "0111111", "0011111"},
    // A key in a panel or the records window acts as a click there does.
    {Input::Challenge, "0011111", "0011111"},      {Input::ListPick, "0111111", "0111111"},
    {Input::LoadChosen, "0011111", "0011111"},     {Input::SaveChosen, "0111111", "0111111"},
    {Input::LevelChosen, "0011111", "0011111"},    {Input::OtherButtonPick, "0000000", "0000000"},
    {Input::OtherButtonTool, "0000000", "0000000"},
    {Input::HeldRelease, "0011111", "0011111"},
};

TEST(InputGate, EveryStateByEveryInput) {
    // Fatal, so an input added without its row stops the test here, before a shorter table could
    // pass.
    ASSERT_EQ(std::size(Expected), static_cast<std::size_t>(Input::Count)) << "a row for every input";
    for (const GateRow& row : Expected) {
        for (int state = 0; state < static_cast<int>(WindowState::Count); ++state) {
            const auto s = static_cast<WindowState>(state);
            // The two checks below run for many pairs from the same lines. The trace names the
            // input and the state of the pair that failed.
            SCOPED_TRACE(std::string(ui::NameOf(row.input)) + " while " + ui::NameOf(s));
            EXPECT_EQ(ui::Allows(s, row.input, Via::Pointer), row.byPointer[state] == '1');
            EXPECT_EQ(ui::Allows(s, row.input, Via::Key), row.byKey[state] == '1');
        }
    }
}

// New game is the one button tried here whose right and middle clicks have a meaning of their own,
// a restart. On Open and Redo they become OtherButtonTool, which the table refuses in all states,
// so such a click does nothing.
TEST(InputGate, ToolbarButtonsByMouseButton) {
    using ui::ToolButton;
    struct Case {
        ToolButton tool;
        Qt::MouseButton button;
        Input input;
    };
    for (const Case c : {Case{ToolButton::NewGame, Qt::LeftButton, Input::NewDeal},
                         Case{ToolButton::NewGame, Qt::RightButton, Input::RestartDeal},
                         Case{ToolButton::NewGame, Qt::MiddleButton, Input::RestartDeal},
                         Case{ToolButton::Open, Qt::LeftButton, Input::OpenLoad},
                         Case{ToolButton::Open, Qt::RightButton, Input::OtherButtonTool},
                         Case{ToolButton::Redo, Qt::MiddleButton, Input::OtherButtonTool},
                         Case{ToolButton::Records, Qt::LeftButton, Input::OpenRecords},
                         Case{ToolButton::About, Qt::LeftButton, Input::OpenAbout}}) {
        EXPECT_EQ(ui::ToolbarInput(c.tool, c.button), c.input) << ui::NameOf(c.input);
    }
}

class InputGateWindow : public recordstest::RecordsFixture {
protected:
    // Leaves the window waiting for a name. The table is written before Open() so that the window
    // starts with it. A win in 19 moves falls between Alpha's 10 and Charlie's 30, so it takes
    // slot 1 and pushes Charlie down to slot 2.
    void WinIntoTheRecords() {
        auto table = storage::NewRecordsTable();
        recordstest::PutRecord(*table, 0, "Alpha", 10, recordstest::OneShiftFromSolved(), 2);
        recordstest::PutRecord(*table, 1, "Charlie", 30, recordstest::OneShiftFromSolved(), 2);
        recordstest::WriteRecordsFile(*table);
        Open();
        OneMoveFromWinning(19);
        ClickWinningArrow();
        ASSERT_TRUE(K().WaitingForName());
    }
};

TEST_F(InputGateWindow, TheWindowStateFollowsWhatItShows) {
    Open();
    EXPECT_EQ(W().InputState(), WindowState::Playing);
    QTest::mouseClick(Control("sbsavegame"), Qt::LeftButton);
    EXPECT_EQ(W().InputState(), WindowState::PanelOpen);
    // The save panel is still open here, and the pause is reported ahead of it. One state is given
    // at a time, so the order of precedence decides which column of the table applies.
    S().TogglePause();
    EXPECT_EQ(W().InputState(), WindowState::Paused);
    S().TogglePause();
    QTest::mouseClick(Find<QWidget>("sbsaveno"), Qt::LeftButton);
    EXPECT_EQ(W().InputState(), WindowState::Playing);
}

TEST_F(InputGateWindow, KeysUnderAPanelMoveNothing) {
    Open();
    QTest::mouseClick(Control("sbsavegame"), Qt::LeftButton);
    QTest::mouseClick(Control("sbopengame"), Qt::LeftButton);  // the load panel, the focus left as it was
    // With the focus on the window itself, the keys below reach its own key handling and not a
    // control in the panel.
    W().setFocus();
    const engine::Board before = S().Board();
    for (int i = 0; i < 2; ++i) QTest::keyClick(&W(), Qt::Key_Return);
    QTest::keyClick(&W(), Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(S().Board(), before);
    // The board alone could look untouched after moves that cancel each other out. The counter
    // shows that no move was played at all.
    EXPECT_EQ(Counter(), QStringLiteral("0"));
    // The arrows beside the panel still shift the board.
    QTest::mouseClick(Arrow(uitest::Side::Top, 2), Qt::LeftButton, Qt::NoModifier, QPoint(12, 12));
    EXPECT_EQ(Counter(), QStringLiteral("1"));
}

TEST_F(InputGateWindow, DuringTheNameWaitTheRecordsShowThePendingRowAndOfferNoChallenge) {
    WinIntoTheRecords();
    QStringList names;
    boxtest::BoxesOpened boxes;
    // Opening the records by pointer is allowed during the name entry, but Challenge is '0' in
    // that column. The list can therefore be read while its rows offer nothing.
    QTest::mouseClick(Control("sbrecord"), Qt::LeftButton);
    ui::RecordsWindow* window = W().records().Window();
    ASSERT_TRUE(window && window->isVisible());
    for (int row = 0; row < storage::RecordSlots; ++row)
        names << window->findChild<QWidget*>(QStringLiteral("lbr%1").arg(row))->property("text").toString();
    // The pending row and the one that was pushed down: neither offers a challenge.
    for (int row : {1, 2})
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("lbr%1").arg(row)), Qt::LeftButton);
    // Taken before the window closes, because the checks come afterwards: the focus returns to the
    // name field only once the window is gone.
    const bool boxSeen = !boxes.seen.isEmpty();
    window->close();
    EXPECT_EQ(names.mid(0, 3), (QStringList{QStringLiteral("Alpha"), QStringLiteral("…"), QStringLiteral("Charlie")}));
    EXPECT_FALSE(boxSeen) << "no challenge is offered while a name waits";
    EXPECT_EQ(S().ChallengeSlot(), -1);
    EXPECT_EQ(W().focusWidget(), NameField()) << "the name field has the keys again";
    GiveName(QStringLiteral("Bravo"));
    // Read back from the file, not from the window, to show that the name given late went into
    // slot 1 with its 19 moves and that Charlie was kept in slot 2.
    auto stored = storage::NewRecordsTable();
    ASSERT_EQ(storage::LoadRecords(*stored).kind, storage::RecordsLoad::Current);
    EXPECT_EQ(stored->Entries[1].Name.Bytes(), "Bravo");
    EXPECT_EQ(storage::RecordMoves(stored->Entries[1]), 19);
    EXPECT_EQ(stored->Entries[2].Name.Bytes(), "Charlie");
}

TEST_F(InputGateWindow, ABoxThatComesDuringTheNameEntryWaitsForItsEnd) {
    WinIntoTheRecords();
    // The signal is raised by hand, so no real failure to save is needed. A box shown now would
    // take the keys from the name field, so it must not exist until GiveName() has ended the
    // entry.
    emit W().statistics().saveFailed(QStringLiteral("диск полон"));
    EXPECT_EQ(W().findChild<QMessageBox*>(QStringLiteral("statisticsProblem")), nullptr);
    EXPECT_TRUE(NameField()->hasFocus());
    GiveName(QStringLiteral("Ира"));
    auto* box = W().findChild<QMessageBox*>(QStringLiteral("statisticsProblem"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    box->close();
}

TEST_F(InputGateWindow, OnlyTheLeftButtonPicksADifficulty) {
    Open();
    QTest::mouseClick(Control("sbcloh"), Qt::LeftButton);
    auto* list = Find<QListWidget>("cb1");
    list->show();
    const int before = list->currentRow();
    // Rows count from 0, so this is the row of index 5. The rectangle is in the viewport's
    // coordinates, which is why the clicks go to the viewport and not to the list.
    const QRect fifth = list->visualItemRect(list->item(5));
    for (Qt::MouseButton button : {Qt::MiddleButton, Qt::RightButton})
        QTest::mouseClick(list->viewport(), button, Qt::NoModifier, fifth.center());
    EXPECT_EQ(list->currentRow(), before);
    // The same point with the left button does pick the row, which proves that the two clicks
    // before it were refused and had not simply missed.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, fifth.center());
    EXPECT_EQ(list->currentRow(), 5);
}

TEST_F(InputGateWindow, TheHoverTileShowsTheBoardAfterItChanges) {
    Open();
    const QPoint cell(3, 2);
    QTest::mouseMove(P(), uitest::CellCentre(cell.x(), cell.y()));
    ASSERT_EQ(Hover()->pos(), ui::BoardOrigin + cell * ui::CellPixels);
    // The pointer stays still throughout, so the tile has to follow the board without a mouse
    // event. One deal might happen to put the same colour in this cell; five in a row make that
    // unlikely.
    for (int deal = 0; deal < 5; ++deal) {
        QTest::keyClick(&W(), Qt::Key_F2);
        const engine::ColourIndex colour = S().Board()(cell.x(), cell.y());
        const QImage expected = W().tileSheet().TileImage(colour, ui::TileSheet::Highlighted);
        // QImage counts pictures of different formats as unequal, so the shown one is converted
        // before the comparison.
        EXPECT_EQ(Hover()->Picture().toImage().convertToFormat(expected.format()), expected) << deal;
    }
}

}  // namespace

namespace {

TEST_F(InputGateWindow, RightClicksLeaveARecordNameInItsPlace) {
    WinIntoTheRecords();
    GiveName(QStringLiteral("Bravo"));
    QTest::mouseClick(Control("sbrecord"), Qt::LeftButton);
    ui::RecordsWindow* window = W().records().Window();
    ASSERT_TRUE(window && window->isVisible());
    QWidget* name = window->findChild<QWidget*>(QStringLiteral("lbr0"));
    const QPoint rest = name->pos();
    // Three rounds, so that a shift left over from one press would add up and show in the final
    // position.
    for (int i = 0; i < 3; ++i) {
        // The press sinks the name; the menu that opens takes the release.
        QTest::mousePress(name, Qt::RightButton);
        // A simulated press does not bring up the menu by itself, so its event is sent by hand.
        // sendEvent() returns once it has been handled, and the menu can then be hidden.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2), name->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(name, &menu);
        window->RowMenu().hide();
    }
    // The button comes up elsewhere, as it does after a menu.
    QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, QPoint(530, 340));
    const QPoint place = name->pos() - rest;
    window->close();
    EXPECT_EQ(place, QPoint(0, 0));
}

}  // namespace

namespace {

TEST_F(InputGateWindow, TheHoverTileIsParkedWhenThePointerJumpsOffTheBoard) {
    Open();
    // Moves sent to the window's handle let Qt work out which widget the pointer enters and
    // leaves, as with a real mouse. Moves sent straight to the board would not test the leaving.
    QWindow* handle = W().windowHandle();
    QTest::mouseMove(handle, ui::BoardOrigin + uitest::CellCentre(4, 4));
    QTest::mouseMove(handle, ui::BoardOrigin + uitest::CellCentre(3, 3));
    ASSERT_EQ(Hover()->pos(), ui::BoardOrigin + QPoint(3, 3) * ui::CellPixels);
    // Straight onto the counters, over no border cell on the way.
    QTest::mouseMove(handle, QPoint(250, 50));
    QCoreApplication::processEvents();
    // The board sends no further move once the pointer is outside, so the tile has to be put away
    // on the leave alone. Otherwise it would stay lit over cell (3, 3).
    EXPECT_EQ(Hover()->x(), ui::MainWindow::ParkedLeft);
}

}  // namespace
