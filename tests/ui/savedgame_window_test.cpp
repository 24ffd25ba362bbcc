// Saved games and the viewer from the main window's toolbar: a game saved,
// played on, loaded back and shown; the viewer opened anew each time.

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPointer>
#include <QTest>

#include "GameViewer.h"
#include "SavedGameTestSupport.h"
#include "UiTestSupport.h"

namespace {

// Takes the main window through the toolbar to the save and load panels and to the game viewer,
// then checks the session together with what the window shows. SetUp must run the base fixture's
// SetUp first, since the window and scratch directory it uses come from there, and then points the
// window at a save folder of its own. That folder is only named, not created, and the viewer test
// depends on it still being absent at the end.
class SavedGameWindow : public uitest::MainWindowFixture {
protected:
    void SetUp() override {
        uitest::MainWindowFixture::SetUp();
        folder_ = QDir(scratch_.path()).filePath(QStringLiteral("Save"));
        W().setSaveFolder(folder_);
    }
    void Click(const char* name) { QTest::mouseClick(Control(name), Qt::LeftButton); }
    void Play(int moves) {
        for (int i = 0; i < moves; ++i) {
            // Advancing the clock before each move gives the snapshots different times. The
            // remainder keeps the column within 0 to 8.
            clock_.Advance(2);
            S().PlayMove(engine::Move::ColumnDown(i % 9));
        }
    }
    QString folder_;
};

TEST_F(SavedGameWindow, AGameIsSavedPlayedOnAndLoadedBackFromTheToolbar) {
    Play(4);
    // Copied at move 4, before the three later moves write further snapshots; the load has to
    // bring back these bytes as well as the position.
    const auto history = testsupport::BytesOf(S().History());
    const engine::Board at4 = S().Board();
    Click("sbsavegame");
    ASSERT_TRUE(Control("pnsave")->isVisible());
    EXPECT_EQ(Control("pnsave")->geometry(), QRect(48, 96, 225, 225));
    EXPECT_TRUE(Control("mse")->hasFocus());
    Find<QLineEdit>("mse")->setText(QStringLiteral("вечер"));
    Click("sbsave");
    EXPECT_FALSE(Control("pnsave")->isVisible());
    EXPECT_TRUE(QFileInfo(QDir(folder_).filePath(QStringLiteral("вечер.svg2"))).isFile());
    EXPECT_EQ(Counter(), QStringLiteral("4"));

    Play(3);
    Click("sbopengame");
    ASSERT_TRUE(Control("pnopen")->isVisible());
    auto* list = Find<QListWidget>("listfileop");
    ASSERT_EQ(list->count(), 1);
    // The scratch folder holds just the one game saved above, so its row must be 0.
    list->setCurrentRow(0);
    savedtest::BoxWatcher watcher;
    Click("sbopen");
    EXPECT_EQ(watcher.seen.count, 0);
    EXPECT_FALSE(Control("pnopen")->isVisible());
    EXPECT_EQ(S().MoveIndex(), 4);
    EXPECT_EQ(testsupport::BytesOf(S().History()), history);
    EXPECT_EQ(S().Board(), at4);
    EXPECT_EQ(Counter(), QStringLiteral("4"));
    ExpectBoardShown("after the load");
    EXPECT_TRUE(Timer()->isActive());
}

TEST_F(SavedGameWindow, TheViewerIsANewWindowAtEveryOpeningAndLeavesTheGame) {
    Play(2);
    const auto before = testsupport::BytesOf(S().History());
    const int index = S().MoveIndex();
    QStringList seen;
    for (int opening = 0; opening < 2; ++opening) {
        Click("SpeedButton1");
        // The viewer is already open when the click returns, so opening it can't block until it
        // closes. The QPointer turns null by itself once the window is destroyed, which is what
        // the end of the loop checks.
        QPointer<ui::GameViewer> shown = qobject_cast<ui::GameViewer*>(QApplication::activeModalWidget());
        ASSERT_FALSE(shown.isNull()) << "opened modally";
        EXPECT_EQ(shown->windowModality(), Qt::ApplicationModal);
        seen << shown->findChild<QLabel*>(QStringLiteral("Label4"))->text();
        QTest::mouseClick(shown->findChild<QWidget*>(QStringLiteral("SpeedButton3")), Qt::LeftButton);
        seen << shown->findChild<QLabel*>(QStringLiteral("Label4"))->text();
        shown->reject();
        // Deferred deletions normally wait for the event loop to regain control, so they are
        // delivered here by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(shown.isNull()) << "destroyed when it closes";
    }
    // Each opening adds the label before and after a click on SpeedButton3. The third value is "0"
    // again and not "0/0", so the second window didn't inherit the state of the first.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("0"), QStringLiteral("0/0"), QStringLiteral("0"), QStringLiteral("0/0")}));
    EXPECT_EQ(testsupport::BytesOf(S().History()), before);
    EXPECT_EQ(S().MoveIndex(), index);
    EXPECT_FALSE(QFileInfo::exists(folder_)) << "the viewer creates no folder";
}

}  // namespace
