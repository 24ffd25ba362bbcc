// The records window: its layout, the rows filled from the table, the time
// column, hover and press looks, and what a click on a name does.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QMenu>
#include <QLabel>
#include <QTest>

#include "Controls.h"
#include "DealCode.h"
#include "Durations.h"
#include "Language.h"
#include "RecordsTestSupport.h"
#include "RecordsWindow.h"
#include "TextCodec.h"

using namespace recordstest;
using ui::RecordsWindow;

namespace {

// A row's text: a plain label, or the clickable name.
QWidget* LabelOf(QWidget& window, const QString& name) {
    auto* label = window.findChild<QWidget*>(name);
    // A missing label is reported but null is still returned, because gtest's ASSERT macros cannot
    // be used in a function that returns a value.
    EXPECT_NE(label, nullptr) << name.toStdString();
    return label;
}

// Reading the Qt property avoids a cast, so the same helper serves both plain labels and the
// clickable name. A widget without such a property would read as empty.
QString TextOf(QWidget* label) { return label->property("text").toString(); }
QColor TextColour(QWidget* label) { return label->palette().color(QPalette::WindowText); }

class RecordsWindowTest : public ::testing::Test {
protected:
    // The default locale is shared by the whole process, so TearDown puts the system's back for
    // later tests. The window member is built with the fixture, before SetUp runs, so this setting
    // governs only what happens from here on.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // Joins a column prefix and a row number into an object name: L("lbr", 3) finds "lbr3".
    QWidget* L(const char* prefix, int row) {
        return LabelOf(window, QString::fromLatin1(prefix) + QString::number(row));
    }

    // The three lists grow together, one element for each call of the callback. They are declared
    // before the window so that they exist before it and outlive it, as its callback writes to
    // them.
    std::vector<int> challenged;
    std::vector<QWidget*> boxParents;
    std::vector<ui::Via> vias;
    // The callback only notes its arguments. No challenge starts, so nothing here closes the
    // window after a click.
    RecordsWindow window{[this](int slot, QWidget* boxParent, ui::Via via) {
        challenged.push_back(slot);
        boxParents.push_back(boxParent);
        vias.push_back(via);
    }};
};

TEST_F(RecordsWindowTest, LayoutHasEveryControlInPlace) {
    EXPECT_EQ(window.objectName(), "fmrec");
    EXPECT_EQ(window.windowTitle(), "Лидеры");
    EXPECT_EQ(window.size(), QSize(540, 354));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    auto* header = qobject_cast<QLabel*>(LabelOf(window, "Label1"));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->pos(), QPoint(40, 8));
    // The header is one label whose column titles are set apart by runs of spaces, so their places
    // depend on the font as well as on these counts.
    EXPECT_EQ(header->text(), "Игрок" + QString(34, ' ') + "Ходы" + QString(17, ' ') + "Время" + QString(13, ' ') +
                                  "Сложность");
    EXPECT_TRUE(header->font().bold() && header->font().italic() && header->font().underline());
    auto* marker = window.findChild<ui::ImageControl*>("imp");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->geometry(), QRect(8, 40, 24, 24));
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // Rows are 32 pixels apart. In row 0 all four texts sit at 36; from row 1 on the other
        // columns lie 4 pixels below the name, so row 1 has its name at 36 + 32 = 68 and the rest
        // at 40 + 32 = 72.
        const int other = i == 0 ? 36 : 40 + 32 * i;
        EXPECT_EQ(L("lbr", i)->pos(), QPoint(40, 36 + 32 * i));
        EXPECT_EQ(L("lbc", i)->pos(), QPoint(224, other));
        EXPECT_EQ(L("lbt", i)->pos(), QPoint(336, other));
        EXPECT_EQ(L("lbl", i)->pos(), QPoint(448, other));
        EXPECT_TRUE(TextOf(L("lbr", i)).isEmpty());
        EXPECT_EQ(L("lbr", i)->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_TRUE(L("lbc", i)->font().bold());
        EXPECT_EQ(TextColour(L("lbt", i)), QColor(Qt::white));
    }
}

