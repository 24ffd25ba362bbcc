// The hint's marks: the arrow or the cell with its button's name, lit with
// the game's own pictures and flashing, then ended by the next click or after
// ten seconds; the game marked as assisted and its win kept out of the records
// with a notice.

#include <QAction>

#include "ExtrasMenu.h"
#include "HintTestSupport.h"
#include "Language.h"

namespace {

using namespace hinttest;

TEST_F(HintTest, ShiftHintLightsTheArrowToClick) {
    InstallOneMoveFromWon(Move::RowRight(3));
    const auto history = std::make_unique<engine::GameHistory>(S().History());
    ui::ImageControl* arrow = Arrow(Side::Right, 3);
    const qint64 ownPicture = arrow->Picture().cacheKey();
    const QImage plain = arrow->ShownPicture().toImage();

    QTest::keyClick(&W(), Qt::Key_H);
    ASSERT_TRUE(WaitForHint());
    EXPECT_EQ(*W().hint().Shown(), Move::RowLeft(3));
    EXPECT_TRUE(S().Assisted());
    EXPECT_TRUE(arrow->Lit()) << "the arrow shows the lit look first";
    EXPECT_EQ(arrow->Picture().cacheKey(), ownPicture) << "the arrow keeps its own picture";
    EXPECT_NE(arrow->ShownPicture().toImage(), plain);
    EXPECT_FALSE(Arrow(Side::Left, 3)->Lit()) << "no other arrow is lit";
    // The counter, the history and the board stay.
    EXPECT_EQ(Counter(), QStringLiteral("0"));
    EXPECT_EQ(S().MoveIndex(), 0);
    EXPECT_EQ(S().Board(), engine::Applied(SolvedBoard(), Move::RowRight(3)));
    EXPECT_TRUE(std::memcmp(history.get(), &S().History(), sizeof(engine::GameHistory)) == 0);

    // After flashing, the mark stays lit for a player who looked away...
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Flashing(); }, SafetyCapMs));
    ASSERT_TRUE(W().hint().Shown().has_value());
    EXPECT_TRUE(arrow->Lit());
    // ...until the player's next key, and the arrow is itself again.
    QTest::keyClick(&W(), Qt::Key_Left);
    EXPECT_FALSE(W().hint().Shown().has_value());
    EXPECT_FALSE(arrow->Lit());
    EXPECT_EQ(arrow->ShownPicture().toImage(), plain);
}

// The lit arrow is the arrow itself, brighter and outlined: its own pixels
// stay where they are, none darker, and what is added lies right beside
// them, so the direction still shows (not a square over the arrow).
TEST_F(HintTest, LitArrowKeepsItsOwnShape) {
    for (const char* name : {"arrow_right", "arrow_left", "arrow_up", "arrow_down"}) {
        const QPixmap own = ui::WithBottomLeftTransparent(ui::BuiltInPicture(QString::fromLatin1(name)));
        const QImage plain = own.toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage lit = ui::LitPicture(own).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(lit.size(), plain.size()) << name;
        const int reach = std::max(1, static_cast<int>(own.devicePixelRatio()));
        const auto inShape = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < plain.width() && y < plain.height() && qAlpha(plain.pixel(x, y)) > 0;
        };
        int brighter = 0, outlined = 0, far = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x) {
                const QColor before = QColor::fromRgba(plain.pixel(x, y)), after = QColor::fromRgba(lit.pixel(x, y));
                if (inShape(x, y)) {
                    EXPECT_GE(after.alpha(), before.alpha()) << name << " " << x << "," << y;
                    EXPECT_GE(after.lightness(), before.lightness()) << name << " " << x << "," << y;
                    brighter += after.lightness() > before.lightness();
                    continue;
                }
                bool near = false;
                for (int dy = -reach; dy <= reach; ++dy)
                    for (int dx = -reach; dx <= reach; ++dx) near = near || inShape(x + dx, y + dy);
                if (after.alpha() > 0) (near ? outlined : far) += 1;
            }
        EXPECT_GT(brighter, 0) << name;
        EXPECT_GT(outlined, 0) << name;
        EXPECT_EQ(far, 0) << name << ": lit pixels away from the arrow";
        EXPECT_EQ(qAlpha(lit.pixel(0, 0)), 0) << name << ": a corner stays see-through";
    }
}

TEST_F(HintTest, TheMarkEndsAtTheNextClickOrAfterTenSeconds) {
    InstallOneMoveFromWon(Move::Clockwise(3, 6));
    QTest::keyClick(&W(), Qt::Key_H);
    ASSERT_TRUE(WaitForHint());
    EXPECT_TRUE(Find<QWidget>("hintCell")->isVisible());
    const auto timers = W().hint().findChildren<QTimer*>();
    const bool tenSeconds = std::any_of(timers.begin(), timers.end(), [](QTimer* t) {
        return t->isActive() && t->isSingleShot() && t->interval() == ui::HintController::MarkMs;
    });
    EXPECT_TRUE(tenSeconds) << "a running 10 s limit on the mark";
    // A click anywhere in the window, here on the counter, ends it.
    QTest::mouseClick(Control("stg"), Qt::LeftButton);
    EXPECT_FALSE(W().hint().Shown().has_value());
    EXPECT_FALSE(Find<QWidget>("hintCell")->isVisible());
    EXPECT_FALSE(Find<QWidget>("hintButton")->isVisible());
    EXPECT_EQ(S().MoveIndex(), 0) << "the click plays nothing";
}

