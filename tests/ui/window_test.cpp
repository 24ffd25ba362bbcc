// The main window's start-up state, new game and restart, the pause key, the
// lose overlay and the fonts of its captions.

#include "UiTestSupport.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

#include "CentredEdit.h"

namespace {

using engine::Move;
using uitest::CellCentre;

class MainWindowStartup : public uitest::MainWindowFixture {};

TEST_F(MainWindowStartup, OpensWithAFreshNineColourGame) {
    EXPECT_EQ(W().windowTitle(), QStringLiteral("Бимора"));
    EXPECT_EQ(W().size(), QSize(318, 377));
    EXPECT_EQ(W().minimumSize(), QSize(318, 377));
    EXPECT_EQ(W().maximumSize(), QSize(318, 377));
    EXPECT_EQ(W().strec->text(), QStringLiteral("0"));
    EXPECT_EQ(W().stg->text(), QStringLiteral("0"));
    EXPECT_EQ(W().sttm->text(), QStringLiteral("0:00:00"));
    EXPECT_TRUE(W().tm.isActive());
    EXPECT_EQ(W().tm.interval(), 1000);
    EXPECT_EQ(S().Level, 9);
    EXPECT_EQ(S().MoveIndex, 0);
    EXPECT_EQ(S().ChallengeSlot, -1);
    EXPECT_EQ(S().GameHistory[0].Board, S().Board);
    const auto counts = engine::CountColours(S().Board);
    for (int colour = 0; colour < 9; ++colour) EXPECT_EQ(counts[static_cast<std::size_t>(colour)], 9) << colour;
    EXPECT_EQ(W().immv->geometry(), QRect(328, 304, 25, 25));
    for (QWidget* hidden : {static_cast<QWidget*>(W().lbpause), static_cast<QWidget*>(W().namesh),
                            static_cast<QWidget*>(W().namelb), static_cast<QWidget*>(W().namelb1),
                            static_cast<QWidget*>(W().namesh1), static_cast<QWidget*>(W().nameme),
                            static_cast<QWidget*>(W().nameic), static_cast<QWidget*>(W().oversh),
                            static_cast<QWidget*>(W().overlb), W().pnopen, W().pncloh, W().pnsave,
                            static_cast<QWidget*>(W().imkorvell)})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_TRUE(W().imkorvellb->isVisible());
}

TEST_F(MainWindowStartup, WindowIsAFixedBlackWindowCentredOnTheScreen) {
    const Qt::WindowFlags flags = W().windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(W().palette().color(QPalette::Window), QColor(Qt::black));
    const QPoint screenCentre = W().screen()->availableGeometry().center();
    const QPoint centre = W().frameGeometry().center();
    EXPECT_LE((centre - screenCentre).manhattanLength(), 2);
}

TEST_F(MainWindowStartup, HintsAreSetAndStayFiveSeconds) {
    EXPECT_EQ(W().sbnewgame->toolTip(),
              QStringLiteral("Новая игра - щелкните левой кнопкой.\nНачать заново - щелкните правой кнопкой."));
    const std::pair<QWidget*, const char*> hints[] = {
        {W().sbopengame, "Загрузка игры"}, {W().sbsavegame, "Сохранение игры"}, {W().sbback, "Отменить ход"},
        {W().sbfor, "Повторить ход"},      {W().sbcloh, "Сложность"},         {W().SpeedButton1, "Посмотреть игру"},
        {W().sbinter, "Настройки"},        {W().sbrecord, "Лучшие игроки"},   {W().sbhelp, "Как играть"},
        {W().sbinfo, "О игре"},            {W().strec, "Рекорд"},
    };
    for (const auto& [control, hint] : hints)
        EXPECT_EQ(control->toolTip(), QString::fromUtf8(hint)) << control->objectName().toStdString();
    EXPECT_TRUE(W().imkorvell->toolTip().contains(QLatin1Char('\n')));
    int withHint = 0;
    for (QWidget* control : W().findChildren<QWidget*>()) {
        if (control->toolTip().isEmpty()) continue;
        ++withHint;
        EXPECT_EQ(control->toolTipDuration(), 5000) << control->objectName().toStdString();
    }
    EXPECT_GE(withHint, 13);
}

TEST_F(MainWindowStartup, StopwatchTimerShowsTheElapsedTime) {
    clock_.Advance(3725);
    ASSERT_TRUE(QTest::qWaitFor([&] { return W().sttm->text() != QStringLiteral("0:00:00"); }, 2500));
    EXPECT_EQ(W().sttm->text(), QStringLiteral("1:02:05"));
}

class MainWindowNewGame : public uitest::MainWindowFixture {
protected:
    void PlaySomeMoves() {
        QTest::mouseClick(W().leftStrip[2], Qt::LeftButton);
        QTest::mouseClick(P(), Qt::LeftButton, {}, CellCentre(4, 4));
        QTest::mouseClick(W().bottomStrip[7], Qt::LeftButton);
        clock_.Advance(75);
        W().tmTimer();
        ASSERT_EQ(W().stg->text(), QStringLiteral("3"));
        ASSERT_EQ(W().sttm->text(), QStringLiteral("0:01:15"));
        ASSERT_NE(S().Board, S().GameHistory[0].Board);
    }
};

TEST_F(MainWindowNewGame, LeftPressDealsANewGameBeforeTheRelease) {
    PlaySomeMoves();
    const engine::Board oldDeal = S().GameHistory[0].Board;
    random_.Reseed(99);
    S().StopStopwatch();
    ASSERT_FALSE(W().tm.isActive());
    QTest::mousePress(W().sbnewgame, Qt::LeftButton);
    EXPECT_NE(S().Board, oldDeal);
    EXPECT_EQ(S().GameHistory[0].Board, S().Board);
    EXPECT_EQ(W().stg->text(), QStringLiteral("0"));
    EXPECT_EQ(W().sttm->text(), QStringLiteral("0:00:00"));
    EXPECT_EQ(S().MoveIndex, 0);
    EXPECT_TRUE(W().tm.isActive());
    const auto counts = engine::CountColours(S().Board);
    for (int colour = 0; colour < 9; ++colour) EXPECT_EQ(counts[static_cast<std::size_t>(colour)], 9) << colour;
    QTest::mouseRelease(W().sbnewgame, Qt::LeftButton);
    EXPECT_EQ(S().MoveIndex, 0) << "the release of the toolbar button records nothing";
}

TEST_F(MainWindowNewGame, OtherButtonsRestartTheDealBeforeTheRelease) {
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(testing::Message() << "button " << button);
        PlaySomeMoves();
        const engine::Board deal = S().GameHistory[0].Board;
        S().StopStopwatch();
    ASSERT_FALSE(W().tm.isActive());
        QTest::mousePress(W().sbnewgame, button);
        EXPECT_EQ(S().Board, deal);
        EXPECT_EQ(S().GameHistory[0].Board, deal);
        EXPECT_EQ(W().stg->text(), QStringLiteral("0"));
        EXPECT_EQ(W().sttm->text(), QStringLiteral("0:00:00"));
        EXPECT_EQ(S().MoveIndex, 0);
        EXPECT_TRUE(W().tm.isActive());
        QTest::mouseRelease(W().sbnewgame, button);
        EXPECT_EQ(S().Board, deal);
    }
}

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
    W().tmTimer();
    ASSERT_EQ(W().sttm->text(), QStringLiteral("0:00:05"));

    QTest::keyClick(&W(), Qt::Key_Pause);
    EXPECT_TRUE(W().lbpause->isVisible());
    EXPECT_FALSE(W().tm.isActive());
    EXPECT_FALSE(S().StopwatchRunning());
    EXPECT_TRUE(S().Paused());

    // Whatever the player points at on the board or the arrows is the pause label.
    QList<QPoint> covered{QPoint(48, 96) + CellCentre(4, 4), QPoint(48, 96) + CellCentre(0, 8), {30, 100},
                          {290, 300}, {60, 80}, {300, 330}, {22, 70}, {304, 345}};
    for (int tag = 0; tag < 9; ++tag)
        for (auto strip : {&Tfmgl::leftStrip, &Tfmgl::topStrip, &Tfmgl::rightStrip, &Tfmgl::bottomStrip})
            covered << (W().*strip)[static_cast<std::size_t>(tag)]->geometry().center();
    for (const QPoint at : covered) EXPECT_EQ(W().childAt(at), W().lbpause) << at.x() << ", " << at.y();

    // Clicks that come through the window system reach nothing under the label.
    const engine::Board board = S().Board;
    QTest::mouseClick(W().windowHandle(), Qt::LeftButton, {}, QPoint(48, 96) + CellCentre(3, 3));
    QTest::mouseClick(W().windowHandle(), Qt::LeftButton, {}, W().leftStrip[3]->geometry().center());
    EXPECT_EQ(S().Board, board);
    EXPECT_EQ(S().MoveIndex, 0);

    clock_.Advance(600);
    QTest::keyClick(&W(), Qt::Key_Pause);
    EXPECT_FALSE(W().lbpause->isVisible());
    EXPECT_TRUE(W().tm.isActive());
    EXPECT_EQ(W().sttm->text(), QStringLiteral("0:00:05"));
    clock_.Advance(2);
    W().tmTimer();
    EXPECT_EQ(W().sttm->text(), QStringLiteral("0:00:07")) << "resumes from the value shown, not the clock";
}

