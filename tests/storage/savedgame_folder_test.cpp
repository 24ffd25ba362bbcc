// The folder of saved games: where it is, what its listing shows and in which
// order, the names it refuses, and the files written and read in it.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <string>

#include "SavedGameSamples.h"
#include "SavedGames.h"
#include "TestSupport.h"

namespace {

using storage::SavedGameError;
using storage::SavedGames;

// Gives each test its own scratch directory with a path for the save folder inside it. The folder
// itself is not created, so a test that needs it beforehand makes it.
class SavedGamesFolder : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works with an unusable
    // path.
    void SetUp() override { ASSERT_TRUE(scratch_.isValid()); }
    QString Scratch(const QString& name) const { return QDir(scratch_.path()).filePath(name); }
    QString Folder() const { return Scratch(QStringLiteral("Save")); }

    // The assertions are fatal for this helper only: the failure is recorded and the calling test
    // goes on. The file is flushed and closed when the local QFile goes out of scope.
    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // Uses EXPECT because the fatal ASSERT macros cannot be used in a function that returns a
    // value.
    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }
    // Games are compared through their encoded image, so that every stored byte counts. This
    // QByteArray constructor makes a deep copy, so the local vector may go away.
    static QByteArray BytesOf(const storage::SavedGame& game) {
        const auto bytes = storage::EncodeSavedGameImage(game);
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    }
    static std::unique_ptr<storage::SavedGame> Game(std::int32_t lastIndex, std::int32_t level) {
        return testsupport::DistinctGame(lastIndex, level);
    }

    // Removes the directory with everything in it when the fixture is destroyed after each test.
    QTemporaryDir scratch_;
};

TEST_F(SavedGamesFolder, AMissingFolderIsCreatedOneLevelAndListsNothing) {
    const SavedGames games(Folder());
    // The two listings differ on a missing folder: ListExisting returns an empty list and changes
    // nothing, while ListCreatingFolder makes the folder first. The order of the checks relies on
    // this.
    EXPECT_TRUE(games.ListExisting().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Folder())) << "the viewer's listing does not create the folder";
    EXPECT_TRUE(games.ListCreatingFolder().isEmpty());
    EXPECT_TRUE(QFileInfo(Folder()).isDir());
    EXPECT_TRUE(games.ListCreatingFolder().isEmpty()) << "opened again, still nothing until a game is saved";

    // One level only: a folder whose parent is missing is not made.
    const SavedGames deeper(Scratch(QStringLiteral("missing/Save")));
    // Both "missing" and "Save" would have to be made, so the call throws, and the next line
    // checks that it did not leave the upper one behind.
    EXPECT_THROW(deeper.ListCreatingFolder(), SavedGameError);
    EXPECT_FALSE(QFileInfo::exists(Scratch(QStringLiteral("missing"))));
}

TEST_F(SavedGamesFolder, ListsEveryKindOfMatchingEntryWithoutItsLastExtension) {
    ASSERT_TRUE(QDir().mkdir(Folder()));
    const QDir folder(Folder());
    // The content "x" is no saved game. The listing goes by the name alone, so such a file appears
    // in it all the same.
    WriteFile(folder.filePath(QStringLiteral("plain.svg2")), "x");
    WriteFile(folder.filePath(QStringLiteral("two.parts.svg2")), "x");
    WriteFile(folder.filePath(QStringLiteral(".svg2")), "x");            // hidden: the empty name
    WriteFile(folder.filePath(QStringLiteral(".hidden.svg2")), "x");
    WriteFile(folder.filePath(QStringLiteral("Имя игры.svg2")), "x");
    ASSERT_TRUE(folder.mkdir(QStringLiteral("sub.svg2")));               // a sub-folder is listed too
    WriteFile(folder.filePath(QStringLiteral("other.txt")), "x");
    // Here the last extension is .bak, so the name does not match although it contains .svg2.
    WriteFile(folder.filePath(QStringLiteral("plain.svg2.bak")), "x");
    ASSERT_TRUE(folder.mkdir(QStringLiteral("notagame")));

    QStringList listed = SavedGames(Folder()).ListCreatingFolder();
    // The listing comes in directory order, which differs between file systems, so both lists are
    // sorted before the comparison.
    listed.sort();
    // The empty QString stands for the file named just ".svg2".
    QStringList expected{QString(), QStringLiteral(".hidden"), QStringLiteral("plain"), QStringLiteral("sub"),
                         QStringLiteral("two.parts"), QStringLiteral("Имя игры")};
    expected.sort();
    EXPECT_EQ(listed, expected);
}

