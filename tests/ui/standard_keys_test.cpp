// The desktop's usual keys beside the game's own (Ctrl+N, Ctrl+R and F5,
// Ctrl+O, Ctrl+S, Ctrl+Shift+Z, P, Esc, Ctrl+Q), and the extras menu as
// the keyboard's way to every toolbar action.

#include <QListWidget>
#include <QMenu>

#include "ExtrasMenu.h"
#include "InputGate.h"
#include "KeyBindings.h"
#include "Leaderboard.h"
#include "RecordsTestSupport.h"
#include "TextCodec.h"
#include "UiTestSupport.h"

namespace {

using engine::Move;
using ui::ExtrasMenu;
using ui::Input;

// Sends key presses to the main window and triggers entries of the extras menu, then checks the
// session, the panels and the pause display for the same effects the toolbar has. Both routes are
// tied together by the input each one stands for: a menu entry's shortcut must resolve to that
// entry's own input. A second fixture repeats part of this while a won game waits for its name,
// when such requests must leave the game alone. TearDown hides the menu before the base fixture
// takes the window down, because a test may leave it open.
class StandardKeys : public uitest::MainWindowFixture {
protected:
    void TearDown() override {
        W().extras().Menu().hide();
        MainWindowFixture::TearDown();
    }
    void Key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Focus goes back to the window first, so a field focused by an earlier case doesn't keep
        // it.
        W().activateWindow();
        W().setFocus();
        Key(&W(), key, modifiers);
    }
    QWidget* LoadPanel() { return Control("pnopen"); }
    QWidget* SavePanel() { return Control("pnsave"); }
    QWidget* DifficultyPanel() { return Control("pncloh"); }
    QAction* Entry(ExtrasMenu::Entry entry) { return W().extras().Action(entry); }
};

