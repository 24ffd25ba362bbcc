// The save and load panels: what a save writes and what a load puts back into
// the game, the names and files they refuse, and that a failure changes nothing.

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <QLineEdit>
#include "GameSession.h"
#include "LoadPanel.h"
#include "SavePanel.h"
#include "SavedGameTestSupport.h"
#include "SavedGames.h"
#include "UiTestSupport.h"

namespace {

using savedtest::BoxWatcher;
using savedtest::FileBytes;
using savedtest::ImageBytes;
using testsupport::BytesOf;
using testsupport::Hms;

// Runs a real load panel and a real save panel over one GameSession, with a fake clock, scripted
// randomness and a save folder inside a temporary directory. Tests click child controls found by
// object name, then compare the session, the files on disk and the message boxes with what they
// expect. GameState flattens the session into bytes, so "nothing changed" becomes one comparison
// of a copy taken before a click with one taken after it. SetUp builds the panels and makes a
// deal, but leaves the save folder uncreated: a test that writes files itself must first make the
// folder or open a panel.
class SavedGamePanels : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.isValid());
        folder_ = QDir(scratch_.path()).filePath(QStringLiteral("Save"));
        host_.resize(318, 377);
        // The folder is handed over as a callback and the host as parent, which is why a search
        // from host_ reaches the controls of both panels.
        load_ = new ui::LoadPanel(session_, [this] { return folder_; }, &host_);
        save_ = new ui::SavePanel(session_, [this] { return folder_; }, &host_);
        load_->move(48, 96);
        save_->move(48, 96);
        host_.show();
        // The focus checks need an active window: hasFocus() stays false for a field in a window
        // that isn't active.
        host_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
        session_.NewDeal();
    }

    template <class T = QWidget>
    T* Find(const char* name) {
        // The search is recursive, so one lookup serves both panels. A missing control is recorded
        // as a failure, yet the null pointer is still returned, because a fatal ASSERT can't be
        // used in a function that returns a value.
        T* control = host_.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << "no " << name;
        return control;
    }
    void Click(const char* name) { QTest::mouseClick(Find(name), Qt::LeftButton); }

    // Moves on the board, each recorded a few seconds after the last.
    void Play(int moves) {
        for (int i = 0; i < moves; ++i) {
            // The clock moves before the move is made, so successive snapshots are recorded at
            // different times. The remainder keeps the row within 0 to 8; each call starts again
            // at row 0.
            clock_.Advance(3);
            session_.PlayMove(engine::Move::RowRight(i % 9));
        }
    }
    void Type(const QString& text) {
        auto* field = Find<QLineEdit>("mse");
        field->clear();
        // toLatin1() gives 0 for a character outside Latin-1, and a space is typed in its place.
        // The field then differs from the wanted text, and the next line sets it directly.
        for (QChar ch : text) QTest::keyClick(field, ch.toLatin1() ? ch.toLatin1() : ' ');
        if (field->text() != text) field->setText(text);  // Cyrillic: set as typed
    }
    void SelectInLoadList(const QString& name) {
        auto* list = Find<QListWidget>("listfileop");
        const auto items = list->findItems(name, Qt::MatchExactly);
        // The panel must have been opened first, since opening is what fills the list. A failed
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        list->setCurrentItem(items.first());
    }
    // An empty name gives a file called just ".svg2", which the test of a game saved before any
    // move relies on.
    QString SavedPath(const QString& name) const { return QDir(folder_).filePath(name + QStringLiteral(".svg2")); }

    // Everything of the game that a load or save must not touch when it fails.
    std::vector<std::uint8_t> GameState() {
        std::vector<std::uint8_t> state = BytesOf(session_.History());
        // Each value is widened to 64 bits and written as eight bytes, lowest first, so the seven
        // values take 56 bytes whatever their own types. The stopwatch reading is among them, so
        // the clock must not be advanced between two states that are to be compared.
        for (std::int64_t value : {std::int64_t{session_.MoveIndex()}, std::int64_t{session_.Level()},
                                   std::int64_t{session_.RedoFlag()}, std::int64_t{session_.MoveCounter()},
                                   session_.StopwatchSeconds(), std::int64_t{session_.StopwatchRunning()},
                                   std::int64_t{session_.ChallengeSlot()}})
            for (int b = 0; b < 8; ++b) state.push_back(static_cast<std::uint8_t>(value >> (8 * b)));
        const auto board = BytesOf(session_.Board());
        state.insert(state.end(), board.begin(), board.end());
        const auto base = BytesOf(session_.StopwatchBase());
        state.insert(state.end(), base.begin(), base.end());
        return state;
    }

    // Members are destroyed in reverse order: the host goes first and takes its child panels with
    // it, then the session, then the random source and clock it was built from, and last the
    // temporary directory, which deletes its contents.
    QTemporaryDir scratch_;
    QString folder_;
    testsupport::FakeClock clock_{Hms(10, 0, 0)};
    testsupport::ScriptedRandom random_{77};
    engine::GameSession session_{clock_, random_};
    QWidget host_;
    ui::LoadPanel* load_ = nullptr;
    ui::SavePanel* save_ = nullptr;
};

