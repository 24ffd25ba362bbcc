// The game on a Wayland compositor (run by wayland.sh under a headless
// Weston). A compositor maximizes a window whenever its decoration's button
// asks, fixed size or not, and a window that does not take the size it was
// given is a protocol error that ends the program: the main window must live
// through a maximize and come back to its own size.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QWindow>

#include "ExtrasMenu.h"
#include "MainWindow.h"
#include "ScratchFolder.h"

namespace {

// Runs the event loop until `done` holds or five seconds pass.
// Runs the event loop for `ms` milliseconds: the compositor's answers come
// in their own time, and a protocol error ends the process meanwhile.
void RunFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

template <class Done>
bool WaitFor(Done done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

TEST(Wayland, TheMainWindowLivesThroughAMaximizeAndKeepsItsSize) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    testsupport::ScratchWorkingFolder scratch;
    ASSERT_TRUE(scratch.Enter());
    {
        ui::MainWindow window;
        window.show();
        ASSERT_TRUE(WaitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
        // Drawn and shown as a player sees it before the button is clicked.
        RunFor(800);
        const QSize size(ui::MainWindow::ClientWidth, ui::MainWindow::ClientHeight);
        int maximized = 0;
        QObject::connect(window.windowHandle(), &QWindow::windowStateChanged, &window,
                         [&](Qt::WindowState state) { maximized += state == Qt::WindowMaximized; });
        for (int round = 1; round <= 2; ++round) {
            // What the decoration's maximize button does. The compositor
            // answers with its screen's size; a window that drew at another
            // size would end here with a protocol error.
            window.windowHandle()->setWindowStates(window.windowHandle()->windowStates() | Qt::WindowMaximized);
            // (A second click may be refused by the compositor; either way the
            // window must live and keep its size.)
            if (round == 1) {
                ASSERT_TRUE(WaitFor([&] { return maximized == 1; })) << "maximized";
            }
            window.update();
            RunFor(800);
            EXPECT_TRUE(WaitFor([&] {
                return !window.isMaximized() && !(window.windowHandle()->windowStates() & Qt::WindowMaximized) &&
                       window.size() == size;
            })) << round;
        }
        // A pop-up and the extras menu work there too.
        window.extras().PopupOverWindow();
        EXPECT_TRUE(WaitFor([&] { return window.extras().Menu().isVisible(); }));
        window.extras().Menu().hide();
        window.close();
    }
    scratch.Leave();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
