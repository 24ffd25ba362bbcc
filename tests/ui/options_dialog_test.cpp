// The options dialog (`fmopt`): opened from the toolbar, made once, its
// choices kept in the one options block, and OK, Cancel and "По умолчанию".

#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <string>
#include <utility>

#include "Colours.h"
#include "Controls.h"
#include "Fonts.h"
#include "OptionsDialog.h"
#include "OptionsTestSupport.h"

namespace {

using namespace optionstest;
using storage::OptionsBlock;

// Works the options dialog as a player does, by clicking its controls while it is modal over the
// main window. `WithDialog` opens it from the toolbar, runs the test's steps and makes sure it is
// closed again. A choice goes into the window's options block at once; OK then writes that block
// to the file and applies it, while Cancel leaves the block changed but writes nothing. The tests
// therefore look at four places: the dialog's samples, the block in memory, the file and the main
// window. Picture and font choosers are replaced by callbacks, except where the real font and
// colour dialogs are confirmed.
class OptionsDialogTest : public OptionsWindowFixture {
protected:
    void Prepare() override { Open(); }

    // Gives null when the window has no such child, which `WithDialog` checks before using it.
    ui::OptionsDialog* Dialog() { return W().findChild<ui::OptionsDialog*>(QStringLiteral("fmopt")); }