TEST_F(RecordsWindowTest, RowsShowRecordsAndBlanksForFreeOrDamagedSlots) {
    auto table = storage::NewRecordsTable();
    PutRecord(*table, 0, "\xC8\xE2\xE0\xED", 57, {}, 3);  // "Иван"
    // The time column shows the Elapsed of the history entry the game ended on, index 3 here; 1 h
    // 2 min 3 s must read 1:02:03.
    table->Entries[0].GameHistory[3].Elapsed = testsupport::Hms(1, 2, 3);
    PutRecord(*table, 2, "", 10);                       // stored under an empty name
    PutRecord(*table, 3, "Broken", 10);
    table->Entries[3].LastIndex = 1001;                 // never read at that index
    PutRecord(*table, 9, "Last", 999, {}, 7);
    table->Entries[9].GameHistory[3].Elapsed = testsupport::Hms(0, 0, 9);
    window.Fill(*table);
    EXPECT_EQ(TextOf(L("lbr", 0)), "Иван");
    EXPECT_EQ(TextOf(L("lbc", 0)), "57");
    EXPECT_EQ(TextOf(L("lbt", 0)), "1:02:03");
    EXPECT_EQ(TextOf(L("lbl", 0)), "3");
    EXPECT_EQ(TextOf(L("lbt", 9)), "0:00:09");
    EXPECT_EQ(TextOf(L("lbl", 9)), "7");
    // Rows 1 and 4 were never filled, row 2 has no name and row 3 has an unusable last index. Each
    // is blank in all four columns: a damaged record does not show its name or count either.
    for (int row : {1, 2, 3, 4})
        for (const char* prefix : {"lbr", "lbc", "lbt", "lbl"}) EXPECT_TRUE(TextOf(L(prefix, row)).isEmpty()) << row;
    // Labels size themselves to their text; a blank one keeps a blank's width.
    EXPECT_EQ(L("lbr", 0)->width(), QFontMetrics(L("lbr", 0)->font()).horizontalAdvance("Иван"));
    // A blank name needs some width to be hovered and pressed, as the tests below do with empty
    // rows.
    EXPECT_GT(L("lbr", 1)->width(), 0);

    // Filled again at the next showing: a slot emptied since shows blank.
    table->Entries[0].Name.length = 0;
    // Fill has to clear as well as write: if it skipped free slots, row 0 would go on showing
    // "Иван".
    window.Fill(*table);
    EXPECT_TRUE(TextOf(L("lbr", 0)).isEmpty());
    EXPECT_TRUE(TextOf(L("lbt", 0)).isEmpty());
}

// Durations read as the stopwatch shows them, in either language; never as a
// time of day ("12:01:54 AM" for a game of 1 min 54 s). The longest game
// (1000 moves, the stopwatch one second short of a day) still leaves the
// difficulty column free.
TEST(Durations, ReadAsTheStopwatchInEitherLanguage) {
    // Hours are not padded, minutes and seconds are: 114 s is 1 min 54 s, shown as 0:01:54. The
    // last case is 24 * 3600 - 1 = 86399, the longest time within one day.
    const std::pair<int, const char*> cases[] = {
        {0, "0:00:00"}, {59, "0:00:59"}, {114, "0:01:54"}, {36000, "10:00:00"}, {86399, "23:59:59"}};
    for (const ui::Language language : {ui::Language::Russian, ui::Language::English}) {
        ui::UseLanguage(language);
        RecordsWindow window([](int, QWidget*, ui::Via) {});
        for (const auto& [seconds, text] : cases) {
            SCOPED_TRACE(text);
            // The argument's type sets the unit: an integer counts seconds, a double counts days.
            // The braces make the choice of integer explicit.
            EXPECT_EQ(ui::DurationText(std::int64_t{seconds}), text);
            auto table = storage::NewRecordsTable();
            // The last argument puts the end of the game at history index 1000, which is why
            // Elapsed is set on that entry below.
            PutRecord(*table, 0, "Ivan", 1000, {}, 3, 1000);
            table->Entries[0].GameHistory[1000].Elapsed = testsupport::Hms(0, 0, seconds);
            window.Fill(*table);
            auto* time = window.findChild<QLabel*>(QStringLiteral("lbt0"));
            ASSERT_NE(time, nullptr);
            EXPECT_EQ(time->text(), text);
            EXPECT_LE(time->geometry().right(), window.findChild<QWidget*>(QStringLiteral("lbl0"))->x());
        }
        // Damaged stored values read as nothing, or as their time within a day.
        EXPECT_EQ(ui::DurationText(-5.0), "0:00:00");
        // NaN compares false with everything, so a range check written as a comparison can let it
        // through.
        EXPECT_EQ(ui::DurationText(std::nan("")), "0:00:00");
        // Whole days are dropped and the rest is kept: 1.5 days leaves half a day, 12:00:00.
        EXPECT_EQ(ui::DurationText(1.5), "12:00:00");
    }
    // The language is set for the whole process, so it must go back to Russian for the tests that
    // compare Russian texts.
    ui::UseLanguage(ui::Language::Russian);
}

