// The records in the running program: start-up, a won game placed with its
// name, the lost notice, challenges, and the name entry's wait.

#include <gtest/gtest.h>

#include <QFileInfo>

#include "Leaderboard.h"
#include "LoseOverlay.h"
#include "RecordsFile.h"
#include "RecordsTestSupport.h"
#include "TextCodec.h"

using namespace recordstest;

namespace {

using Records = RecordsFixture;
using boxtest::BoxesOpened;
using boxtest::Press;

// Result.ini is written before Open(), because start-up reads it; a win or challenge is then
// played through the window, and the outcome is checked in the record label, the table in memory
// and the file on disk. LoadedFile supplies the last of these: it fills a fresh table from disk,
// so nothing held in memory can stand in for what was really saved. A load that is anything but
// Current fails the test, yet the table is still returned and the checks after it still run.
std::unique_ptr<storage::RecordsTable> LoadedFile() {
    auto table = storage::NewRecordsTable();
    EXPECT_EQ(storage::LoadRecords(*table).kind, storage::RecordsLoad::Current);
    return table;
}

TEST_F(Records, WithoutAFileTheLabelShowsZeroAndNothingIsWritten) {
    Open();
    EXPECT_EQ(RecordLabel(), "0");
    EXPECT_FALSE(QFileInfo::exists("Result.ini"));
}

// Two different counts tell the slots apart: 17 on the label can only come from slot 0, as slot 1
// holds 25.
TEST_F(Records, TheLabelShowsSlotZerosCountAtStart) {
    auto table = storage::NewRecordsTable();
    PutRecord(*table, 0, "best", 17);
    PutRecord(*table, 1, "next", 25);
    const QByteArray bytes = WriteRecordsFile(*table);
    Open();
    EXPECT_EQ(RecordLabel(), "17");
    EXPECT_EQ(ReadFile("Result.ini"), bytes);  // loading never writes
}

TEST_F(Records, AnOldFileIsAnnouncedAndConverted) {
    // The name is stored as a length byte followed by its letters, so 3 goes before "Old". The
    // four-byte move count sits at offset 264 and the deal follows directly at 264 + 4 = 268.
    // Everything else stays zero, so no other slot has a name.
    QByteArray old(3680, '\0');
    old[0] = 3;
    old.replace(1, 3, "Old");
    const std::int32_t moves = 44;
    std::memcpy(old.data() + 264, &moves, 4);
    const engine::Board deal = testsupport::SolvedBoard();  // the record's deal, as an old game dealt it
    std::memcpy(old.data() + 268, deal.bytes.data(), deal.bytes.size());
    WriteFile("Result.ini", old);
    BoxSeen seen;
    // The answer has to be scripted before Open(), since the notice comes up during start-up.
    BoxAnswers script{{&seen, QMessageBox::Ok}};
    Open();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(seen.title, "Информация");
    EXPECT_EQ(seen.text, "Обнаружен файл рекордов старой версии!\nСейчас будет произведено конвертирование в новый формат.");
    EXPECT_EQ(seen.icon, QMessageBox::Information);
    EXPECT_EQ(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    // The new file has its full size although only one record was converted, and the old bytes
    // survive unchanged in the backup.
    EXPECT_EQ(ReadFile("Result.ini").size(), 1203840);
    EXPECT_EQ(ReadFile("Result.ini.bak"), old);
    EXPECT_EQ(RecordLabel(), "44");
}

TEST_F(Records, TheFirstGameIsDealtOnceTheConversionNoticeIsClosed) {
    QByteArray old(3680, '\0');
    old[0] = 3;
    old.replace(1, 3, "Old");
    const engine::Board deal = testsupport::SolvedBoard();  // a real deal, as an old game dealt it
    std::memcpy(old.data() + 268, deal.bytes.data(), deal.bytes.size());
    WriteFile("Result.ini", old);
    // BoxesOpened leaves the notice standing instead of answering it, so the checks below can look
    // at the session while the player is still reading.
    BoxesOpened opened;
    Open();
    QMessageBox* notice = opened.Shown();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(opened.seen.size(), 1);
    // While the notice is read: no game yet, no stopwatch.
    EXPECT_EQ(S().Board(), engine::Board{});
    EXPECT_FALSE(S().StopwatchRunning());
    // Time passes while the notice is open. A stopwatch base taken at start-up would now lie 180
    // behind clock_.now, which is what the check after the press would catch.
    clock_.Advance(180);
    ASSERT_TRUE(Press(notice, QMessageBox::Ok));
    EXPECT_NE(S().Board(), engine::Board{}) << "dealt";
    EXPECT_TRUE(S().StopwatchRunning());
    EXPECT_EQ(S().StopwatchBase(), clock_.now) << "the game's time starts after the notice";
    EXPECT_EQ(S().MoveIndex(), 0);
}

TEST_F(Records, ADamagedFileIsReportedMovedAsideAndTheTableStartsEmpty) {
    // A thousand bytes match neither the 3680 of the old format nor the 1203840 of the current
    // one, so the file can be neither loaded nor converted.
    const QByteArray shortFile(1000, '\x07');
    WriteFile("Result.ini", shortFile);
    BoxSeen seen;
    BoxAnswers script{{&seen, QMessageBox::Ok}};
    Open();
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(seen.text.contains("«Result.ini.bak»")) << seen.text.toStdString();
    // Moved, not copied: the original name is gone and the backup holds the same bytes. No empty
    // table is written in its place at start-up.
    EXPECT_FALSE(QFileInfo::exists("Result.ini"));
    EXPECT_EQ(ReadFile("Result.ini.bak"), shortFile);
    EXPECT_EQ(RecordLabel(), "0");
    for (const auto& e : K().Table().Entries) EXPECT_TRUE(storage::IsFree(e));
}

TEST_F(Records, AWonGameIsPlacedWithItsNameLevelAndHistory) {
    auto table = storage::NewRecordsTable();
    PutRecord(*table, 0, "ten", 10);
    PutRecord(*table, 1, "twenty", 20);
    PutRecord(*table, 2, "thirty", 30);
    WriteRecordsFile(*table);
    Open();
    S().SetLevel(4);
    // The single winning turn brings the count to 20, a tie with "twenty". An equal game goes
    // below the older one, so this one lands in slot 2 and pushes "thirty" to slot 3.
    OneMoveFromWinning(20, 4);
    ClickWinningArrow();
    GiveName(QStringLiteral("Пётр Ёлкин"));
    EXPECT_FALSE(NameField()->isVisible());

    auto saved = LoadedFile();
    const auto& e = saved->Entries[2];  // below the older 20-move game
    EXPECT_EQ(storage::TextOf(e.Name), QStringLiteral("Пётр Ёлкин"));
    // Names are stored in Windows-1251, one byte a letter. Ё (A8) and ё (B8) lie outside the
    // unbroken run of the other Russian letters, so a conversion that merely shifts that run would
    // get them wrong.
    EXPECT_EQ(e.Name.Bytes(), "\xCF\xB8\xF2\xF0 \xA8\xEB\xEA\xE8\xED");
    // The stored difficulty is one above the session's level: level 4 is written as 5.
    EXPECT_EQ(e.Difficulty, 5);
    // History entry 0 is the deal and entry 1 the board after the winning turn, so the last index
    // is 1 although the move count is 20.
    EXPECT_EQ(e.LastIndex, 1);
    EXPECT_EQ(storage::RecordMoves(e), 20);
    EXPECT_TRUE(engine::IsSolved(e.GameHistory[1].Board));
    EXPECT_EQ(storage::RecordDeal(e), OneShiftFromSolved());
    EXPECT_EQ(saved->Entries[3].Name.Bytes(), "thirty");
    EXPECT_EQ(RecordLabel(), "10");  // a stored game leaves the label alone
    EXPECT_EQ(BytesOfTable(*saved), BytesOfTable(K().Table()));
}

TEST_F(Records, AGameNotBetterThanSlotNineIsLostAndNothingIsWritten) {
    auto table = storage::NewRecordsTable();
    // Slots 0 to 9 get 10 to 19 moves, so the 19-move win below only ties with the last record,
    // and a tie is not enough to enter a full table.
    for (int s = 0; s < 10; ++s) PutRecord(*table, s, "r", 10 + s);
    const QByteArray bytes = WriteRecordsFile(*table);
    Open();
    OneMoveFromWinning(19);
    ClickWinningArrow();
    EXPECT_TRUE(LoseShown());
    EXPECT_FALSE(NameField()->isVisible());
    EXPECT_EQ(ReadFile("Result.ini"), bytes);
}

TEST_F(Records, AnEmptyNameDeclinesTheEntryAndWritesNothing) {
    auto table = storage::NewRecordsTable();
    PutRecord(*table, 0, "Alpha", 10);
    // The other nine slots hold 21 to 29 moves. A 15-move win belongs in slot 1 and pushes the
    // tenth record out of the full table, so declining has to bring that record back as well as
    // move the rest up.
    for (int i = 1; i < storage::RecordSlots; ++i) PutRecord(*table, i, "Old", 20 + i);
    const QByteArray before = WriteRecordsFile(*table);
    Open();
    OneMoveFromWinning(15);
    ClickWinningArrow();
    ASSERT_TRUE(NameField()->isVisible());
    GiveName(QString());
    EXPECT_FALSE(NameField()->isVisible());
    EXPECT_FALSE(W().records().WaitingForName());
    EXPECT_EQ(ReadFile(QStringLiteral("Result.ini")), before) << "nothing written";
    EXPECT_EQ(storage::TextOf(W().records().Table().Entries[9].Name), QStringLiteral("Old"))
        << "the tenth record is back in its place";
    // Slot 1 is back to its 20 + 1 moves; it would read 15 if the declined game had stayed.
    EXPECT_EQ(storage::RecordMoves(W().records().Table().Entries[1]), 21);
}

TEST_F(Records, AfterADeclinedEntryTheNextWinAsksAgainWithTheNameTyped) {
    Open();
    OneMoveFromWinning(30);
    ClickWinningArrow();
    GiveName(QString());
    EXPECT_FALSE(QFile::exists(storage::RecordsFileName));

    OneMoveFromWinning(40);
    ClickWinningArrow();
    GiveName(QStringLiteral("Аня"));
    // The 40-move game takes slot 0, which shows that the declined 30-move game left nothing
    // behind: it would have ranked higher.
    EXPECT_EQ(storage::TextOf(LoadedFile()->Entries[0].Name), QStringLiteral("Аня"));

    OneMoveFromWinning(50);
    ClickWinningArrow();
    ASSERT_TRUE(NameField()->isVisible());
    EXPECT_EQ(NameField()->text(), QStringLiteral("Аня"));
    // Enter alone is enough here, because the field already offers the last name given.
    PressAndReleaseEnter(NameField());
    EXPECT_EQ(storage::TextOf(LoadedFile()->Entries[1].Name), QStringLiteral("Аня"));
}

TEST_F(Records, AChallengeIsWonOnlyWithFewerMovesAndStaysInItsSlot) {
    struct Case {
        int moves;
        bool won;
    };
    // The record to beat has 5 moves: equalling it loses, 4 wins.
    for (const Case c : {Case{5, false}, Case{4, true}}) {
        SCOPED_TRACE(c.moves);
        auto table = storage::NewRecordsTable();
        PutRecord(*table, 0, "one", 1);
        PutRecord(*table, 1, "five", 5, OneShiftFromSolved(), 2);
        PutRecord(*table, 2, "nine", 9);
        const QByteArray bytes = WriteRecordsFile(*table);
        Open();
        BoxAnswers confirm{{nullptr, QMessageBox::Ok}};
        ASSERT_NE(K().StartChallenge(1), nullptr);
        ASSERT_TRUE(confirm.Done());
        // During a challenge the label shows the count to beat, not slot 0's count of 1.
        EXPECT_EQ(RecordLabel(), "5");
        EXPECT_EQ(S().ChallengeSlot(), 1);
        // The deal's count as the record's: one move short of the record, or equal.
        auto history = std::make_unique<engine::GameHistory>();
        (*history)[0].Board = OneShiftFromSolved();
        (*history)[0].Moves = c.moves - 1;
        ASSERT_TRUE(S().Install(*history, 0, 9));
        ClickWinningArrow();
        if (c.won) {
            GiveName(QStringLiteral("Лев"));
            auto saved = LoadedFile();
            EXPECT_EQ(storage::TextOf(saved->Entries[1].Name), QStringLiteral("Лев"));
            EXPECT_EQ(storage::RecordMoves(saved->Entries[1]), 4);
            // A challenge won replaces the beaten record. Ordinary placement would also put 4
            // moves in slot 1, but would push "five" down into slot 2, where "nine" must still be.
            EXPECT_EQ(saved->Entries[2].Name.Bytes(), "nine");
            EXPECT_FALSE(LoseShown());
            EXPECT_EQ(S().ChallengeTarget(), 4) << "the challenge goes on against the record now in the slot";
        } else {
            EXPECT_TRUE(LoseShown());
            EXPECT_EQ(ReadFile("Result.ini"), bytes);
        }
        EXPECT_EQ(S().ChallengeSlot(), 1);
        // The window goes before the next case rewrites the file, so that case starts up from its
        // own table.
        window_.reset();
    }
}

TEST_F(Records, CancellingTheChallengeChangesNothing) {
    auto table = storage::NewRecordsTable();
    PutRecord(*table, 0, "best", 12, OneShiftFromSolved());
    WriteRecordsFile(*table);
    Open();
    const engine::Board before = S().Board();
    BoxSeen seen;
    BoxAnswers script{{&seen, QMessageBox::Cancel}};
    // A non-null result means only that the question was asked; here the answer is Cancel and no
    // challenge starts. The text counts places from one, so slot 0 is asked about as place 1.
    EXPECT_NE(K().StartChallenge(0), nullptr);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(seen.title, "Внимание!");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.text,
              "Вы хотите обыграть игрока занимающего 1 место?\nВам будет предложен тот же расклад.\n"
              "Если Вы потратите меньше ходов, то сотрете его из списка лучших,\n"
              "если больше, то, наоборот, Ваш результат не будет защитан...");
    EXPECT_EQ(seen.buttons, (QList<QMessageBox::StandardButton>{QMessageBox::Ok, QMessageBox::Cancel}));
    EXPECT_EQ(S().Board(), before);
    EXPECT_EQ(S().ChallengeSlot(), -1);
    EXPECT_EQ(K().StartChallenge(5), nullptr);  // a free slot asks nothing
}

TEST_F(Records, ClosingTheWindowDuringTheNameEntryPutsTheEntriesBackAndWritesNothing) {
    auto table = storage::NewRecordsTable();
    PutRecord(*table, 0, "ten", 10);
    PutRecord(*table, 1, "thirty", 30);
    const QByteArray bytes = WriteRecordsFile(*table);
    Open();
    OneMoveFromWinning(20);
    ClickWinningArrow();
    ASSERT_TRUE(K().WaitingForName());
    EXPECT_EQ(K().Table().Entries[2].Name.Bytes(), "thirty") << "moved down before the wait";
    // Text typed without Enter is not a name given, so closing now declines the entry just as an
    // empty name does.
    TypeText(NameField(), QStringLiteral("Half"));
    W().close();
    EXPECT_FALSE(K().WaitingForName());
    EXPECT_EQ(ReadFile("Result.ini"), bytes);
    EXPECT_EQ(BytesOfTable(K().Table()), bytes);  // the moved entries are back in place
}

}  // namespace
