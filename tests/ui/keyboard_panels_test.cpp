// The panels, the viewer and the lost-game notice without a mouse: the keys
// each one answers to, that they go through the input gate, that they never
// reach the board the panel hides, and the focus frame a key press shows.

#include <QDir>
#include <QFileInfo>
#include <QListWidget>

#include "Boxes.h"
#include "Clickable.h"
#include "ExtrasMenu.h"
#include "GameViewer.h"
#include "KeyboardFocus.h"
#include "RecordsTestSupport.h"
#include "SavedGames.h"
#include "UiTestSupport.h"

namespace {

using engine::Move;

class KeyboardPanels : public uitest::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        folder_ = QDir(scratch_.path()).filePath(QStringLiteral("Save"));
        W().setSaveFolder(folder_);
        W().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&W()));
        W().setFocus();
    }
    // A key to whatever has the keyboard now, as the window system sends it.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : &W();
        QTest::keyClick(to, static_cast<Qt::Key>(key), modifiers);
    }
    void Type(const char* text) { QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(text)); }
    QWidget* Focus() { return QApplication::focusWidget(); }
    QString SavedPath(const char* name) { return QDir(folder_).filePath(QString::fromLatin1(name) + ".svg2"); }
    void SaveByKeys(const char* name) {
        Key(Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(Focus(), Control("mse"));
        Find<QLineEdit>("mse")->clear();
        Type(name);
        Key(Qt::Key_Return);
    }
    QString folder_;
};

TEST_F(KeyboardPanels, EnterInTheNameFieldSavesAndTabReachesTheButtons) {
    S().PlayMove(Move::RowRight(2));
    SaveByKeys("kb");
    EXPECT_TRUE(QFileInfo::exists(SavedPath("kb"))) << "Enter saves as the button does";
    EXPECT_FALSE(Control("pnsave")->isVisible());
    EXPECT_EQ(storage::SavedGames(folder_).Load(QStringLiteral("kb"))->LastIndex, 1);

    // Tab goes on from the field to save, then to cancel; Enter or Space clicks them.
    Key(Qt::Key_S, Qt::ControlModifier);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focus(), Control("sbsave"));
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focus(), Control("sbsaveno"));
    Key(Qt::Key_Space);
    EXPECT_FALSE(Control("pnsave")->isVisible()) << "Space on cancel closes the panel";
    Key(Qt::Key_S, Qt::ControlModifier);
    Find<QLineEdit>("mse")->setText(QStringLiteral("kb2"));
    Key(Qt::Key_Tab);
    Key(Qt::Key_Return);
    EXPECT_TRUE(QFileInfo::exists(SavedPath("kb2"))) << "Enter on save saves";
    EXPECT_FALSE(Control("pnsave")->isVisible());
}

TEST_F(KeyboardPanels, ArrowsChooseASavedGameAndEnterLoadsIt) {
    SaveByKeys("a");
    S().PlayMove(Move::RowRight(4));
    SaveByKeys("b");
    S().PlayMove(Move::ColumnUp(1));
    ASSERT_EQ(S().MoveIndex(), 2);
    const engine::Board boardOfA = S().History()[0].Board;

    Key(Qt::Key_O, Qt::ControlModifier);
    auto* list = Find<QListWidget>("listfileop");
    ASSERT_EQ(Focus(), list) << "the keys go to the list, not to the board under it";
    // Down to the last game, Up back to the first; the board stays as it is meanwhile.
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Up);
    EXPECT_EQ(P()->CursorCell(), QPoint(-1, -1)) << "no board cursor moved";
    ASSERT_NE(list->currentItem(), nullptr);
    const QString chosen = list->currentItem()->text();
    Key(Qt::Key_Return);
    EXPECT_FALSE(Control("pnopen")->isVisible());
    EXPECT_EQ(S().MoveIndex(), chosen == QLatin1String("a") ? 0 : 1) << chosen.toStdString();
    if (chosen == QLatin1String("a")) {
        EXPECT_EQ(S().Board(), boardOfA);
    }
}

