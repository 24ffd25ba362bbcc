// The game viewer: its window and icon, stepping at both ends, before anything was
// loaded, from a record and from a file, a damaged position count, and that
// it never changes the game, the records or the files.

#include <gtest/gtest.h>

#include <QIcon>
#include <QListWidget>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <vector>

#include "BoardView.h"
#include "GameViewer.h"
#include "Fonts.h"
#include "Pictures.h"
#include "RecordsImage.h"
#include "SavedGameTestSupport.h"
#include "SavedGames.h"
#include "TextCodec.h"
#include "TileSheet.h"
#include "UiTestSupport.h"

namespace {

using savedtest::BoxWatcher;
using savedtest::DistinctGame;
using testsupport::BytesOf;

// The colour of a source that is not chosen; Blue marks the chosen one.
const QColor Aqua(0, 255, 255);
const QColor Blue(0, 0, 255);

// Sets up a records table, a folder name and one viewer. The viewed game lives in the fixture and
// not in the window, so a test can close the viewer, open another and find the same game. The
// viewer is declared last, so it is destroyed before what it was given.
class Viewer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.isValid());
        // Kept before the default is replaced, so that TearDown can put it back for the tests that
        // follow.
        oldLocale_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        // Only a name at this point: the folder is not made here, and one test relies on its
        // absence.
        folder_ = QDir(scratch_.path()).filePath(QStringLiteral("Save"));
        records_ = storage::NewRecordsTable();
        // Slot 2 holds a record of three moves; slot 5 a damaged one.
        auto& record = records_->Entries[2];
        storage::AssignText(record.Name, QStringLiteral("Вера"));
        record.LastIndex = 3;
        record.GameHistory = DistinctGame(3, 9)->GameHistory;
        storage::AssignText(records_->Entries[5].Name, QStringLiteral("Сбой"));
        // Far beyond the last position a history can hold, which is 1000.
        records_->Entries[5].LastIndex = 4000;
        records_->Entries[5].GameHistory = DistinctGame(0, 9)->GameHistory;
        Open();
    }
    void TearDown() override {
        // The window goes first, so it is never alive under the restored locale.
        viewer_.reset();
        QLocale::setDefault(oldLocale_);
    }
    // Also called within tests to replace the window. viewed_ is left as it is, so the new viewer
    // starts with the game, board and position of the old one.
    void Open() {
        viewer_.reset();
        viewer_ = std::make_unique<ui::GameViewer>(viewed_, sheet_, *records_, [this] { return folder_; });
        viewer_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer_.get()));
    }

    // Looks a control up by type and object name and reports a missing one with its name. QWidget
    // is enough for clicks, geometry and colours; a caller names the exact class only when it
    // needs its own methods.
    template <class T = QWidget>
    T* Find(const char* name) {
        T* control = viewer_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << "no " << name;
        return control;
    }
    // A plain label's text or a clickable one's.
    QString Text(const char* name) { return Find(name)->property("text").toString(); }
    // The source labels show whether they are chosen through the text colour of their palette, so
    // that is what is read.
    QColor Colour(const char* name) { return Find(name)->palette().color(QPalette::WindowText); }
    void ClickLabel(const char* name) { QTest::mouseClick(Find(name), Qt::LeftButton, {}, QPoint(5, 5)); }
    void Click(const char* name) { QTest::mouseClick(Find(name), Qt::LeftButton); }
    void Previous() { Click("SpeedButton2"); }
    void Next() { Click("SpeedButton3"); }
    void Select(int row) {
        // The item's rectangle is in coordinates of the viewport, hence the click on the viewport.
        // The row must exist, so the list has to be filled by a click on a source first.
        auto* list = Find<QListWidget>("lf");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    // The board the viewer shows, as drawn from the tile sheet.
    ::testing::AssertionResult Shows(const engine::Board& board) {
        // Takes the scale from the canvas itself, so the comparison does not depend on how large
        // the board is drawn.
        auto* p = Find<ui::BoardView>("p");
        return uitest::ShowsBoard(p->Canvas().Image(), p->Canvas().Scale(), board, sheet_);
    }
    // The index is the position shown by the viewer: 0 is the deal and 3 the board after the last
    // of the three moves.
    const engine::GameHistory& RecordHistory() { return records_->Entries[2].GameHistory; }

    QTemporaryDir scratch_;
    QString folder_;
    QLocale oldLocale_;
    ui::TileSheet sheet_{1};
    ui::ViewedGame viewed_;
    std::unique_ptr<storage::RecordsTable> records_;
    std::unique_ptr<ui::GameViewer> viewer_;
};

