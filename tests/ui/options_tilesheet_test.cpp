// A tile sheet replaced by the options: the main board and the game viewer
// both draw from it from then on.

#include <QPainter>

#include "BoardView.h"
#include "GameViewer.h"
#include "OptionsTestSupport.h"
#include "RecordsImage.h"

namespace {

using namespace optionstest;

// Draws a sheet with known colours, saves it, names it in the options file and applies the
// options, then checks the main board and an already open viewer against it. The viewer has to be
// built before the options are applied, or the test would not show that an open one changes its
// tiles.
class ReplacedTileSheet : public OptionsWindowFixture {
protected:
    void Prepare() override { Open(); }
};

// Nine colours side by side, two looks one above the other, in tiles of 25 pixels. Red tells the
// colour and green the look: colour 4 starts at x = 100 and is (100, 60, 200) above, (100, 180,
// 200) below.
QImage StripedSheet() {
    QImage picture(225, 50, QImage::Format_RGB32);
    QPainter painter(&picture);
    for (int colour = 0; colour < 9; ++colour)
        for (int look = 0; look < 2; ++look)
            painter.fillRect(colour * 25, look * 25, 25, 25, QColor(25 * colour, 60 + 120 * look, 200));
    return picture;
}

TEST_F(ReplacedTileSheet, BoardAndViewerDrawTheNewTiles) {
    ui::ViewedGame viewed;
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row) viewed.board(col, row) = static_cast<engine::ColourIndex>((col + row) % 9);
    viewed.game->GameHistory[0].Board = viewed.board;
    auto records = storage::NewRecordsTable();
    ui::GameViewer viewer(viewed, W().tileSheet(), *records, [] { return QString(); }, &W());
    viewer.show();
    auto* viewerBoard = viewer.findChild<ui::BoardView*>(QStringLiteral("p"));
    ASSERT_NE(viewerBoard, nullptr);

    const QString path = Here("tiles.bmp");
    ASSERT_TRUE(StripedSheet().save(path, "BMP"));
    storage::OptionsBlock block;
    SetPath(block, storage::TileSheetSlot, path);
    storage::WriteOptions(block);
    W().applyOptions();
    uitest::Flush();

    ExpectBoardShown("main board");
    const int scale = viewerBoard->Canvas().Scale();
    EXPECT_TRUE(uitest::ShowsBoard(viewerBoard->Canvas().Image(), scale, viewed.board, W().tileSheet()));
    const QImage shown = viewerBoard->grab().toImage();
    // The grabbed image is in device pixels, so positions are scaled by the rounded ratio. At a
    // ratio of 2 the centre (87, 37) is read at (174, 74).
    const int s = static_cast<int>(shown.devicePixelRatio() + 0.5);
    const QRgb centre = shown.pixel((25 * 3 + 12) * s, (25 * 1 + 12) * s);  // cell (3, 1): colour 4
    EXPECT_EQ(Opaque(centre), QColor(100, 60, 200));
}

}  // namespace
