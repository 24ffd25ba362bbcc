// The main window's start-up state, its hints, its place on the screen, and
// the new-game button's deal and restart.

#include "UiTestSupport.h"

#include <QSet>
#include <QToolTip>

#include "WindowPlacement.h"

namespace {

using engine::Move;
using uitest::CellCentre;
using uitest::Side;

// Drives a live main window through the shared fixture and compares what its controls show with
// what the session holds. Time and chance come from the fixture's clock_ and random_, so a test
// can set the elapsed seconds and reseed the deal. Placement is also checked apart from a live
// window, by giving the arithmetic invented screens. The new-game tests first play moves and stop
// the timer, then press the button without releasing it, so that the checks see what the press
// alone did.
class MainWindowStartup : public uitest::MainWindowFixture {};

TEST_F(MainWindowStartup, OpensWithAFreshNineColourGame) {
    EXPECT_EQ(W().objectName(), QStringLiteral("fmgl"));
    EXPECT_EQ(W().windowTitle(), QStringLiteral("Бимора"));
    // Size, minimum and maximum must agree: equal limits are what keep the window from being
    // resized.
    EXPECT_EQ(W().size(), QSize(318, 377));
    EXPECT_EQ(W().minimumSize(), QSize(318, 377));
    EXPECT_EQ(W().maximumSize(), QSize(318, 377));
    EXPECT_EQ(Label("strec")->text(), QStringLiteral("0"));
    EXPECT_EQ(Counter(), QStringLiteral("0"));
    EXPECT_EQ(Stopwatch(), QStringLiteral("0:00:00"));
    EXPECT_TRUE(Timer()->isActive());
    EXPECT_EQ(Timer()->interval(), 1000);
    EXPECT_EQ(S().Level(), 9);
    EXPECT_EQ(S().MoveIndex(), 0);
    EXPECT_EQ(S().ChallengeSlot(), -1);
    // The starting position is itself history entry 0, which the restart tests below rely on to
    // find the deal again.
    EXPECT_EQ(S().History()[0].Board, S().Board());
    const auto counts = testsupport::CountColours(S().Board());
    for (int colour = 0; colour < 9; ++colour) EXPECT_EQ(counts[static_cast<std::size_t>(colour)], 9) << colour;
    EXPECT_EQ(Hover()->geometry(), QRect(328, 304, 25, 25));
    // isVisible() is also false for a child of a hidden parent, so this checks what the player
    // sees, not each control's own flag.
    for (const char* hidden : {"lbpause", "namesh", "namelb", "namelb1", "namesh1", "nameme", "nameic", "oversh",
                               "overlb", "pnopen", "pncloh", "pnsave", "imkorvell"})
        EXPECT_FALSE(Control(hidden)->isVisible()) << hidden;
    EXPECT_FALSE(W().nameEntry().IsShown());
    EXPECT_FALSE(W().loseOverlay().IsShown());
    EXPECT_TRUE(Control("imkorvellb")->isVisible());
}

TEST_F(MainWindowStartup, RecordCaptionShowsTheGivenCount) {
    W().setRecordCaption(417);
    EXPECT_EQ(Label("strec")->text(), QStringLiteral("417"));
    W().setRecordCaption(0);
    EXPECT_EQ(Label("strec")->text(), QStringLiteral("0"));
}

TEST_F(MainWindowStartup, WindowIsAFixedBlackWindowCentredOnTheScreen) {
    const Qt::WindowFlags flags = W().windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(W().palette().color(QPalette::Window), QColor(Qt::black));
    // availableGeometry() leaves out task bars and frameGeometry() takes in the title bar, so it
    // is the whole framed window that must be centred in the usable area.
    const QPoint screenCentre = W().screen()->availableGeometry().center();
    const QPoint centre = W().frameGeometry().center();
    // Halving odd widths and heights rounds, so the two centres may differ by a pixel on each
    // axis.
    EXPECT_LE((centre - screenCentre).manhattanLength(), 2);
}

TEST(WindowPlacement, CentresButKeepsTheTopLeftCornerOnTheScreen) {
    struct Case {
        const char* name;
        QSize frame;
        QRect available;
        QPoint expected;
    };
    // The offset is half the spare room, rounded down: (1024 - 318) / 2 = 353 and (768 - 377) / 2
    // = 195. The screen's own origin is added, as in 1920 + 241 = 2161. Where the window is larger
    // than the screen the spare room is negative, and the screen's edge is used instead: 100 +
    // (300 - 400) / 2 = 50 becomes 100.
    const Case cases[] = {
        {"roomy screen", {318, 377}, {0, 0, 1024, 768}, {353, 195}},
        {"screen with a task bar on top", {318, 377}, {0, 40, 1024, 728}, {353, 215}},
        {"second screen to the right", {318, 377}, {1920, 0, 800, 600}, {2161, 111}},
        {"exactly as large", {318, 377}, {0, 0, 318, 377}, {0, 0}},
        {"lower than the window", {318, 377}, {0, 0, 640, 200}, {161, 0}},
        {"narrower than the window", {318, 377}, {0, 0, 200, 600}, {0, 111}},
        {"large scale factor on a small screen", {636, 754}, {0, 0, 517, 571}, {0, 0}},
        {"small screen that starts off the origin", {400, 500}, {100, 50, 300, 300}, {100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint at = ui::CentredTopLeft(c.frame, c.available);
        EXPECT_EQ(at, c.expected) << at.x() << ", " << at.y();
        // Only the corner has to lie on the screen; in the cases with too little room the far
        // edges stick out.
        EXPECT_TRUE(c.available.contains(at));
    }
}

// Whether a hint reads as Russian: Cyrillic letters and no Latin ones.
bool RussianText(const QString& text) {
    bool cyrillic = false;
    for (const QChar ch : text) {
        // Digits, spaces and punctuation belong to neither script and pass, while a single Latin
        // letter rejects the text. A text without letters, the empty one included, is rejected at
        // the end because no Cyrillic was seen.
        if (ch.script() == QChar::Script_Latin) return false;
        if (ch.script() == QChar::Script_Cyrillic) cyrillic = true;
    }
    return cyrillic;
}

TEST_F(MainWindowStartup, EveryToolbarButtonHasARussianHintOfItsOwn) {
    const QList<ui::SpeedButton*> buttons = ToolbarButtons();
    ASSERT_EQ(buttons.size(), 11);
    QSet<QString> hints;
    for (ui::SpeedButton* button : buttons) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_TRUE(RussianText(button->toolTip())) << button->toolTip().toStdString();
        hints.insert(button->toolTip());
    }
    // The set drops duplicates, so a hint used twice leaves it smaller than the button list.
    EXPECT_EQ(hints.size(), buttons.size()) << "two buttons share a hint";
    // The new-game button tells both of its buttons apart.
    const QString newGame = Control("sbnewgame")->toolTip();
    EXPECT_TRUE(newGame.contains(QStringLiteral("левой")) && newGame.contains(QStringLiteral("правой")))
        << newGame.toStdString();
    EXPECT_TRUE(RussianText(Control("strec")->toolTip()));
    EXPECT_EQ(Control("imkorvell")->toolTip().count(QLatin1Char('\n')), 1) << "slogan, then the address";
    EXPECT_TRUE(Control("immv")->toolTip().isEmpty());
    EXPECT_TRUE(Control("imkorvellb")->toolTip().isEmpty());
}

TEST_F(MainWindowStartup, HintsStayFiveSecondsEverywhereAlsoInWidgetsMadeLater) {
    int withHint = 0;
    for (QWidget* control : W().findChildren<QWidget*>()) {
        if (control->toolTip().isEmpty()) continue;
        ++withHint;
        EXPECT_EQ(control->toolTipDuration(), 5000) << control->objectName().toStdString();
    }
    EXPECT_GE(withHint, ToolbarButtons().size()) << "the toolbar's hints were among those looked at";

    // A window made after the main window, with a control added after it was shown.
    QWidget later;
    auto* early = new QLabel(QStringLiteral("a"), &later);
    early->setToolTip(QStringLiteral("подсказка"));
    later.show();
    auto* added = new QLabel(QStringLiteral("b"), &later);
    added->setToolTip(QStringLiteral("ещё одна"));
    added->show();
    EXPECT_EQ(early->toolTipDuration(), 5000);
    EXPECT_EQ(added->toolTipDuration(), 5000);

    // A control never shown gets it when its hint is asked for.
    QLabel never;
    never.setToolTip(QStringLiteral("x"));
    QHelpEvent ask(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    // sendEvent() delivers at once, so the duration can be read on the next line without running
    // the event loop.
    QApplication::sendEvent(&never, &ask);
    EXPECT_EQ(never.toolTipDuration(), 5000);
    // Takes down a tip the event may have put up, so that it does not linger into later tests.
    QToolTip::hideText();

    // A duration a control chose itself stays.
    QLabel own;
    own.setToolTipDuration(1234);
    own.show();
    EXPECT_EQ(own.toolTipDuration(), 1234);
}

TEST_F(MainWindowStartup, StopwatchTimerShowsTheElapsedTime) {
    clock_.Advance(3725);
    // Nothing here ticks the stopwatch by hand: the window's own one-second timer has to fire and
    // refresh the text, hence the real wait with a generous limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Stopwatch() != QStringLiteral("0:00:00"); }, 30000));
    // 3725 = 1 * 3600 + 2 * 60 + 5.
    EXPECT_EQ(Stopwatch(), QStringLiteral("1:02:05"));
}

class MainWindowNewGame : public uitest::MainWindowFixture {
protected:
    // Leaves a game in which counter, stopwatch and board all differ from a fresh one; otherwise
    // the checks for a reset could pass with nothing done. The two arrows and the click on the
    // board count as three moves. The explicit tick shows the 75 seconds as 0:01:15 without
    // waiting for the timer.
    void PlaySomeMoves() {
        QTest::mouseClick(Arrow(Side::Left, 2), Qt::LeftButton);
        QTest::mouseClick(P(), Qt::LeftButton, {}, CellCentre(4, 4));
        QTest::mouseClick(Arrow(Side::Bottom, 7), Qt::LeftButton);
        clock_.Advance(75);
        S().TickStopwatch();
        ASSERT_EQ(Counter(), QStringLiteral("3"));
        ASSERT_EQ(Stopwatch(), QStringLiteral("0:01:15"));
        ASSERT_NE(S().Board(), S().History()[0].Board);
    }
    // A won game stops the stopwatch, so the next press must start it again.
    void StopTheStopwatchByPausing() {
        // This flips the pause, so it must be called on a running game; on a paused one it would
        // start the timer.
        S().TogglePause();
        ASSERT_FALSE(Timer()->isActive());
    }
};

TEST_F(MainWindowNewGame, LeftPressDealsANewGameBeforeTheRelease) {
    PlaySomeMoves();
    // A copy taken before the press, because the new deal replaces history entry 0.
    const engine::Board oldDeal = S().History()[0].Board;
    random_.Reseed(99);
    StopTheStopwatchByPausing();
    // A press without its release: a full click would not show which half of it dealt the game.
    QTest::mousePress(Control("sbnewgame"), Qt::LeftButton);
    EXPECT_NE(S().Board(), oldDeal);
    EXPECT_EQ(S().History()[0].Board, S().Board());
    EXPECT_EQ(Counter(), QStringLiteral("0"));
    EXPECT_EQ(Stopwatch(), QStringLiteral("0:00:00"));
    EXPECT_EQ(S().MoveIndex(), 0);
    EXPECT_TRUE(Timer()->isActive());
    const auto counts = testsupport::CountColours(S().Board());
    for (int colour = 0; colour < 9; ++colour) EXPECT_EQ(counts[static_cast<std::size_t>(colour)], 9) << colour;
    QTest::mouseRelease(Control("sbnewgame"), Qt::LeftButton);
    EXPECT_EQ(S().MoveIndex(), 0) << "the release of the toolbar button records nothing";
}

TEST_F(MainWindowNewGame, OtherButtonsRestartTheDealBeforeTheRelease) {
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(testing::Message() << "button " << button);
        // Each round must begin unpaused, or the toggle in StopTheStopwatchByPausing() would work
        // the wrong way round.
        if (S().Paused()) S().TogglePause();
        PlaySomeMoves();
        const engine::Board deal = S().History()[0].Board;
        StopTheStopwatchByPausing();
        // Counted after the moves and just before the press, so that the difference belongs to the
        // press alone.
        const long long drawsBefore = random_.draws;
        QTest::mousePress(Control("sbnewgame"), button);
        EXPECT_EQ(S().Board(), deal);
        EXPECT_EQ(S().History()[0].Board, deal);
        EXPECT_EQ(random_.draws, drawsBefore) << "a restart draws nothing";
        EXPECT_EQ(Counter(), QStringLiteral("0"));
        EXPECT_EQ(Stopwatch(), QStringLiteral("0:00:00"));
        EXPECT_EQ(S().MoveIndex(), 0);
        EXPECT_TRUE(Timer()->isActive());
        QTest::mouseRelease(Control("sbnewgame"), button);
        // The release must not deal or move either, so the board is compared once more.
        EXPECT_EQ(S().Board(), deal);
    }
}

}  // namespace