TEST_F(RecordsWindowTest, HoverMovesTheArrowAndColoursTheRow) {
    window.show();
    auto* marker = window.findChild<ui::ImageControl*>("imp");
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    // Sending the event straight to the name needs no real pointer over the window. Hovering the
    // name colours all four texts of its row, and the marker moves to 36 + 32 * 3 = 132.
    QApplication::sendEvent(L("lbr", 3), &enter);  // a blank row reacts as well
    EXPECT_EQ(marker->pos(), QPoint(8, 36 + 32 * 3));
    for (const char* prefix : {"lbr", "lbc", "lbt", "lbl"}) EXPECT_EQ(TextColour(L(prefix, 3)), QColor(0, 0, 255));
    EXPECT_EQ(TextColour(L("lbr", 2)), QColor(Qt::white));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(L("lbr", 3), &leave);
    EXPECT_EQ(marker->pos(), QPoint(8, 132));  // stays beside the row last hovered
    for (const char* prefix : {"lbr", "lbc", "lbt", "lbl"}) EXPECT_EQ(TextColour(L(prefix, 3)), QColor(Qt::white));
}

TEST_F(RecordsWindowTest, APressShiftsTheNameTwoPixels) {
    window.show();
    QWidget* name = L("lbr", 4);
    const QPoint start = name->pos();
    // Either button sinks the name, and the release must bring it back exactly; an offset left
    // over from the first round would show up in the second.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mousePress(name, button, Qt::NoModifier, QPoint(2, 2));
        EXPECT_EQ(name->pos(), start + QPoint(2, 2));
        QTest::mouseRelease(name, button, Qt::NoModifier, QPoint(2, 2));
        EXPECT_EQ(name->pos(), start);
    }
    EXPECT_TRUE(challenged.empty());  // a blank name does nothing
}

