// The program's one set of options (GameOptions): a stored value announced
// once, a failed write reported with nothing lost, the stored level applied at
// start-up without the difficulty panel, and one change seen by every window
// that shows it.

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

#include <stdexcept>

#include "Clickable.h"
#include "DifficultyPanel.h"
#include "GameOptions.h"
#include "OptionsDialog.h"
#include "OptionsTestSupport.h"

namespace {

using namespace optionstest;
using storage::OptionsBlock;

// Gives each test a working folder of its own and one set of options, then compares three things:
// the value in memory, the bytes of the options file and the announcements made. The options
// object is built before SetUp enters the folder, so reading and writing belong in the test
// bodies. The window tests below add a session and check that panels and dialogs follow the same
// single set of options.
class GameOptionsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(scratch_.Enter()); }
    testsupport::ScratchWorkingFolder scratch_;
    ui::GameOptions options_;
};

TEST_F(GameOptionsTest, EachStoreIsAnnouncedOnceWithTheValueWrittenAndNothingElseIsAnnounced) {
    QSignalSpy changed(&options_, &ui::GameOptions::changed);
    options_.Edit().BackgroundColor = 0x00123456;
    EXPECT_EQ(changed.count(), 0) << "an edit in memory is not stored";
    options_.Store();
    ASSERT_EQ(changed.count(), 1);
    // The first argument of the first announcement. Whole blocks are compared as bytes, so a
    // difference in any option counts, not just in the colour.
    EXPECT_EQ(BlockBytes(changed.at(0).at(0).value<OptionsBlock>()), BlockBytes(options_.Value()));
    EXPECT_EQ(FileBytes(), BlockBytes(options_.Value()));

    // Storing one option keeps the others the file holds, not the memory's.
    OptionsBlock file;
    // Differs on purpose from the colour in memory, 0x00123456. StoreDifficulty must keep
    // 0x00654321 and the gaps from the file and change only the index.
    file.BackgroundColor = 0x00654321;
    file.Gap = {4, 5, 6};
    storage::WriteOptions(file);
    options_.StoreDifficulty(3);
    EXPECT_EQ(changed.count(), 2);
    file.DifficultyIndex = 3;
    EXPECT_EQ(FileBytes(), BlockBytes(file));
    options_.StoreTileSheet(QStringLiteral("/плитки.bmp"));
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(storage::TextOf(options_.Value().PicturePaths[storage::TileSheetSlot]), QStringLiteral("/плитки.bmp"));

    options_.Load();
    // Reload answers with true or false, while Load throws when there is no file; both are tried
    // before or after the removal to show the difference.
    EXPECT_TRUE(options_.Reload());
    options_.Remove();
    EXPECT_FALSE(options_.FileExists());
    EXPECT_FALSE(options_.Reload());
    EXPECT_THROW(options_.Load(), std::runtime_error);
    EXPECT_EQ(changed.count(), 3) << "reading and deleting change nothing stored";
    EXPECT_EQ(options_.Value().DifficultyIndex, 3) << "a failed read keeps the value";
}

TEST_F(GameOptionsTest, FailedWriteThrowsAnnouncesNothingAndKeepsTheValueForTheNextWrite) {
    ASSERT_TRUE(QDir().mkdir(storage::OptionsFileName));  // a folder in the file's place
    QSignalSpy changed(&options_, &ui::GameOptions::changed);
    // Changed in memory only. After the failed write this value and the new difficulty must both
    // still be there, ready for the next attempt.
    options_.Edit().FontSize = 17;
    EXPECT_THROW(options_.StoreDifficulty(5), std::runtime_error);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(options_.Value().FontSize, 17);
    EXPECT_EQ(options_.Value().DifficultyIndex, 5);

    // Once the folder is gone the name is free, and a plain Store writes everything kept from the
    // failed attempt, with one announcement.
    ASSERT_TRUE(QDir().rmdir(storage::OptionsFileName));
    options_.Store();
    EXPECT_EQ(changed.count(), 1);
    OptionsBlock written;
    storage::ReadOptions(written);
    EXPECT_EQ(written.FontSize, 17);
    EXPECT_EQ(written.DifficultyIndex, 5);
}

