// The board's pixels against the game's board: after a deal, each kind of
// move, undo and restart, off screen and on the screen; and a move touches
// only the cells it changed.

#include "TileFaces.h"
#include "UiTestSupport.h"

#include <string>

namespace {

using uitest::Side;

using engine::Move;
using uitest::CellCentre;

// Plays moves through real mouse clicks on the window and compares the drawn board with the
// engine's. Play() turns a move into the click that makes it, engine::Applied() gives the expected
// board, and CellChangedBy() tells which cells a move may repaint. The tile sheet the board is
// drawn from is tested as well: the built-in faces pixel by pixel, then a replaced sheet, which
// has to reach the board, the hover cell and later moves.
class MainWindowBoardPicture : public uitest::MainWindowFixture {
protected:
    // Makes the move the way the player does, press (or click) and release.
    void Play(Move move) {
        // An arrow pushes its line away from itself: the left arrow of row 4 shifts that row
        // right, the bottom arrow of a column shifts it up. Rotations are clicks on the board at
        // the centre cell, left button for clockwise and right for counter-clockwise.
        switch (move.kind) {
            case engine::MoveKind::ShiftRowRight: QTest::mouseClick(Arrow(Side::Left, move.row), Qt::LeftButton); break;
            case engine::MoveKind::ShiftRowLeft: QTest::mouseClick(Arrow(Side::Right, move.row), Qt::LeftButton); break;
            case engine::MoveKind::ShiftColumnDown: QTest::mouseClick(Arrow(Side::Top, move.col), Qt::LeftButton); break;
            case engine::MoveKind::ShiftColumnUp: QTest::mouseClick(Arrow(Side::Bottom, move.col), Qt::LeftButton); break;
            case engine::MoveKind::RotateClockwise:
                QTest::mouseClick(P(), Qt::LeftButton, {}, CellCentre(move.col, move.row));
                break;
            case engine::MoveKind::RotateCounterClockwise:
                QTest::mouseClick(P(), Qt::RightButton, {}, CellCentre(move.col, move.row));
                break;
        }
    }
};

std::string Describe(Move move) {
    // Indexed by the numeric value of MoveKind, so the order has to follow that enum, and a new
    // kind needs its name here.
    static const char* const kinds[] = {"ShiftRowRight",   "ShiftRowLeft",    "ShiftColumnDown",
                                        "ShiftColumnUp",   "RotateClockwise", "RotateCounterClockwise"};
    return std::string(kinds[static_cast<int>(move.kind)]) + "(" + std::to_string(move.col) + ", " +
           std::to_string(move.row) + ")";
}

// A shift may change its whole line, a rotation the eight cells around its centre but not the
// centre itself. Clockwise(1, 1) gives columns 0 to 2 and rows 0 to 2 without (1, 1). Distances do
// not wrap round the board's edge.
bool CellChangedBy(Move move, int col, int row) {
    switch (move.kind) {
        case engine::MoveKind::ShiftRowRight:
        case engine::MoveKind::ShiftRowLeft: return row == move.row;
        case engine::MoveKind::ShiftColumnDown:
        case engine::MoveKind::ShiftColumnUp: return col == move.col;
        default:
            return std::abs(col - move.col) <= 1 && std::abs(row - move.row) <= 1 && !(col == move.col && row == move.row);
    }
}

TEST_F(MainWindowBoardPicture, ShowsTheBoardAfterDealMovesUndoAndRestart) {
    ExpectBoardShown("after the first deal");
    // Kept for the end of the test: a restart has to bring this board back, a new deal has to
    // differ from it.
    const engine::Board dealt = S().Board();

    const Move moves[] = {Move::RowRight(4), Move::ColumnDown(0), Move::RowLeft(8), Move::ColumnUp(6),
                          Move::Clockwise(1, 1), Move::CounterClockwise(7, 7), Move::Clockwise(4, 3)};
    for (const Move move : moves) {
        const engine::Board before = S().Board();
        Play(move);
        // The expected board is worked out from the one before the move, so the click is proved to
        // have made the right move before its picture is judged.
        ASSERT_EQ(S().Board(), engine::Applied(before, move));
        ExpectBoardShown(("after " + Describe(move)).c_str());
    }

    QTest::mouseClick(Control("sbback"), Qt::LeftButton);
    QTest::mouseClick(Control("sbback"), Qt::LeftButton);
    // Seven moves were made, so two undos leave the index at 5 and the redo brings it to 6.
    ASSERT_EQ(S().MoveIndex(), 5);
    ExpectBoardShown("after two undos");

    QTest::mouseClick(Control("sbfor"), Qt::LeftButton);
    ASSERT_EQ(S().MoveIndex(), 6);
    ExpectBoardShown("after a redo");

    // Press and release are sent apart because the board has to change on the press already. The
    // right button restarts the same deal, the left one deals anew.
    QTest::mousePress(Control("sbnewgame"), Qt::RightButton);
    ASSERT_EQ(S().Board(), dealt);
    ExpectBoardShown("after a restart, before the release");
    QTest::mouseRelease(Control("sbnewgame"), Qt::RightButton);

    QTest::mousePress(Control("sbnewgame"), Qt::LeftButton);
    ASSERT_NE(S().Board(), dealt);
    ExpectBoardShown("after a new deal");
    QTest::mouseRelease(Control("sbnewgame"), Qt::LeftButton);
}

TEST_F(MainWindowBoardPicture, MoveRedrawsOnlyTheCellsItChanged) {
    const Move moves[] = {Move::RowRight(4),     Move::RowLeft(0),   Move::ColumnDown(8),     Move::ColumnUp(3),
                          Move::Clockwise(1, 1), Move::Clockwise(5, 2), Move::CounterClockwise(7, 7),
                          Move::CounterClockwise(4, 6)};
    const int s = Scale();
    for (const Move move : moves) {
        SCOPED_TRACE(Describe(move));
        // A deep copy, so that nothing the move paints into the canvas can reach the picture it is
        // compared with.
        const QImage before = P()->Canvas().Image().copy();
        const QImage screenBefore = BoardInBackingStore();
        Play(move);
        const QImage after = P()->Canvas().Image();
        const QImage screenAfter = BoardInBackingStore();
        for (int col = 0; col < 9; ++col)
            for (int row = 0; row < 9; ++row) {
                // Leaves 72 of the 81 cells to compare after a shift and 73 after a rotation.
                if (CellChangedBy(move, col, row)) continue;
                SCOPED_TRACE(testing::Message() << "untouched cell (" << col << ", " << row << ")");
                EXPECT_TRUE(uitest::SameColours(uitest::CellOf(after, s, col, row), uitest::CellOf(before, s, col, row)));
                // Without a picture of the screen only the canvas is compared.
                if (!screenBefore.isNull()) {
                    // The board is 225 units wide, so the picture's width gives its scale: 450
                    // pixels mean 2.
                    const int ss = screenBefore.width() / 225;
                    EXPECT_TRUE(uitest::SameColours(uitest::CellOf(screenAfter, ss, col, row),
                                                    uitest::CellOf(screenBefore, ss, col, row)));
                }
            }
        // The loop above would also pass if the move drew nothing at all; this checks that the
        // changed cells show the new board.
        EXPECT_TRUE(uitest::ShowsBoard(after, s, S().Board(), W().tileSheet()));
    }
}

// The built-in tiles, face by face, against the colours they are drawn with:
// a sheet that swaps two faces, is not the one drawn, or loses the
// highlighted look's sunken bevel is caught here.
TEST(UiTileSheet, BuiltInFacesHaveTheirColoursInBothLooks) {
    // The plain sum of the channels, 0 to 765, is enough to tell a lighter bevel from a darker
    // one.
    const auto lightness = [](QRgb rgb) { return qRed(rgb) + qGreen(rgb) + qBlue(rgb); };
    for (int scale : {1, 2}) {
        ui::TileSheet sheet(scale);
        // Nine faces of 25 units side by side, in two rows for the two looks; at scale 2 that is
        // 450 by 100 pixels.
        ASSERT_EQ(sheet.Image().size(), QSize(225 * scale, 50 * scale));
        for (std::size_t index = 0; index < ui::BuiltInTileFaces.size(); ++index) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", colour " << index);
            const ui::TileFace& face = ui::BuiltInTileFaces[index];  // the face's centre in each look
            const auto colour = static_cast<engine::ColourIndex>(index);
            const QImage normal = sheet.TileImage(colour, ui::TileSheet::Normal);
            const QImage lit = sheet.TileImage(colour, ui::TileSheet::Highlighted);
            // Unit 12 is the middle of a 25-unit tile, and the bevel is sampled one unit in from
            // the left edge at the same height. At scale 2 the points are (24, 24) and (2, 24).
            const QPoint centre(12 * scale, 12 * scale);
            const QPoint leftBevel(scale, 12 * scale);
            // The mask drops the alpha byte, as the face table is compared by red, green and blue
            // only.
            EXPECT_EQ(normal.pixel(centre) & 0xffffff, face.normal) << std::hex << (normal.pixel(centre) & 0xffffff);
            EXPECT_EQ(lit.pixel(centre) & 0xffffff, face.highlighted) << std::hex << (lit.pixel(centre) & 0xffffff);
            // Raised in the normal look, sunk in the highlighted one.
            EXPECT_GT(lightness(normal.pixel(leftBevel)), lightness(normal.pixel(centre)));
            EXPECT_LT(lightness(lit.pixel(leftBevel)), lightness(lit.pixel(centre)));
        }
    }
}

