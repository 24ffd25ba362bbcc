// The overlays over the board: the lost-game notice, the name entry after a
// win, and the fonts of their captions.

#include "UiTestSupport.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QSignalSpy>

namespace {

using engine::Move;
using uitest::Side;

// Exercises the two overlays through real mouse and key events and checks that they close on the
// release, not on the press. The lost-game notice is tested both shown directly and raised by a
// move beyond the limit. The name entry is followed from focus to its signal, and the last test
// measures captions against their labels.
class MainWindowLoseOverlay : public uitest::MainWindowFixture {};

TEST_F(MainWindowLoseOverlay, ReleaseOfAnyButtonOverEitherPartHidesIt) {
    // Six rounds, two parts by three buttons. Each needs its own Show(), as the release in the
    // round before has hidden the notice.
    for (const char* part : {"oversh", "overlb"})
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            SCOPED_TRACE(testing::Message() << part << " button " << button);
            W().loseOverlay().Show();
            ASSERT_TRUE(W().loseOverlay().IsShown());
            ASSERT_TRUE(Control("oversh")->isVisible());
            ASSERT_TRUE(Control("overlb")->isVisible());
            const QPoint at = std::string(part) == "overlb" ? QPoint(10, 10) : QPoint(12, 100);
            QTest::mousePress(Control(part), button, {}, at);
            EXPECT_TRUE(W().loseOverlay().IsShown()) << "the press alone does not hide it";
            QTest::mouseRelease(Control(part), button, {}, at);
            EXPECT_FALSE(W().loseOverlay().IsShown());
            EXPECT_FALSE(Control("oversh")->isVisible());
            EXPECT_FALSE(Control("overlb")->isVisible());
        }
}

TEST_F(MainWindowLoseOverlay, ReleaseBeyondTheMoveLimitShowsItAndRecordsNothing) {
    // A loaded game standing at its last move.
    engine::GameHistory history = S().History();
    // Entry 1000 gets a move count equal to its index and the board now in play, so that the
    // installed game stands exactly at the limit.
    history[1000].Moves = 1000;
    history[1000].Board = S().Board();
    ASSERT_TRUE(S().Install(history, 1000, 9));
    ASSERT_EQ(Counter(), QStringLiteral("1000"));
    const engine::Board board = S().Board();
    QTest::mouseClick(Arrow(Side::Right, 6), Qt::LeftButton);
    EXPECT_TRUE(W().loseOverlay().IsShown());
    EXPECT_EQ(Counter(), QStringLiteral("1000"));
    // Past the limit the board and the history part ways: entry 1000 keeps the board from before
    // the click, while the board in play has row 6 shifted left.
    EXPECT_EQ(S().History()[1000].Board, board);
    EXPECT_EQ(S().Board(), engine::Applied(board, Move::RowLeft(6))) << "the move itself still changes the board";
    QTest::mouseClick(Control("overlb"), Qt::RightButton);
    EXPECT_FALSE(W().loseOverlay().IsShown());
}

// Keyboard focus takes effect only in an active window, so SetUp() activates it and waits up to
// 2000 ms. The check there is an EXPECT: a failure is reported, yet the test body still runs.
class MainWindowNameEntry : public uitest::MainWindowFixture {
protected:
    void SetUp() override {
        uitest::MainWindowFixture::SetUp();
        W().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&W(), 2000));
    }
    // The controls that must appear and vanish together. One added to the overlay is covered by
    // the test only once its name is listed here.
    static constexpr const char* Six[] = {"namesh", "namelb", "namelb1", "nameme", "namesh1", "nameic"};
};

TEST_F(MainWindowNameEntry, ShowsTheSixControlsAndFocusesTheField) {
    W().nameEntry().Show();
    EXPECT_TRUE(W().nameEntry().IsShown());
    for (const char* name : Six) EXPECT_TRUE(Control(name)->isVisible()) << name;
    EXPECT_EQ(W().focusWidget(), NameField());
    W().nameEntry().Hide();
    EXPECT_FALSE(W().nameEntry().IsShown());
    for (const char* name : Six) EXPECT_FALSE(Control(name)->isVisible()) << name;
}

