// The about window: its rounded outline, what closes it and what does not,
// the targets of its four links with their hover colour and press shift,
// and the credits that rise and start again from the bottom.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QUrl>

#include "AboutWindow.h"
#include "CreditsPanel.h"
#include "LinkCatcher.h"
#include "LinkLabel.h"
#include "Pictures.h"
#include "Settings.h"

namespace {

// Drives a real about window through its child widgets, which the fixture looks up by object name,
// and judges it by its geometry, visibility, palette and grabbed pixels. The fixture shows the
// window before a test body runs, and googletest builds a fresh fixture per test, so a window
// closed or credits scrolled in one test don't affect the next. Link tests put a catcher in place
// before they click, so the address lands in a list. Credits tests mostly call the panel's tick by
// hand, which keeps the scrolling exact; one lets the panel's timer do it.
class AboutWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    ui::AboutWindow window;

    // Yields null when no child has both this type and this name. The link tests assert on that
    // before using the pointer; the other lookups dereference it straight away, so renaming a
    // child crashes those tests instead of failing them.
    QLabel* Label(const char* name) { return window.findChild<QLabel*>(QString::fromLatin1(name)); }
    ui::LinkLabel* Link(const char* name) { return window.findChild<ui::LinkLabel*>(QString::fromLatin1(name)); }
    ui::CreditsPanel* Credits() { return window.findChild<ui::CreditsPanel*>(QStringLiteral("SecretPanel1")); }
};

TEST_F(AboutWindowTest, IsABorderlessBlackWindowCutToARoundedRectangle) {
    EXPECT_EQ(window.objectName(), QStringLiteral("fmabout"));
    EXPECT_EQ(window.size(), QSize(480, 385));
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    const QRegion outline = window.mask();
    // Corner ellipses of 30 x 30: the corners are cut, the edges between them are not.
    const QPoint outside[] = {{0, 0}, {479, 0}, {0, 384}, {479, 384}, {3, 3}, {476, 381}, {1, 8}, {8, 1}};
    // With a corner radius of 15 centred on (15, 15), the point (7, 7) is about 11.3 away and so
    // stays inside, while (3, 3) is about 17 away and is cut off.
    const QPoint inside[] = {{15, 0}, {464, 0}, {0, 15}, {479, 369}, {240, 0}, {240, 384}, {0, 192}, {479, 192},
                             {7, 7}, {240, 192}};
    for (const QPoint p : outside) EXPECT_FALSE(outline.contains(p)) << p.x() << ", " << p.y();
    for (const QPoint p : inside) EXPECT_TRUE(outline.contains(p)) << p.x() << ", " << p.y();
    EXPECT_EQ(outline.boundingRect(), QRect(0, 0, 480, 385));
    // The grab ignores the mask, so the window's own surface is black everywhere.
    EXPECT_EQ(window.grab().toImage().pixelColor(240, 375), QColor(Qt::black));
}

TEST_F(AboutWindowTest, ShowsTheAuthorsNameAndTheTitlePictureCutAtTheRight) {
    EXPECT_EQ(Label("Label1")->text(),
              QString::fromUtf8(settings::AuthorSurname) + QLatin1Char(' ') + QString::fromUtf8(settings::AuthorGivenName));
    // The picture starts at x = 0 and is 482 wide in a window of 480, so its last two columns fall
    // outside.
    EXPECT_EQ(Label("Image1")->geometry(), QRect(0, 24, 482, 186));
}

TEST_F(AboutWindowTest, KeysThatTypeACharacterCloseItOthersDoNot) {
    const Qt::Key silent[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_F1, Qt::Key_F5,
                              Qt::Key_Shift, Qt::Key_Home};
    for (const Qt::Key key : silent) {
        QTest::keyClick(&window, key);
        EXPECT_TRUE(window.isVisible()) << "key " << key;
    }
    const Qt::Key closing[] = {Qt::Key_A, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_5};
    for (const Qt::Key key : closing) {
        // The previous key hid the window, so it is shown again. The assertion after it keeps the
        // check below from passing on a window that never reappeared.
        window.show();
        ASSERT_TRUE(window.isVisible());
        QTest::keyClick(&window, key);
        EXPECT_FALSE(window.isVisible()) << "key " << key;
    }
}

