// The windows meet files no game writes: a named pipe or a device under a
// saved game's name (the load panel and the viewer say so at once instead of
// waiting), a damaged records file at start (the message names the backup
// actually written), a pipe as the records file, a full disk at start-up's
// rewrite of "op.txt", pictures that do not decode whole, and the picture
// chooser's dialog, which changes no file.

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QFileSystemModel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QPointer>

#include "ErrorReport.h"
#include "GameSession.h"
#include "GameViewer.h"
#include "LoadPanel.h"
#include "OptionsTestSupport.h"
#include "PictureChooser.h"
#include "PictureFiles.h"
#include "RecordsTestSupport.h"
#include "SavedGameTestSupport.h"
#include "StrangeFiles.h"

namespace {

using testsupport::BytesOf;

// ---- Saved games: the load panel and the viewer ------------------------------

class StrangeSavedGames : public ::testing::Test {
protected:
    // The folder has to exist before the three entries are put in it. A failed assertion here also
    // keeps the test body from running, so no test works on a half-made folder.
    void SetUp() override {
        ASSERT_TRUE(scratch_.isValid());
        folder_ = QDir(scratch_.path()).filePath(QStringLiteral("Save"));
        ASSERT_TRUE(QDir().mkpath(folder_));
        // Opening a pipe for reading normally waits until someone opens it for writing. Nobody
        // does here, so code that simply opened the file would hang.
        testsupport::MakePipe(Path("pipe"));
        testsupport::MakeDeviceLink(Path("device"));
        // A complete saved game with a single byte changed to 10. Everything else stays as
        // written, so the refusal expected for it, "уровень 10", can come only from that byte.
        QByteArray level10 = savedtest::ImageBytes(*savedtest::DistinctGame(3, 6));
        level10[120124] = 10;
        savedtest::WriteBytes(Path("level10"), level10);
        session_.NewDeal();
    }
    // Adds the extension for the file on disk, while Select looks for the bare name, which is how
    // the lists show a saved game.
    QString Path(const char* name) const {
        return QDir(folder_).filePath(QString::fromLatin1(name) + QStringLiteral(".svg2"));
    }
    // The name must match exactly one item. A failed assertion leaves only this helper, so the
    // calling test still goes on, with whatever was selected before.
    static void Select(QListWidget* list, const char* name) {
        const auto items = list->findItems(QString::fromLatin1(name), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name;
        list->setCurrentItem(items.first());
    }

    // A file's name without extension and a piece of the message its refusal must contain. That
    // piece is UTF-8 and has to be converted with fromUtf8 before it is compared.
    struct Case {
        const char* name;
        const char* says;
    };
    static constexpr Case Cases[] = {
        {"pipe", "не обычный файл"}, {"device", "не обычный файл"}, {"level10", "уровень 10"}};

    QTemporaryDir scratch_;
    QString folder_;
    // The clock and the random source must stay above the session: members are built in the order
    // of declaration, and the session is constructed from both.
    testsupport::FakeClock clock_{testsupport::Hms(10, 0, 0)};
    testsupport::ScriptedRandom random_{5};
    engine::GameSession session_{clock_, random_};
};

TEST_F(StrangeSavedGames, TheLoadPanelRefusesThemAtOnceAndSaysWhy) {
    QWidget host;
    // The host widget owns the panel and deletes it, so there is no delete here.
    auto* panel = new ui::LoadPanel(session_, [this] { return folder_; }, &host);
    // The whole history as bytes, compared again after each refusal: a load that fails must leave
    // the game in progress untouched.
    const auto history = BytesOf(session_.History());
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        panel->Open();
        Select(host.findChild<QListWidget*>(QStringLiteral("listfileop")), c.name);
        // The panel reports a refusal by returning false and keeping the reason in LastFailure,
        // unlike the viewer in the next test, which throws.
        EXPECT_FALSE(panel->Load());
        EXPECT_TRUE(panel->LastFailure().contains(QString::fromUtf8(c.says))) << panel->LastFailure().toStdString();
        EXPECT_EQ(BytesOf(session_.History()), history);
    }
}

TEST_F(StrangeSavedGames, TheViewerRefusesThemAtOnceAndSaysWhy) {
    // The sheet, the viewed game and the records are declared before the viewer built on them, so
    // they are destroyed after it.
    ui::TileSheet sheet{1};
    ui::ViewedGame viewed;
    auto records = storage::NewRecordsTable();
    ui::GameViewer viewer(viewed, sheet, *records, [this] { return folder_; });
    viewer.show();
    viewer.ShowSavedGames();
    // The pointer is followed again at each later comparison, so replacing the game object is
    // noticed as well as changing it.
    const auto before = BytesOf(*viewed.game);
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        Select(viewer.findChild<QListWidget*>(QStringLiteral("lf")), c.name);
        try {
            viewer.LoadSelected();
            // Reached only if the load did not throw, which is itself the failure.
            ADD_FAILURE() << "loaded";
        } catch (const std::exception& failure) {
            EXPECT_TRUE(QString::fromUtf8(failure.what()).contains(QString::fromUtf8(c.says))) << failure.what();
        }
        EXPECT_EQ(BytesOf(*viewed.game), before);
    }
}

