// The game stored is the game won: whatever the player does while the name
// entry waits, and however the win was made, the slot receives the deal,
// history, index and level of the winning move, and only a name the player
// gives ends the wait.

#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>

#include <functional>

#include "ExtrasMenu.h"
#include "Language.h"
#include "RecordsFile.h"
#include "RecordsTestSupport.h"
#include "SavedGameImage.h"
#include "SavedGameSamples.h"
#include "TextCodec.h"

using namespace recordstest;

namespace {

// The game as it stood at the winning move, read off the session then.
struct WonNow {
    QByteArray history;
    std::int32_t lastIndex = 0;
    std::int32_t difficulty = 0;
};

class RecordsWait : public RecordsFixture {
protected:
    // Two records, so a 20-move win goes to slot 1 and moves "thirty" down.
    QByteArray OpenWithTwoRecords() {
        auto table = storage::NewRecordsTable();
        PutRecord(*table, 0, "ten", 10, OneShiftFromSolved());
        PutRecord(*table, 1, "thirty", 30);
        const QByteArray bytes = WriteRecordsFile(*table);
        Open();
        return bytes;
    }
    WonNow Now() {
        const auto history = testsupport::BytesOf(S().History());
        return {QByteArray(reinterpret_cast<const char*>(history.data()), static_cast<qsizetype>(history.size())),
                S().MoveIndex(), S().DifficultyIndex()};
    }
    void ExpectStored(const storage::RecordEntry& e, const WonNow& won, const QString& name) {
        EXPECT_EQ(storage::TextOf(e.Name), name);
        EXPECT_EQ(e.LastIndex, won.lastIndex);
        EXPECT_EQ(e.Difficulty, won.difficulty);
        const auto history = testsupport::BytesOf(e.GameHistory);
        EXPECT_TRUE(QByteArray(reinterpret_cast<const char*>(history.data()),
                               static_cast<qsizetype>(history.size())) == won.history)
            << "the stored history is not the won game's";
    }
    void PressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Through the window system's door, so the focus decides who gets it.
        QTest::keyPress(W().windowHandle(), static_cast<Qt::Key>(key), modifiers);
    }
    void ReleaseKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyRelease(W().windowHandle(), static_cast<Qt::Key>(key), modifiers);
    }
};

TEST_F(RecordsWait, AWinByTheEnterKeyLeavesTheNameEntryOpenUntilANameIsGiven) {
    const QByteArray bytes = OpenWithTwoRecords();
    // A deal one clockwise turn around (4, 4) from solved, 20 moves in.
    auto history = std::make_unique<engine::GameHistory>();
    (*history)[0].Board = engine::Applied(testsupport::SolvedBoard(), engine::Move::CounterClockwise(4, 4));
    (*history)[0].Moves = 19;
    ASSERT_TRUE(S().Install(*history, 0, 9));
    W().activateWindow();
    W().setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&W()));

    PressKey(Qt::Key_Return);  // the cursor starts at (4, 4): this turn wins
    ASSERT_TRUE(engine::IsSolved(S().Board()));
    ASSERT_TRUE(NameField()->isVisible());
    const WonNow won = Now();
    // The same key comes up in the name field, which now has the focus, and
    // so do a held key's repeats: none of them ends the entry.
    ReleaseKey(Qt::Key_Return);
    QKeyEvent repeatPress(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(NameField(), &repeatPress);
    QApplication::sendEvent(NameField(), &repeatRelease);
    EXPECT_TRUE(NameField()->isVisible());
    EXPECT_TRUE(K().WaitingForName());
    EXPECT_EQ(ReadFile("Result.ini"), bytes) << "nothing is written before a name is given";

    TypeText(NameField(), QStringLiteral("Клава"));
    PressKey(Qt::Key_Return);
    ReleaseKey(Qt::Key_Return);
    EXPECT_FALSE(NameField()->isVisible());
    auto saved = storage::NewRecordsTable();
    ASSERT_EQ(storage::LoadRecords(*saved).kind, storage::RecordsLoad::Current);
    ExpectStored(saved->Entries[1], won, QStringLiteral("Клава"));
    EXPECT_EQ(saved->Entries[2].Name.Bytes(), "thirty");
}

// What the player might try while the name is awaited; each would change the
// game in play, and each is refused until the name is given.
class RecordsWaitAction;
struct WaitAction {
    const char* name;
    std::function<void(RecordsWaitAction&)> act;
};

void PrintTo(const WaitAction& action, std::ostream* os) { *os << action.name; }

class RecordsWaitAction : public RecordsWait, public ::testing::WithParamInterface<WaitAction> {
public:
    engine::GameSession& Session() { return S(); }
    ui::RecordKeeper& Keeper() { return K(); }
    void ClickControl(const char* name, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(Find<QWidget>(name), button);
    }
    void PressControl(const char* name, Qt::MouseButton button) { QTest::mousePress(Find<QWidget>(name), button); }
    QWidget* Widget(const char* name) { return Find<QWidget>(name); }
    bool Shown(const char* name) { return Widget(name) && Widget(name)->isVisible(); }
    void ClickArrow(uitest::Side side, int line) {
        if (QWidget* arrow = Arrow(side, line)) QTest::mouseClick(arrow, Qt::LeftButton, Qt::NoModifier, QPoint(12, 12));
    }
    void LoadThroughThePanel() {
        const QString folder = QDir::current().filePath(QStringLiteral("Save"));
        ASSERT_TRUE(QDir().mkpath(folder));
        W().setSaveFolder(folder);
        const auto bytes = storage::EncodeSavedGameImage(*testsupport::DistinctGame(5, 3));
        QFile file(QDir(folder).filePath(QStringLiteral("другая.svg2")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())),
                  static_cast<qint64>(bytes.size()));
        file.close();
        ClickControl("sbopengame");
        EXPECT_FALSE(Shown("pnopen"));
    }
};