TEST_F(SavedGamesFolder, ListsInTheOrderTheDirectoryGivesNotSorted) {
    ASSERT_TRUE(QDir().mkdir(Folder()));
    // 101 is prime, so i * 37 % 101 gives 40 different numbers, and in no sorted order: 0, 37, 74,
    // 10 and so on. Creation order and name order thus differ.
    for (int i = 0; i < 40; ++i)
        WriteFile(QDir(Folder()).filePath(QStringLiteral("game%1.svg2").arg(i * 37 % 101)), "x");
    // What the file system yields, read independently of Qt.
    QStringList directoryOrder;
    for (const auto& entry : std::filesystem::directory_iterator(Folder().toStdString())) {
        const QString name = QString::fromStdString(entry.path().filename().string());
        // Cuts off the five characters of ".svg2".
        directoryOrder << name.chopped(5);
    }
    const QStringList listed = SavedGames(Folder()).ListCreatingFolder();
    EXPECT_EQ(listed, directoryOrder);
    QStringList sorted = listed;
    sorted.sort();
    // A file system may happen to yield the names sorted; then an unsorted listing cannot be told
    // from a sorted one and this check would fail for no reason.
    if (directoryOrder != sorted) {
        EXPECT_NE(listed, sorted);
    }
}

TEST_F(SavedGamesFolder, SavedBytesAreTheImageAndLoadBackWithAllSnapshots) {
    const SavedGames games(Folder());
    // With LastIndex 417 the snapshots from 418 to 1000 are past the end of play, yet they must be
    // written and read back too.
    const auto game = Game(417, 6);
    // The folder does not exist yet, so this also shows that saving creates it.
    games.Save(QStringLiteral("партия"), *game);
    const QString path = QDir(Folder()).filePath(QStringLiteral("партия.svg2"));
    EXPECT_EQ(ReadFile(path), BytesOf(*game));
    const auto loaded = games.Load(QStringLiteral("партия"));
    EXPECT_EQ(BytesOf(*loaded), BytesOf(*game));
    EXPECT_EQ(loaded->GameHistory[1000].Moves, 1000) << "snapshots past LastIndex travel too";
    EXPECT_EQ(games.ListCreatingFolder(), QStringList{QStringLiteral("партия")});
}

TEST_F(SavedGamesFolder, SavingUnderAnExistingNameReplacesItSilently) {
    const SavedGames games(Folder());
    games.Save(QStringLiteral("a"), *Game(1, 3));
    // Differs from the first game in LastIndex and level, so the file's bytes show which of the
    // two was kept.
    const auto second = Game(2, 8);
    games.Save(QStringLiteral("a"), *second);
    EXPECT_EQ(ReadFile(QDir(Folder()).filePath(QStringLiteral("a.svg2"))), BytesOf(*second));
    // Hidden files are included in the count, so a leftover temporary with a leading dot would be
    // noticed.
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary left behind";
}

TEST_F(SavedGamesFolder, AnEmptyNameSavesAsTheBareExtensionAndLoadsBack) {
    const SavedGames games(Folder());
    const auto game = Game(0, 2);
    // The empty name is a valid one: the extension is added to nothing, which gives ".svg2", and
    // listing and loading use the same empty name for it.
    games.Save(QString(), *game);
    EXPECT_TRUE(QFileInfo(QDir(Folder()).filePath(QStringLiteral(".svg2"))).isFile());
    EXPECT_EQ(games.ListCreatingFolder(), QStringList{QString()});
    EXPECT_EQ(BytesOf(*games.Load(QString())), BytesOf(*game));
}