// ---- The records file at start ----------------------------------------------

using StrangeRecords = recordstest::RecordsFixture;

// A second damaged file does not take the first one's backup, and the
// message names the one written.
TEST_F(StrangeRecords, AnEmptyFileIsMovedToAFreeBackupNameWhichTheMessageNames) {
    // Takes the first backup name, so the damaged file has to go to the next free one,
    // Result.ini.1.bak.
    recordstest::WriteFile("Result.ini.bak", "an earlier backup");
    recordstest::WriteFile("Result.ini", QByteArray());
    recordstest::BoxSeen seen;
    // The answer is prepared before Open because the message comes up while the window is opening.
    // Done then tells that the box really appeared, and seen holds its text.
    recordstest::BoxAnswers script{{&seen, QMessageBox::Ok}};
    Open();
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(seen.text.contains("«Result.ini.1.bak»")) << seen.text.toStdString();
    EXPECT_TRUE(seen.text.contains("файл пуст")) << seen.text.toStdString();
    EXPECT_TRUE(QFileInfo(QStringLiteral("Result.ini.1.bak")).isFile());
    EXPECT_EQ(recordstest::ReadFile("Result.ini.bak"), "an earlier backup");
    // The damaged file was moved, not copied, so nothing is left under the original name.
    EXPECT_FALSE(QFileInfo::exists("Result.ini"));
}

TEST_F(StrangeRecords, APipeAsTheRecordsFileIsReportedAndLeftAlone) {
    // As with the saved games, a plain open for reading would wait for a writer, and here that
    // would keep the main window from appearing at all.
    testsupport::MakePipe(QStringLiteral("Result.ini"));
    recordstest::BoxSeen seen;
    recordstest::BoxAnswers script{{&seen, QMessageBox::Ok}};
    Open();  // the window appears: nothing waits for a writer
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(seen.text.contains("не обычный файл")) << seen.text.toStdString();
    EXPECT_FALSE(seen.text.contains(".bak")) << "no backup was written, so none is named";
    // No regular file may have been written in the pipe's place either.
    EXPECT_FALSE(QFileInfo(QStringLiteral("Result.ini")).isFile());
    EXPECT_EQ(RecordLabel(), "0");
}

// ---- "op.txt" rewritten at start on a full disk --------------------------------

using FullDiskAtStart = optionstest::OptionsWindowFixture;

TEST_F(FullDiskAtStart, TheOptionsFileStaysByteForByteAndThePlayerIsTold) {
    // Written before the limit applies, so a good file with known bytes is already there when
    // start-up tries to rewrite it. Index 5 gives level 9 - 5 = 4, the level expected below.
    storage::OptionsBlock block;
    block.DifficultyIndex = 5;
    storage::WriteOptions(block);
    const QByteArray before = optionstest::FileBytes();
    optionstest::MessageCatcher catcher;
    {
        // The file size limit plays the part of the full disk. It lasts only for this block, so
        // the checks after it run without the limit.
        testsupport::FileSizeLimit limit(1000);
        ASSERT_TRUE(limit.Valid());
        Open();
    }
    ASSERT_EQ(catcher.texts.size(), 1);
    EXPECT_TRUE(catcher.texts[0].contains(QStringLiteral("Настройки не сохранены"))) << catcher.texts[0].toStdString();
    EXPECT_EQ(optionstest::FileBytes(), before);
    EXPECT_EQ(S().Level(), 4) << "the stored difficulty still applies";
    // Hidden files are listed too, so a temporary file left behind by the failed write would be
    // noticed.
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{storage::OptionsFileName});
}