TEST_F(RecordsWindowTest, AClickOnANameOffersTheChallengeOverTheWindow) {
    auto table = storage::NewRecordsTable();
    PutRecord(*table, 5, "Five", 50);
    // ShowModal does not block, which is what lets the test go on clicking; a call that waited for
    // the window to close would never get to the next line.
    window.ShowModal(*table);
    EXPECT_TRUE(window.isVisible()) << "shown, and returned at once";
    EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
    QTest::mouseClick(L("lbr", 5), Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_TRUE(challenged.empty());  // only the left button clicks
    QTest::mouseClick(L("lbr", 5), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    // Exactly one call with slot 5: the right click before it added nothing, and the left click
    // counted once.
    EXPECT_EQ(challenged, std::vector<int>{5});
    EXPECT_EQ(boxParents, std::vector<QWidget*>{&window}) << "the question is asked over the window";
    EXPECT_TRUE(window.isVisible()) << "the owner closes it once the challenge starts";
    window.close();
}

TEST_F(RecordsWindowTest, ThePendingRowOffersNoChallengeAndTheNextShowingFreesIt) {
    auto table = storage::NewRecordsTable();
    PutRecord(*table, 5, "Five", 50);
    // The second argument names the slot whose row is pending. Its record is filled in like any
    // other, but a click on the name is ignored.
    window.ShowModal(*table, 5);
    QTest::mouseClick(L("lbr", 5), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_TRUE(challenged.empty());
    window.close();
    // Without that argument no row is pending, so the mark does not outlast one showing. The
    // single entry checked below also proves that the earlier click was not kept for later.
    window.ShowModal(*table);
    QTest::mouseClick(L("lbr", 5), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(challenged, std::vector<int>{5});
    window.close();
}

}  // namespace

namespace {

TEST_F(RecordsWindowTest, ARightClickOnAFilledRowCopiesItsDealCode) {
    window.show();
    // The record's board comes from a known code, so the clipboard must end up with that same
    // text: the window encodes the board back rather than finding the code stored anywhere.
    const engine::DealCodeReading pinned =
        engine::DecodeDealCode("A943AZ-68KYN5-BX2DH5-CKJQH8-CGF80J-KRJEP2-6M602M-F72D3H-NJH43P-2VTX");
    ASSERT_TRUE(pinned.deal.has_value());
    auto table = storage::NewRecordsTable();
    PutRecord(*table, 1, "Race me", 40, pinned.deal->board, 0);
    PutRecord(*table, 2, "Damaged", 40, engine::Board{}, 0);  // an all-zero board is no deal
    window.Fill(*table);
    // The whole of row 1 offers the menu, whichever text is clicked. Row 0 is free, row 2 has a
    // name but no valid deal, and the header belongs to no row.
    const struct {
        const char* label;
        bool offered;
    } cases[] = {{"lbr1", true}, {"lbc1", true}, {"lbt1", true}, {"lbl1", true},
                 {"lbr0", false}, {"lbr2", false}, {"Label1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A menu left open by the previous case would make the visibility check pass or fail for
        // the wrong reason.
        window.RowMenu().hide();
        QWidget* label = LabelOf(window, QString::fromLatin1(c.label));
        const QPoint at = label->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, label->mapToGlobal(at));
        QApplication::sendEvent(label, &event);
        EXPECT_EQ(window.RowMenu().isVisible(), c.offered);
    }
    // Emptied first, so the code found below can only have come from the menu's action.
    QGuiApplication::clipboard()->clear();
    QWidget* name = LabelOf(window, QStringLiteral("lbr1"));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), name->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(name, &event);
    ASSERT_TRUE(window.RowMenu().isVisible());
    window.RowMenu().actions().front()->trigger();
    EXPECT_EQ(window.RowMenu().actions().front()->text(), QStringLiteral("Копировать код расклада"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("A943AZ-68KYN5-BX2DH5-CKJQH8-CGF80J-KRJEP2-6M602M-F72D3H-NJH43P-2VTX"));
    window.RowMenu().hide();
}

// A right press on a name sinks it as any button does while it is held; the
// row's menu opens at the release, and the name is back in its place.
TEST_F(RecordsWindowTest, ARightPressSinksTheNameAndItsReleaseOpensTheMenu) {
    const engine::DealCodeReading pinned =
        engine::DecodeDealCode("A943AZ-68KYN5-BX2DH5-CKJQH8-CGF80J-KRJEP2-6M602M-F72D3H-NJH43P-2VTX");
    ASSERT_TRUE(pinned.deal.has_value());
    auto table = storage::NewRecordsTable();
    PutRecord(*table, 1, "Race me", 40, pinned.deal->board, 0);
    window.Fill(*table);
    window.show();
    // The mouse events below go to the native window, so it has to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget* name = L("lbr", 1);
    const QPoint start = name->pos();
    // Through the window system, which asks for the menu at the press.
    const QPoint at = start + QPoint(4, 4);
    // The position is in window coordinates and is worked out from the name's resting place. It
    // still lies on the name after the shift of 2 pixels, so the release reaches the same widget.
    QTest::mousePress(window.windowHandle(), Qt::RightButton, {}, at);
    EXPECT_EQ(name->pos(), start + QPoint(2, 2)) << "held down";
    EXPECT_FALSE(window.RowMenu().isVisible());
    QTest::mouseRelease(window.windowHandle(), Qt::RightButton, {}, at);
    EXPECT_EQ(name->pos(), start);
    EXPECT_TRUE(window.RowMenu().isVisible());
    window.RowMenu().hide();
    // Held on another text of the row: the menu waits for the release there too.
    const QPoint onTime = L("lbt", 1)->geometry().center();
    // The time text has no press effect to undo, yet the order is the same: nothing at the press,
    // the menu at the release.
    QTest::mousePress(window.windowHandle(), Qt::RightButton, {}, onTime);
    EXPECT_FALSE(window.RowMenu().isVisible());
    QTest::mouseRelease(window.windowHandle(), Qt::RightButton, {}, onTime);
    EXPECT_TRUE(window.RowMenu().isVisible());
    window.RowMenu().hide();
    // Neither right press, on the name or on the time, counts as a click that offers the
    // challenge.
    EXPECT_TRUE(challenged.empty());
}

}  // namespace
