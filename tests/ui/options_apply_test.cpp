// Applying "op.txt" to the main window (`onas`): each picture slot, the font,
// the colours, the difficulty, the failures and what they leave applied, and
// start-up with a stored difficulty.

#include <QFileInfo>
#include <QLabel>

#include "Clickable.h"
#include "Colours.h"
#include "Controls.h"
#include "ErrorReport.h"
#include "OptionsTestSupport.h"

namespace {

using namespace optionstest;
using storage::OptionsBlock;

// Puts options through the real file: a test fills a block, `Apply` writes it and has the window
// read it, and the result is seen in palettes, arrow pictures, the tile sheet, single window
// pixels and the level. A failed apply is judged by the false result, the caught message and the
// steps that still took effect. The apply tests start from an open window, so applies in a row
// build on what earlier ones left. The start-up tests leave opening to the test body, because a
// stored file has to be in place before the window looks for it.
class OptionsApply : public OptionsWindowFixture {
protected:
    void Prepare() override { Open(); }

    // Writes the block as "op.txt" and applies it; whether it ran to its end.
    bool Apply(const OptionsBlock& block, QStringList* messages = nullptr) {
        // `applyOptions` takes no block but reads the file, so the file has to be written first.
        storage::WriteOptions(block);
        MessageCatcher catcher;
        // False means the apply ended in a failure. Steps that took effect are not undone by it,
        // so a test has to check them separately.
        const bool done = ui::Guarded(window_.get(), [this] { window_->applyOptions(); });
        // Copied out here because the catcher ends with this function.
        if (messages) *messages = catcher.texts;
        return done;
    }
    // Samples (5, 5), away from the bottom-left corner, where a test bitmap may carry another
    // colour than its fill.
    QColor ArrowCentre(const char* name) { return Opaque(Image(name)->Picture().toImage().pixel(5, 5)); }
    // A QImage copy keeps its pixels when the window's sheet is replaced later, so a copy taken
    // before an apply can be compared with one taken after it.
    QImage Sheet() { return W().tileSheet().Image(); }
};

// Points inside the stopwatch frame `shtm` and the record frame `shrec` that
// no other control covers.
constexpr QPoint StopwatchFrameInside{108, 360};
constexpr QPoint RecordFrameInside{70, 64};

// The arrow images of each strip slot.
const std::vector<std::vector<const char*>> StripNames = {
    {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "Image7", "Image8", "Image9"},
    {"Image19", "Image20", "Image21", "Image22", "Image23", "Image24", "Image25", "Image26", "Image27"},
    {"Image28", "Image29", "Image30", "Image31", "Image32", "Image33", "Image34", "Image35", "Image36"},
    {"Image10", "Image11", "Image12", "Image13", "Image14", "Image15", "Image16", "Image17", "Image18"},
};

TEST_F(OptionsApply, BlockWrittenOnlyByTheDifficultyPanelChangesOnlyColourAndLevel) {
    // A colour from an earlier apply, so that going back to black shows.
    OptionsBlock coloured;
    // The lowest byte is red and the third is blue, so 0x80 in the third byte gives (0, 0, 128).
    coloured.BackgroundColor = 0x00800000;  // navy
    ASSERT_TRUE(Apply(coloured));
    ASSERT_EQ(W().palette().color(QPalette::Window), QColor(0, 0, 128));

    // The looks are taken after the navy apply, so the comparisons below show what the second
    // apply alone did.
    const QImage arrow = Image("Image1")->Picture().toImage();
    const QFont counterFont = Label("stg")->font();
    const QImage sheet = Sheet();
    // Paths and font name stay empty, which leaves arrows, tiles and counter font alone. The
    // colour has no such "not set" value: its 0 is applied as black.
    OptionsBlock panelOnly;
    panelOnly.DifficultyIndex = 3;
    ASSERT_TRUE(Apply(panelOnly));

    EXPECT_EQ(W().palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(WindowPixel(StopwatchFrameInside), QColor(Qt::black));
    EXPECT_EQ(WindowPixel(RecordFrameInside), QColor(Qt::black));
    // The level is the number of tile colours and falls as the index rises: 9 - 3 = 6.
    EXPECT_EQ(S().Level(), 6);
    EXPECT_EQ(Image("Image1")->Picture().toImage(), arrow);
    EXPECT_EQ(Label("stg")->font(), counterFont);
    EXPECT_EQ(Label("sttm")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(Sheet(), sheet);
    EXPECT_EQ(WindowPixel({300, 63}), QColor(0, 0, 255)) << "the lines keep the blue pen";
    // Rewritten through the panel's OK, with unchanged content.
    EXPECT_EQ(FileBytes(), BlockBytes(panelOnly));
}

// Each round applies a fresh block with one path set, so strips from earlier rounds also prove
// that an empty path keeps the picture in use. In round 1, strips 0 and 1 must be green and
// yellow, while strips 2 and 3 must not be yellow.
TEST_F(OptionsApply, EachStripSlotLoadsItsPictureIntoAllNineImagesOnly) {
    const QColor colours[] = {Qt::green, Qt::yellow, Qt::cyan, Qt::magenta};
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        OptionsBlock block;
        // The corner colour differs from the fill, otherwise the whole arrow would count as
        // see-through.
        SetPath(block, slot, WriteBmp(Here(QStringLiteral("strip%1.bmp").arg(slot)), {24, 24}, colours[slot], Qt::black));
        ASSERT_TRUE(Apply(block));
        for (int other = 0; other < 4; ++other)
            for (const char* name : StripNames[static_cast<std::size_t>(other)]) {
                if (other <= slot) {
                    EXPECT_EQ(ArrowCentre(name), colours[other]) << name;
                } else {
                    EXPECT_NE(ArrowCentre(name), colours[slot]) << name;
                }
            }
    }
}

TEST_F(OptionsApply, BitmapArrowsLeaveTheirBottomLeftColourSeeThroughAndIconsKeepTheirOwn) {
    OptionsBlock block;
    block.BackgroundColor = 0x00008000;  // green shows where the arrow is see-through
    // Red is the fill and magenta the corner colour, so a magenta pixel in the window would mean
    // that the corner was not made see-through.
    SetPath(block, storage::LeftStripSlot, WriteBmp(Here("left.bmp"), {24, 24}, Qt::red, Qt::magenta));
    // A bitmap whose corner is its face colour: all of it is see-through.
    SetPath(block, storage::TopStripSlot, WriteBmp(Here("top.bmp"), {24, 24}, Qt::magenta));
    SetPath(block, storage::RightStripSlot, WriteIco(Here("right.ico"), 24, Qt::yellow));
    ASSERT_TRUE(Apply(block));
    const QColor green(0, 128, 0);
    // Image1 is the left arrow of row 8 at (22, 296).
    EXPECT_EQ(WindowPixel({22 + 12, 296 + 12}), QColor(Qt::red));
    // The bottom-left pixel of a 24 x 24 picture is (0, 23), which is (22, 319) in the window.
    EXPECT_EQ(WindowPixel({22 + 0, 296 + 23}), green) << "bottom-left colour is see-through";
    EXPECT_EQ(WindowPixel({48 + 12, 70 + 12}), green) << "a bitmap all of its corner colour shows nothing";
    // Image19 is the right arrow of row 8 at (274, 296): the icon's rim is transparent.
    EXPECT_EQ(WindowPixel({274 + 12, 296 + 12}), QColor(Qt::yellow));
    EXPECT_EQ(WindowPixel({274 + 0, 296 + 23}), green);
}

// Paints a sheet in which a tile's colour tells its place: red is 20 times the column and green is
// 100 or 200 for the upper or lower row. The tile in column 3 of the upper row is (60, 100, 7), so
// a wrong column or row shows in one pixel.
TEST_F(OptionsApply, TileSheetSlotReplacesTheTilesTheBoardDrawsFrom) {
    QImage picture(225, 50, QImage::Format_RGB32);
    for (int colour = 0; colour < 9; ++colour)
        for (int look = 0; look < 2; ++look)
            QPainter(&picture).fillRect(colour * 25, look * 25, 25, 25, QColor(20 * colour, 100 + 100 * look, 7));
    const QString path = Here("tiles.bmp");
    ASSERT_TRUE(picture.save(path, "BMP"));
    OptionsBlock block;
    SetPath(block, storage::TileSheetSlot, path);
    ASSERT_TRUE(Apply(block));
    // The deal decides which colour lies here, so the expected pixel is worked out from the board
    // rather than fixed.
    const engine::ColourIndex colour = S().Board()(4, 4);
    EXPECT_EQ(Opaque(Sheet().pixel(W().tileSheet().TileRect(colour, ui::TileSheet::Normal).center())),
              QColor(20 * colour, 100, 7));
    ExpectBoardShown("after the new tile sheet");
}

// Here the colour and the level are applied although the run ends in false. A missing strip
// picture, by contrast, keeps both from being applied.
TEST_F(OptionsApply, TooSmallTileSheetKeepsTheTilesAppliesTheRestAndSaysSo) {
    const QImage before = Sheet();
    OptionsBlock block;
    // 200 pixels hold eight tiles of 25, one column short of the nine needed.
    SetPath(block, storage::TileSheetSlot, WriteBmp(Here("small.bmp"), {200, 50}, Qt::red));
    block.BackgroundColor = 0x000000FF;  // red
    block.DifficultyIndex = 2;
    QStringList messages;
    EXPECT_FALSE(Apply(block, &messages));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("меньше 225 x 50"))) << messages[0].toStdString();
    EXPECT_EQ(Sheet(), before);
    EXPECT_EQ(W().palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(S().Level(), 7);
}

// The picture is 100 pixels wide, so x = 5 lies on it and x = 200 beside it. White as the window
// colour tells the uncovered part from the black the window starts with.
TEST_F(OptionsApply, BackgroundPictureIsPaintedUnderTheControlsWithTheLinesOnTop) {
    OptionsBlock block;
    SetPath(block, storage::BackgroundSlot, WriteBmp(Here("fon.bmp"), {100, 377}, QColor(200, 100, 50)));
    block.BackgroundColor = 0x00FFFFFF;
    ASSERT_TRUE(Apply(block));
    EXPECT_EQ(WindowPixel({5, 200}), QColor(200, 100, 50));
    EXPECT_EQ(WindowPixel({200, 200 + 130}), QColor(Qt::white)) << "where the picture does not reach";
    EXPECT_EQ(WindowPixel({300, 63}), QColor(0, 0, 255));

    // A later apply without the picture goes back to the plain paint.
    SetPath(block, storage::BackgroundSlot, Here("no-such-file.bmp"));
    QStringList messages;
    // Unlike a strip slot, this slot treats a path without a file as "no picture", and the apply
    // runs to its end.
    EXPECT_TRUE(Apply(block, &messages)) << "a missing background file is no error";
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(WindowPixel({5, 200}), QColor(Qt::white));
}

TEST_F(OptionsApply, FontGoesToBothCountersTheStopwatchFrameAndTheLines) {
    OptionsBlock block;
    storage::AssignText(block.FontName, QStringLiteral("DejaVu Serif"));
    block.FontSize = 12;
    // The bold bit is left out on purpose: the stored bits are the whole style, so the counters
    // must not be bold afterwards.
    block.FontStyle = storage::StyleItalic | storage::StyleUnderline;
    block.FontColor = 0x000000FF;  // red
    ASSERT_TRUE(Apply(block));
    for (const char* name : {"stg", "sttm"}) {
        SCOPED_TRACE(name);
        const QFont font = Label(name)->font();
        EXPECT_EQ(font.family(), QStringLiteral("DejaVu Serif"));
        EXPECT_EQ(font.pointSize(), 12);
        EXPECT_FALSE(font.bold());
        EXPECT_TRUE(font.italic());
        EXPECT_TRUE(font.underline());
        EXPECT_EQ(Label(name)->palette().color(QPalette::WindowText), QColor(Qt::red));
    }
    // The frame outline and the lines are drawn by the window's paint, not by the labels, so their
    // colour has to be checked on pixels.
    EXPECT_EQ(WindowPixel({50, 346}), QColor(Qt::red)) << "the stopwatch frame's outline";
    EXPECT_EQ(WindowPixel({300, 63}), QColor(Qt::red));
    EXPECT_EQ(WindowPixel({300, 38}), QColor(Qt::red));

    // Without a name the other font fields mean nothing.
    OptionsBlock nameless;
    // Size and colour differ from those in use. The counters must stay at 12 points and red, which
    // shows that an empty name keeps the last font instead of going back to the first one.
    nameless.FontSize = 40;
    nameless.FontColor = 0x0000FF00;
    ASSERT_TRUE(Apply(nameless));
    EXPECT_EQ(Label("stg")->font().pointSize(), 12);
    EXPECT_EQ(Label("stg")->palette().color(QPalette::WindowText), QColor(Qt::red));
}

TEST_F(OptionsApply, SystemBackgroundColourTakesThePaletteRoleOfTheSameMeaning) {
    OptionsBlock block;
    // A system colour is stored as a marked number, not as red, green and blue, and is turned into
    // a palette colour when it is applied.
    block.BackgroundColor = ui::SystemColour(15);  // button face
    ASSERT_TRUE(Apply(block));
    EXPECT_EQ(W().palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(WindowPixel(RecordFrameInside), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(WindowPixel(StopwatchFrameInside), QApplication::palette().color(QPalette::Button));
}

// The left strip is loaded before the right one, whose failure ends the run before the font, the
// colour and the level. The block sets all three to values unlike those in use, so a step that ran
// too early or in spite of the failure would show.
TEST_F(OptionsApply, MissingStripPictureIsReportedAfterTheStepsBeforeIt) {
    OptionsBlock block;
    SetPath(block, storage::LeftStripSlot, WriteBmp(Here("ok.bmp"), {24, 24}, Qt::green, Qt::black));
    SetPath(block, storage::RightStripSlot, Here("missing.bmp"));
    storage::AssignText(block.FontName, QStringLiteral("DejaVu Serif"));
    block.BackgroundColor = 0x000000FF;
    block.DifficultyIndex = 7;
    QStringList messages;
    EXPECT_FALSE(Apply(block, &messages));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("missing.bmp"))) << messages[0].toStdString();
    EXPECT_EQ(ArrowCentre("Image1"), QColor(Qt::green)) << "the left strip came before";
    EXPECT_NE(Label("stg")->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(W().palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(S().Level(), 9);
    EXPECT_EQ(WindowPixel({300, 63}), QColor(0, 0, 255)) << "the last working paint stays";
}

TEST_F(OptionsApply, PicturesOfUnknownOrMetafileTypesAreRefusedWithAClearMessage) {
    struct Case {
        const char* file;
        const char* says;
    };
    // The ending decides before the content is read: all four files hold the same bytes, yet the
    // messages differ. The upper-case ending shows that case does not matter, and the .bmp passes
    // the type check and fails only on reading.
    const Case cases[] = {{"arrow.emf", "Метафайлы"}, {"arrow.WMF", "Метафайлы"}, {"arrow.png", "Неизвестный тип"},
                          {"broken.bmp", "не удалось прочитать"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QFile file(Here(QString::fromLatin1(c.file)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        // Closed before the apply, so that the bytes are on disk when the file is opened again.
        file.close();
        OptionsBlock block;
        SetPath(block, storage::BottomStripSlot, file.fileName());
        QStringList messages;
        EXPECT_FALSE(Apply(block, &messages));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8(c.says))) << messages[0].toStdString();
    }
}

TEST_F(OptionsApply, DamagedDifficultyIndexCountsAsNormalAndIsRepaired) {
    for (std::int32_t stored : {8, -1, 1000000}) {
        SCOPED_TRACE(stored);
        // Starts from level 3, so that 9 can only come from the apply.
        S().SetLevel(3);
        OptionsBlock block;
        block.DifficultyIndex = stored;
        ASSERT_TRUE(Apply(block));
        EXPECT_EQ(S().Level(), 9);
        EXPECT_EQ(Find<ui::ClickableText>("Label2")->text(), QStringLiteral("Нормальная"));
        OptionsBlock written;
        storage::ReadOptions(written);
        // The index is put right in the file too, not just in the window, so the next reading
        // finds 0.
        EXPECT_EQ(written.DifficultyIndex, 0);
    }
}

TEST_F(OptionsApply, ShortOrMissingFileIsReportedAndChangesNothing) {
    QFile file(storage::OptionsFileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 100 bytes are fewer than a block needs, whose picture paths alone can be 255 bytes long
    // each. `Apply` cannot be used below, since it would write a full block over this file.
    file.write(QByteArray(100, '\0'));
    file.close();
    // Zero bytes taken as a block would give index 0 and so level 9; staying at 4 shows that no
    // part of them was used.
    S().SetLevel(4);
    MessageCatcher catcher;
    EXPECT_FALSE(ui::Guarded(window_.get(), [this] { window_->applyOptions(); }));
    EXPECT_EQ(catcher.texts.size(), 1);
    EXPECT_EQ(S().Level(), 4);
}

// ---- Start-up ----------------------------------------------------------------

class OptionsStartUp : public OptionsWindowFixture {
protected:
    // Far enough in the past that a rewrite during the test gives a clearly later time, whatever
    // the file system's time resolution.
    QDateTime old_ = QDateTime(QDate(2001, 1, 1), QTime(12, 0));
    void WriteStored(const OptionsBlock& block) {
        storage::WriteOptions(block);
        QFile file(storage::OptionsFileName);
        // `setFileTime` needs an open file, and ReadWrite opens it without emptying it.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old_, QFileDevice::FileModificationTime));
    }
};

TEST_F(OptionsStartUp, StoredDifficultyDealsTheFirstGameWithFewerColoursAndRewritesTheFile) {
    OptionsBlock block;
    block.DifficultyIndex = 5;  // four colours
    block.Gap = {1, 2, 3};      // bytes without meaning survive the rewrite
    WriteStored(block);
    // The window is opened after the file is stored, because the first deal has to use the stored
    // level already.
    Open();
    EXPECT_EQ(S().Level(), 4);
    // Index 5 gives 9 - 5 = 4 colours, numbered 0 to 3, so no cell may hold 4 or more.
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row) EXPECT_LT(S().Board()(col, row), 4) << col << "," << row;
    EXPECT_EQ(Find<ui::ClickableText>("Label2")->text(), QStringLiteral("Очень простая (степень 5)"));
    EXPECT_GT(QFileInfo(storage::OptionsFileName).lastModified(), old_) << "written back during start-up";
    EXPECT_EQ(FileBytes(), BlockBytes(block));
    EXPECT_FALSE(Control("pncloh")->isVisible());
}

// At start-up a missing file is the normal first run: the window keeps its own black and level 9
// and creates no file.
TEST_F(OptionsStartUp, WithoutTheFileNothingIsAppliedAndNothingWritten) {
    Open();
    EXPECT_EQ(S().Level(), 9);
    EXPECT_FALSE(QFileInfo::exists(storage::OptionsFileName));
    EXPECT_EQ(W().palette().color(QPalette::Window), QColor(Qt::black));
}

TEST_F(OptionsStartUp, FailureIsReportedAndTheFirstGameIsStillDealt) {
    OptionsBlock block;
    SetPath(block, storage::LeftStripSlot, Here("gone.bmp"));
    block.DifficultyIndex = 7;
    WriteStored(block);
    // Set up before `Open`, since the report comes while the window is still starting.
    MessageCatcher catcher;
    Open();
    ASSERT_EQ(catcher.texts.size(), 1);
    EXPECT_TRUE(catcher.texts[0].contains(QStringLiteral("gone.bmp")));
    // The left strip fails before the difficulty is reached, so index 7 has no effect and the game
    // is dealt at level 9.
    EXPECT_EQ(S().Level(), 9);
    EXPECT_EQ(S().MoveIndex(), 0);
    EXPECT_TRUE(S().StopwatchRunning()) << "a game was dealt";
}

}  // namespace