// ---- Pictures -----------------------------------------------------------------

QString Bitmap(const QString& path, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns one.
    EXPECT_TRUE(image.save(path, "BMP"));
    return path;
}

TEST(Pictures, APictureThatDoesNotDecodeWholeIsRefusedLikeAnyUnreadableOne) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString whole = Bitmap(dir.filePath(QStringLiteral("whole.bmp")), {30, 30});
    const QByteArray bitmap = savedtest::FileBytes(whole);
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::blue);
    ASSERT_TRUE(icon.save(dir.filePath(QStringLiteral("whole.ico")), "ICO"));
    const QByteArray iconBytes = savedtest::FileBytes(dir.filePath(QStringLiteral("whole.ico")));
    // Both whole files must load first; otherwise the refusals below could come from the format
    // and not from the missing bytes.
    EXPECT_NO_THROW(ui::LoadPictureFile(whole));
    EXPECT_NO_THROW(ui::LoadPictureFile(dir.filePath(QStringLiteral("whole.ico"))));

    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The cuts go from a single missing byte to no pixels at all: 54 bytes are the 14-byte file
    // header and the 40-byte info header of a bitmap. The last entry was never a picture.
    const Case cases[] = {
        {"cut.bmp", bitmap.left(bitmap.size() - 1)},
        {"half.bmp", bitmap.left(bitmap.size() / 2)},
        {"header.bmp", bitmap.left(54)},
        {"cut.ico", iconBytes.left(iconBytes.size() - 1)},
        {"text.bmp", "not a picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        savedtest::WriteBytes(path, c.bytes);
        try {
            ui::LoadPictureFile(path);
            ADD_FAILURE() << "loaded";
        } catch (const ui::IoError& failure) {
            EXPECT_TRUE(QString::fromUtf8(failure.what()).contains(QStringLiteral("повреждён или обрезан")))
                << failure.what();
        }
        // The bitmap loader is tried only with the .bmp cases and must refuse the same damaged
        // files.
        if (path.endsWith(QLatin1String(".bmp"))) {
            EXPECT_THROW(ui::LoadBitmapFile(path), ui::IoError);
        }
    }
    const QString pipe = dir.filePath(QStringLiteral("pipe.bmp"));
    testsupport::MakePipe(pipe);
    EXPECT_THROW(ui::LoadBitmapFile(pipe), ui::IoError);
}

// A file past 256 MB is refused by its size, before any of it is read (a
// sparse file here: it takes no disk).
TEST(Pictures, AFileTooLargeIsRefusedByItsSize) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("huge.bmp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 300 MB is 314,572,800 bytes, above the limit of 268,435,456. The file has no picture header
    // either, so the check of the message matters: it tells a refusal by size from one for damaged
    // content.
    ASSERT_TRUE(file.resize(qint64{300} * 1024 * 1024));
    file.close();
    try {
        ui::LoadBitmapFile(path);
        ADD_FAILURE() << "loaded";
    } catch (const ui::IoError& failure) {
        EXPECT_TRUE(QString::fromUtf8(failure.what()).contains(QStringLiteral("больше 256 МБ"))) << failure.what();
    }
}

// The chooser's dialog offers no way to make, rename or delete a file or folder.
TEST(Pictures, TheChoosersDialogIsReadOnly) {
    bool called = false;
    // The QPointer turns null when the dialog is deleted, which lets the last check see that it is
    // gone without touching freed memory.
    QPointer<QFileDialog> dialog = ui::ChoosePictureFile(nullptr, [&](const QString&) { called = true; });
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), dialog.data());
    EXPECT_TRUE(dialog->testOption(QFileDialog::ReadOnly));
    // The model belongs to Qt's own widget dialog. It has a read-only flag of its own, checked
    // here in addition to the dialog's option.
    auto* model = dialog->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->isReadOnly());
    // The button may be missing altogether. If it exists, it must be hidden or disabled.
    if (auto* newFolder = dialog->findChild<QWidget*>(QStringLiteral("newFolderButton"))) {
        EXPECT_FALSE(newFolder->isVisible() && newFolder->isEnabled());
    }
    dialog->reject();
    // An object released with deleteLater is destroyed only when its deferred-delete event is
    // handled. No event loop runs here, so those events are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(called) << "nothing is chosen on Cancel";
    EXPECT_TRUE(dialog.isNull()) << "gone once closed";
}

}  // namespace
