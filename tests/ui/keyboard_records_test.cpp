// The records window without a mouse: the filled rows take the focus, the
// arrows move between them, Enter offers a row's challenge by the same way
// as a click on its name (the gate refuses it while a name is awaited), and
// the Menu key or Shift+F10 opens a row's menu.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>

#include "Clickable.h"
#include "DealCode.h"
#include "KeyboardFocus.h"
#include "RecordKeeper.h"
#include "RecordsTestSupport.h"
#include "RecordsWindow.h"

namespace {

using namespace recordstest;
using ui::RecordsWindow;
using ui::Via;

// Tests the records window on its own, without the main window or its gate: the callback only
// notes which row was offered and by what means, so one test can send several keys in a row.
class RecordsKeys : public ::testing::Test {
protected:
    void SetUp() override {
        table_ = storage::NewRecordsTable();
        // Rows 1, 2 and 6 filled; the rest free.
        PutRecord(*table_, 1, "One", 10, OneShiftFromSolved(), 0);
        PutRecord(*table_, 2, "Two", 20, OneShiftFromSolved(), 0);
        PutRecord(*table_, 6, "Six", 60, OneShiftFromSolved(), 0);
    }
    void TearDown() override { window_.close(); }
    void Show(int pendingRow = -1) {
        window_.ShowModal(*table_, pendingRow);
        window_.activateWindow();
        // Key() sends to the application's focus widget, and there is none until the window is
        // active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }
    QWidget* Name(int row) { return window_.findChild<QWidget*>(QStringLiteral("lbr%1").arg(row)); }
    // The focus is looked up again for each key, so a key goes to the row the one before it moved
    // to.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }
    int FocusedRow() {
        for (int i = 0; i < storage::RecordSlots; ++i)
            if (Name(i)->hasFocus()) return i;
        return -1;
    }

    std::unique_ptr<storage::RecordsTable> table_;
    std::vector<std::pair<int, Via>> offered_;
    // Declared last and so destroyed first: the table it shows and the list its callback appends
    // to both outlive it.
    RecordsWindow window_{[this](int slot, QWidget*, Via via) { offered_.emplace_back(slot, via); }};
};

TEST_F(RecordsKeys, TheArrowsGoFromFilledRowToFilledRow) {
    Show();
    EXPECT_EQ(FocusedRow(), 1) << "the keys start on the first filled row";
    // Each step starts where the last one ended. Down from 2 skips the free rows 3 to 5 and lands
    // on 6; Down on the last row and Up on the first stay put, while Tab wraps from 6 to 1.
    const struct {
        int key;
        int row;
    } steps[] = {{Qt::Key_Down, 2}, {Qt::Key_Down, 6}, {Qt::Key_Down, 6}, {Qt::Key_Up, 2},
                 {Qt::Key_Home, 1}, {Qt::Key_Up, 1},   {Qt::Key_End, 6},  {Qt::Key_Tab, 1}};
    for (const auto& step : steps) {
        Key(step.key);
        EXPECT_EQ(FocusedRow(), step.row) << "after key 0x" << std::hex << step.key;
    }
    EXPECT_FALSE(Name(0)->focusPolicy() & Qt::TabFocus) << "a free row takes no focus";
}

TEST_F(RecordsKeys, EnterOrSpaceOffersTheRowsChallengeByKey) {
    // Row 6 is the one awaiting a name. The keys start on row 1, offer it, go down and offer 2,
    // then reach 6, where Return must add nothing.
    Show(6);
    Key(Qt::Key_Return);
    Key(Qt::Key_Down);
    Key(Qt::Key_Space);
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);  // the row whose name is awaited offers nothing
    const std::vector<std::pair<int, Via>> expected{{1, Via::Key}, {2, Via::Key}};
    EXPECT_EQ(offered_, expected);
    // The last argument marks the event as an auto-repeat, which keyClick does not do, so it is
    // sent by hand. It goes to row 2, which a fresh press has just been shown to offer.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    Key(Qt::Key_Up);
    QApplication::sendEvent(Name(2), &held);
    EXPECT_EQ(offered_.size(), 2u) << "a held key's repeat offers nothing";
}

TEST_F(RecordsKeys, TheMenuKeyOrShiftF10OpensTheRowsMenu) {
    Show();
    Key(Qt::Key_Down);
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()},
                                         std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
        SCOPED_TRACE(key);
        // Cleared on each pass, so the text copied through the Menu key cannot make the Shift+F10
        // pass succeed.
        QApplication::clipboard()->clear();
        Key(key, modifiers);
        ASSERT_TRUE(window_.RowMenu().isVisible());
        window_.RowMenu().actions().first()->trigger();
        // trigger() runs the action without closing the menu, so it is hidden here before the next
        // key has to open it again.
        window_.RowMenu().hide();
        EXPECT_EQ(QApplication::clipboard()->text(), window_.DealCode(2));
        // An empty code would match the cleared clipboard even if nothing had been copied.
        EXPECT_FALSE(window_.DealCode(2).isEmpty());
    }
}