TEST_F(Viewer, OpensEmptyWithBothSourcesAqua) {
    EXPECT_EQ(viewer_->objectName(), QStringLiteral("fmvw"));
    EXPECT_EQ(viewer_->windowTitle(), QStringLiteral("Просмотр игры"));
    EXPECT_EQ(viewer_->size(), QSize(482, 327));
    EXPECT_EQ(viewer_->pos(), QPoint(370, 317));
    EXPECT_TRUE(viewer_->isModal());
    EXPECT_EQ(Colour("Label1"), Aqua);
    EXPECT_EQ(Colour("Label2"), Aqua);
    EXPECT_EQ(Text("Label1"), QStringLiteral("Рекорды"));
    EXPECT_EQ(Text("Label2"), QStringLiteral("Сохраненные игры"));
    // A bare 0 without a slash is the state before any load or step; afterwards the label reads
    // position/last.
    EXPECT_EQ(Text("Label4"), QStringLiteral("0"));
    EXPECT_EQ(Text("Label6"), QStringLiteral("0"));
    EXPECT_EQ(Find<QListWidget>("lf")->count(), 0);
    EXPECT_EQ(Find("lf")->geometry(), QRect(8, 56, 209, 233));
    EXPECT_EQ(Find("p")->geometry(), QRect(232, 64, 225, 225));
    EXPECT_EQ(Find("SpeedButton1")->geometry(), QRect(24, 296, 177, 22));
    EXPECT_EQ(Find("SpeedButton2")->geometry(), QRect(232, 296, 121, 22));
    EXPECT_EQ(Find("SpeedButton3")->geometry(), QRect(352, 296, 113, 22));
    EXPECT_EQ(Find<QToolButton>("SpeedButton1")->text(), QStringLiteral("Загрузить"));
}

// Its own icon, drawn for each size window managers ask for: a screen with
// a green wave, not the toolbar button's glyph.
TEST_F(Viewer, ItsIconIsAScreenWithAGreenWaveInThreeSizes) {
    const QIcon icon = viewer_->windowIcon();
    std::vector<int> sides;  // of square sizes; -1 for any other
    // A size that is not square turns into -1, which makes the comparison below fail instead of
    // passing by its width alone.
    for (const QSize size : icon.availableSizes()) sides.push_back(size.width() == size.height() ? size.width() : -1);
    std::sort(sides.begin(), sides.end());
    EXPECT_EQ(sides, (std::vector<int>{16, 32, 48}));
    for (int size : {16, 32, 48}) {
        SCOPED_TRACE(size);
        // A device ratio of 1 asks for exactly this many pixels. Both pictures are brought to the
        // same format, so that the comparison is one of pixels and not of storage.
        const QImage shown = icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage drawn = ui::BuiltInImage(QStringLiteral("viewer_%1").arg(size), 1);
        EXPECT_TRUE(shown == drawn.convertToFormat(QImage::Format_ARGB32)) << "not the picture drawn for this size";
        int green = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = shown.pixel(x, y);
                // Adds 1 for a pixel with strong green and clearly weaker red and blue, so white
                // and grey do not count.
                green += qGreen(pixel) > 200 && qRed(pixel) < 160 && qBlue(pixel) < 160;
            }
        // The least amount grows with the picture: 8 pixels at size 16, 16 at 32 and 24 at 48.
        EXPECT_GE(green, size / 2) << "too little of a green wave";
    }
}

TEST_F(Viewer, SteppingBeforeAnythingWasLoadedShowsAnAllZeroPosition) {
    // engine::Board{} is all zeros, and the viewer shows it even before the first step.
    EXPECT_TRUE(Shows(engine::Board{}));
    for (bool forward : {true, false}) {
        SCOPED_TRACE(forward);
        // Both directions stay at position 0. A step still fills in the labels, which read plain 0
        // until then.
        forward ? Next() : Previous();
        EXPECT_EQ(Text("Label4"), QStringLiteral("0/0"));
        EXPECT_EQ(Text("Label6"), QStringLiteral("0:00:00/0:00:00"));
        EXPECT_TRUE(Shows(engine::Board{}));
    }
}