// The first click goes to the native window, so Qt itself picks the receiver. Row 382 lies below
// the credits panel, which ends at 232 + 127 = 359. The later clicks are sent straight to a child
// and close the window only if the child lets them through.
TEST_F(AboutWindowTest, AClickOnTheSurfaceThePictureTheNameOrTheCreditsClosesIt) {
    // The bare surface, as the window system finds it under the pointer.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(240, 382));
    EXPECT_FALSE(window.isVisible());
    // What stands on it passes the click down.
    const char* targets[] = {"Image1", "Label1", "SecretPanel1"};
    for (const char* name : targets) {
        SCOPED_TRACE(name);
        window.show();
        QWidget* target = window.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(AboutWindowTest, EachLinkOpensTheAddressItsCaptionShowsAndLeavesTheWindowOpen) {
    const struct {
        const char* name;
        QString caption;
        QUrl target;
    } links[] = {
        {"lbmail", QString::fromUtf8(settings::AuthorMail),
         QUrl(QStringLiteral("mailto:") + QString::fromUtf8(settings::AuthorMail))},
        {"lbsit", QStringLiteral("www.bimora.test"), QUrl(QStringLiteral("http://www.bimora.test"))},
        {"Label2", QString::fromUtf8(settings::SponsorMail),
         QUrl(QStringLiteral("mailto:") + QString::fromUtf8(settings::SponsorMail))},
        {"Label3", QStringLiteral("www.kubikon.test"), QUrl(QStringLiteral("http://www.kubikon.test"))},
    };
    for (const auto& link : links) {
        SCOPED_TRACE(link.name);
        // A new catcher for each link means a count of one belongs to this click alone. Its
        // destructor unregisters the URL handlers before the next pass.
        uitest::LinkCatcher catcher;
        ui::LinkLabel* label = Link(link.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), link.caption);
        const QPoint where = label->pos();
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // Must be an assertion that stops the test, since front() on an empty list is invalid.
        ASSERT_EQ(catcher.opened.size(), 1);
        EXPECT_EQ(catcher.opened.front(), link.target);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(label->pos(), where);
    }
}

TEST_F(AboutWindowTest, APressSinksTheLinkOnePixelAndAReleaseOutsideOpensNothing) {
    uitest::LinkCatcher catcher;
    ui::LinkLabel* label = Link("lbsit");
    ASSERT_NE(label, nullptr);
    const QPoint where = label->pos();
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(label->pos(), where + QPoint(1, 1));
    EXPECT_TRUE(window.isVisible());
    // Released far below the label, over the credits.
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 80));
    EXPECT_EQ(label->pos(), where);
    EXPECT_TRUE(catcher.opened.isEmpty());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(AboutWindowTest, ALinkTurnsAquaUnderThePointerAndWhiteAgainWhenItLeaves) {
    ui::LinkLabel* label = Link("Label2");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    // Enter and leave events are sent by hand, so the result doesn't depend on where the real
    // pointer is.
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), label->mapToGlobal(QPointF(3, 3)));
    QApplication::sendEvent(label, &enter);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST_F(AboutWindowTest, CreditsHoldTheirThirtyLines) {
    const QStringList lines = ui::AboutWindow::CreditLines();
    // Stops the test on a wrong count, so the indexes up to 29 below stay in range.
    ASSERT_EQ(lines.size(), 30);
    EXPECT_EQ(lines[0], QStringLiteral("БИМОРА версия 4.0"));
    EXPECT_EQ(lines[3], QStringLiteral("* АВТОР ПРОГРАММЫ И ИДЕИ *"));
    EXPECT_EQ(lines[10], QString::fromUtf8(settings::AuthorSiteUrl));
    EXPECT_EQ(lines[11], QString::fromUtf8(settings::SponsorGamePageUrl));
    EXPECT_EQ(lines[14], QStringLiteral("компания KUBIKON"));
    EXPECT_EQ(lines[24], QStringLiteral("отменить  последние ходы"));
    EXPECT_EQ(lines[29], QStringLiteral("ВЫИГРАТЬ ПРИЗ"));
    EXPECT_EQ(Credits()->geometry(), QRect(0, 232, 481, 127));
}

