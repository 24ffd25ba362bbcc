// Windows and menus the player can reach: a window larger than the screen's
// free area shows at that size and scrolls its contents; a menu placed
// inside its window (as on Wayland) moves as little as it can.

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "ScreenFit.h"

namespace {

using ui::ScreenFit;

TEST(ScreenFit, AWindowTakesTheFreeAreaOnlyWhereItIsTooLarge) {
    const struct {
        QSize size, frame, available, fitted;
    } cases[] = {
        {{755, 364}, {8, 32}, {1280, 1000}, {755, 364}},  // the help window at scale 1
        {{755, 364}, {8, 32}, {640, 500}, {632, 364}},    // ... on 1280 x 1000 pixels at scale 2
        {{720, 560}, {8, 32}, {640, 500}, {632, 468}},    // the statistics there
        {{318, 377}, {0, 0}, {318, 377}, {318, 377}},     // exactly fitting
        {{300, 300}, {8, 32}, {4, 4}, {1, 1}},            // no room at all
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScreenFit::FittedSize(c.size, c.frame, c.available), c.fitted)
            << c.size.width() << "x" << c.size.height() << " on " << c.available.width();
}

TEST(ScreenFit, AMenuMovesInsideItsWindowAsLittleAsItCan) {
    const QRect window(100, 100, 318, 377);
    const struct {
        QRect menu, placed;
    } cases[] = {
        {{150, 150, 100, 200}, {150, 150, 100, 200}},  // inside already
        {{350, 400, 100, 200}, {318, 277, 100, 200}},  // past the bottom right: up and left
        {{50, 50, 100, 100}, {100, 100, 100, 100}},    // above and left of it
        {{150, 300, 100, 500}, {150, 39, 100, 500}},   // taller than the window: centred on it
    };
    for (const auto& c : cases) EXPECT_EQ(ScreenFit::InsideWindow(c.menu, window), c.placed);
}

TEST(ScreenFit, AWindowTooLargeForTheScreenScrollsToItsLastControl) {
    ScreenFit::InstallOnApplication();
    const QSize free = QGuiApplication::primaryScreen()->availableGeometry().size();
    QDialog window;
    const QSize own = free + QSize(200, 150);
    window.setFixedSize(own);
    auto* first = new QLabel(QStringLiteral("first"), &window);
    first->move(4, 4);
    auto* last = new QPushButton(QStringLiteral("last"), &window);
    last->setGeometry(own.width() - 80, own.height() - 30, 76, 26);
    auto* hidden = new QLabel(QStringLiteral("hidden"), &window);
    hidden->hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_LE(window.width(), free.width());
    EXPECT_LE(window.height(), free.height());
    // The controls keep their places on the page that scrolls, shown or hidden as they were.
    EXPECT_EQ(last->geometry(), QRect(own.width() - 80, own.height() - 30, 76, 26));
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(first->isVisible());
    auto* area = qobject_cast<QScrollArea*>(last->parentWidget()->parentWidget()->parentWidget());
    ASSERT_NE(area, nullptr);
    area->ensureWidgetVisible(last);
    const QRect seen(QPoint(0, 0), area->viewport()->size());
    EXPECT_TRUE(seen.contains(last->mapTo(area->viewport(), last->rect().bottomRight())));
    // Shown again: nothing more to do.
    window.hide();
    window.show();
    EXPECT_EQ(last->parentWidget()->parentWidget()->parentWidget(), area);
}

}  // namespace