TEST_F(Viewer, ARecordIsSteppedThroughAndNeverLeftAtEitherEnd) {
    ClickLabel("Label1");
    EXPECT_EQ(Colour("Label1"), Blue);
    EXPECT_EQ(Colour("Label2"), Aqua);
    auto* list = Find<QListWidget>("lf");
    // Each slot has a row, blank ones too, so the row number is the slot number and Select(2)
    // picks the record in slot 2.
    ASSERT_EQ(list->count(), 10);
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("Вера"));
    EXPECT_EQ(list->item(0)->text(), QString());
    EXPECT_EQ(list->item(5)->text(), QString()) << "a damaged record shows blank, as everywhere";
    Select(2);
    // Selecting a row loads nothing by itself; this button does, and the viewer then stands at
    // position 0.
    Click("SpeedButton1");
    EXPECT_EQ(Text("Label4"), QStringLiteral("0/3"));
    EXPECT_EQ(Text("Label6"), QStringLiteral("0")) << "the times wait for the first step";
    EXPECT_TRUE(Shows(RecordHistory()[0].Board));

    Previous();  // at 0 already: stays, but shows position 0
    EXPECT_EQ(Text("Label4"), QStringLiteral("0/3"));
    EXPECT_EQ(Text("Label6"), QStringLiteral("0:00:00/9:00:00"));
    // Five steps in a game of three moves: the last two must stay at position 3.
    for (int k = 1; k <= 5; ++k) Next();
    EXPECT_EQ(Text("Label4"), QStringLiteral("3/3"));
    // Both times belong to the position shown: each has moved on by three seconds since position
    // 0.
    EXPECT_EQ(Text("Label6"), QStringLiteral("0:00:03/9:00:03"));
    EXPECT_TRUE(Shows(RecordHistory()[3].Board));
    // The board is also kept in the shared viewed game, not just drawn, and that is what a later
    // window starts from.
    EXPECT_EQ(viewed_.board, RecordHistory()[3].Board);
    Previous();
    EXPECT_EQ(Text("Label4"), QStringLiteral("2/3"));
    EXPECT_TRUE(Shows(RecordHistory()[2].Board));
}

