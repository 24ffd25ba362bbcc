// The pause key: the label that covers the board and its strips, the
// stopwatch that stops, no board or arrow input while paused, and a turn
// pressed before the pause recorded at its release.

#include "UiTestSupport.h"

namespace {

using engine::Move;
using uitest::CellCentre;
using uitest::Side;

class MainWindowPause : public uitest::MainWindowFixture {
protected:
    void SetUp() override {
        uitest::MainWindowFixture::SetUp();
        W().activateWindow();
        W().setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&W(), 2000));
    }
};

TEST_F(MainWindowPause, PauseKeyCoversTheBoardAndStopsTheStopwatch) {
    clock_.Advance(5);
    S().TickStopwatch();
    ASSERT_EQ(Stopwatch(), QStringLiteral("0:00:05"));

    QTest::keyClick(&W(), Qt::Key_Pause);
    EXPECT_TRUE(PauseShown());
    EXPECT_FALSE(Timer()->isActive());
    EXPECT_FALSE(S().StopwatchRunning());
    EXPECT_TRUE(S().Paused());

    // What the player sees of the board and the arrows is the pause label.
    QList<QPoint> covered{QPoint(48, 96) + CellCentre(4, 4), QPoint(48, 96) + CellCentre(0, 8), {30, 100},
                          {290, 300}, {60, 80}, {300, 330}, {22, 70}, {304, 345}};
    for (int line = 0; line < 9; ++line)
        for (Side side : uitest::AllSides) covered << Arrow(side, line)->geometry().center();
    for (const QPoint at : covered) EXPECT_EQ(W().childAt(at), Control("lbpause")) << at.x() << ", " << at.y();

    clock_.Advance(600);
    QTest::keyClick(&W(), Qt::Key_Pause);
    EXPECT_FALSE(PauseShown());
    EXPECT_TRUE(Timer()->isActive());
    EXPECT_EQ(Stopwatch(), QStringLiteral("0:00:05"));
    clock_.Advance(2);
    S().TickStopwatch();
    EXPECT_EQ(Stopwatch(), QStringLiteral("0:00:07")) << "resumes from the value shown, not the clock";
}

