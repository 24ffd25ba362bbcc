// The game on a Wayland compositor (run by wayland.sh under a headless
// Weston). A compositor maximizes a window whenever its decoration's button
// asks, fixed size or not, and a window that does not take the size it was
// given is a protocol error that ends the program: the main window must live
// through a maximize and come back to its own size.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <utility>

#include "Boxes.h"
#include "ErrorReport.h"
#include "ExtrasMenu.h"
#include "GameSession.h"
#include "MainWindow.h"
#include "Moves.h"
#include "RecordKeeper.h"
#include "ScratchFolder.h"
#include "TestSupport.h"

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
        // Asked for at the window's bottom right corner, the menu opens
        // over the window, which lies on the screen, not below it: inside
        // it, or centred on it where it is the taller.
        window.extras().Popup(window.mapToGlobal(QPoint(window.width() - 4, window.height() - 4)));
        EXPECT_TRUE(WaitFor([&] { return window.extras().Menu().isVisible(); }));
        const QRect menu = window.extras().Menu().geometry(), over = window.geometry();
        if (menu.width() <= over.width()) {
            EXPECT_TRUE(menu.left() >= over.left() && menu.right() <= over.right()) << menu.x();
        } else {
            EXPECT_NEAR(menu.center().x(), over.center().x(), 1);
        }
        if (menu.height() <= over.height()) {
            EXPECT_TRUE(over.contains(menu)) << menu.y();
        } else {
            EXPECT_NEAR(menu.center().y(), over.center().y(), 1);
        }
        window.extras().Menu().hide();
        window.close();
    }
    scratch.Leave();
}

QWidget* Named(ui::MainWindow& window, const char* name) {
    QWidget* found = window.findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << "no " << name;
    return found;
}

// Every window the toolbar opens, a message box, the panels, the name entry
// after a win and the end of the program, on the compositor: each window is
// mapped (exposed), closes, and the program goes on; closing the main window
// ends the event loop as on X11.
TEST(Wayland, WindowsBoxesPanelsAndTheNameEntryWorkAndTheProgramEndsCleanly) {
    testsupport::ScratchWorkingFolder scratch;
    ASSERT_TRUE(scratch.Enter());
    int lastClosed = 0;
    const auto closing = QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [&] { ++lastClosed; });
    {
        ui::MainWindow window;
        window.show();
        ASSERT_TRUE(WaitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));

        // The toolbar's windows: each shown modally on its own surface, and gone again.
        for (const char* button : {"SpeedButton1", "sbinter", "sbrecord", "sbhelp", "sbinfo"}) {
            SCOPED_TRACE(button);
            QTest::mouseClick(Named(window, button), Qt::LeftButton);
            QPointer<QWidget> shown = QApplication::activeModalWidget();
            ASSERT_FALSE(shown.isNull()) << "no window opened";
            EXPECT_TRUE(WaitFor([&] { return shown->windowHandle() && shown->windowHandle()->isExposed(); }));
            shown->close();
            EXPECT_TRUE(WaitFor([&] { return shown.isNull() || !shown->isVisible(); }));
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        }

        // A message box: shown, answered, and the game takes input again.
        QPointer<QMessageBox> box;
        const auto opened = QObject::connect(&ui::Boxes(), &ui::BoxSignals::opened, [&](QMessageBox* b) { box = b; });
        ui::ReportFailure(&window, QStringLiteral("Проверка"));
        QObject::disconnect(opened);
        ASSERT_FALSE(box.isNull());
        EXPECT_TRUE(WaitFor([&] { return box->windowHandle() && box->windowHandle()->isExposed(); }));
        EXPECT_EQ(window.InputState(), ui::WindowState::BoxOpen);
        box->button(QMessageBox::Ok)->click();
        EXPECT_TRUE(WaitFor([&] { return !box->isVisible(); }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(box.isNull()) << "gone once answered";
        EXPECT_EQ(window.InputState(), ui::WindowState::Playing);

        // The panels over the board.
        const std::pair<const char*, const char*> panels[] = {
            {"sbopengame", "pnopen"}, {"sbsavegame", "pnsave"}, {"sbcloh", "pncloh"}};
        for (const auto& [button, panel] : panels) {
            SCOPED_TRACE(panel);
            QTest::mouseClick(Named(window, button), Qt::LeftButton);
            QWidget* shown = Named(window, panel);
            ASSERT_NE(shown, nullptr);
            EXPECT_TRUE(shown->isVisible());
            EXPECT_EQ(window.InputState(), ui::WindowState::PanelOpen);
            shown->hide();
        }
        RunFor(200);

        // A win: the name entry takes the name typed and stores the record.
        auto history = std::make_unique<engine::GameHistory>();
        (*history)[0].Board = engine::Applied(testsupport::SolvedBoard(), engine::Move::RowLeft(0));
        ASSERT_TRUE(window.session().Install(*history, 0, 9));
        window.session().PlayMove(engine::Move::RowRight(0));
        ASSERT_TRUE(window.records().WaitingForName());
        auto* name = window.findChild<QLineEdit*>(QStringLiteral("nameme"));
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(WaitFor([&] { return name->isVisible(); }));
        name->clear();
        QTest::keyClicks(name, QStringLiteral("Wayland"));
        QTest::keyPress(name, Qt::Key_Return);
        QTest::keyRelease(name, Qt::Key_Return);
        EXPECT_FALSE(window.records().WaitingForName());
        EXPECT_EQ(window.records().Table().Entries[0].Name.Bytes(), "Wayland");
        EXPECT_TRUE(QFileInfo(QStringLiteral("Result.ini")).isFile());

        RunFor(200);
        // The program's own loop, as main() runs it, ends when the window closes.
        QTimer::singleShot(0, &window, [&] { window.close(); });
        QTimer never;  // ends the loop only if the window's closing does not
        never.setSingleShot(true);
        QObject::connect(&never, &QTimer::timeout, [] { QCoreApplication::exit(3); });
        never.start(10000);
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_EQ(lastClosed, 1) << "closing the main window ends the program's loop";
    }
    QObject::disconnect(closing);
    scratch.Leave();
}

}  // namespace

int main(int argc, char** argv) {
    // The headless compositor has no seat: Qt 6.4's Wayland text input then
    // has no input device and crashes on a key release in a text field. The
    // keys the test types go to the fields without an input method.
    qputenv("QT_IM_MODULE", "none");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