// The topmost row of the text area holding a lit (text) pixel, or -1.
int FirstTextRow(ui::CreditsPanel& panel) {
    const QImage picture = panel.grab().toImage();
    // Scanning only the text area keeps bright pixels of the portrait from counting as text.
    const QRect area = panel.textArea();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(picture.pixel(x, y)) > 128) return y;
    return -1;
}

TEST_F(AboutWindowTest, CreditsRiseOnePixelPerTickAndStartAgainFromTheBottom) {
    ui::CreditsPanel& panel = *Credits();
    // Opened with the block at the bottom edge: nothing shown yet.
    const int startTop = panel.textTop();
    // Two pixels of slack allow for ticks of the panel's own timer while the fixture waited for
    // exposure. From here on the test runs no event loop, so only its own calls to tick move the
    // text.
    EXPECT_GE(startTop, panel.height() - 2) << "the block starts at the bottom edge";
    while (panel.textTop() > panel.height() - 30) panel.tick();
    // The block's top now stands 30 pixels above the bottom edge, at 127 - 30 = 97, enough for lit
    // pixels of the first line to show.
    const int row = FirstTextRow(panel);
    ASSERT_GE(row, 0) << "the first line has entered";
    panel.tick();
    EXPECT_EQ(FirstTextRow(panel), row - 1);
    panel.tick();
    EXPECT_EQ(FirstTextRow(panel), row - 2);

    // Until the last line has left the top edge, then from the bottom again.
    int ticks = 0;
    // The cap of 5000 ticks ends the loop if the block stops rising.
    while (panel.textTop() + panel.blockHeight() > 1 && ticks < 5000) {
        panel.tick();
        ++ticks;
    }
    // One pixel of the block is left at the top. The next tick would bring the sum to 0, and the
    // panel puts the block's top back at 127 instead, just past its last row, 126.
    ASSERT_EQ(panel.textTop() + panel.blockHeight(), 1);
    panel.tick();
    EXPECT_EQ(panel.textTop(), panel.height()) << "restarted at the bottom edge";
    EXPECT_EQ(FirstTextRow(panel), -1);
}

TEST_F(AboutWindowTest, CreditsMoveOnTheirOwnTimer) {
    ui::CreditsPanel& panel = *Credits();
    const int before = panel.textTop();
    // Waiting here runs the event loop, which lets the timer fire. It returns as soon as the text
    // has risen, so the minute is only an upper limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.textTop() < before; }, 60000));
}

TEST_F(AboutWindowTest, ThePortraitIsDrawnWithoutItsRedFrame) {
    ui::CreditsPanel& panel = *Credits();
    const QImage picture = panel.grab().toImage();
    const QImage portrait = ui::BuiltInPicture(QStringLiteral("about_portrait")).toImage();
    ASSERT_EQ(portrait.size(), QSize(92, 122));
    // Proves the source picture does have a red frame; without that, finding no red in the panel
    // would mean nothing.
    ASSERT_EQ(portrait.pixelColor(0, 121), QColor(255, 0, 0));
    // Centred vertically with integer division: (127 - 122) / 2 gives 2.
    const int top = (panel.height() - 122) / 2;
    const int left = ui::CreditsPanel::GlyphLeft;
    int red = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < panel.textArea().left(); ++x)
            red += picture.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_EQ(red, 0) << "the frame is left out";
    EXPECT_EQ(picture.pixelColor(left, top), QColor(Qt::black)) << "the panel shows through the frame";
    // A point near the middle of the portrait must match its source, so a panel that draws no
    // portrait can't pass.
    EXPECT_EQ(picture.pixelColor(left + 46, top + 60), portrait.pixelColor(46, 60)) << "the portrait itself is drawn";
}

}  // namespace
