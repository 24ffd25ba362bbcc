// The toolbar opens the help and about windows modally: the help window is
// made once and kept, the about window is new at every opening and gone
// when it closes. The game runs on meanwhile (its stopwatch keeps ticking).

#include "UiTestSupport.h"

#include <QPointer>

#include "AboutWindow.h"
#include "HelpWindow.h"

namespace {

class HelpAndAboutFromTheToolbar : public uitest::MainWindowFixture {
protected:
    // Clicks `button` and, from inside the modal loop it starts, records the
    // modal window and closes it with `close`.
    template <class Window, class Close>
    QPointer<Window> OpenAndClose(const char* button, Close close) {
        QPointer<Window> seen;
        QTimer::singleShot(0, [&] {
            auto* modal = qobject_cast<Window*>(QApplication::activeModalWidget());
            seen = modal;
            if (modal) close(*modal);
        });
        QTest::mouseClick(Control(button), Qt::LeftButton);
        return seen;
    }
};

TEST_F(HelpAndAboutFromTheToolbar, HelpIsMadeOnceAndKept) {
    auto hide = [](ui::HelpWindow& help) { help.reject(); };
    const QPointer<ui::HelpWindow> first = OpenAndClose<ui::HelpWindow>("sbhelp", hide);
    ASSERT_FALSE(first.isNull()) << "sbhelp opens the help window modally";
    EXPECT_EQ(first->objectName(), QStringLiteral("fmhelp"));
    EXPECT_EQ(first->parentWidget(), &W());
    EXPECT_FALSE(first->isVisible());
    const QPointer<ui::HelpWindow> second = OpenAndClose<ui::HelpWindow>("sbhelp", hide);
    EXPECT_EQ(second.data(), first.data());
}

TEST_F(HelpAndAboutFromTheToolbar, AboutIsNewAtEveryOpeningAndDestroyedWhenItCloses) {
    auto typeA = [](ui::AboutWindow& about) { QTest::keyClick(&about, Qt::Key_A); };
    const QPointer<ui::AboutWindow> first = OpenAndClose<ui::AboutWindow>("sbinfo", typeA);
    EXPECT_TRUE(first.isNull()) << "destroyed after it closed";
    QPointer<ui::AboutWindow> during;
    QTimer::singleShot(0, [&] {
        during = qobject_cast<ui::AboutWindow*>(QApplication::activeModalWidget());
        if (during) {
            EXPECT_EQ(during->objectName(), QStringLiteral("fmabout"));
            during->reject();
        }
    });
    QTest::mouseClick(Control("sbinfo"), Qt::LeftButton);
    EXPECT_TRUE(during.isNull());
    EXPECT_EQ(W().findChild<ui::AboutWindow*>(), nullptr);
}

}  // namespace
