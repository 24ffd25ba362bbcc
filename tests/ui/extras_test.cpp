// The extras' menu and keys on the running window: where a right-click opens
// the menu and where it keeps its own meaning, which entries are
// disabled when they mean nothing, deal codes through the clipboard (a round
// trip restores the deal exactly; a bad text changes nothing), the deal of
// the day, the symbol tile sheet and the keys' window; and the extras' keys
// kept away from the name field.

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>

#include "DealCode.h"
#include "ExtrasMenu.h"
#include "KeysWindow.h"
#include "NameEntryOverlay.h"
#include "OptionsFile.h"
#include "SymbolTiles.h"
#include "TextCodec.h"
#include "KeyBindings.h"
#include "UiTestSupport.h"

namespace {

using ui::ExtrasMenu;

// The code pinned by the engine's tests for the deal of 2026-12-15.
const char* const DailyCode = "A943AZ-68KYN5-BX2DH5-CKJQH8-CGF80J-KRJEP2-6M602M-F72D3H-NJH43P-2VTX";

// Drives the running main window with the events a player causes, then reads the outcome from the
// menu, the session, the clipboard or a child window found by object name. The helpers fix the
// starting conditions: Key puts the focus on the window before it types, RightClickAt picks the
// receiver by position, and BareSurface finds a point that belongs to no control. Tests that need
// another receiver, such as the name field, send their keys to it directly.
class Extras : public uitest::MainWindowFixture {
protected:
    // Several tests end with the menu still open, so it is hidden first and the base class does
    // not start its own teardown under an open popup.
    void TearDown() override {
        W().extras().Menu().hide();
        MainWindowFixture::TearDown();
    }

    QMenu& Menu() { return W().extras().Menu(); }
    QAction* Entry(ExtrasMenu::Entry entry) { return W().extras().Action(entry); }

    // A right-click as the platform reports it: to the control under the pointer.
    void RightClickAt(QPoint at) {
        // childAt finds visible children only and gives null over the bare window, where the
        // window itself is the receiver. The event carries the position in the receiver's own
        // coordinates. It is delivered before sendEvent returns, so callers can check the menu on
        // the next line. Qt offers an ignored context-menu event to the parent widget, which is
        // how a click on a control can still reach the window.
        QWidget* target = W().childAt(at);
        if (!target) target = &W();
        QContextMenuEvent event(QContextMenuEvent::Mouse, target->mapFrom(&W(), at), W().mapToGlobal(at));
        QApplication::sendEvent(target, &event);
    }
    // Moves the focus to the window first, so a control left focused by an earlier step does not
    // count as the key's owner.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        W().activateWindow();
        W().setFocus();
        QTest::keyClick(&W(), static_cast<Qt::Key>(key), modifiers);
    }
    // Scans row by row from the top left and returns the first point without a visible child. With
    // none it records a failure but does not stop the test, which goes on with the point (0, 0).
    QPoint BareSurface() {
        for (int y = 0; y < W().height(); ++y)
            for (int x = 0; x < W().width(); ++x)
                if (!W().childAt(x, y)) return {x, y};
        ADD_FAILURE() << "no bare surface";
        return {};
    }
    QMessageBox* DealProblem() { return W().findChild<QMessageBox*>(QStringLiteral("dealProblem")); }
};