TEST_F(KeyboardPanels, EnterLoadsTheRowTheKeyboardStandsOnEvenUnselected) {
    SaveByKeys("only");
    S().PlayMove(Move::RowLeft(3));
    Key(Qt::Key_O, Qt::ControlModifier);
    auto* list = Find<QListWidget>("listfileop");
    list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    ASSERT_TRUE(list->selectedItems().isEmpty());
    Key(Qt::Key_Return);
    EXPECT_EQ(S().MoveIndex(), 0);
}

TEST_F(KeyboardPanels, TheDifficultyListOpensChoosesAndEnterIsOk) {
    W().extras().Action(ui::ExtrasMenu::Difficulty)->trigger();
    auto* choice = Find<ui::ClickableText>("Label2");
    auto* list = Find<QListWidget>("cb1");
    ASSERT_EQ(Focus(), choice);
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Case c : {Case{"Space", Qt::Key_Space, Qt::NoModifier}, Case{"Alt+Down", Qt::Key_Down, Qt::AltModifier}}) {
        SCOPED_TRACE(c.name);
        Key(c.key, c.modifiers);
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(Focus(), list);
        Key(Qt::Key_Down);
        Key(Qt::Key_Down);
        Key(Qt::Key_Return);
        EXPECT_FALSE(list->isVisible()) << "Enter picks and closes the list";
        EXPECT_EQ(Focus(), choice);
        EXPECT_TRUE(Control("pncloh")->isVisible()) << "picking is not OK yet";
    }
    EXPECT_EQ(choice->text(), QStringLiteral("Очень простая (степень 4)"));
    EXPECT_EQ(S().Level(), 9);
    Key(Qt::Key_Return);
    EXPECT_EQ(S().Level(), 5) << "Enter on the panel is OK";
    EXPECT_FALSE(Control("pncloh")->isVisible());
    EXPECT_EQ(W().options().DifficultyIndex, 4);

    // Enter on the OK button itself is OK too.
    W().extras().Action(ui::ExtrasMenu::Difficulty)->trigger();
    Key(Qt::Key_Space);
    Key(Qt::Key_Up);
    Key(Qt::Key_Return);
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focus(), Control("BitBtn1"));
    Key(Qt::Key_Return);
    EXPECT_EQ(S().Level(), 6);
}

TEST_F(KeyboardPanels, PanelKeysAskTheGateAsTheirButtonsDo) {
    // While paused the panels' keys act as their buttons do (the main
    // window's own keys wait); while a box is open nothing acts.
    S().PlayMove(Move::RowRight(1));
    Key(Qt::Key_S, Qt::ControlModifier);
    S().TogglePause();
    ASSERT_EQ(W().InputState(), ui::WindowState::Paused);
    Find<QLineEdit>("mse")->setText(QStringLiteral("paused"));
    Key(Qt::Key_Return);
    EXPECT_TRUE(QFileInfo::exists(SavedPath("paused")));
    S().TogglePause();

    Key(Qt::Key_S, Qt::ControlModifier);
    Find<QLineEdit>("mse")->setText(QStringLiteral("boxed"));
    QMessageBox* box = ui::OpenBox(&W(), QMessageBox::Information, QStringLiteral("t"), QStringLiteral("x"));
    ASSERT_EQ(W().InputState(), ui::WindowState::BoxOpen);
    QTest::keyClick(Find<QLineEdit>("mse"), Qt::Key_Return);
    EXPECT_FALSE(QFileInfo::exists(SavedPath("boxed"))) << "refused while a box is open";
    box->close();
}

TEST_F(KeyboardPanels, EscOrEnterHideTheLoseNoticeAndNothingElse) {
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        W().loseOverlay().Show();
        const engine::Board before = S().Board();
        W().setFocus();
        Key(key);
        EXPECT_FALSE(W().loseOverlay().IsShown());
        EXPECT_EQ(S().Board(), before) << "the key does not turn the ring as well";
        EXPECT_EQ(S().MoveIndex(), 0);
    }
    // A held key's repeats do not hide it; once hidden, Enter plays again.
    W().loseOverlay().Show();
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&W(), &repeated);
    EXPECT_TRUE(W().loseOverlay().IsShown());
    Key(Qt::Key_Escape);
    Key(Qt::Key_Return);
    EXPECT_EQ(S().MoveIndex(), 1);
}

