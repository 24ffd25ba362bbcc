// Keyboard play: the key mapping as a table, then the keys on the window
// itself - moves recorded like the mouse's, undo, redo, deals, the cursor
// drawn on the board, and the keys refused while paused or while another
// control holds the keyboard focus.

#include <QKeyEvent>

#include <cmath>

#include "HintController.h"
#include "KeyboardFocus.h"
#include "KeyboardPlay.h"
#include "UiTestSupport.h"

namespace ui {
// Readable failures: gtest finds this beside the type.
void PrintTo(const KeyCommand& c, std::ostream* os) {
    *os << "kind " << int(c.kind) << " cursor (" << c.cursor.x() << ", " << c.cursor.y() << ") move "
        << int(c.move.kind) << " " << int(c.move.col) << " " << int(c.move.row);
}
}  // namespace ui

namespace {

using engine::Move;
using ui::CommandForKey;
using ui::KeyCommand;
using Kind = KeyCommand::Kind;

// Expected result of a cursor key: the target cell, with the move left at its default.
KeyCommand Cursor(int col, int row) { return {Kind::MoveCursor, QPoint(col, row), {}}; }
// Expected result of a playing key: the move, with the cursor left at its default.
KeyCommand Play(Move move) { return {Kind::PlayMove, {}, move}; }

// Calls the mapping directly, with no window, session or focus involved, so a failure here lies in
// the table of keys and not in the routing of events. An empty KeyCommand{} stands for a key that
// gives the board nothing to do.
TEST(KeyMapping, EveryKeyOfTheTable) {
    constexpr auto None = Qt::NoModifier;
    constexpr auto Shift = Qt::ShiftModifier;
    constexpr auto Ctrl = Qt::ControlModifier;
    // Each case gives the key, the modifiers held, the cell the cursor is on before the key, and
    // the command that must come out.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        QPoint cursor;
        KeyCommand expected;
    } cases[] = {
        // The cursor, wrapping at every edge.
        {Qt::Key_Left, None, {4, 4}, Cursor(3, 4)},
        {Qt::Key_Right, None, {4, 4}, Cursor(5, 4)},
        {Qt::Key_Up, None, {4, 4}, Cursor(4, 3)},
        {Qt::Key_Down, None, {4, 4}, Cursor(4, 5)},
        {Qt::Key_Left, None, {0, 2}, Cursor(8, 2)},
        {Qt::Key_Right, None, {8, 2}, Cursor(0, 2)},
        {Qt::Key_Up, None, {6, 0}, Cursor(6, 8)},
        {Qt::Key_Down, None, {6, 8}, Cursor(6, 0)},
        {Qt::Key_Left, Qt::KeypadModifier, {4, 4}, Cursor(3, 4)},
        // Turns around interior cells only.
        {Qt::Key_Return, None, {4, 4}, Play(Move::Clockwise(4, 4))},
        {Qt::Key_Enter, Qt::KeypadModifier, {1, 7}, Play(Move::Clockwise(1, 7))},
        {Qt::Key_Space, None, {7, 1}, Play(Move::Clockwise(7, 1))},
        {Qt::Key_Return, Shift, {2, 6}, Play(Move::CounterClockwise(2, 6))},
        {Qt::Key_Space, Shift, {7, 7}, Play(Move::CounterClockwise(7, 7))},
        {Qt::Key_Return, None, {0, 4}, KeyCommand{}},
        {Qt::Key_Space, None, {4, 8}, KeyCommand{}},
        {Qt::Key_Return, Shift, {8, 8}, KeyCommand{}},
        {Qt::Key_Return, Ctrl, {4, 4}, KeyCommand{}},
        // Shifts of the cursor's row and column.
        {Qt::Key_Left, Ctrl, {2, 5}, Play(Move::RowLeft(5))},
        {Qt::Key_Right, Ctrl, {2, 5}, Play(Move::RowRight(5))},
        {Qt::Key_Up, Ctrl, {2, 5}, Play(Move::ColumnUp(2))},
        {Qt::Key_Down, Ctrl, {2, 5}, Play(Move::ColumnDown(2))},
        {Qt::Key_Right, Ctrl, {0, 0}, Play(Move::RowRight(0))},
        {Qt::Key_Down, Ctrl, {8, 8}, Play(Move::ColumnDown(8))},
        {Qt::Key_Left, Ctrl | Shift, {2, 5}, KeyCommand{}},
        {Qt::Key_Left, Qt::AltModifier, {2, 5}, KeyCommand{}},
        {Qt::Key_Left, Shift, {2, 5}, KeyCommand{}},
        // The window's other keys are not the board's.
        {Qt::Key_Z, Ctrl, {4, 4}, KeyCommand{}},
        {Qt::Key_F2, None, {4, 4}, KeyCommand{}},
        {Qt::Key_H, None, {4, 4}, KeyCommand{}},
        // Keys the game leaves alone.
        {Qt::Key_P, None, {4, 4}, KeyCommand{}},
        {Qt::Key_Pause, None, {4, 4}, KeyCommand{}},
        {Qt::Key_Escape, None, {4, 4}, KeyCommand{}},
    };
    for (const auto& c : cases) {
        // Key and modifiers are printed in hex, as Qt lists its values; std::dec puts the stream
        // back for the coordinates.
        SCOPED_TRACE(testing::Message() << "key 0x" << std::hex << c.key << " modifiers 0x" << c.modifiers.toInt()
                                        << std::dec << " at (" << c.cursor.x() << ", " << c.cursor.y() << ")");
        EXPECT_EQ(CommandForKey(c.key, c.modifiers, c.cursor), c.expected);
    }
}

