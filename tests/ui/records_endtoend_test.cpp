// From the toolbar to the file: a record is challenged from the records
// window, one arrow click solves its deal, the name is typed, Enter is
// released, and "Result.ini" holds the new record in that slot.

#include <gtest/gtest.h>

#include <QLabel>

#include "Clickable.h"
#include "RecordsFile.h"
#include "RecordsTestSupport.h"
#include "RecordsWindow.h"
#include "TextCodec.h"

using namespace recordstest;

namespace {

using RecordsEndToEnd = RecordsFixture;

TEST_F(RecordsEndToEnd, ChallengeFromTheRecordsWindowIsStoredInItsSlot) {
    auto table = storage::NewRecordsTable();
    PutRecord(*table, 0, "Best", 2);
    PutRecord(*table, 1, "Second", 3);
    PutRecord(*table, 2, "Third", 7, OneShiftFromSolved(), 1);
    WriteRecordsFile(*table);
    Open();
    EXPECT_EQ(RecordLabel(), "2");
    S().SetLevel(6);

    QTest::mouseClick(Find<QWidget>("sbrecord"), Qt::LeftButton);
    ui::RecordsWindow* window = K().Window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), window);
    auto* name = window->findChild<ui::ClickableText*>("lbr2");
    EXPECT_EQ(name->text(), "Third");
    BoxSeen question;
    BoxAnswers answers{{&question, QMessageBox::Ok}};
    QTest::mouseClick(name, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_TRUE(answers.Done());
    EXPECT_TRUE(question.text.startsWith("Вы хотите обыграть игрока занимающего 3 место?"));
    EXPECT_FALSE(window->isVisible());  // closed once the challenge started
    EXPECT_EQ(RecordLabel(), "7");
    EXPECT_EQ(S().ChallengeSlot(), 2);
    EXPECT_EQ(S().Board(), OneShiftFromSolved());

    ClickWinningArrow();
    GiveName(QStringLiteral("Ярослава"));
    EXPECT_EQ(S().MoveCounter(), 1);

    auto saved = storage::NewRecordsTable();
    ASSERT_EQ(storage::LoadRecords(*saved).kind, storage::RecordsLoad::Current);
    const storage::RecordEntry& e = saved->Entries[2];
    EXPECT_EQ(storage::TextOf(e.Name), QStringLiteral("Ярослава"));
    EXPECT_EQ(storage::RecordMoves(e), 1);
    EXPECT_EQ(e.LastIndex, 1);
    EXPECT_EQ(e.Difficulty, 3);
    EXPECT_EQ(storage::RecordDeal(e), OneShiftFromSolved());
    EXPECT_EQ(saved->Entries[0].Name.Bytes(), "Best");
    EXPECT_EQ(saved->Entries[1].Name.Bytes(), "Second");
    EXPECT_EQ(RecordLabel(), "7");  // the end of a challenge leaves the label alone

    // The same window at the next showing, filled afresh.
    QTest::mouseClick(Find<QWidget>("sbrecord"), Qt::LeftButton);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->findChild<ui::ClickableText*>("lbr2")->text(), QStringLiteral("Ярослава"));
    EXPECT_EQ(window->findChild<QLabel*>("lbc2")->text(), "1");
    window->close();
    EXPECT_EQ(W().findChild<ui::RecordsWindow*>("fmrec"), window);
}

}  // namespace