TEST_F(SavedGamesFolder, NamesThatWouldLeaveTheFolderAreRefusedAndNothingIsWritten) {
    ASSERT_TRUE(QDir().mkdir(Folder()));
    // This folder exists so that "inner/x" would be a path that can be written; only the check of
    // the name stands in its way.
    ASSERT_TRUE(QDir().mkdir(Scratch(QStringLiteral("Save/inner"))));
    const SavedGames games(Folder());
    // Each name contains a slash, a backslash, two dots in a row or a null character. "x..y" is
    // refused although it would stay in the folder, and a backslash is refused even where the file
    // system takes it as an ordinary character. A null character would end the path early in a
    // system call that takes a C string.
    const QString refused[] = {
        QStringLiteral("../outside"), QStringLiteral(".."),         QStringLiteral("a/b"),
        QStringLiteral("inner/x"),    QStringLiteral("a\\b"),       QStringLiteral("..\\outside"),
        QStringLiteral("/tmp/x"),     QStringLiteral("x..y"),       QString(QStringLiteral("nul")) + QChar(u'\0') + "x",
        QStringLiteral("./"),
    };
    for (const QString& name : refused) {
        SCOPED_TRACE(name.toStdString());
        try {
            games.Save(name, *Game(1, 4));
            ADD_FAILURE() << "saved";
        } catch (const SavedGameError& error) {
            // The words, Russian for "does not fit", tell a refusal of the name from another
            // SavedGameError, such as a failed write to a path that was let through.
            EXPECT_NE(std::string(error.what()).find("не подходит"), std::string::npos) << error.what();
        }
        // Loading must refuse the same names as saving, so that a name cannot be used to read
        // outside the folder either.
        EXPECT_THROW(games.Load(name), SavedGameError);
    }
    // Nothing was written anywhere: the scratch folder holds only the two folders.
    QStringList everything;
    // Walks the whole scratch directory and not just Save, because "../outside" would land beside
    // the folder. The two entries expected are Save and Save/inner.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch_.path().toStdString()))
        everything << QString::fromStdString(entry.path().string());
    EXPECT_EQ(everything.size(), 2) << everything.join(QLatin1Char(' ')).toStdString();
}