// The frame a focused control shows: after a key press, not after a click.
TEST_F(KeyboardPanels, TheFocusFrameShowsFromAKeyPressUntilTheMouseIsUsed) {
    Key(Qt::Key_S, Qt::ControlModifier);
    Key(Qt::Key_Tab);
    auto* save = Find<QWidget>("sbsave");
    ASSERT_EQ(Focus(), save);
    const auto framed = [save] {
        const QImage shot = save->grab().toImage();
        const int s = static_cast<int>(shot.devicePixelRatio() + 0.5);
        for (int x = 0; x < save->width(); ++x)
            for (const auto& [y, colour] : {std::pair{0, ui::FocusFrameDark}, std::pair{1, ui::FocusFrameLight}})
                if (x >= 1 && x < save->width() - 1 && QColor(shot.pixel(x * s, y * s)) != colour) return false;
        return true;
    };
    EXPECT_TRUE(framed());
    // A click (here on the counter) takes the keyboard to the window; given
    // back without a key, the button shows no frame until a key comes.
    QTest::mouseClick(Control("stg"), Qt::LeftButton);
    EXPECT_FALSE(framed());
    save->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(Focus(), save);
    EXPECT_FALSE(framed()) << "the mouse in use: no frame";
    Key(Qt::Key_Shift);
    EXPECT_TRUE(framed());
}

class KeyboardViewer : public KeyboardPanels {};

TEST_F(KeyboardViewer, TabReachesTheSourcesAndTheListAndEnterOpensTheGame) {
    auto table = storage::NewRecordsTable();
    recordstest::PutRecord(*table, 0, "One", 3, recordstest::OneShiftFromSolved());
    ui::ViewedGame viewed;
    ui::GameViewer viewer(viewed, W().tileSheet(), *table, [this] { return folder_; });
    viewer.show();
    viewer.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    auto* records = viewer.findChild<QWidget*>(QStringLiteral("Label1"));
    auto* saved = viewer.findChild<QWidget*>(QStringLiteral("Label2"));
    auto* list = viewer.findChild<QListWidget*>(QStringLiteral("lf"));
    if (Focus() != records) records->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focus(), saved);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focus(), list);
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(Focus(), records);
    // The frame stands just outside the source's text, leaving its glyphs whole.
    const QImage shot = viewer.grab().toImage();
    const int s = static_cast<int>(shot.devicePixelRatio() + 0.5);
    const QPoint middle(records->x() + records->width() / 2, records->y() + records->height() / 2);
    EXPECT_EQ(QColor(shot.pixel(QPoint(middle.x(), records->y() - 2) * s)), ui::FocusFrameDark);
    EXPECT_EQ(QColor(shot.pixel(QPoint(middle.x(), records->y() - 1) * s)), ui::FocusFrameLight);
    EXPECT_EQ(QColor(shot.pixel(QPoint(records->x() - 1, middle.y()) * s)), ui::FocusFrameLight);
    EXPECT_EQ(QColor(shot.pixel(QPoint(records->geometry().right() + 2, middle.y()) * s)), ui::FocusFrameDark);
    Key(Qt::Key_Space);
    EXPECT_EQ(list->count(), storage::RecordSlots) << "Space chooses the records";
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focus(), list);
    Key(Qt::Key_Up);  // to the first record (Home and End step the game)
    Key(Qt::Key_Return);
    auto* position = viewer.findChild<QLabel*>(QStringLiteral("Label4"));
    EXPECT_EQ(position->text(), QStringLiteral("0/3")) << "Enter opens the record the keyboard stands on";
    Key(Qt::Key_Right);
    EXPECT_EQ(position->text(), QStringLiteral("1/3"));
    Key(Qt::Key_End);
    EXPECT_EQ(position->text(), QStringLiteral("3/3"));
    viewer.close();
}

}  // namespace