TEST_F(Extras, ARightClickOpensTheMenuOnlyWhereItMeansNothingElse) {
    const struct {
        const char* name;  // null: the bare surface
        bool opens;
    } cases[] = {
        {nullptr, true}, {"stg", true},      {"sttm", true},        {"strec", true},      {"shtm", true},
        {"shrec", true}, {"Image37", true},  {"p", false},          {"Image1", false},    {"Image28", false},
        {"sbnewgame", false}, {"sbrecord", false}, {"imkorvellb", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "bare surface");
        // The case before may have left the menu open, and an open menu would satisfy the check
        // without this click having done anything.
        Menu().hide();
        QPoint at = BareSurface();
        if (c.name) {
            QWidget* control = Control(c.name);
            ASSERT_NE(control, nullptr);
            // childAt skips hidden widgets, so a control that happens to be hidden now would never
            // be found on top.
            control->show();
            // A point where this control is on top (a frame shows around its counter).
            const QRect place = control->geometry().intersected(W().rect());
            // (-1, -1) stands for "not found yet" and ends both loops once replaced. The scanned
            // area is cut to the window, so no real candidate has a negative x. The control's
            // geometry is used as window coordinates, which holds for direct children of the
            // window.
            at = QPoint(-1, -1);
            for (int y = place.top(); y <= place.bottom() && at.x() < 0; ++y)
                for (int x = place.left(); x <= place.right() && at.x() < 0; ++x)
                    if (W().childAt(x, y) == control) at = QPoint(x, y);
            ASSERT_GE(at.x(), 0) << "covered everywhere";
        }
        RightClickAt(at);
        EXPECT_EQ(Menu().isVisible(), c.opens);
    }
}

TEST_F(Extras, TheMenuKeyAndShiftF10OpenIt) {
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers(Qt::NoModifier)},
                                         std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
        // Closed before each key, so the second key has to open the menu itself.
        Menu().hide();
        Key(key, modifiers);
        EXPECT_TRUE(Menu().isVisible()) << key;
    }
}

TEST_F(Extras, EntriesThatMeanNothingNowAreDisabled) {
    RightClickAt(BareSurface());
    ASSERT_TRUE(Menu().isVisible());
    for (auto entry : {ExtrasMenu::Hint, ExtrasMenu::CopyCode, ExtrasMenu::PasteCode, ExtrasMenu::Daily,
                       ExtrasMenu::Statistics, ExtrasMenu::SymbolTiles, ExtrasMenu::Keys})
        EXPECT_TRUE(Entry(entry)->isEnabled()) << entry;
    Menu().hide();

    // The menu is closed, the game paused and the menu opened again before the entries are read,
    // so the check holds whether their states are set at opening or at the change itself.
    S().TogglePause();
    RightClickAt(BareSurface());
    ASSERT_TRUE(Menu().isVisible());
    // In a paused game the entries that would give a hint or start another deal are off, while
    // those that only copy or show something stay on.
    EXPECT_FALSE(Entry(ExtrasMenu::Hint)->isEnabled());
    EXPECT_FALSE(Entry(ExtrasMenu::PasteCode)->isEnabled());
    EXPECT_FALSE(Entry(ExtrasMenu::Daily)->isEnabled());
    EXPECT_TRUE(Entry(ExtrasMenu::CopyCode)->isEnabled()) << "the deal is still there";
    EXPECT_TRUE(Entry(ExtrasMenu::Statistics)->isEnabled());
    EXPECT_TRUE(Entry(ExtrasMenu::Keys)->isEnabled());
    // Shown with their keys.
    EXPECT_EQ(Entry(ExtrasMenu::CopyCode)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(Entry(ExtrasMenu::Daily)->shortcut(), QKeySequence(Qt::Key_F3));
}

TEST_F(Extras, ACopiedDealPlaysBackExactly) {
    // The first history entry is the position as dealt. Both it and the level are kept by value,
    // because the session moves on to another deal below.
    const engine::Board deal = S().History()[0].Board;
    const int level = S().Level();
    // After a move the current position differs from the deal, so a code made from the current
    // position would fail the comparison.
    S().PlayMove(engine::Move::RowRight(2));
    Key(Qt::Key_C, Qt::ControlModifier);
    const QString code = QGuiApplication::clipboard()->text();
    // Decoding with the engine checks the copy on its own, before the paste further down relies on
    // it.
    const engine::DealCodeReading read = engine::DecodeDealCode(code.toStdString());
    ASSERT_TRUE(read.deal.has_value()) << code.toStdString();
    EXPECT_EQ(read.deal->board, deal) << "the deal as dealt, not the position played to";

    Key(Qt::Key_F2);  // a new deal
    ASSERT_NE(S().History()[0].Board, deal);
    // Picks a level that is sure to differ: 9 becomes 4 and anything else becomes 9. The old level
    // can then come back only from the pasted code.
    S().SetLevel(level == 9 ? 4 : 9);
    // Takes the new game off its start, so the move index of 0 expected after the paste shows a
    // fresh beginning.
    S().PlayMove(engine::Move::RowLeft(1));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(S().Board(), deal);
    EXPECT_EQ(S().History()[0].Board, deal);
    EXPECT_EQ(S().Level(), level);
    EXPECT_EQ(S().MoveIndex(), 0);
    EXPECT_EQ(Counter(), QStringLiteral("0"));
    EXPECT_FALSE(S().InChallenge());
    EXPECT_EQ(DealProblem(), nullptr);
}

TEST_F(Extras, TextThatIsNoCodeIsToldAndChangesNothing) {
    const QString good = QString::fromLatin1(DailyCode);
    QString mistyped = good;
    // Swaps one character for another that is certain to differ. Here the eleventh character is Y,
    // so the second group 68KYN5 becomes 68KKN5 while length and hyphens stay right.
    mistyped[10] = mistyped[10] == QLatin1Char('K') ? QLatin1Char('M') : QLatin1Char('K');
    // In turn: nothing at all, letters outside the code's alphabet, one wrong character, a code
    // cut within its sixth group (40 of 67 characters), and a text far too long.
    for (const QString& text : {QString(), QStringLiteral("привет"), mistyped, good.left(40), QString(5000, 'A')}) {
        SCOPED_TRACE(text.left(60).toStdString());
        // Each round plays a move before taking its snapshot, so a paste that merely restarted the
        // same deal would show in the board and the index.
        S().PlayMove(engine::Move::ColumnUp(3));
        const engine::Board before = S().Board();
        const engine::Board deal = S().History()[0].Board;
        const int index = S().MoveIndex();
        QGuiApplication::clipboard()->setText(text);
        Key(Qt::Key_V, Qt::ControlModifier);
        // The box is found after the key press has returned, so the paste must show it without
        // waiting for an answer; a blocking box would hang the test here.
        QMessageBox* box = DealProblem();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible());
        EXPECT_FALSE(box->text().isEmpty());
        EXPECT_EQ(S().Board(), before);
        EXPECT_EQ(S().History()[0].Board, deal);
        EXPECT_EQ(S().MoveIndex(), index);
        // Deleting the box removes it from the window's children at once. Otherwise the next round
        // could find this one and pass without a message of its own.
        delete box;
    }
}