TEST_F(SavedGamesFolder, FilesThatCannotBeReadAreRefused) {
    ASSERT_TRUE(QDir().mkdir(Folder()));
    const QDir folder(Folder());
    const SavedGames games(Folder());
    const QByteArray whole = BytesOf(*Game(5, 5));
    // A whole image has 120,128 bytes, so this one lacks just the last.
    WriteFile(folder.filePath(QStringLiteral("short.svg2")), whole.left(120127));
    WriteFile(folder.filePath(QStringLiteral("empty.svg2")), QByteArray());
    // The listing shows such a sub-folder as a game, so a user can pick it; loading it must fail
    // with the same error type as the others.
    ASSERT_TRUE(folder.mkdir(QStringLiteral("folder.svg2")));
    for (const char* name : {"short", "empty", "folder", "missing"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(games.Load(QString::fromLatin1(name)), SavedGameError);
    }
    // A longer file is read from its first 120,128 bytes.
    WriteFile(folder.filePath(QStringLiteral("long.svg2")), whole + QByteArray(100, 'z'));
    // The 100 bytes added at the end are ignored and do not turn up in the loaded game.
    EXPECT_EQ(BytesOf(*games.Load(QStringLiteral("long"))), whole);
}

TEST_F(SavedGamesFolder, AFolderThatCannotBeCreatedFailsTheSaveWithoutWriting) {
    // A plain file stands where the parent folder would be. No folder can be made under it,
    // whatever rights the user has, so the test needs no permissions.
    WriteFile(Scratch(QStringLiteral("file")), "not a folder");
    const SavedGames games(Scratch(QStringLiteral("file/Save")));
    EXPECT_THROW(games.Save(QStringLiteral("a"), *Game(1, 4)), SavedGameError);
    EXPECT_THROW(games.ListCreatingFolder(), SavedGameError);
    // The viewer's listing treats an unusable folder like a missing one and does not throw.
    EXPECT_TRUE(games.ListExisting().isEmpty());
}

TEST_F(SavedGamesFolder, AFolderBesideTheProgramThatCanBeUsedIsChosen) {
    const QString fallback = Scratch(QStringLiteral("data/app/Save"));
    // Missing but creatable: chosen, and not created by the choice.
    EXPECT_EQ(storage::ChooseSaveFolder(Folder(), fallback), Folder());
    // The choice must leave a missing folder missing; it is created later, by the first listing
    // that may create it or by a save.
    EXPECT_FALSE(QFileInfo::exists(Folder()));
    ASSERT_TRUE(QDir().mkdir(Folder()));
    EXPECT_EQ(storage::ChooseSaveFolder(Folder(), fallback), Folder());
    // Lists hidden entries and folders as well, so that no kind of leftover from trying the folder
    // is overlooked.
    EXPECT_EQ(QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 0)
        << "the write probe leaves nothing behind";
}

TEST_F(SavedGamesFolder, AFolderThatCannotBeCreatedFallsBackToTheUsersDataFolder) {
    WriteFile(Scratch(QStringLiteral("program")), "a file where the program folder would be");
    const QString fallback = Scratch(QStringLiteral("data/app/Save"));
    EXPECT_EQ(storage::ChooseSaveFolder(Scratch(QStringLiteral("program/Save")), fallback), fallback);
    // The choice makes the fallback's parent, here two levels deep, because the later listing
    // creates one level only and would throw if data/app were missing. Save itself is left for
    // that listing.
    EXPECT_TRUE(QFileInfo(Scratch(QStringLiteral("data/app"))).isDir()) << "the user's data folder is made";
    EXPECT_FALSE(QFileInfo::exists(fallback));
    // The fallback then works as the folder.
    const SavedGames games(fallback);
    EXPECT_TRUE(games.ListCreatingFolder().isEmpty());
    games.Save(QStringLiteral("g"), *Game(3, 3));
    EXPECT_EQ(games.ListCreatingFolder(), QStringList{QStringLiteral("g")});
}

TEST_F(SavedGamesFolder, AReadOnlyFolderFallsBackToTheUsersDataFolder) {
    const QString program = Scratch(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkdir(program));
    ASSERT_TRUE(QDir().mkdir(program + QStringLiteral("/Save")));
    // Read and execute for everyone but write for nobody: the folder can be entered and listed,
    // while nothing can be created or removed in it.
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther;
    // Both folders have to exist before this point, since nothing can be made inside program once
    // it is read-only.
    ASSERT_TRUE(QFile::setPermissions(program + QStringLiteral("/Save"), readOnly));
    ASSERT_TRUE(QFile::setPermissions(program, readOnly));
    {
        // The superuser is not held back by permission bits. If a file can be created here in
        // spite of them, the rest of the test would prove nothing.
        QFile probe(program + QStringLiteral("/Save/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            // Removing Save needs write access to program, so this is given back before the skip
            // leaves the test; otherwise the scratch directory could not be deleted.
            QFile::setPermissions(program, readOnly | QFileDevice::WriteOwner);
            GTEST_SKIP() << "permissions are not enforced for this user (root)";
        }
    }
    const QString fallback = Scratch(QStringLiteral("data/Save"));
    EXPECT_EQ(storage::ChooseSaveFolder(program + QStringLiteral("/Save"), fallback), fallback);
    // Missing beside a read-only program folder: the same.
    ASSERT_TRUE(QFile::setPermissions(program + QStringLiteral("/Save"), readOnly | QFileDevice::WriteOwner));
    // rmdir needs write access to the parent, so program is opened for the removal and closed
    // again right after it.
    QFile::setPermissions(program, readOnly | QFileDevice::WriteOwner);
    ASSERT_TRUE(QDir().rmdir(program + QStringLiteral("/Save")));
    QFile::setPermissions(program, readOnly);
    // Save is now missing and cannot be created either. This is the other way to the fallback: the
    // first call had a folder it could not write in, this one a folder it cannot make.
    EXPECT_EQ(storage::ChooseSaveFolder(program + QStringLiteral("/Save"), fallback), fallback);
    // Gives the write permission back before the fixture deletes the scratch directory.
    QFile::setPermissions(program, readOnly | QFileDevice::WriteOwner);
}

}  // namespace