TEST_P(RecordsWaitAction, NothingChangesTheGameUntilTheNameIsGiven) {
    const QByteArray bytes = OpenWithTwoRecords();
    S().SetLevel(4);
    OneMoveFromWinning(20, 4);
    ClickWinningArrow();
    ASSERT_TRUE(NameField()->isVisible());
    const WonNow won = Now();
    const engine::Board board = S().Board();
    const int index = S().MoveIndex();

    GetParam().act(*this);
    EXPECT_EQ(S().Board(), board) << "refused while the name is awaited";
    EXPECT_EQ(S().MoveIndex(), index);
    EXPECT_EQ(S().ChallengeSlot(), -1);
    EXPECT_EQ(S().Level(), 4);
    EXPECT_TRUE(NameField()->isVisible()) << "the entry stays until a name is given";
    EXPECT_TRUE(NameField()->hasFocus()) << "and keeps the keys";
    EXPECT_EQ(ReadFile("Result.ini"), bytes) << "nothing is written during the wait";

    GiveName(QStringLiteral("Ира"));
    auto saved = storage::NewRecordsTable();
    ASSERT_EQ(storage::LoadRecords(*saved).kind, storage::RecordsLoad::Current);
    std::vector<std::string> names;
    for (const auto& e : saved->Entries) names.push_back(e.Name.Bytes());
    EXPECT_EQ(names, (std::vector<std::string>{"ten", "\xC8\xF0\xE0", "thirty", "", "", "", "", "", "", ""}));
    ExpectStored(saved->Entries[1], won, QStringLiteral("Ира"));
    EXPECT_EQ(BytesOfTable(*saved), BytesOfTable(K().Table()));
    EXPECT_FALSE(K().WaitingForName());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecordsWaitAction,
    ::testing::Values(
        WaitAction{"NewDeal", [](RecordsWaitAction& t) {
                       t.PressControl("sbnewgame", Qt::LeftButton);
                   }},
        WaitAction{"Restart", [](RecordsWaitAction& t) {
                       t.PressControl("sbnewgame", Qt::RightButton);
                   }},
        WaitAction{"Move", [](RecordsWaitAction& t) {
                       t.ClickArrow(uitest::Side::Top, 4);
                   }},
        WaitAction{"Undo", [](RecordsWaitAction& t) { t.ClickControl("sbback"); }},
        WaitAction{"Load", [](RecordsWaitAction& t) { t.LoadThroughThePanel(); }},
        WaitAction{"Challenge", [](RecordsWaitAction& t) { EXPECT_EQ(t.Keeper().StartChallenge(0), nullptr); }},
        WaitAction{"Difficulty",
                   [](RecordsWaitAction& t) {
                       t.ClickControl("sbcloh");
                       EXPECT_FALSE(t.Shown("pncloh"));
                   }},
        WaitAction{"Keys",
                   [](RecordsWaitAction& t) {
                       // The Enter that would turn a ring, F2, Ctrl+Z: the field has them.
                       for (int key : {Qt::Key_F2, Qt::Key_F3, Qt::Key_H})
                           QTest::keyClick(t.Widget("nameme"), Qt::Key(key));
                       QTest::keyClick(t.Widget("nameme"), Qt::Key_Z, Qt::ControlModifier);
                   }},
        WaitAction{"BoardClick",
                   [](RecordsWaitAction& t) {
                       // A solved column shifted by three would stay solved: a second win.
                       t.ClickArrow(uitest::Side::Top, 0);
                       QTest::mouseClick(t.Widget("p"), Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
                   }}),
    [](const ::testing::TestParamInfo<WaitAction>& info) { return std::string(info.param.name); });

// A change of language while the name is awaited: the entry speaks the new
// language at once, keeps what was typed and the keyboard, and the game is
// stored under that name.
TEST_F(RecordsWait, TheNameEntrySpeaksANewLanguageAndKeepsWhatWasTyped) {
    OpenWithTwoRecords();
    OneMoveFromWinning(20);
    ClickWinningArrow();
    ASSERT_TRUE(NameField()->isVisible());
    NameField()->setText(QStringLiteral("Пётр"));
    W().extras().LanguageAction(ui::Language::English)->trigger();
    EXPECT_EQ(Label("namelb")->text(), QStringLiteral("You won!"));
    EXPECT_EQ(Label("namelb1")->text(), QCoreApplication::translate("ui::NameEntryOverlay", "Введите имя:"));
    EXPECT_NE(Label("namelb1")->text(), QStringLiteral("Введите имя:"));
    EXPECT_EQ(NameField()->accessibleName(), Label("namelb1")->text());
    EXPECT_EQ(NameField()->text(), QStringLiteral("Пётр"));
    EXPECT_TRUE(NameField()->isVisible());
    EXPECT_TRUE(NameField()->hasFocus());
    W().extras().LanguageAction(ui::Language::Russian)->trigger();
    EXPECT_EQ(Label("namelb")->text(), QStringLiteral("Вы выйграли!"));
    GiveName(NameField()->text());
    EXPECT_EQ(storage::TextOf(K().Table().Entries[1].Name), QStringLiteral("Пётр"));
    ui::ForgetStoredLanguage();
}

}  // namespace