TEST_F(StandardKeys, EachKeyDoesWhatItsToolbarButtonDoes) {
    constexpr auto Ctrl = Qt::ControlModifier;
    const engine::Board deal = S().Board();
    // Two moves, one undone: something to restart, to redo and to deal away.
    const auto play = [this] {
        // Ends at move 1 of 2, with a redo available. That is neither the 2 a redo gives nor the 0
        // a restart gives, so no case's condition holds before its key is pressed.
        S().PlayMove(Move::RowRight(1));
        S().PlayMove(Move::ColumnDown(2));
        S().UndoMove();
    };
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        std::function<bool()> done;
    };
    const Case cases[] = {
        {"Ctrl+Shift+Z redoes", Qt::Key_Z, Ctrl | Qt::ShiftModifier, [this] { return S().MoveIndex() == 2; }},
        {"Ctrl+R restarts the deal", Qt::Key_R, Ctrl,
         [&] { return S().MoveIndex() == 0 && S().Board() == deal; }},
        {"F5 restarts the deal", Qt::Key_F5, Qt::NoModifier,
         [&] { return S().MoveIndex() == 0 && S().Board() == deal; }},
        {"Ctrl+O opens the load panel", Qt::Key_O, Ctrl, [this] { return LoadPanel()->isVisible(); }},
        {"Ctrl+S opens the save panel", Qt::Key_S, Ctrl, [this] { return SavePanel()->isVisible(); }},
        {"P pauses", Qt::Key_P, Qt::NoModifier, [this] { return S().Paused() && PauseShown(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play();
        // Without this, a condition that was true all along would pass even if the key did
        // nothing.
        ASSERT_FALSE(c.done());
        Key(c.key, c.modifiers);
        EXPECT_TRUE(c.done());
        // Back to a game in play for the next key.
        for (QWidget* panel : {LoadPanel(), SavePanel()}) panel->hide();
        if (S().Paused()) S().TogglePause();
        // Back to move 0 of the same deal, so each case starts from the same board and the
        // comparison with the first deal stays meaningful.
        S().RestartDeal();
    }
    // Ctrl+N deals anew, as F2 does.
    play();
    Key(Qt::Key_N, Ctrl);
    EXPECT_EQ(S().MoveIndex(), 0);
    // Move 0 alone would also fit a restart; the different board is what shows a new deal.
    EXPECT_NE(S().Board(), deal);
    // P again resumes, as the Pause key does.
    Key(Qt::Key_P);
    Key(Qt::Key_P);
    EXPECT_FALSE(S().Paused());
}

TEST_F(StandardKeys, EscClosesEachPanelAsItsCancelWouldFromWhereverItsFocusIs) {
    struct Case {
        const char* name;
        // Zero means the panel has no key of its own and is opened through its menu entry.
        int openKey;
        std::function<QWidget*()> panel;
        std::function<QWidget*()> focus;  // what holds the keys when Esc comes
    };
    const Case cases[] = {
        {"load panel, window", Qt::Key_O, [this] { return LoadPanel(); }, [this] { return &W(); }},
        {"save panel, its name field", Qt::Key_S, [this] { return SavePanel(); },
         [this] { return static_cast<QWidget*>(Find<QLineEdit>("mse")); }},
        {"difficulty panel, its list", 0, [this] { return DifficultyPanel(); },
         [this] { return static_cast<QWidget*>(Find<QListWidget>("cb1")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int level = S().Level();
        const engine::Board board = S().Board();
        if (c.openKey)
            Key(c.openKey, Qt::ControlModifier);
        else
            Entry(ExtrasMenu::Difficulty)->trigger();
        ASSERT_TRUE(c.panel()->isVisible());
        QWidget* focus = c.focus();
        focus->setFocus();
        // The key goes to the widget that holds the focus, not to the window, so the case also
        // covers a field or list that sees Esc before the window does.
        Key(focus, Qt::Key_Escape);
        EXPECT_FALSE(c.panel()->isVisible());
        // An unchanged level and board show that Esc cancels the panel and doesn't apply what is
        // selected in it.
        EXPECT_EQ(S().Level(), level);
        EXPECT_EQ(S().Board(), board);
    }
}

TEST_F(StandardKeys, CtrlQQuitsLikeTheCloseButton) {
    Key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(W().isVisible());
}

TEST_F(StandardKeys, TheMenuOffersEveryToolbarActionWithTheKeyThatDoesIt) {
    QList<Input> offered;
    for (int e = 0; e < ExtrasMenu::EntryCount; ++e) offered << ExtrasMenu::InputOf(ExtrasMenu::Entry(e));
    // Relies on the tool buttons being numbered from 0 without gaps and on About being the last; a
    // button added after it would not be checked until this bound is moved.
    for (int tool = 0; tool <= static_cast<int>(ui::ToolButton::About); ++tool) {
        // Only the left button is asked about here. Restart belongs to the other buttons, so it is
        // checked separately below.
        const Input input = ui::ToolbarInput(static_cast<ui::ToolButton>(tool), Qt::LeftButton);
        EXPECT_TRUE(offered.contains(input)) << ui::NameOf(input);
    }
    EXPECT_TRUE(offered.contains(Input::RestartDeal)) << "the new game button's other buttons";
    // The key shown beside an entry is one the window answers with that entry's input.
    for (int e = 0; e < ExtrasMenu::EntryCount; ++e) {
        const auto entry = ExtrasMenu::Entry(e);
        const QKeySequence shown = Entry(entry)->shortcut();
        SCOPED_TRACE(Entry(entry)->text().toStdString());
        if (shown.isEmpty()) continue;
        // Goes from the entry to its shown key and from that key to the window's request; both
        // ends must name the same input. Entries without a shortcut were skipped above.
        const std::optional<ui::KeyRequest> request = ui::RequestForKey(shown[0], ui::StartCursor);
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->input, ExtrasMenu::InputOf(entry));
    }
}

TEST_F(StandardKeys, MenuEntriesActThroughTheGate) {
    W().extras().Menu().popup(W().mapToGlobal(QPoint(10, 60)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&W().extras().Menu()));
    EXPECT_TRUE(Entry(ExtrasMenu::Pause)->isEnabled());
    EXPECT_FALSE(Entry(ExtrasMenu::Pause)->isChecked());
    Entry(ExtrasMenu::Pause)->trigger();
    EXPECT_TRUE(S().Paused());
    // The menu is closed and opened again before the check mark is read, so the mark tested is the
    // one a player sees on opening it during a pause.
    W().extras().Menu().hide();
    W().extras().Menu().popup(W().mapToGlobal(QPoint(10, 60)));
    EXPECT_TRUE(Entry(ExtrasMenu::Pause)->isChecked()) << "the entry shows the pause";
    W().extras().Menu().hide();
    // Triggered with the menu hidden: the entry works as a toggle and ends the pause it began.
    Entry(ExtrasMenu::Pause)->trigger();
    EXPECT_FALSE(S().Paused());

    Entry(ExtrasMenu::Load)->trigger();
    EXPECT_TRUE(LoadPanel()->isVisible());
    LoadPanel()->hide();
}

// A won game waits for its name: keys and entries that would change the
// game or quit are refused, and the awaited record stays.
class StandardKeysDuringTheNameWait : public recordstest::RecordsFixture {
protected:
    void WinWithTheLoadPanelOpen() {
        Open();
        // The panel has to be opened before the win, because loading is refused once the game
        // waits for a name.
        QTest::keyClick(&W(), Qt::Key_O, Qt::ControlModifier);
        ASSERT_TRUE(Control("pnopen")->isVisible());
        OneMoveFromWinning(19);
        ClickWinningArrow();  // the arrows work beside an open panel
        ASSERT_TRUE(K().WaitingForName());
    }
};

TEST_F(StandardKeysDuringTheNameWait, EscAndCtrlQInTheNameFieldLeaveEverything) {
    WinWithTheLoadPanelOpen();
    // The modifiers are wrapped as KeyboardModifiers in both pairs so that the two have one type;
    // the braced list could not be deduced otherwise.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Escape, Qt::KeyboardModifiers()},
                                         std::pair{Qt::Key_Q, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
        QTest::keyClick(NameField(), key, modifiers);
        EXPECT_TRUE(K().WaitingForName());
        EXPECT_TRUE(Control("pnopen")->isVisible());
        EXPECT_TRUE(W().isVisible());
    }
    GiveName(QStringLiteral("Boris"));
    EXPECT_FALSE(K().WaitingForName());
    // The record can be stored only if the wait survived both keys. Its 19 moves are the number
    // the winning game was set up with.
    EXPECT_EQ(storage::TextOf(K().Table().Entries[0].Name), QStringLiteral("Boris")) << "the awaited record was stored";
    EXPECT_EQ(storage::RecordMoves(K().Table().Entries[0]), 19);
}

TEST_F(StandardKeysDuringTheNameWait, MenuEntriesThatChangeTheGameAreRefused) {
    WinWithTheLoadPanelOpen();
    // Hidden first, so that a Load entry getting through would show as a visible panel in the
    // check after the loop.
    Control("pnopen")->hide();
    ui::ExtrasMenu& menu = W().extras();
    menu.Menu().popup(W().mapToGlobal(QPoint(10, 60)));
    const engine::Board board = S().Board();
    for (auto entry : {ExtrasMenu::NewGame, ExtrasMenu::Restart, ExtrasMenu::Undo, ExtrasMenu::Load,
                       ExtrasMenu::Pause}) {
        EXPECT_FALSE(menu.Action(entry)->isEnabled()) << menu.Action(entry)->text().toStdString();
        menu.Action(entry)->trigger();  // as if it came in after the menu opened
        // The board covers the entries that alter the position; Load and Pause would leave it as
        // it is, so their effects are checked after the loop.
        EXPECT_EQ(S().Board(), board) << menu.Action(entry)->text().toStdString();
    }
    EXPECT_TRUE(menu.Action(ExtrasMenu::Quit)->isEnabled()) << "as the window's close button";
    menu.Menu().hide();
    EXPECT_FALSE(Control("pnopen")->isVisible());
    EXPECT_FALSE(S().Paused());
    EXPECT_TRUE(K().WaitingForName());
}

}  // namespace