TEST_F(Extras, TheNameFieldKeepsItsCopyAndPaste) {
    W().nameEntry().Show();
    NameField()->setFocus();
    QGuiApplication::clipboard()->setText(QString::fromLatin1(DailyCode));
    const engine::Board deal = S().History()[0].Board;
    // Sent to the field itself, since the Key helper would take the focus away from it. The code
    // has 67 characters, so the cut at 255 in the expected text removes nothing.
    QTest::keyClick(NameField(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(NameField()->text(), QString::fromLatin1(DailyCode).left(255)) << "pasted as a name";
    EXPECT_EQ(S().History()[0].Board, deal) << "no deal started";
    NameField()->selectAll();
    // The clipboard still holds the code from the paste. Other text replaces it so that finding
    // the code there again proves the copy happened.
    QGuiApplication::clipboard()->setText(QStringLiteral("прежний"));
    QTest::keyClick(NameField(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(DailyCode)) << "the name copied, no code";
}

TEST_F(Extras, F3DealsTheDealOfTheDay) {
    // Fixes the date the window asks for, so the expected deal does not depend on the day the test
    // runs.
    W().setToday([] { return QDate(2026, 12, 15); });
    S().PlayMove(engine::Move::RowRight(0));
    Key(Qt::Key_F3);
    const engine::DealCodeReading read = engine::DecodeDealCode(DailyCode);
    ASSERT_TRUE(read.deal.has_value());
    EXPECT_EQ(S().Board(), read.deal->board);
    EXPECT_EQ(S().Level(), 9);
    EXPECT_EQ(S().MoveIndex(), 0);
}

TEST_F(Extras, KeysActOnlyWhenKeyboardPlayWould) {
    W().setToday([] { return QDate(2026, 12, 15); });
    const engine::Board deal = S().History()[0].Board;
    S().TogglePause();
    Key(Qt::Key_F3);
    EXPECT_EQ(S().History()[0].Board, deal) << "paused";
    // The pause is lifted again so that only the name field can be what holds F3 back in the
    // second half.
    S().TogglePause();
    W().nameEntry().Show();
    NameField()->setFocus();
    QTest::keyClick(NameField(), Qt::Key_F3);
    EXPECT_EQ(S().History()[0].Board, deal) << "the name field has the keys";
}

TEST_F(Extras, TheSymbolTilesSwitchThroughTheOptionsFile) {
    const QString symbols = ui::SymbolTileSheetPath();
    ASSERT_FALSE(symbols.isEmpty()) << "found in the source tree";
    // A copy of the picture in use before the switch, needed to tell that the tiles changed and
    // later that exactly the same ones returned.
    const QImage builtIn = W().tileSheet().Image();
    RightClickAt(BareSurface());
    Entry(ExtrasMenu::SymbolTiles)->trigger();
    storage::OptionsBlock stored{};
    // Reading the file back shows that the choice was written to disk and not just applied to the
    // window.
    ASSERT_TRUE(storage::TryReadOptions(stored));
    EXPECT_EQ(storage::TextOf(stored.PicturePaths[storage::TileSheetSlot]), symbols);
    EXPECT_NE(W().tileSheet().Image(), builtIn);
    ExpectBoardShown("symbols");

    Menu().hide();
    RightClickAt(BareSurface());
    EXPECT_TRUE(Entry(ExtrasMenu::SymbolTiles)->isChecked());
    // The same entry works as a switch: triggered while checked, it empties the stored path and
    // brings the built-in picture back.
    Entry(ExtrasMenu::SymbolTiles)->trigger();
    ASSERT_TRUE(storage::TryReadOptions(stored));
    EXPECT_TRUE(stored.PicturePaths[storage::TileSheetSlot].Empty());
    EXPECT_EQ(W().tileSheet().Image(), builtIn);
}

TEST_F(Extras, TheKeysWindowListsEveryKeyOfTheGame) {
    RightClickAt(BareSurface());
    Entry(ExtrasMenu::Keys)->trigger();
    auto* keys = W().findChild<ui::KeysWindow*>(QStringLiteral("fmkeys"));
    ASSERT_NE(keys, nullptr);
    EXPECT_TRUE(keys->isVisible());
    EXPECT_EQ(keys->windowTitle(), QStringLiteral("Клавиши"));
    QStringList shown;
    // Keys and meanings are gathered as one list of label texts, so the check asks that each is
    // shown somewhere, not that a key stands beside its meaning.
    for (auto* label : keys->findChildren<QLabel*>()) shown << label->text();
    // Every key the window's handler answers to, written as the window writes it.
    for (const auto& [key, meaning] : ui::KeyRows()) {
        EXPECT_TRUE(shown.contains(key)) << key.toStdString();
        EXPECT_TRUE(shown.contains(meaning)) << meaning.toStdString();
    }
    QTest::keyClick(keys, Qt::Key_Escape);
    EXPECT_FALSE(keys->isVisible());
}

}  // namespace

namespace {

TEST_F(Extras, F4OpensTheStatisticsEveryTime) {
    // The second round shows that a statistics window closed with Escape opens again after another
    // game has ended in between.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Key(Qt::Key_F4);
        auto* statistics = W().findChild<QDialog*>(QStringLiteral("statistics"));
        ASSERT_NE(statistics, nullptr);
        EXPECT_TRUE(statistics->isVisible());
        QTest::keyClick(statistics, Qt::Key_Escape);
        EXPECT_FALSE(statistics->isVisible());
        S().PlayMove(engine::Move::RowRight(1));
        Key(Qt::Key_F2);  // the game with a move ends: the window's figures change while it is closed
    }
}

}  // namespace