TEST_F(MainWindowNameEntry, EnterEndsTheEntryWhenReleasedAndKeepsTheText) {
    for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(testing::Message() << "key " << enter);
        // Made anew for each key, so its count starts from 0 in both rounds.
        QSignalSpy entered(&W().nameEntry(), &ui::NameEntryOverlay::entered);
        W().nameEntry().Show();
        // Makes the expected text the same in both rounds, whatever the field held before.
        NameField()->clear();
        // One event per character: the name is Cyrillic.
        for (const QChar ch : QStringLiteral("Ёжик")) {
            // The line edit inserts the text carried by the event, so the key code can stay
            // unknown.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(NameField(), &press);
            QApplication::sendEvent(NameField(), &release);
        }
        // This key also types a Latin "a", which is why the expected text ends with one after the
        // four Cyrillic letters.
        QTest::keyPress(NameField(), Qt::Key_A);
        QTest::keyRelease(NameField(), Qt::Key_A);
        EXPECT_TRUE(W().nameEntry().IsShown()) << "other keys do not end it";
        QTest::keyPress(NameField(), enter);
        EXPECT_TRUE(W().nameEntry().IsShown()) << "the press alone does not end it";
        EXPECT_EQ(entered.count(), 0);
        // Starts false, so the check also fails if the signal never comes. The lambda runs during
        // the emission and sees the overlay as a receiver would.
        bool hiddenWhenTold = false;
        const auto connection = QObject::connect(&W().nameEntry(), &ui::NameEntryOverlay::entered,
                                                 [&] { hiddenWhenTold = !W().nameEntry().IsShown(); });
        QTest::keyRelease(NameField(), enter);
        // The lambda refers to a local of this round, so it must be gone before the next round
        // emits the signal again.
        QObject::disconnect(connection);
        EXPECT_EQ(entered.count(), 1);
        EXPECT_TRUE(hiddenWhenTold) << "the six are hidden before the signal";
        EXPECT_FALSE(W().nameEntry().IsShown());
        EXPECT_EQ(W().nameEntry().Text(), QStringLiteral("Ёжикa"));
    }
}

TEST_F(MainWindowNameEntry, NameFieldIsCentredAndTakes255Characters) {
    W().nameEntry().Show();
    // The mask drops the vertical flags, which alignment() returns along with the horizontal ones.
    EXPECT_EQ(NameField()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(NameField()->maxLength(), 255);
    // A line edit cuts text set by code to its maximum length too: of 300 characters 255 remain.
    NameField()->setText(QString(300, QLatin1Char('x')));
    EXPECT_EQ(W().nameEntry().Text().size(), 255);
    EXPECT_FALSE(NameField()->hasFrame());
}

class MainWindowFonts : public uitest::MainWindowFixture {};

TEST_F(MainWindowFonts, CaptionsUseFacesWithCyrillicAndFitTheirBoxes) {
    W().nameEntry().Show();
    W().loseOverlay().Show();
    // These strings are measured in place of whatever the labels show, so the counters and the
    // stopwatch are tried with long readings such as 23:59:59.
    const std::pair<const char*, QString> captions[] = {
        {"strec", QStringLiteral("1000")},
        {"stg", QStringLiteral("1000")},
        {"sttm", QStringLiteral("23:59:59")},
        {"lbpause", QStringLiteral("ПАУЗА")},
        {"namelb", QStringLiteral("Вы выйграли!")},
        {"namelb1", QStringLiteral("Введите имя:")},
        {"overlb", QStringLiteral("Вы проиграли")},
    };
    for (const auto& [name, text] : captions) {
        QLabel* label = Label(name);
        // QFontInfo names the family really in use after substitution, whereas the font itself
        // would give only the one asked for.
        const QString family = QFontInfo(label->font()).family();
        SCOPED_TRACE(std::string(name) + " in " + family.toStdString());
        EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic));
        const QFontMetrics metrics(label->font());
        for (const QChar ch : text) EXPECT_TRUE(metrics.inFont(ch)) << "no glyph for U+" << std::hex << int(ch.unicode());
        EXPECT_LE(metrics.horizontalAdvance(text), label->width());
        // The height may exceed the box by 2 pixels, so a box of 16 takes a font of 18 but not 19.
        // The width has no such allowance.
        EXPECT_LE(metrics.height(), label->height() + 2);
    }
    // The loop measured its own strings; these checks tie the fixed captions to what the labels
    // really show.
    EXPECT_EQ(Label("lbpause")->text(), QStringLiteral("ПАУЗА"));
    EXPECT_EQ(Label("namelb")->text(), QStringLiteral("Вы выйграли!"));
    EXPECT_EQ(Label("namelb1")->text(), QStringLiteral("Введите имя:"));
    EXPECT_EQ(Label("overlb")->text(), QStringLiteral("Вы проиграли"));
}

}  // namespace