TEST_F(MainWindowBoardPicture, ReplacedTileSheetRedrawsTheBoardAndTheHoverCell) {
    // Each tile one flat colour: red by the colour index, green by the look.
    QImage picture(225, 50, QImage::Format_RGB32);
    // x / 25 is the colour index and the upper 25 rows are the normal look. Colour 3 gets red 60,
    // with green 100 when normal and 200 when highlighted, so a wrong face and a wrong look show
    // up in different channels.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 225; ++x) picture.setPixel(x, y, qRgb(20 * (x / 25), y < 25 ? 100 : 200, 7));
    W().tileSheet().SetPicture(picture);
    ExpectBoardShown("after the sheet was replaced");
    // Works out the expected colour of cell (0, 0) by hand, without asking the sheet, so a sheet
    // that kept its old picture would fail here.
    EXPECT_EQ(P()->Canvas().Image().pixel(QPoint(12, 12) * Scale()) & 0xffffff,
              QColor(20 * S().Board()(0, 0), 100, 7).rgb() & 0xffffff);

    uitest::SendMove(P(), CellCentre(2, 3));
    EXPECT_TRUE(uitest::SameColours(Hover()->Picture().toImage(),
                                    W().tileSheet().TileImage(S().Board()(2, 3), ui::TileSheet::Highlighted)));

    uitest::SendMove(P(), CellCentre(0, 0));  // parks the hover cell, which lies over the board

    // Moves after the change draw from the new sheet too.
    Play(Move::Clockwise(4, 4));
    ExpectBoardShown("after a move on the new sheet");
    W().tileSheet().SetBuiltIn();
    ExpectBoardShown("back on the built-in sheet");
}

}  // namespace