TEST_F(HintTest, TurnHintMarksTheCellAndNamesTheButtonOrTheKeyThatAskedForIt) {
    const struct {
        Move scramble;
        Move hint;
        bool byKey;
        const char* label;
    } cases[] = {
        {Move::Clockwise(3, 6), Move::CounterClockwise(3, 6), false, "Правой кнопкой"},
        {Move::CounterClockwise(2, 3), Move::Clockwise(2, 3), false, "Левой кнопкой"},
        {Move::Clockwise(3, 6), Move::CounterClockwise(3, 6), true, "Shift+Enter"},
        {Move::CounterClockwise(2, 3), Move::Clockwise(2, 3), true, "Enter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        InstallOneMoveFromWon(c.scramble);
        if (c.byKey)
            QTest::keyClick(&W(), Qt::Key_H);
        else
            W().hint().Request();  // as the extras menu opened by the mouse asks
        ASSERT_TRUE(WaitForHint());
        EXPECT_EQ(*W().hint().Shown(), c.hint);
        auto* mark = Find<ui::ImageControl>("hintCell");
        auto* label = Find<QLabel>("hintButton");
        ASSERT_TRUE(mark && label);
        EXPECT_TRUE(mark->isVisible());
        EXPECT_EQ(mark->geometry(), QRect(48 + 25 * c.hint.col, 96 + 25 * c.hint.row, 25, 25));
        const QImage lit =
            W().tileSheet().TileImage(S().Board()(c.hint.col, c.hint.row), ui::TileSheet::Highlighted);
        EXPECT_EQ(mark->Picture().toImage(), lit);
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->text(), QString::fromUtf8(c.label));
        EXPECT_TRUE(QRect(0, 0, ui::MainWindow::ClientWidth, ui::MainWindow::ClientHeight).contains(label->geometry()));
        EXPECT_FALSE(label->geometry().intersects(RingRect(c.hint))) << "the label hides a cell of the ring";
        // A move ends the flash at once.
        S().RestartDeal();
        EXPECT_FALSE(W().hint().Shown().has_value());
        EXPECT_FALSE(mark->isVisible());
        EXPECT_FALSE(label->isVisible());
    }
}

TEST_F(HintTest, AssistedWinIsToldAndKeptOutOfTheRecords) {
    const QByteArray tableBefore(reinterpret_cast<const char*>(&W().records().Table()),
                                 sizeof(storage::RecordsTable));
    InstallOneMoveFromWon(Move::Clockwise(3, 6));
    QTest::keyClick(&W(), Qt::Key_H);
    ASSERT_TRUE(WaitForHint());
    // Played with the keys: the cursor to (3, 6), then Shift+Enter.
    QTest::keyClick(&W(), Qt::Key_Left);
    QTest::keyClick(&W(), Qt::Key_Down);
    QTest::keyClick(&W(), Qt::Key_Down);
    QTest::keyClick(&W(), Qt::Key_Return, Qt::ShiftModifier);
    ASSERT_TRUE(engine::IsSolved(S().Board()));
    EXPECT_EQ(Counter(), QStringLiteral("1"));
    uitest::Flush();
    ASSERT_EQ(notices_.size(), 1);
    EXPECT_EQ(notices_.front(), QStringLiteral("Игра решена с подсказкой и не попадает в таблицу рекордов."));
    EXPECT_FALSE(W().nameEntry().IsShown());
    EXPECT_FALSE(Timer()->isActive()) << "the stopwatch stops at the win";
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&W().records().Table()), sizeof(storage::RecordsTable)),
              tableBefore);
    EXPECT_FALSE(QFile::exists(QStringLiteral("Result.ini")));
}

TEST_F(HintTest, WonBoardShowsNoHintAndStaysUnassisted) {
    InstallOneMoveFromWon(Move::ColumnDown(4));  // a column shift keeps a won board won
    ASSERT_TRUE(engine::IsSolved(S().Board()));
    W().hint().Request();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !W().hint().Searching(); }, SafetyCapMs));
    uitest::Flush();
    EXPECT_FALSE(W().hint().Shown().has_value());
    EXPECT_FALSE(S().Assisted());
}

// The marks stand under the panels. A change of language drops the closed
// panels, to be made anew in the new language; a hint after it must not
// stack its mark against the panel that is gone, and the panel made anew
// covers the mark again.
TEST_F(HintTest, MarksStayUnderThePanelsMadeAnewAfterAChangeOfLanguage) {
    QTest::keyClick(&W(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(Control("pnopen") && Control("pnopen")->isVisible());
    QTest::keyClick(&W(), Qt::Key_Escape);
    ASSERT_FALSE(Control("pnopen")->isVisible());
    W().extras().LanguageAction(ui::Language::English)->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(W().findChild<QWidget*>(QStringLiteral("pnopen")), nullptr) << "the closed panel is made anew";

    InstallOneMoveFromWon(Move::Clockwise(3, 6));
    QTest::keyClick(&W(), Qt::Key_H);
    ASSERT_TRUE(WaitForHint());
    auto* mark = Find<ui::ImageControl>("hintCell");
    ASSERT_TRUE(mark && mark->isVisible());
    // Siblings are stacked in the order of the window's children, bottom first.
    const auto above = [this](const QWidget* upper, const QWidget* lower) {
        return W().children().indexOf(upper) > W().children().indexOf(lower);
    };
    EXPECT_TRUE(above(mark, P()));

    QTest::keyClick(&W(), Qt::Key_O, Qt::ControlModifier);
    QWidget* panel = Control("pnopen");
    ASSERT_TRUE(panel && panel->isVisible());
    EXPECT_TRUE(above(panel, mark));

    W().extras().LanguageAction(ui::Language::Russian)->trigger();
    ui::ForgetStoredLanguage();
}

}  // namespace