    // Opens the dialog from the toolbar and runs `act` while it is shown;
    // `act` ends by closing it. Returns the dialog's result.
    int WithDialog(const std::function<void(ui::OptionsDialog&)>& act) {
        // The click returns while the dialog is still shown, so the steps run as plain code after
        // it and need no timer inside a nested event loop.
        QTest::mouseClick(Control("sbinter"), Qt::LeftButton);
        ui::OptionsDialog* dialog = Dialog();
        EXPECT_TRUE(dialog && dialog->isVisible());
        // EXPECT_TRUE does not stop the function, so this return keeps a null dialog from being
        // used. -1 is neither Accepted nor Rejected.
        if (!dialog || !dialog->isVisible()) return -1;
        EXPECT_EQ(QApplication::activeModalWidget(), dialog) << "modal";
        act(*dialog);
        // A step list that leaves the dialog open would keep it modal and block later clicks on
        // the main window, so it is rejected here.
        if (dialog->isVisible()) dialog->reject();
        return dialog->result();
    }
    // Searches inside the dialog, because names such as `sttm`, `stg` and `BitBtn1` also occur in
    // the main window.
    static void Click(ui::OptionsDialog& dialog, const char* name) {
        QTest::mouseClick(dialog.findChild<QWidget*>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    static void ChoosePictures(ui::OptionsDialog& dialog, QString path) {
        // Stands in for the file dialog and answers at once. The path is captured by value because
        // the dialog keeps the callback after this function returns.
        dialog.SetPictureChooser([path](QWidget*, auto chosen) { chosen(path); });
    }
};

TEST_F(OptionsDialogTest, LaysOutItsControlsAndIsMadeOnce) {
    // Keeps the address from the first opening; the second opening must give the same object, not
    // a new one with the same name.
    ui::OptionsDialog* first = nullptr;
    WithDialog([&](ui::OptionsDialog& dialog) {
        first = &dialog;
        EXPECT_EQ(dialog.size(), QSize(390, 207));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Настройки"));
        EXPECT_EQ(dialog.findChild<QWidget*>("sttm")->geometry(), QRect(81, 8, 91, 27));
        EXPECT_EQ(dialog.findChild<QWidget*>("stg")->geometry(), QRect(169, 8, 105, 27));
        EXPECT_EQ(dialog.findChild<QWidget*>("imsq")->geometry(), QRect(160, 49, 225, 50));
        EXPECT_EQ(dialog.findChild<QWidget*>("up")->toolTip(), QStringLiteral("Верхняя "));
        EXPECT_EQ(dialog.findChild<QWidget*>("ed1")->geometry(), QRect(8, 64, 169, 21));
        EXPECT_EQ(dialog.findChild<QWidget*>("BitBtn3")->geometry(), QRect(256, 168, 105, 25));
        auto* colours = dialog.findChild<QComboBox*>("ColorBox1");
        // 16 standard, 4 extended and 30 system colours. Entry 19 is therefore the last extended
        // one, and entry 35 is 20 + 15, the system colour with number 15.
        EXPECT_EQ(colours->count(), 16 + 4 + 30);
        EXPECT_EQ(colours->itemText(0), QStringLiteral("Чёрный"));
        EXPECT_EQ(colours->itemText(19), QStringLiteral("Средне-серый"));
        EXPECT_EQ(colours->itemText(35), QStringLiteral("Кнопка"));
        EXPECT_EQ(colours->currentText(), QStringLiteral("Чёрный")) << "the main window's colour";
        // "Cancel" as the game says it, in Russian too.
        EXPECT_EQ(dialog.findChild<QPushButton*>("BitBtn2")->text(), QStringLiteral("Cancel"));
        // The samples show what the main window shows.
        EXPECT_EQ(dialog.findChild<ui::ImageControl*>("left")->Picture().toImage(),
                  Image("Image1")->Picture().toImage());
        EXPECT_EQ(dialog.findChild<ui::ClickableText*>("stg")->font(), Label("stg")->font());
    });
    WithDialog([&](ui::OptionsDialog& dialog) { EXPECT_EQ(&dialog, first); });
}

TEST_F(OptionsDialogTest, EachSampleShowsItsOwnStripAndCounterOfTheWindow) {
    // Every strip and counter made unlike the others, so a sample showing
    // another one's looks is seen.
    struct StripLooks {
        const char* sample;
        uitest::Side side;
        QColor fill;
        bool transparent;
    };
    // Fill and transparency both vary, so a sample that took the picture from its own strip but
    // the flag from a neighbour in this list would fail as well.
    const StripLooks strips[] = {{"left", uitest::Side::Left, Qt::red, true},
                                 {"right", uitest::Side::Right, Qt::green, false},
                                 {"down", uitest::Side::Bottom, Qt::blue, true},
                                 {"up", uitest::Side::Top, Qt::yellow, false}};
    for (const StripLooks& strip : strips) {
        QPixmap picture(25, 25);
        picture.fill(strip.fill);
        // All nine arrows are changed, so the test does not depend on which one the dialog copies.
        for (int line = 0; line < engine::BoardSide; ++line) {
            Arrow(strip.side, line)->SetPicture(picture);
            Arrow(strip.side, line)->SetTransparent(strip.transparent);
        }
    }
    const std::pair<const char*, QColor> counters[] = {{"sttm", Qt::magenta}, {"stg", Qt::cyan}};
    // Goes up by one per counter: `sttm` gets 13 pixels and `stg` 14, so the two fonts differ in
    // size.
    int pixels = 13;
    for (const auto& [name, colour] : counters) {
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(pixels++);
        // The widgets are changed directly and not through the options, so the dialog can find
        // these looks nowhere but in the window itself.
        Label(name)->setFont(font);
        QPalette palette = Label(name)->palette();
        palette.setColor(QPalette::WindowText, colour);
        Label(name)->setPalette(palette);
    }
    WithDialog([&](ui::OptionsDialog& dialog) {
        for (const StripLooks& strip : strips) {
            const auto* sample = dialog.findChild<ui::ImageControl*>(QString::fromLatin1(strip.sample));
            EXPECT_EQ(sample->Picture().toImage().pixelColor(12, 12), strip.fill) << strip.sample;
            EXPECT_EQ(sample->Transparent(), strip.transparent) << strip.sample;
        }
        for (const auto& [name, colour] : counters) {
            const auto* sample = dialog.findChild<ui::ClickableText*>(QString::fromLatin1(name));
            EXPECT_EQ(sample->font(), Label(name)->font()) << name;
            EXPECT_EQ(sample->palette().color(QPalette::WindowText), colour) << name;
        }
    });
}

// Making the dialog empties the picture paths, while the difficulty already in memory is kept and
// written with the rest.
TEST_F(OptionsDialogTest, OkAtTheFirstOpeningWritesEmptyPathsTheColourAndTheLevelThenApplies) {
    W().options().DifficultyIndex = 2;
    SetPath(W().options(), 0, QStringLiteral("/was/here.bmp"));  // cleared when the dialog is made
    const int result = WithDialog([&](ui::OptionsDialog& dialog) {
        auto* colours = dialog.findChild<QComboBox*>("ColorBox1");
        const int navy = colours->findText(QStringLiteral("Тёмно-синий"));
        colours->setCurrentIndex(navy);
        // `setCurrentIndex` does not send `activated`, which Qt keeps for a choice made by the
        // user, so the signal is sent by hand.
        emit colours->activated(navy);
        EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(0, 0, 128)) << "shown at once";
        Click(dialog, "BitBtn1");
    });
    EXPECT_EQ(result, QDialog::Accepted);
    OptionsBlock expected;  // the path's length byte is 0; the bytes after it mean nothing
    SetPath(expected, 0, QStringLiteral("/was/here.bmp"));
    // Clearing a path sets its length to 0 and leaves the old characters behind it. They go into
    // the file too, so the expected bytes are built the same way: text first, then length 0.
    expected.PicturePaths[0].length = 0;
    expected.BackgroundColor = 0x00800000;
    expected.DifficultyIndex = 2;
    EXPECT_EQ(FileBytes(), BlockBytes(expected));
    EXPECT_EQ(W().palette().color(QPalette::Window), QColor(0, 0, 128)) << "applied";
    // Index 2 gives level 9 - 2 = 7.
    EXPECT_EQ(S().Level(), 7);
}

TEST_F(OptionsDialogTest, PictureChosenForAStripShowsInTheDialogAndReachesTheWindowOnlyAfterOk) {
    const QString path = WriteBmp(Here("arrow.bmp"), {24, 24}, Qt::green, Qt::black);
    WithDialog([&](ui::OptionsDialog& dialog) {
        // Set before the click, since the click asks the chooser straight away.
        ChoosePictures(dialog, path);
        Click(dialog, "down");
        EXPECT_EQ(Opaque(dialog.findChild<ui::ImageControl*>("down")->Picture().toImage().pixel(5, 5)),
                  QColor(Qt::green));
        // The path is in the block before OK, while the main window's arrow is still the old one.
        EXPECT_EQ(storage::TextOf(W().options().PicturePaths[storage::BottomStripSlot]), path);
        EXPECT_NE(Opaque(Image("Image32")->Picture().toImage().pixel(5, 5)), QColor(Qt::green));
        Click(dialog, "BitBtn1");
    });
    // The first, middle and last arrow of the bottom strip.
    for (const char* name : {"Image28", "Image32", "Image36"})
        EXPECT_EQ(Opaque(Image(name)->Picture().toImage().pixel(5, 5)), QColor(Qt::green)) << name;
}

TEST_F(OptionsDialogTest, BackgroundPathComesFromTheFileAndFromTypingOrTheChooser) {
    OptionsBlock stored;
    SetPath(stored, storage::BackgroundSlot, QStringLiteral("/фон/картинка.bmp"));
    // Written after the window was opened and never applied, so the path shown in the dialog can
    // only come from the file read at opening.
    storage::WriteOptions(stored);
    WithDialog([&](ui::OptionsDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>("ed1");
        EXPECT_EQ(edit->text(), QStringLiteral("/фон/картинка.bmp"));
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("/x/f.bmp"));
        // No Enter and no change of focus is needed: the block follows the text as it is typed.
        EXPECT_EQ(storage::TextOf(W().options().PicturePaths[storage::BackgroundSlot]), QStringLiteral("/x/f.bmp"));
        ChoosePictures(dialog, QStringLiteral("/chosen/fon.bmp"));
        Click(dialog, "SpeedButton1");
        EXPECT_EQ(edit->text(), QStringLiteral("/chosen/fon.bmp"));
        // A chosen path has to reach both the edit field and the block, or the two would disagree
        // at OK.
        EXPECT_EQ(storage::TextOf(W().options().PicturePaths[storage::BackgroundSlot]),
                  QStringLiteral("/chosen/fon.bmp"));
        dialog.reject();
    });
}

// Cancel takes nothing back from memory. The chosen font stays in the block, and the difficulty
// panel, which writes the same block, brings it into the file.
TEST_F(OptionsDialogTest, CancelledFontStaysInMemoryAndTheNextWriterStoresIt) {
    const int result = WithDialog([&](ui::OptionsDialog& dialog) {
        dialog.SetFontChooser([](QWidget*, const QFont& start, const QColor& colour, auto chosen) {
            EXPECT_EQ(colour, QColor(0, 255, 0)) << "the chooser starts lime";
            // The chooser has to open on the counters' own font, which is bold before any font is
            // stored.
            EXPECT_TRUE(start.bold());
            QFont font(QStringLiteral("DejaVu Serif"));
            font.setPointSize(16);
            font.setItalic(true);
            chosen(ui::ChosenFont{font, QColor(Qt::yellow)});
        });
        Click(dialog, "sttm");
        // The click was on `sttm`, but both samples change, since one font serves both counters.
        EXPECT_EQ(dialog.findChild<ui::ClickableText*>("stg")->font().family(), QStringLiteral("DejaVu Serif"));
        Click(dialog, "BitBtn2");
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_NE(Label("stg")->font().family(), QStringLiteral("DejaVu Serif")) << "the window keeps its font";
    EXPECT_FALSE(QFileInfo::exists(storage::OptionsFileName)) << "nothing written";
    // The difficulty panel's OK writes what memory holds.
    QTest::mouseClick(Control("sbcloh"), Qt::LeftButton);
    // This is the main window's `BitBtn1`, the difficulty panel's OK, not the button of the same
    // name in the dialog.
    QTest::mouseClick(Control("BitBtn1"), Qt::LeftButton);
    OptionsBlock written;
    storage::ReadOptions(written);
    EXPECT_EQ(storage::TextOf(written.FontName), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(written.FontSize, 16);
    // Compared as a whole: the chosen font is not bold, so the bold bit of the starting font must
    // be gone.
    EXPECT_EQ(written.FontStyle, storage::StyleItalic);
    // Yellow is red plus green, FF in the two lowest bytes.
    EXPECT_EQ(written.FontColor, 0x0000FFFFu);
}

// The real choosers, confirmed without a change: they open on the counters'
// font and colour in use, and OK stores what they showed, which the
// counters then take.
class FontChooserUnchanged : public OptionsDialogTest {
protected:
    // Clicks the stopwatch sample and confirms both choosers as they open;
    // returns the font and colour they opened on.
    std::pair<QFont, QColor> ConfirmTheChoosers(ui::OptionsDialog& dialog) {
        Click(dialog, "sttm");
        // The topmost modal widget is the chooser just opened. The cast gives null if another
        // dialog is there, and the early return then keeps it from being used.
        auto* fonts = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        EXPECT_NE(fonts, nullptr) << "the font chooser is open";
        if (!fonts) return {};
        // Read before accepting, because this is the font the chooser opened on and accepting
        // leads straight to the next dialog.
        const QFont font = fonts->currentFont();
        fonts->accept();
        auto* colours = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        EXPECT_NE(colours, nullptr) << "the colour chooser follows";
        if (!colours) return {font, QColor()};
        const QColor colour = colours->currentColor();
        colours->accept();
        // With both choosers closed, the options dialog has to be the modal one again before the
        // caller clicks on it.
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        return {font, colour};
    }
};

TEST_F(FontChooserUnchanged, WithNoFontStoredOkStoresTheDefaultAsShown) {
    // QFontInfo tells which font is really drawn. Arial may not be installed, and the chooser then
    // shows, and OK stores, the family used in its place.
    const QFontInfo drawn(ui::WindowFont(QStringLiteral("Arial"), 21, ui::Bold));
    const int result = WithDialog([&](ui::OptionsDialog& dialog) {
        const auto [font, colour] = ConfirmTheChoosers(dialog);
        EXPECT_EQ(font.family(), drawn.family());
        EXPECT_EQ(font.pointSize(), drawn.pointSize());
        EXPECT_TRUE(font.bold());
        EXPECT_FALSE(font.italic());
        EXPECT_EQ(colour, QColor(0, 255, 0));
        Click(dialog, "BitBtn1");
    });
    EXPECT_EQ(result, QDialog::Accepted);
    OptionsBlock written;
    storage::ReadOptions(written);
    EXPECT_EQ(storage::TextOf(written.FontName), drawn.family());
    // The default is set up with size 21 in the window's own font function, but the file takes
    // points, so the expected size comes from the drawn font.
    EXPECT_EQ(written.FontSize, drawn.pointSize());
    EXPECT_EQ(written.FontStyle, storage::StyleBold);
    EXPECT_EQ(written.FontColor, 0x0000FF00u);
    EXPECT_EQ(Label("stg")->font().family(), drawn.family()) << "the counters take it";
    EXPECT_EQ(Label("stg")->font().pointSize(), drawn.pointSize());
}

TEST_F(FontChooserUnchanged, AStoredFontComesBackAsItWas) {
    // A regular face whose family also lists condensed and italic styles, a
    // bold italic one, and a face this machine does not have, which the
    // chooser shows, and OK stores, as the face drawn in its place.
    const QString missing = QStringLiteral("No Such Face Bimora");
    struct Case {
        QString name;
        std::uint8_t style;
        QString storedAfter;
    };
    const Case cases[] = {
        {QStringLiteral("DejaVu Serif"), 0, QStringLiteral("DejaVu Serif")},
        {QStringLiteral("DejaVu Serif"), storage::StyleBold | storage::StyleItalic, QStringLiteral("DejaVu Serif")},
        {missing, storage::StyleBold, QFontInfo(QFont(missing)).family()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " style " + std::to_string(c.style));
        OptionsBlock stored;
        storage::AssignText(stored.FontName, c.name);
        stored.FontSize = 12;
        stored.FontStyle = c.style;
        stored.FontColor = 0x0000FFFF;  // yellow, as the file stores it (blue in the high byte)
        stored.BackgroundColor = 0x00800000;
        storage::WriteOptions(stored);
        // Opens the window again so that start-up reads this case's file; the window opened before
        // the loop never saw it.
        Open();
        const QFont inUse = Label("stg")->font();
        // Stops here if the stored font was not applied, since the choosers would then open on
        // some other font and the checks below would mean little.
        ASSERT_EQ(inUse.pointSize(), 12) << "the file's font is in use";
        WithDialog([&](ui::OptionsDialog& dialog) {
            const auto [font, colour] = ConfirmTheChoosers(dialog);
            EXPECT_EQ(font.family(), c.storedAfter);
            EXPECT_EQ(font.pointSize(), 12);
            EXPECT_EQ(font.bold(), (c.style & storage::StyleBold) != 0);
            EXPECT_EQ(font.italic(), (c.style & storage::StyleItalic) != 0);
            EXPECT_EQ(colour, QColor(Qt::yellow));
            Click(dialog, "BitBtn1");
        });
        OptionsBlock written;
        storage::ReadOptions(written);
        EXPECT_EQ(storage::TextOf(written.FontName), c.storedAfter);
        EXPECT_EQ(written.FontSize, 12);
        // The style has to come back bit for bit: a plain face must not gain bold, and a bold
        // italic one must lose neither bit.
        EXPECT_EQ(written.FontStyle, c.style);
        EXPECT_EQ(written.FontColor, stored.FontColor);
        // A field the choosers do not touch must pass through OK unchanged.
        EXPECT_EQ(written.BackgroundColor, stored.BackgroundColor);
        EXPECT_EQ(Label("stg")->font().bold(), (c.style & storage::StyleBold) != 0);
        EXPECT_EQ(Label("stg")->font().italic(), (c.style & storage::StyleItalic) != 0);
    }
}

// The defaults button closes the dialog with a result of its own and deletes the file, but resets
// neither the window nor the block. Red therefore stays on screen and is offered again at the next
// opening.
TEST_F(OptionsDialogTest, DefaultsDeleteTheFileAndLeaveTheLookOnScreen) {
    OptionsBlock stored;
    stored.BackgroundColor = 0x000000FF;
    storage::WriteOptions(stored);
    W().applyOptions();
    const int result = WithDialog([&](ui::OptionsDialog& dialog) { Click(dialog, "BitBtn3"); });
    EXPECT_EQ(result, ui::OptionsDialog::DefaultsResult);
    EXPECT_FALSE(QFileInfo::exists(storage::OptionsFileName));
    EXPECT_EQ(W().palette().color(QPalette::Window), QColor(Qt::red));
    // Without a file the dialog shows what memory holds next time.
    WithDialog([&](ui::OptionsDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QComboBox*>("ColorBox1")->currentText(), QStringLiteral("Красный"));
        dialog.reject();
    });
}

TEST_F(OptionsDialogTest, PathLongerThan255IsCutAndTheApplyThenFailsWithAReport) {
    // A real file whose full name is longer than a path field holds.
    QString folder = scratch_.path();
    while (folder.size() < 260) folder += QStringLiteral("/") + QString(60, QLatin1Char('d'));
    // The folder grows by 61 characters a round: from a scratch path of 20 it passes 81, 142 and
    // 203 and stops at 264. Parts of 60 keep single names short enough for the file system; only
    // the whole path is too long for the field.
    ASSERT_TRUE(QDir().mkpath(folder));
    // The sheet has the full 225 x 50 size, so the cut name is the one reason for the apply to
    // fail.
    const QString path = WriteBmp(folder + QStringLiteral("/tiles.bmp"), {225, 50}, Qt::red);
    MessageCatcher catcher;
    WithDialog([&](ui::OptionsDialog& dialog) {
        ChoosePictures(dialog, path);
        Click(dialog, "imsq");
        EXPECT_EQ(Opaque(dialog.findChild<ui::ImageControl*>("imsq")->Picture().toImage().pixel(5, 5)),
                  QColor(Qt::red))
            << "the dialog loads the full name";
        // The length is one byte, so 255 is the most it can tell.
        EXPECT_EQ(W().options().PicturePaths[storage::TileSheetSlot].length, 255);
        Click(dialog, "BitBtn1");
    });
    ASSERT_EQ(catcher.texts.size(), 1);
    // The cut name is what the apply looks for.
    EXPECT_TRUE(catcher.texts[0].contains(QStringLiteral("\"%1\"").arg(path.left(255))))
        << catcher.texts[0].toUtf8().constData();
    EXPECT_NE(Opaque(W().tileSheet().Image().pixel(5, 5)), QColor(Qt::red)) << "the tiles stay";
}

TEST_F(OptionsDialogTest, UnsupportedPictureIsReportedAfterItsPathIsStoredAndTheDialogStaysOpen) {
    QFile meta(Here("pic.emf"));
    ASSERT_TRUE(meta.open(QIODevice::WriteOnly));
    // The content does not matter, since the ending alone marks the file as a metafile.
    meta.write("EMF");
    meta.close();
    MessageCatcher catcher;
    WithDialog([&](ui::OptionsDialog& dialog) {
        ChoosePictures(dialog, meta.fileName());
        Click(dialog, "left");
        EXPECT_TRUE(dialog.isVisible());
        // The path goes into the block before the picture is loaded, so it stays there although
        // loading failed.
        EXPECT_EQ(storage::TextOf(W().options().PicturePaths[storage::LeftStripSlot]), meta.fileName());
        dialog.reject();
    });
    ASSERT_EQ(catcher.texts.size(), 1);
    EXPECT_TRUE(catcher.texts[0].contains(QStringLiteral("Метафайлы")));
}

TEST_F(OptionsDialogTest, FailedWriteOnOkIsReportedAndTheDialogStaysOpen) {
    // A folder with the file's name makes opening it for writing fail, whatever rights the user
    // has.
    ASSERT_TRUE(QDir().mkdir(storage::OptionsFileName));
    MessageCatcher catcher;
    const int result = WithDialog([&](ui::OptionsDialog& dialog) {
        Click(dialog, "BitBtn1");
        // A failed write must not close the dialog, so the choices can still be saved later. The
        // Rejected result below comes from the test's own `reject`.
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    // The catcher was there before the dialog opened, so the single message also shows that
    // opening reported nothing, although no options could be read.
    EXPECT_EQ(catcher.texts.size(), 1);
}

}  // namespace