TEST_F(MainWindowPause, ToolbarStaysUsableWhilePaused) {
    QTest::mouseClick(W().topStrip[1], Qt::LeftButton);
    QTest::mouseClick(W().topStrip[2], Qt::LeftButton);
    QTest::keyClick(&W(), Qt::Key_Pause);
    ASSERT_TRUE(W().lbpause->isVisible());
    EXPECT_EQ(W().childAt(W().sbback->geometry().center()), W().sbback);

    QTest::mouseClick(W().sbback, Qt::LeftButton);
    EXPECT_EQ(S().MoveIndex, 1);
    EXPECT_EQ(S().Board, S().GameHistory[1].Board);
    EXPECT_EQ(W().stg->text(), QStringLiteral("1"));

    const engine::Board before = S().Board;
    QTest::mousePress(W().sbnewgame, Qt::LeftButton);
    QTest::mouseRelease(W().sbnewgame, Qt::LeftButton);
    EXPECT_NE(S().Board, before);
    EXPECT_EQ(S().MoveIndex, 0);
    EXPECT_EQ(W().stg->text(), QStringLiteral("0"));
}

TEST_F(MainWindowPause, PauseKeyIsIgnoredWhileAChildHasTheKeyboardFocus) {
    W().ShowNameEntry(true);
    W().nameme->setFocus();
    ASSERT_EQ(W().focusWidget(), W().nameme);
    QTest::keyClick(W().nameme, Qt::Key_Pause);
    EXPECT_FALSE(W().lbpause->isVisible());
    QTest::keyClick(&W(), Qt::Key_Pause);
    QTest::keyClick(W().windowHandle(), Qt::Key_Pause);
    EXPECT_FALSE(W().lbpause->isVisible());
    EXPECT_TRUE(W().tm.isActive());
    EXPECT_FALSE(S().Paused());

    // Other keys on the window do nothing.
    W().ShowNameEntry(false);
    W().setFocus();
    QTest::keyClick(&W(), Qt::Key_P);
    QTest::keyClick(&W(), Qt::Key_Space);
    EXPECT_FALSE(W().lbpause->isVisible());
    QTest::keyClick(W().windowHandle(), Qt::Key_Pause);
    EXPECT_TRUE(W().lbpause->isVisible()) << "the key comes through the window system to the window itself";
}