// The captions are drawn in their font as given, however narrow the box they
// were laid out in: none is narrowed to fit.
TEST_F(Viewer, TheFourCaptionsAreDrawnAtTheirFullWidth) {
    struct Case {
        const char* name;
        QString text;
        int style;
    };
    const Case cases[] = {
        {"Label1", QStringLiteral("Рекорды"), ui::Bold | ui::Italic | ui::Underline},
        {"Label2", QStringLiteral("Сохраненные игры"), ui::Bold | ui::Italic | ui::Underline},
        {"Label3", QStringLiteral("Количество ходов:"), ui::Bold},
        {"Label5", QStringLiteral("Время:"), ui::Bold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* label = Find(c.name);
        EXPECT_EQ(Text(c.name), c.text);
        // Qt gives a font without a set stretch as AnyStretch, and one of normal width as
        // Unstretched. Any other value would mean that the letters were squeezed.
        const int stretch = label->font().stretch();
        EXPECT_TRUE(stretch == QFont::AnyStretch || stretch == QFont::Unstretched) << "narrowed to " << stretch << " %";
        const QFont full = ui::WindowFont(QStringLiteral("Arial"), 16, c.style);
        // The letters being unsqueezed is not enough: the label must also be wide enough for the
        // whole text, or its end would be cut off.
        EXPECT_GE(label->width(), QFontMetrics(full).horizontalAdvance(c.text));
    }
}

// Left and Right step like the two buttons, Home and End go to the first and
// the last position; the same keys reach the viewer while the list has the focus.
TEST_F(Viewer, TheArrowKeysStepAndHomeAndEndGoToTheEnds) {
    ClickLabel("Label1");
    Select(2);
    Click("SpeedButton1");
    struct Case {
        Qt::Key key;
        const char* shown;
        int position;
    };
    // Each key goes on from where the one before it stopped: 0, 1, 2, 1, 3, 3, 0, 0. Right at the
    // last position and Left at the first must change nothing. The row ends at 0, so the second
    // target starts from the same place as the first.
    const Case cases[] = {
        {Qt::Key_Right, "1/3", 1}, {Qt::Key_Right, "2/3", 2}, {Qt::Key_Left, "1/3", 1}, {Qt::Key_End, "3/3", 3},
        {Qt::Key_Right, "3/3", 3}, {Qt::Key_Home, "0/3", 0}, {Qt::Key_Left, "0/3", 0},
    };
    auto* list = Find<QListWidget>("lf");
    // The list comes second because it has a use of its own for these keys; the viewer must get
    // them even so.
    for (QWidget* target : {static_cast<QWidget*>(viewer_.get()), static_cast<QWidget*>(list)}) {
        SCOPED_TRACE(target->objectName().toStdString());
        for (const Case& c : cases) {
            SCOPED_TRACE(static_cast<int>(c.key));
            QTest::keyClick(target, c.key);
            EXPECT_EQ(Text("Label4"), QString::fromLatin1(c.shown));
            EXPECT_TRUE(Shows(RecordHistory()[c.position].Board));
        }
        // Left to itself the list would move its current row on Home and End, and the wrong record
        // would be selected.
        EXPECT_EQ(list->currentRow(), 2) << "the list's selection stays";
    }
    // The table above ended at position 0, so a jump to the end would show as 3/3.
    QTest::keyClick(viewer_.get(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Text("Label4"), QStringLiteral("0/3")) << "only the bare keys step";
}

TEST_F(Viewer, TheRecordsSourceWithNoSelectionDoesNothing) {
    ClickLabel("Label1");
    // Made before the click, so that it is watching when a box could open.
    BoxWatcher watcher;
    Click("SpeedButton1");
    // With the records as source and nothing selected the button is silent. The saved games answer
    // the same click with a box.
    EXPECT_EQ(watcher.seen.count, 0);
    EXPECT_EQ(Text("Label4"), QStringLiteral("0"));
}

TEST_F(Viewer, ADamagedPositionCountNeverLetsTheStepsLeaveTheHistory) {
    ClickLabel("Label1");
    // The load does not trust the count of 4000: the game is taken as having no moves, 0/0, and
    // not cut to the largest index.
    Select(5);  // LastIndex 4000
    Click("SpeedButton1");
    EXPECT_EQ(Text("Label4"), QStringLiteral("0/0"));
    Next();
    EXPECT_EQ(Text("Label4"), QStringLiteral("0/0"));
    // However the data got damaged, a step stays within 0..1000.
    for (std::int32_t last : {5000, -7, 1001}) {
        SCOPED_TRACE(last);
        // Written straight into the viewed game after the load, so the check made on loading
        // cannot help and the step itself has to keep the bounds.
        viewed_.game->LastIndex = last;
        // The position is out of range as well. A step must bring it back inside: Next to
        // somewhere within the history, Previous from far below to exactly 0.
        viewed_.position = 999999;
        Next();
        EXPECT_GE(viewed_.position, 0);
        EXPECT_LE(viewed_.position, engine::MaxMoveIndex);
        viewed_.position = -999999;
        Previous();
        EXPECT_EQ(viewed_.position, 0);
    }
}

TEST_F(Viewer, ASavedGameIsSteppedThroughAndTheViewedGameOutlivesTheWindow) {
    const auto game = DistinctGame(2, 6);
    // Saved before the source is clicked, since the click is what fills the list.
    storage::SavedGames(folder_).Save(QStringLiteral("сохр"), *game);
    ClickLabel("Label2");
    EXPECT_EQ(Colour("Label2"), Blue);
    EXPECT_EQ(Colour("Label1"), Aqua);
    ASSERT_EQ(Find<QListWidget>("lf")->count(), 1);
    Select(0);
    Click("SpeedButton1");
    EXPECT_EQ(Text("Label4"), QStringLiteral("0/2"));
    // Compares the whole game byte for byte, including parts that no label shows.
    EXPECT_EQ(BytesOf(*viewed_.game), BytesOf(*game)) << "all three fields of the file";
    Next();
    EXPECT_EQ(Text("Label4"), QStringLiteral("1/2"));

    // A new window: fresh labels, but the same game and position go on.
    Open();
    EXPECT_EQ(Text("Label4"), QStringLiteral("0"));
    EXPECT_EQ(Colour("Label2"), Aqua);
    // The old window stood at position 1, and the new one draws that board although its labels are
    // fresh.
    EXPECT_TRUE(Shows(game->GameHistory[1].Board)) << "the board last viewed";
    // The first step goes from 1 to 2, the end of this game, and the second must stay there.
    Next();
    Next();
    EXPECT_EQ(Text("Label4"), QStringLiteral("2/2"));
    EXPECT_EQ(Text("Label6"), QStringLiteral("0:00:02/9:00:02"));
}

TEST_F(Viewer, AFileThatCannotBeLoadedIsReportedAndChangesNothing) {
    ASSERT_TRUE(QDir().mkpath(folder_));
    QByteArray damaged = savedtest::ImageBytes(*DistinctGame(3, 6));
    // One more than the largest move index, so the smallest count that is already too high.
    const std::int32_t bad = 1001;
    // Overwrites four bytes in place. This file keeps its full length and has to be refused for
    // its content, whereas the one below is refused for being cut to 100 bytes.
    std::memcpy(damaged.data() + 120120, &bad, 4);
    savedtest::WriteBytes(QDir(folder_).filePath(QStringLiteral("damaged.svg2")), damaged);
    savedtest::WriteBytes(QDir(folder_).filePath(QStringLiteral("short.svg2")), damaged.left(100));
    // Something viewed first, to see that it stays.
    ClickLabel("Label1");
    Select(2);
    Click("SpeedButton1");
    Next();
    // Copies of the game and the board, to compare with after each failed load.
    const auto before = BytesOf(*viewed_.game);
    const engine::Board board = viewed_.board;

    // Before choosing the source again: the saved-games way, nothing selected.
    Open();
    // The empty name has to come first: it clicks the button while no source is chosen in the new
    // window. The other two choose the saved games and select the file of that name.
    for (const char* name : {"", "damaged", "short"}) {
        SCOPED_TRACE(name);
        if (*name) {
            ClickLabel("Label2");
            auto* list = Find<QListWidget>("lf");
            // Found by name and not by row, so the order of the list does not matter.
            const auto items = list->findItems(QString::fromLatin1(name), Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            list->setCurrentItem(items.first());
        }
        BoxWatcher watcher;
        Click("SpeedButton1");
        // Exactly one box for each failure.
        EXPECT_EQ(watcher.seen.count, 1);
        EXPECT_EQ(BytesOf(*viewed_.game), before);
        EXPECT_EQ(viewed_.board, board);
        // The single Next above left the position at 1. A failed load must not set it back to 0,
        // and the label keeps the 0 of a fresh window.
        EXPECT_EQ(viewed_.position, 1);
        EXPECT_EQ(Text("Label4"), QStringLiteral("0"));
    }
}

TEST_F(Viewer, ListingSavedGamesNeitherCreatesTheFolderNorTouchesAnything) {
    ClickLabel("Label2");
    EXPECT_EQ(Find<QListWidget>("lf")->count(), 0);
    // Listing a folder that does not exist gives an empty list and must not create it.
    EXPECT_FALSE(QFileInfo::exists(folder_));

    storage::SavedGames(folder_).Save(QStringLiteral("a"), *DistinctGame(4, 3));
    // The bytes of the file and of the records are taken before any viewing and compared at the
    // end.
    const QByteArray file = savedtest::FileBytes(QDir(folder_).filePath(QStringLiteral("a.svg2")));
    const auto records = BytesOf(*records_);
    ClickLabel("Label2");
    Select(0);
    Click("SpeedButton1");
    // Two steps more than the game's four moves, so going past the end is covered too.
    for (int i = 0; i < 6; ++i) Next();
    ClickLabel("Label1");
    Select(2);
    Click("SpeedButton1");
    Previous();
    EXPECT_EQ(savedtest::FileBytes(QDir(folder_).filePath(QStringLiteral("a.svg2"))), file);
    // Hidden entries are listed as well, so a leftover file of any kind would be noticed.
    EXPECT_EQ(QDir(folder_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("a.svg2")});
    EXPECT_EQ(BytesOf(*records_), records);
}

TEST_F(Viewer, TheBoardFollowsTheTileSheet) {
    ClickLabel("Label1");
    Select(2);
    Click("SpeedButton1");
    // A copy of the sheet's picture, so it has the size the sheet expects while the original stays
    // untouched until SetPicture.
    QImage picture = sheet_.Image().copy();
    picture.fill(QColor(10, 200, 30));
    // Nothing is clicked after this: the viewer has to redraw by itself when the sheet changes.
    sheet_.SetPicture(picture);
    EXPECT_TRUE(Shows(RecordHistory()[0].Board));
    // With every tile in one colour all boards look alike, so the check above cannot tell them
    // apart. This pixel shows that the new picture really reached the canvas.
    EXPECT_EQ(QColor(Find<ui::BoardView>("p")->Canvas().Image().pixel(12, 12)), QColor(10, 200, 30));
}

}  // namespace
