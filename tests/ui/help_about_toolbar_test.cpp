// The toolbar opens the help and about windows modally and returns at once:
// the help window is made once and kept, the about window is new at every
// opening and gone when it closes. The game runs on meanwhile (its stopwatch
// keeps ticking).

#include "UiTestSupport.h"

#include <QPointer>

#include "AboutWindow.h"
#include "HelpWindow.h"

namespace {

class HelpAndAboutFromTheToolbar : public uitest::MainWindowFixture {
protected:
    // Clicks `button`, records the modal window it opened and closes it with
    // `close`; a window made for the one showing is gone once the loop has run.
    template <class Window, class Close>
    QPointer<Window> OpenAndClose(const char* button, Close close) {
        QTest::mouseClick(Control(button), Qt::LeftButton);
        QPointer<Window> seen = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!seen) return seen;
        EXPECT_TRUE(seen->isVisible());
        EXPECT_EQ(seen->windowModality(), Qt::ApplicationModal);
        close(*seen);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
    QTest::mouseClick(Control("sbinfo"), Qt::LeftButton);
    QPointer<ui::AboutWindow> during = qobject_cast<ui::AboutWindow*>(QApplication::activeModalWidget());
    ASSERT_FALSE(during.isNull());
    EXPECT_EQ(during->objectName(), QStringLiteral("fmabout"));
    EXPECT_NE(during, first);
    during->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(during.isNull());
    EXPECT_EQ(W().findChild<ui::AboutWindow*>(), nullptr);
}

}  // namespace