class MainWindowLoseOverlay : public uitest::MainWindowFixture {};

TEST_F(MainWindowLoseOverlay, ReleaseOfAnyButtonOverEitherPartHidesIt) {
    for (const bool onLabel : {false, true})
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            SCOPED_TRACE(testing::Message() << (onLabel ? "overlb" : "oversh") << " button " << button);
            W().ShowLoseOverlay(true);
            ASSERT_TRUE(W().oversh->isVisible());
            ASSERT_TRUE(W().overlb->isVisible());
            QWidget* target = onLabel ? static_cast<QWidget*>(W().overlb) : static_cast<QWidget*>(W().oversh);
            const QPoint at = onLabel ? QPoint(10, 10) : QPoint(12, 100);
            QTest::mousePress(target, button, {}, at);
            EXPECT_TRUE(W().oversh->isVisible()) << "the press alone does not hide it";
            QTest::mouseRelease(target, button, {}, at);
            EXPECT_FALSE(W().oversh->isVisible());
            EXPECT_FALSE(W().overlb->isVisible());
        }
}

TEST_F(MainWindowLoseOverlay, ReleaseBeyondTheMoveLimitShowsItAndRecordsNothing) {
    S().MoveIndex = 1000;
    S().SetMoveCounter(1000);
    const auto lastSnapshot = S().GameHistory[1000].Board;
    const engine::Board board = S().Board;
    QTest::mouseClick(W().rightStrip[6], Qt::LeftButton);
    EXPECT_TRUE(W().oversh->isVisible());
    EXPECT_TRUE(W().overlb->isVisible());
    EXPECT_EQ(W().stg->text(), QStringLiteral("1000"));
    EXPECT_EQ(S().GameHistory[1000].Board, lastSnapshot);
    EXPECT_EQ(S().Board, engine::Applied(board, Move::RowLeft(6))) << "the move itself still changes the board";
    QTest::mouseClick(W().overlb, Qt::RightButton);
    EXPECT_FALSE(W().oversh->isVisible());
    EXPECT_FALSE(W().overlb->isVisible());
}

