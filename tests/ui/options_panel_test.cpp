// The difficulty panel (`pncloh`): its list, the choice shown and OK, which
// sets the level at once and stores the choice in "op.txt".

#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>

#include "DifficultyPanel.h"
#include "OptionsTestSupport.h"

namespace {

using namespace optionstest;
using storage::OptionsBlock;

// Each test works the panel by mouse clicks on controls found by name, then compares the level and
// the bytes of the options file with what the chosen row should give. Prepare() calls Open(), so
// the window stands before a test body starts. A test opens the panel first, picks a row if it
// needs one, and ends with OK, which is where the level and the file change.
class DifficultyPanelTest : public OptionsWindowFixture {
protected:
    void Prepare() override { Open(); }
    QListWidget* List() { return Find<QListWidget>("cb1"); }
    void OpenPanel() { QTest::mouseClick(Control("sbcloh"), Qt::LeftButton); }
    // The index is a list row from 0 to 7, and the list must be closed beforehand, because the
    // click on Image39 is what opens it. The row is clicked on the viewport since visualItemRect()
    // gives viewport coordinates. A failed ASSERT leaves only this helper, not the calling test.
    void Choose(int index) {
        QTest::mouseClick(Control("Image39"), Qt::LeftButton);
        ASSERT_TRUE(List()->isVisible());
        QListWidgetItem* item = List()->item(index);
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->visualItemRect(item).center());
    }
    void Ok() { QTest::mouseClick(Find<QPushButton>("BitBtn1"), Qt::LeftButton); }
};

TEST_F(DifficultyPanelTest, ControlsStandAtTheirPlacesWithTheEightChoices) {
    QWidget* panel = Control("pncloh");
    EXPECT_EQ(panel->geometry(), QRect(48, 96, 225, 225));
    EXPECT_FALSE(panel->isVisible());
    OpenPanel();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(Control("Shape4")->geometry(), QRect(6, 48, 211, 22));
    EXPECT_EQ(Control("Label2")->geometry(), QRect(9, 51, 184, 16));
    EXPECT_EQ(Control("Image39")->geometry(), QRect(195, 48, 22, 22));
    EXPECT_EQ(List()->geometry(), QRect(8, 70, 209, 113));
    EXPECT_EQ(Control("BitBtn1")->geometry(), QRect(144, 173, 75, 25));
    EXPECT_EQ(Label("Label3")->text(), QStringLiteral("Уровень сложности"));
    EXPECT_EQ(Label("Label4")->text(), QStringLiteral("Установка вступит в силу в новой игре"));
    EXPECT_FALSE(List()->isVisible());
    // An ASSERT, because the next lines dereference items 1 and 7, and item() returns null for a
    // row that does not exist.
    ASSERT_EQ(List()->count(), 8);
    EXPECT_EQ(List()->item(1)->text(), QStringLiteral("Простая (степень 1)"));
    EXPECT_EQ(List()->item(7)->text(), QStringLiteral("Очень простая (степень 7)"));
    EXPECT_EQ(Find<ui::ClickableText>("Label2")->text(), QStringLiteral("Нормальная"));
    EXPECT_EQ(List()->palette().color(QPalette::Base), QColor(0, 0, 128));
}

TEST_F(DifficultyPanelTest, ChoosingShowsTheChoiceAndOkSetsTheLevelAtOnceAndCreatesTheFile) {
    OpenPanel();
    // A copy by value, so it still holds the board from before OK when the two are compared below.
    const engine::Board board = S().Board();
    Choose(4);
    EXPECT_FALSE(List()->isVisible());
    EXPECT_EQ(Find<ui::ClickableText>("Label2")->text(), QStringLiteral("Очень простая (степень 4)"));
    EXPECT_EQ(S().Level(), 9) << "not before OK";
    Ok();
    // In these tests the level is 9 minus the row: row 4 gives 5, row 2 gives 7, row 6 gives 3 and
    // row 0 gives 9.
    EXPECT_EQ(S().Level(), 5);
    EXPECT_EQ(S().Board(), board) << "the game in play stays";
    EXPECT_FALSE(Control("pncloh")->isVisible());
    OptionsBlock expected;  // nothing but the index in a run without the dialog
    expected.DifficultyIndex = 4;
    EXPECT_EQ(FileBytes(), BlockBytes(expected));
    // The next deal uses the new level.
    QTest::mousePress(Control("sbnewgame"), Qt::LeftButton);
    // At level 5 the colour indices run from 0 to 4. The press alone deals the new board, without
    // a release.
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row) EXPECT_LT(S().Board()(col, row), 5);
}

TEST_F(DifficultyPanelTest, OkWithoutAChoiceGivesNormal) {
    // Moves the level away from 9, so that the 9 found afterwards must come from OK.
    S().SetLevel(3);
    OpenPanel();
    Ok();
    EXPECT_EQ(S().Level(), 9);
    OptionsBlock written;
    storage::ReadOptions(written);
    EXPECT_EQ(written.DifficultyIndex, 0);
}

TEST_F(DifficultyPanelTest, OkKeepsEveryOtherOptionOfAnExistingFile) {
    OptionsBlock stored;
    SetPath(stored, storage::BackgroundSlot, QStringLiteral("/нет/фона.bmp"));
    storage::AssignText(stored.FontName, QStringLiteral("Arial"));
    stored.FontSize = 15;
    stored.BackgroundColor = 0x00123456;
    stored.Gap = {9, 8, 7};
    stored.DifficultyIndex = 1;
    storage::WriteOptions(stored);
    W().options().BackgroundColor = 0x00FFFFFF;  // memory is replaced by the file's content
    OpenPanel();
    Choose(6);
    Ok();
    stored.DifficultyIndex = 6;
    // Comparing all the bytes catches a change in any field. Had the colour in memory been
    // written, 0x00FFFFFF would stand where 0x00123456 is expected.
    EXPECT_EQ(FileBytes(), BlockBytes(stored));
    EXPECT_EQ(S().Level(), 3);
}

TEST_F(DifficultyPanelTest, FailedWriteIsReportedAfterTheLevelChangedAndThePanelStaysOpen) {
    ASSERT_TRUE(QDir().mkdir(storage::OptionsFileName));  // a folder in the file's place
    OpenPanel();
    Choose(2);
    // Has to exist before the click, as the message comes up while OK is being handled.
    MessageCatcher catcher;
    Ok();
    EXPECT_EQ(catcher.texts.size(), 1);
    EXPECT_EQ(S().Level(), 7);
    EXPECT_TRUE(Control("pncloh")->isVisible());
}

// OK hides the panel but does not close the list, so the list reappears as soon as the panel is
// opened again, with no click on Label2 or Image39.
TEST_F(DifficultyPanelTest, OkWhileTheListIsOpenLeavesItOpenForNextTime) {
    OpenPanel();
    QTest::mouseClick(Control("Label2"), Qt::LeftButton);
    EXPECT_TRUE(List()->isVisible()) << "a click on the choice opens the list too";
    Ok();
    EXPECT_FALSE(Control("pncloh")->isVisible());
    OpenPanel();
    EXPECT_TRUE(List()->isVisible());
}

}  // namespace