// Gives the window itself the keyboard focus before each test, the state in which it accepts the
// board's keys.
class KeyboardPlayTest : public uitest::MainWindowFixture {
protected:
    void SetUp() override {
        // The base set-up goes first, since W() is used right after it.
        MainWindowFixture::SetUp();
        W().setFocus();
    }
    // Sends a press and a release to the window widget whatever has the focus, so a test can show
    // that the window itself refuses a key. The key is an int because the loops below pass plain
    // values.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&W(), static_cast<Qt::Key>(key), modifiers);
    }
    // Separate presses and releases, not a held key: each one counts as a fresh press.
    void Keys(int key, int times) {
        for (int i = 0; i < times; ++i) Key(key);
    }
    // The cell as (column, row), or (-1, -1) while there is no cursor.
    QPoint CursorCell() { return P()->CursorCell(); }
};

// Works out each expected board with the engine from the deal and compares the session with it
// after every key, so one wrong move shows at once and not only at the end.
TEST_F(KeyboardPlayTest, MovesAreRecordedLikeTheMouse) {
    const engine::Board deal = S().Board();
    ASSERT_EQ(CursorCell(), QPoint(-1, -1)) << "no cursor before the first key";

    // The first arrow already moves, counting from the centre: (4, 4) goes left to (3, 4), then up
    // to (3, 3).
    Key(Qt::Key_Left);
    Key(Qt::Key_Up);
    EXPECT_EQ(CursorCell(), QPoint(3, 3));
    EXPECT_EQ(S().Board(), deal) << "moving the cursor plays nothing";
    EXPECT_EQ(Counter(), QStringLiteral("0"));

    engine::Board expected = engine::Applied(deal, Move::Clockwise(3, 3));
    Key(Qt::Key_Return);
    EXPECT_EQ(S().Board(), expected);
    EXPECT_EQ(Counter(), QStringLiteral("1"));
    EXPECT_EQ(S().MoveIndex(), 1);
    // The history is indexed by the number of moves played: entry 1 is the board after the first
    // move, and entry 3, read after the undo below, the board after the third.
    EXPECT_EQ(S().History()[1].Board, expected);

    // Every expected board builds on the one before. The cursor stays on (3, 3) through the moves,
    // so the shifts act on row 3 and column 3.
    expected = engine::Applied(expected, Move::CounterClockwise(3, 3));
    Key(Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(S().Board(), expected);
    expected = engine::Applied(expected, Move::RowRight(3));
    Key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(S().Board(), expected);
    expected = engine::Applied(expected, Move::ColumnUp(3));
    Key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(S().Board(), expected);
    EXPECT_EQ(Counter(), QStringLiteral("4"));
    EXPECT_EQ(S().MoveIndex(), 4);
    P()->HideCursor();  // the check below reads every cell in its normal look
    ExpectBoardShown("after the key moves");

    // Undo takes the index from 4 to 3, and redo must bring back the very board left, still held
    // in expected.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(S().MoveIndex(), 3);
    EXPECT_EQ(S().Board(), S().History()[3].Board);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(S().MoveIndex(), 4);
    EXPECT_EQ(S().Board(), expected);

    // Restart is tried before the new deal, because after plain F2 the first deal is no longer the
    // one to go back to.
    Key(Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(S().Board(), deal) << "Shift+F2 restarts the deal";
    EXPECT_EQ(S().MoveIndex(), 0);
    Key(Qt::Key_F2);
    EXPECT_NE(S().Board(), deal) << "F2 deals afresh";
    EXPECT_EQ(S().MoveIndex(), 0);
    EXPECT_EQ(Counter(), QStringLiteral("0"));
}

TEST_F(KeyboardPlayTest, TurnKeysOnABorderCellDoNothing) {
    // Four steps from column 4 end on column 0; a fifth would wrap to column 8.
    Keys(Qt::Key_Left, 4);
    ASSERT_EQ(CursorCell(), QPoint(0, 4));
    const engine::Board before = S().Board();
    // Both directions are tried. The index and the counter are checked beside the board, so a
    // refused turn may not be recorded as a move either.
    Key(Qt::Key_Return);
    Key(Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(S().Board(), before);
    EXPECT_EQ(S().MoveIndex(), 0);
    EXPECT_EQ(Counter(), QStringLiteral("0"));
    // Shifts still work there.
    Key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(S().Board(), engine::Applied(before, Move::ColumnDown(0)));
}

// Inside its frame the cursor's cell shows the highlighted look of its tile,
// as the hover image does.
::testing::AssertionResult LitInsideTheFrame(const QImage& cell, const QImage& lit, int scale) {
    // Two rings lie inside the cell's edge, each CursorRing units wide, and scale turns units into
    // image pixels. A ring of 1 at scale 2 would take 4 pixels off each side, leaving 42 of a
    // 50-pixel cell.
    const int margin = 2 * ui::BoardView::CursorRing * scale;
    const QRect inside = cell.rect().adjusted(margin, margin, -margin, -margin);
    // The same rectangle is cut from both images, so they must have the same size in pixels.
    return uitest::SameColours(cell.copy(inside), lit.copy(inside));
}

TEST_F(KeyboardPlayTest, CursorWrapsAndIsDrawnLikeTheHoverHighlightInItsFrame) {
    // Both runs wrap: up from row 4 through 0 to 8, and right from column 4 through 8 and 0 to 1.
    Keys(Qt::Key_Up, 5);
    Keys(Qt::Key_Right, 6);
    ASSERT_EQ(CursorCell(), QPoint(1, 8));
    const QPixmap shot = P()->grab();
    // Adding 0.5 before the cast rounds to the nearest whole scale instead of cutting down.
    const int s = static_cast<int>(shot.devicePixelRatio() + 0.5);
    const QImage lit = W().tileSheet().TileImage(S().Board()(1, 8), ui::TileSheet::Highlighted);
    EXPECT_TRUE(LitInsideTheFrame(uitest::CellOf(shot.toImage(), s, 1, 8), lit, s));
    const QImage plain = W().tileSheet().TileImage(S().Board()(2, 8), ui::TileSheet::Normal);
    EXPECT_TRUE(uitest::SameColours(uitest::CellOf(shot.toImage(), s, 2, 8), plain)) << "only the cursor's cell";

    // After a move the cursor shows the colour that came under it.
    Key(Qt::Key_Left, Qt::ControlModifier);
    // The board is read again after the shift, so the tile expected is the one now at (1, 8); the
    // cursor itself has not moved.
    const QImage moved = W().tileSheet().TileImage(S().Board()(1, 8), ui::TileSheet::Highlighted);
    EXPECT_TRUE(LitInsideTheFrame(uitest::CellOf(P()->grab().toImage(), s, 1, 8), moved, s));
}

// WCAG's contrast ratio of two colours, 1 (the same) to 21 (black on white).
double Contrast(QColor a, QColor b) {
    // Relative luminance: each sRGB channel is made linear, then weighted by how bright the eye
    // finds it. The weights add up to 1, so black gives 0 and white 1.
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // Lighter over darker, so the order of the arguments does not matter. The 0.05 keeps black
    // from dividing by zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(KeyboardPlayTest, TheCursorsFrameComesWithTheFirstKeyAndShowsOnEveryTile) {
    const QImage before = P()->grab().toImage();
    EXPECT_TRUE(uitest::ShowsBoard(before, static_cast<int>(before.devicePixelRatio() + 0.5), S().Board(),
                                   W().tileSheet()))
        << "no frame before a key";
    // One key is enough to bring the cursor, and it lands one cell right of the centre, where the
    // pixels are read below.
    Key(Qt::Key_Right);
    ASSERT_EQ(CursorCell(), QPoint(5, 4));
    const int ring = ui::BoardView::CursorRing;
    for (int colour = 0; colour < 9; ++colour) {
        SCOPED_TRACE(colour);
        engine::Board board;
        for (int col = 0; col < 9; ++col)
            for (int row = 0; row < 9; ++row) board(col, row) = static_cast<engine::ColourIndex>(colour);
        // The view is handed a board of one colour, which puts that colour under the cursor
        // without playing moves to get it there.
        P()->PaintAll(board);
        const QImage shot = P()->grab().toImage();
        const int s = static_cast<int>(shot.devicePixelRatio() + 0.5);
        const QImage cell = uitest::CellOf(shot, s, 5, 4);
        // Both rings run unbroken round the cell, the dark one outside.
        for (int i = 0; i < 25; ++i)
            for (const auto& [depth, expected] : {std::pair{0, ui::FocusFrameDark}, std::pair{ring, ui::FocusFrameLight}}) {
                // A ring at some depth is a smaller square, running from depth to 24 - depth. At
                // depth 2, i goes from 2 to 22; outside that the points belong to the other ring
                // or to none.
                if (i < depth || i >= 25 - depth) continue;
                // The top, bottom, left and right sides in turn, in unscaled units; multiplying by
                // s finds the matching pixel in the grabbed image.
                for (QPoint at : {QPoint(i, depth), QPoint(i, 24 - depth), QPoint(depth, i), QPoint(24 - depth, i)})
                    ASSERT_EQ(QColor(cell.pixel(at * s)), expected) << at.x() << ", " << at.y();
            }
        // One ring or the other stands out from the tile's face, in the
        // normal look around the cell and in the highlighted look inside it.
        for (const auto look : {ui::TileSheet::Normal, ui::TileSheet::Highlighted}) {
            const QImage tile = W().tileSheet().TileImage(static_cast<engine::ColourIndex>(colour), look);
            // The centre pixel stands for the tile's face.
            const QColor face = tile.pixelColor(tile.width() / 2, tile.height() / 2);
            // One ring of the two has to reach 4.5, the ratio WCAG's AA level asks of normal text,
            // so a face close to one ring's colour still passes by the other.
            const double best = std::max(Contrast(face, ui::FocusFrameDark), Contrast(face, ui::FocusFrameLight));
            EXPECT_GE(best, 4.5) << "face " << face.name().toStdString();
        }
    }
}

TEST_F(KeyboardPlayTest, HeldKeysMoveTheCursorButPlayOnce) {
    const engine::Board before = S().Board();
    // The last argument marks the event as an auto-repeat, which Key() has no way to do, so the
    // events are built and sent by hand.
    QKeyEvent repeatedRight(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&W(), &repeatedRight);
    EXPECT_EQ(CursorCell(), QPoint(5, 4));
    // The cursor is on (5, 4), an interior cell where a fresh Enter would turn, so only the repeat
    // flag can account for the unchanged board.
    QKeyEvent repeatedEnter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&W(), &repeatedEnter);
    EXPECT_EQ(S().Board(), before);
    EXPECT_EQ(S().MoveIndex(), 0);
}

TEST_F(KeyboardPlayTest, KeysDoNothingWhilePaused) {
    // A move is played first so that Ctrl+Z has something to undo; with an empty history its
    // refusal would prove nothing.
    Key(Qt::Key_Return);
    ASSERT_EQ(S().MoveIndex(), 1);
    const engine::Board before = S().Board();
    // Sent to the native window, so that Qt delivers it as it does a key from the platform; the
    // board's own mapping has no command for Pause.
    QTest::keyClick(W().windowHandle(), Qt::Key_Pause);
    ASSERT_TRUE(S().Paused());
    for (int key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_F2})
        Key(key);
    Key(Qt::Key_Left, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Left);
    EXPECT_EQ(S().Board(), before);
    EXPECT_EQ(S().MoveIndex(), 1);
    // Had the arrow got through, the cursor would be on (3, 4).
    EXPECT_EQ(CursorCell(), QPoint(4, 4));
    QTest::keyClick(W().windowHandle(), Qt::Key_Pause);
    EXPECT_FALSE(S().Paused());
    // The same undo that was refused during the pause now takes the index from 1 to 0.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(S().MoveIndex(), 0) << "keys work again after the pause";
}

TEST_F(KeyboardPlayTest, KeysDoNothingWhileAnotherControlHasTheFocus) {
    const engine::Board before = S().Board();
    // Key() delivers to the window although the focus is elsewhere, so the window has to check the
    // focus itself. The keys cover a turn, a new deal, H, a shift and a restart.
    const auto pressAll = [&] {
        for (int key : {Qt::Key_Return, Qt::Key_F2, Qt::Key_H}) Key(key);
        Key(Qt::Key_Right, Qt::ControlModifier);
        Key(Qt::Key_F2, Qt::ShiftModifier);
    };
    W().nameEntry().Show();
    ASSERT_EQ(W().focusWidget(), NameField());
    pressAll();
    EXPECT_EQ(S().Board(), before) << "name entry";
    // Hidden before the panel opens, so that the second round tests the panel's focus and not the
    // name field's.
    W().nameEntry().Hide();

    QTest::mouseClick(Control("sbsavegame"), Qt::LeftButton);
    ASSERT_TRUE(Control("pnsave")->isVisible());
    ASSERT_NE(W().focusWidget(), &W());
    // Which control of the panel takes the focus is left open; it only has to be one inside it.
    ASSERT_TRUE(Control("pnsave")->isAncestorOf(W().focusWidget()));
    pressAll();
    EXPECT_EQ(S().Board(), before) << "save panel";
    // A search started by H would leave the board as it is, so it is asked about separately.
    EXPECT_FALSE(W().hint().Searching());
    EXPECT_EQ(S().MoveIndex(), 0);
}

}  // namespace