class MainWindowFonts : public uitest::MainWindowFixture {};

TEST_F(MainWindowFonts, CaptionsUseFacesWithCyrillicAndFitTheirBoxes) {
    W().ShowNameEntry(true);
    W().ShowLoseOverlay(true);
    const std::pair<QLabel*, QString> captions[] = {
        {W().strec, QStringLiteral("1000")},
        {W().stg, QStringLiteral("1000")},
        {W().sttm, QStringLiteral("23:59:59")},
        {W().lbpause, QStringLiteral("ПАУЗА")},
        {W().namelb, QStringLiteral("Вы выйграли!")},
        {W().namelb1, QStringLiteral("Введите имя:")},
        {W().overlb, QStringLiteral("Вы проиграли")},
    };
    for (const auto& [label, text] : captions) {
        const QString family = QFontInfo(label->font()).family();
        SCOPED_TRACE(label->objectName().toStdString() + " in " + family.toStdString());
        EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic));
        const QFontMetrics metrics(label->font());
        for (const QChar ch : text) EXPECT_TRUE(metrics.inFont(ch)) << "no glyph for U+" << std::hex << int(ch.unicode());
        EXPECT_LE(metrics.horizontalAdvance(text), label->width());
        EXPECT_LE(metrics.height(), label->height() + 2);
    }
    EXPECT_EQ(W().lbpause->text(), QStringLiteral("ПАУЗА"));
    EXPECT_EQ(W().namelb->text(), QStringLiteral("Вы выйграли!"));
    EXPECT_EQ(W().namelb1->text(), QStringLiteral("Введите имя:"));
    EXPECT_EQ(W().overlb->text(), QStringLiteral("Вы проиграли"));
    const QFontMetrics pause(W().lbpause->font());
    for (const char16_t ch : {u'П', u'А', u'У', u'З'}) EXPECT_TRUE(pause.inFont(QChar(ch)));
    EXPECT_EQ(W().lbpause->font().pixelSize(), 64);
    EXPECT_TRUE(W().lbpause->font().bold());
}

}  // namespace