TEST_F(RecordsKeys, TheFocusedRowIsFramedOnceTheKeyboardIsUsed) {
    Show();
    Key(Qt::Key_Down);
    const QImage shot = window_.grab().toImage();
    // The picture is in device pixels and the positions are logical: at a ratio of 2, x = 200 is
    // read at pixel 400.
    const int s = static_cast<int>(shot.devicePixelRatio() + 0.5);
    // The frame runs around the row, left of its name and across the columns.
    const QPoint name = Name(2)->geometry().topLeft();
    const int top = name.y() - 2, left = name.x() - 4;
    for (int x : {left + 1, 200, 300, 530}) {
        EXPECT_EQ(QColor(shot.pixel(x * s, top * s)), ui::FocusFrameDark) << x;
        EXPECT_EQ(QColor(shot.pixel(x * s, (top + 1) * s)), ui::FocusFrameLight) << x;
    }
    // The same light line one row up, 32 pixels higher, would mean that row 1 kept its frame after
    // the focus left it.
    EXPECT_NE(QColor(shot.pixel(200 * s, (top - 32 + 1) * s)), ui::FocusFrameLight) << "the row above has none";
}

// In the program: the same box as a click, and the gate's refusal while a name is awaited.
class RecordsKeysInTheWindow : public RecordsFixture {};

TEST_F(RecordsKeysInTheWindow, EnterOnARowAsksTheSameQuestionAsAClick) {
    auto table = storage::NewRecordsTable();
    PutRecord(*table, 0, "best", 12, OneShiftFromSolved());
    WriteRecordsFile(*table);
    Open();
    BoxSeen seen;
    // Set up before the key is sent, since the box opens and is answered while keyClick is still
    // running.
    BoxAnswers script{{&seen, QMessageBox::Ok}};
    W().activateWindow();
    W().setFocus();
    QTest::keyClick(&W(), Qt::Key_H, Qt::ControlModifier);
    ASSERT_NE(K().Window(), nullptr);
    ASSERT_TRUE(K().Window()->isVisible());
    QWidget* row = K().Window()->findChild<QWidget*>(QStringLiteral("lbr0"));
    // Asks the window for its own focus widget, which Qt keeps even while the window is not the
    // active one.
    ASSERT_EQ(K().Window()->focusWidget(), row) << "the keys start on the first row";
    QTest::keyClick(row, Qt::Key_Return);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(seen.title, "Внимание!");
    EXPECT_EQ(S().ChallengeSlot(), 0) << "answered OK: the challenge starts";
    EXPECT_EQ(S().Board(), OneShiftFromSolved());
    EXPECT_FALSE(K().Window()->isVisible());
}

TEST_F(RecordsKeysInTheWindow, EnterOnARowDuringTheNameWaitIsRefusedAsAClickIs) {
    auto table = storage::NewRecordsTable();
    PutRecord(*table, 0, "Alpha", 10, OneShiftFromSolved(), 2);
    PutRecord(*table, 1, "Charlie", 30, OneShiftFromSolved(), 2);
    WriteRecordsFile(*table);
    Open();
    OneMoveFromWinning(19);
    ClickWinningArrow();
    ASSERT_TRUE(K().WaitingForName());
    // Created only after the win, so that it watches just the key and the click below.
    boxtest::BoxesOpened boxes;
    K().ShowRecordsWindow();
    RecordsWindow* window = K().Window();
    ASSERT_TRUE(window && window->isVisible());
    QWidget* row = window->findChild<QWidget*>(QStringLiteral("lbr0"));
    // The window alone still offers other rows while one awaits its name, as RecordsKeys shows
    // with rows 1 and 2, so the refusal here has to come from the program behind the callback.
    row->setFocus(Qt::TabFocusReason);
    QTest::keyClick(row, Qt::Key_Return);
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_TRUE(boxes.seen.isEmpty()) << "neither the key nor the click asks anything";
    // -1 stands for no challenge, as slot 0 is a real row.
    EXPECT_EQ(S().ChallengeSlot(), -1);
    window->close();
}

}  // namespace