// Windows made on their own around one set of options.
class GameOptionsWindows : public GameOptionsTest {
protected:
    // Both must stand above the session, which is constructed from them.
    testsupport::FakeClock clock_;
    testsupport::ScriptedRandom random_;
    engine::GameSession session_{clock_, random_};
};

TEST_F(GameOptionsWindows, AStoredChoiceReachesEveryPanelAndTheDialog) {
    OptionsBlock file;
    SetPath(file, storage::BackgroundSlot, QStringLiteral("/фон/a.bmp"));
    storage::WriteOptions(file);
    ui::DifficultyPanel chooser(session_, options_);
    ui::DifficultyPanel other(session_, options_);
    ui::OptionsDialog dialog(options_);
    // This panel is opened but never clicked, so whatever it shows later has reached it through
    // the shared options.
    other.Open();
    dialog.show();
    auto* path = dialog.findChild<QLineEdit*>(QStringLiteral("ed1"));
    EXPECT_EQ(path->text(), QStringLiteral("/фон/a.bmp")) << "read when shown";

    chooser.Open();
    // Row 6 is stored as index 6 and gives level 9 - 6 = 3. The choice counts only after the
    // button is clicked.
    chooser.findChild<QListWidget*>(QStringLiteral("cb1"))->setCurrentRow(6);
    QTest::mouseClick(chooser.findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    EXPECT_EQ(session_.Level(), 3);
    for (ui::DifficultyPanel* panel : {&chooser, &other}) {
        EXPECT_EQ(panel->CurrentIndex(), 6);
        EXPECT_EQ(panel->findChild<ui::ClickableText*>(QStringLiteral("Label2"))->text(),
                  QStringLiteral("Очень простая (степень 6)"));
        EXPECT_FALSE(panel->isVisible()) << "a stored choice closes the panel";
    }

    // Stored from elsewhere while the dialog is open.
    SetPath(options_.Edit(), storage::BackgroundSlot, QStringLiteral("/фон/b.bmp"));
    // The path was only edited in memory so far. Storing announces it, and the open dialog must
    // then show the new path without being reopened.
    options_.Store();
    EXPECT_EQ(path->text(), QStringLiteral("/фон/b.bmp"));
    EXPECT_EQ(ui::DifficultyPanel(session_, options_).CurrentIndex(), 6) << "a panel made later shows it too";
}

// The main window as the program opens it: nothing made before its first use.
class GameOptionsStartUp : public OptionsWindowFixture {};

TEST_F(GameOptionsStartUp, TheStoredLevelIsAppliedWithoutTheDifficultyPanelAndTheFileKeepsItsBytes) {
    struct Case {
        std::int32_t stored;
        int level;
        std::int32_t written;
    };
    // A valid index 3 gives level 9 - 3 = 6 and stays in the file. 42 is out of range, so it is
    // taken as 0, which gives level 9, and 0 is written back.
    for (const Case& c : {Case{3, 6, 3}, Case{42, 9, 0}}) {
        SCOPED_TRACE(c.stored);
        OptionsBlock block;
        block.DifficultyIndex = c.stored;
        // Unusual gaps, so that a repair which reset the other options would show in the byte
        // comparison.
        block.Gap = {7, 8, 9};
        storage::WriteOptions(block);
        // Made inside the loop and after the file is written, because each case needs a start-up
        // that reads its own stored index.
        ui::MainWindow window(&clock_, &random_);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(window.session().Level(), c.level);
        // Tile values run from 0 to one below the level, so at level 6 none may exceed 5. The
        // first deal must already use the stored level, not just the games after it.
        for (int col = 0; col < 9; ++col)
            for (int row = 0; row < 9; ++row) ASSERT_LT(window.session().Board()(col, row), c.level);
        EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("pncloh")), nullptr) << "the panel is not made";
        block.DifficultyIndex = c.written;  // a damaged index is repaired
        EXPECT_EQ(FileBytes(), BlockBytes(block));
        // This click is the panel's first use and creates it, so the search that found nothing
        // above must find it now.
        QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("sbcloh")), Qt::LeftButton);
        auto* panel = window.findChild<ui::DifficultyPanel*>(QStringLiteral("pncloh"));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->CurrentIndex(), c.written) << "made later, it shows the stored choice";
    }
}

}  // namespace