TEST_F(MainWindowPause, NoBoardOrArrowInputChangesTheGameWhilePaused) {
    QTest::mouseClick(Arrow(Side::Top, 1), Qt::LeftButton);
    QTest::keyClick(&W(), Qt::Key_Pause);
    ASSERT_TRUE(PauseShown());
    // The label keeps its size: the last pixel row of the bottom strip lies below it.
    EXPECT_EQ(Control("lbpause")->geometry(), QRect(22, 70, 283, 276));
    const engine::Board board = S().Board();
    const int index = S().MoveIndex();

    // Through the window system, wherever the pointer is: the bottom strip's
    // last row (left of x = 113 the stopwatch frame lies above it).
    for (int x : {113, 150, 200, 272})
        QTest::mouseClick(W().windowHandle(), Qt::LeftButton, {}, QPoint(x, 346));
    QTest::mouseClick(W().windowHandle(), Qt::LeftButton, {}, QPoint(48, 96) + CellCentre(3, 3));
    QTest::mouseClick(W().windowHandle(), Qt::RightButton, {}, Arrow(Side::Left, 3)->geometry().center());
    EXPECT_EQ(S().Board(), board);
    EXPECT_EQ(S().MoveIndex(), index);

    // Straight to the controls beneath the label.
    for (Side side : uitest::AllSides) {
        SCOPED_TRACE(uitest::SideName(side));
        QTest::mouseClick(Arrow(side, 4), Qt::LeftButton);
    }
    QTest::mouseClick(P(), Qt::LeftButton, {}, CellCentre(2, 2));
    QTest::mouseClick(P(), Qt::RightButton, {}, CellCentre(6, 6));
    uitest::SendMove(P(), CellCentre(5, 5));
    QTest::mouseClick(Hover(), Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_EQ(S().Board(), board);
    EXPECT_EQ(S().MoveIndex(), index);
    EXPECT_EQ(Counter(), QStringLiteral("1"));

    QTest::keyClick(&W(), Qt::Key_Pause);
    QTest::mouseClick(W().windowHandle(), Qt::LeftButton, {}, QPoint(150, 346));
    EXPECT_EQ(S().Board(), engine::Applied(board, Move::ColumnUp(4))) << "after the pause the strip works again";
    EXPECT_EQ(S().MoveIndex(), index + 1);
}

// A turn is made by its press and recorded by its release: a Pause pressed
// between the two does not lose it, on the board or on an arrow.
TEST_F(MainWindowPause, ATurnPressedBeforeThePauseIsRecordedAtItsRelease) {
    const engine::Board board = S().Board();
    QTest::mousePress(P(), Qt::LeftButton, {}, CellCentre(3, 3));
    QTest::keyClick(&W(), Qt::Key_Pause);
    ASSERT_TRUE(PauseShown());
    QTest::mouseRelease(P(), Qt::LeftButton, {}, CellCentre(3, 3));
    const engine::Board turned = engine::Applied(board, Move::Clockwise(3, 3));
    EXPECT_EQ(S().MoveIndex(), 1);
    EXPECT_EQ(S().Board(), turned);
    EXPECT_EQ(S().History()[1].Board, turned);
    EXPECT_EQ(Counter(), QStringLiteral("1"));

    QTest::keyClick(&W(), Qt::Key_Pause);
    ASSERT_FALSE(PauseShown());
    QTest::mousePress(Arrow(Side::Top, 4), Qt::LeftButton);
    QTest::keyClick(&W(), Qt::Key_Pause);
    ASSERT_TRUE(PauseShown());
    QTest::mouseRelease(Arrow(Side::Top, 4), Qt::LeftButton);
    EXPECT_EQ(S().MoveIndex(), 2);
    EXPECT_EQ(S().Board(), engine::Applied(turned, Move::ColumnDown(4)));
    EXPECT_EQ(Counter(), QStringLiteral("2"));

    // A press made on the pause label itself is no turn.
    QTest::mouseClick(W().windowHandle(), Qt::LeftButton, {}, QPoint(48, 96) + CellCentre(5, 5));
    EXPECT_EQ(S().MoveIndex(), 2);
}

TEST_F(MainWindowPause, ToolbarStaysUsableWhilePaused) {
    QTest::mouseClick(Arrow(Side::Top, 1), Qt::LeftButton);
    QTest::mouseClick(Arrow(Side::Top, 2), Qt::LeftButton);
    QTest::keyClick(&W(), Qt::Key_Pause);
    ASSERT_TRUE(PauseShown());
    EXPECT_EQ(W().childAt(Control("sbback")->geometry().center()), Control("sbback"));

    QTest::mouseClick(Control("sbback"), Qt::LeftButton);
    EXPECT_EQ(S().MoveIndex(), 1);
    EXPECT_EQ(S().Board(), S().History()[1].Board);
    EXPECT_EQ(Counter(), QStringLiteral("1"));

    const engine::Board before = S().Board();
    QTest::mousePress(Control("sbnewgame"), Qt::LeftButton);
    QTest::mouseRelease(Control("sbnewgame"), Qt::LeftButton);
    EXPECT_NE(S().Board(), before);
    EXPECT_EQ(S().MoveIndex(), 0);
    EXPECT_EQ(Counter(), QStringLiteral("0"));
}

TEST_F(MainWindowPause, PauseKeyIsIgnoredWhileAChildHasTheKeyboardFocus) {
    W().nameEntry().Show();
    ASSERT_EQ(W().focusWidget(), NameField());
    QTest::keyClick(NameField(), Qt::Key_Pause);
    EXPECT_FALSE(PauseShown());
    QTest::keyClick(&W(), Qt::Key_Pause);
    QTest::keyClick(W().windowHandle(), Qt::Key_Pause);
    EXPECT_FALSE(PauseShown());
    EXPECT_TRUE(Timer()->isActive());
    EXPECT_FALSE(S().Paused());

    // On the window itself P pauses and resumes as Pause does; other keys
    // do not pause (Space plays a turn instead).
    W().nameEntry().Hide();
    W().setFocus();
    QTest::keyClick(&W(), Qt::Key_Space);
    EXPECT_FALSE(PauseShown());
    QTest::keyClick(&W(), Qt::Key_P);
    EXPECT_TRUE(PauseShown());
    QTest::keyClick(&W(), Qt::Key_P);
    EXPECT_FALSE(PauseShown());
    QTest::keyClick(W().windowHandle(), Qt::Key_Pause);
    EXPECT_TRUE(PauseShown()) << "the key comes through the window system to the window itself";
}

}  // namespace