TEST_F(SavedGamePanels, PanelsHaveTheirControlsInPlace) {
    struct Place {
        const char* name;
        QRect geometry;
    };
    // Positions are relative to each control's own panel, so the two lists can share one
    // rectangle. In the save panel the buttons touch (177 + 23 = 200), while in the load panel 8
    // pixels lie between them (161 + 23 = 184, next at 192).
    const Place places[] = {
        {"ListFile", {8, 32, 201, 145}}, {"Shape2", {6, 184, 169, 25}},    {"mse", {9, 187, 164, 20}},
        {"sbsave", {177, 187, 23, 22}},  {"sbsaveno", {200, 187, 23, 22}}, {"listfileop", {8, 32, 201, 145}},
        {"sbopen", {161, 187, 23, 22}},  {"sbopenno", {192, 187, 23, 22}},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        // Find has already reported a missing control; the test here only avoids reading the
        // geometry of a null pointer and lets the remaining places be checked.
        if (QWidget* control = Find(place.name)) {
            EXPECT_EQ(control->geometry(), place.geometry);
        }
    }
    EXPECT_EQ(Find<QLabel>("Label5")->text(), QStringLiteral("Сохранение игры"));
    EXPECT_EQ(Find<QLabel>("Label1")->text(), QStringLiteral("Загрузка игры"));
    EXPECT_EQ(Find("Label5")->pos(), QPoint(11, 2));
    EXPECT_EQ(save_->size(), QSize(225, 225));
    EXPECT_EQ(load_->size(), QSize(225, 225));
    auto* field = Find<QLineEdit>("mse");
    EXPECT_EQ(field->maxLength(), 255);
    // The mask drops the vertical flags, so only the horizontal alignment is compared.
    EXPECT_EQ(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_FALSE(save_->isVisible());
    EXPECT_FALSE(load_->isVisible());
}

TEST_F(SavedGamePanels, OpeningCreatesAMissingFolderAndTheNameFieldKeepsItsText) {
    ASSERT_FALSE(QFileInfo::exists(folder_));
    load_->Open();
    EXPECT_TRUE(QFileInfo(folder_).isDir());
    EXPECT_TRUE(load_->isVisible());
    EXPECT_EQ(Find<QListWidget>("listfileop")->count(), 0);

    // The text is set while the save panel is still hidden, so finding it after Open() shows that
    // opening doesn't clear the field.
    Find<QLineEdit>("mse")->setText(QStringLiteral("старое"));
    save_->Open();
    EXPECT_TRUE(save_->isVisible());
    EXPECT_EQ(Find<QLineEdit>("mse")->text(), QStringLiteral("старое"));
    EXPECT_TRUE(Find("mse")->hasFocus());
}

TEST_F(SavedGamePanels, PickingANameInTheListPutsItIntoTheField) {
    ASSERT_TRUE(QDir().mkpath(folder_));
    savedtest::WriteBytes(SavedPath(QStringLiteral("первая")), ImageBytes(*savedtest::DistinctGame(0, 9)));
    save_->Open();
    auto* list = Find<QListWidget>("ListFile");
    ASSERT_EQ(list->count(), 1);
    EXPECT_TRUE(list->selectedItems().isEmpty()) << "a fresh listing has no selected item";
    Find<QLineEdit>("mse")->setText(QStringLiteral("что-то"));
    // An item view receives its mouse events on the viewport, and visualItemRect() is given in
    // viewport coordinates, so the click must go there and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(Find<QLineEdit>("mse")->text(), QStringLiteral("первая"));
    EXPECT_TRUE(Find("mse")->hasFocus());
}

TEST_F(SavedGamePanels, ASaveWritesTheWholeHistoryAndChangesNothingInTheGame) {
    Play(6);
    session_.UndoMove();
    session_.UndoMove();  // at 4 of 6: the later snapshots stay in the history
    save_->Open();
    Type(QStringLiteral("game1"));
    // Taken after the panel is open and the name typed, so the click on the save button is the
    // only thing between the two states.
    const auto before = GameState();
    Click("sbsave");
    EXPECT_FALSE(save_->isVisible());
    EXPECT_EQ(GameState(), before);

    const QByteArray bytes = FileBytes(SavedPath(QStringLiteral("game1")));
    // The layout is 1001 snapshots of 120 bytes each (120120), then two 32-bit integers: the move
    // index at 120120 and the level at 120124.
    ASSERT_EQ(bytes.size(), 120128);
    EXPECT_EQ(std::memcmp(bytes.constData(), &session_.History(), 120120), 0);
    std::int32_t lastIndex = 0, level = 0;
    // Copied out with memcpy, since the bytes in the buffer need not be aligned for a 32-bit read.
    std::memcpy(&lastIndex, bytes.constData() + 120120, 4);
    std::memcpy(&level, bytes.constData() + 120124, 4);
    // Six moves less two undos: the file holds the current position, not the last recorded move.
    EXPECT_EQ(lastIndex, 4);
    EXPECT_EQ(level, session_.Level());
    EXPECT_EQ(session_.History()[6].Moves, 6) << "snapshots past the position are saved too";

    // Saving again under the same name replaces the file silently.
    Play(1);
    // No name is typed this time: the field still holds "game1" from the first save. One more move
    // takes the position from 4 to 5.
    save_->Open();
    Click("sbsave");
    // The temporary byte array lives until the end of the full statement, so its pointer stays
    // valid during the copy.
    std::memcpy(&lastIndex, FileBytes(SavedPath(QStringLiteral("game1"))).constData() + 120120, 4);
    EXPECT_EQ(lastIndex, 5);
}

TEST_F(SavedGamePanels, ALoadPutsTheSavedPositionBackAndLeavesTheRest) {
    session_.SetLevel(5);
    session_.NewDeal();
    Play(5);
    session_.UndoMove();  // at 4 of 5
    save_->Open();
    Type(QStringLiteral("g"));
    Click("sbsave");
    // Copies, not references: the next game writes into the same session, and the loaded history
    // has to be compared with what was there when it was saved.
    const auto savedHistory = BytesOf(session_.History());
    const engine::Snapshot at4 = session_.History()[4];

    // Another game in between, at another level, with a challenge going on.
    session_.SetLevel(9);
    session_.NewDeal();
    Play(2);
    ASSERT_TRUE(session_.StartChallenge(3, session_.Board(), 40));
    const std::int32_t redo = session_.RedoFlag();
    // Moves the clock well past the saved game, so a stopwatch base merely left as it was, or
    // restored to its old value, would not pass the check below.
    clock_.Advance(100);

    load_->Open();
    SelectInLoadList(QStringLiteral("g"));
    BoxWatcher watcher;
    Click("sbopen");
    EXPECT_EQ(watcher.seen.count, 0);
    EXPECT_FALSE(load_->isVisible());
    EXPECT_EQ(BytesOf(session_.History()), savedHistory) << "all 1001 snapshots";
    EXPECT_EQ(session_.MoveIndex(), 4);
    EXPECT_EQ(session_.Level(), 5);
    EXPECT_EQ(session_.MoveCounter(), at4.Moves);
    EXPECT_EQ(session_.Board(), at4.Board);
    // The stopwatch reads now minus base, so a base of now minus the snapshot's elapsed time
    // resumes at the time recorded for move 4; the time spent on the other game isn't counted.
    EXPECT_DOUBLE_EQ(session_.StopwatchBase(), clock_.now - at4.Elapsed);
    EXPECT_TRUE(session_.StopwatchRunning());
    EXPECT_EQ(session_.ChallengeSlot(), 3) << "a challenge goes on with the loaded game";
    EXPECT_EQ(session_.RedoFlag(), redo);
    // Redo past the loaded position finds the later snapshot of the file.
    session_.UndoMove();
    session_.RedoMove();
    EXPECT_EQ(session_.MoveIndex(), 4);
}

TEST_F(SavedGamePanels, AGameSavedBeforeAnyMoveLoadsAsItsDeal) {
    const engine::Board deal = session_.Board();
    save_->Open();
    Type(QString());
    Click("sbsave");
    EXPECT_TRUE(QFileInfo(SavedPath(QString())).isFile()) << "an empty name saves as \".svg2\"";
    Play(3);
    load_->Open();
    SelectInLoadList(QString());
    BoxWatcher watcher;
    Click("sbopen");
    EXPECT_EQ(watcher.seen.count, 0);
    EXPECT_EQ(session_.MoveIndex(), 0);
    EXPECT_EQ(session_.MoveCounter(), 0);
    EXPECT_EQ(session_.Board(), deal);
    // The deal's own snapshot has no elapsed time, so the base is the present moment. Play(3)
    // advanced the clock by 9 seconds, so the base must have moved with the load.
    EXPECT_DOUBLE_EQ(session_.StopwatchBase(), clock_.now);
}

TEST_F(SavedGamePanels, EveryLoadFailureShowsTheOneBoxAndLeavesTheGame) {
    ASSERT_TRUE(QDir().mkpath(folder_));
    const QByteArray good = ImageBytes(*savedtest::DistinctGame(7, 4));
    // Makes a copy of the sound file with one 32-bit field replaced. The non-const data() call
    // detaches the copy from the shared buffer, so the sound bytes stay intact for the next case.
    auto withInt = [&](int at, std::int32_t value) {
        QByteArray bytes = good;
        std::memcpy(bytes.data() + at, &value, 4);
        return bytes;
    };
    // One byte less than the 120128 a complete file needs.
    savedtest::WriteBytes(SavedPath(QStringLiteral("short")), good.left(120127));
    // The history has 1001 snapshots, so valid indexes run from 0 to 1000; -1 and 1001 are the
    // nearest values outside.
    savedtest::WriteBytes(SavedPath(QStringLiteral("index-1")), withInt(120120, -1));
    savedtest::WriteBytes(SavedPath(QStringLiteral("index1001")), withInt(120120, 1001));
    savedtest::WriteBytes(SavedPath(QStringLiteral("level1")), withInt(120124, 1));
    savedtest::WriteBytes(SavedPath(QStringLiteral("level10")), withInt(120124, 10));
    // A directory whose name carries the save suffix is listed like a saved game, but can't be
    // read as one.
    ASSERT_TRUE(QDir(folder_).mkdir(QStringLiteral("folder.svg2")));
    Play(2);

    const char* cases[] = {nullptr, "short", "index-1", "index1001", "level1", "level10", "folder"};
    for (const char* name : cases) {
        SCOPED_TRACE(name ? name : "nothing selected");
        // A failed load hides the panel too, so every case opens it again. In the first case
        // nothing is then selected.
        load_->Open();
        if (name) SelectInLoadList(QString::fromLatin1(name));
        const auto before = GameState();
        // Created before the click so that it is already watching when the box appears.
        BoxWatcher watcher;
        Click("sbopen");
        EXPECT_EQ(watcher.seen.count, 1);
        EXPECT_EQ(watcher.seen.title, QStringLiteral("Ошибка"));
        EXPECT_EQ(watcher.seen.text, QStringLiteral("Игра сохранена в старой версии, загрузка не возможна."));
        EXPECT_EQ(watcher.seen.informativeText, QString()) << "the text alone, no second line";
        EXPECT_EQ(watcher.seen.icon, QMessageBox::Critical);
        EXPECT_FALSE(load_->LastFailure().isEmpty()) << "the reason is kept";
        EXPECT_EQ(GameState(), before);
        EXPECT_FALSE(load_->isVisible());
    }
    // The same file with sound fields loads.
    savedtest::WriteBytes(SavedPath(QStringLiteral("fine")), good + QByteArray(9, 'z'));
    load_->Open();
    SelectInLoadList(QStringLiteral("fine"));
    EXPECT_TRUE(load_->Load());
    EXPECT_EQ(session_.MoveIndex(), 7);
}

TEST_F(SavedGamePanels, ARefusedNameIsReportedWritesNothingAndKeepsThePanelOpen) {
    save_->Open();
    Play(1);
    // Either kind of slash is refused, also on systems where a backslash is an ordinary character
    // in a file name.
    for (const QString& name : {QStringLiteral("../escape"), QStringLiteral("a/b"), QStringLiteral("a\\b")}) {
        SCOPED_TRACE(name.toStdString());
        Type(name);
        const auto before = GameState();
        BoxWatcher watcher;
        Click("sbsave");
        EXPECT_EQ(watcher.seen.count, 1);
        EXPECT_NE(watcher.seen.text.indexOf(QStringLiteral("не подходит")), -1) << watcher.seen.text.toStdString();
        // Unlike a failed load, a refused name leaves the panel open, so the loop can type the
        // next one without opening it again.
        EXPECT_TRUE(save_->isVisible());
        EXPECT_EQ(GameState(), before);
    }
    // "../escape" would land here, beside the save folder. Hidden entries are listed as well, so a
    // leftover dot file would also be noticed.
    EXPECT_EQ(QDir(scratch_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("Save")});
    EXPECT_TRUE(QDir(folder_).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

TEST_F(SavedGamePanels, AFolderThatCannotBeMadeIsReportedAndThePanelsStayHidden) {
    // A plain file now occupies the folder's path, so a directory can't be created there.
    savedtest::WriteBytes(folder_, "a file where the folder should be");
    EXPECT_THROW(save_->Open(), storage::SavedGameError);
    EXPECT_THROW(load_->Open(), storage::SavedGameError);
    EXPECT_FALSE(save_->isVisible());
    EXPECT_FALSE(load_->isVisible());
}

TEST_F(SavedGamePanels, CancelHidesAndChangesNothing) {
    save_->Open();
    load_->Open();
    const auto before = GameState();
    // Both panels sit at the same place, the load panel opened last. QTest delivers the click
    // straight to the named button, so being covered doesn't matter.
    Click("sbsaveno");
    Click("sbopenno");
    EXPECT_FALSE(save_->isVisible());
    EXPECT_FALSE(load_->isVisible());
    EXPECT_EQ(GameState(), before);
    EXPECT_TRUE(QDir(folder_).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

}  // namespace
