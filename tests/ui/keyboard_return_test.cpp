// The keyboard comes back to the game when what had it closes: a window
// closed by the key pressed in it, and a panel whose field had the focus.
// The next key must reach the game wherever Qt or the platform left the
// keyboard.

#include <QApplication>
#include <QLineEdit>
#include <QWindow>

#include "UiTestSupport.h"

namespace {

class KeyboardReturnTest : public uitest::MainWindowFixture {
protected:
    // Enter, sent where the keyboard is now, as the platform sends it.
    void EnterWhereTheKeyboardIs() {
        QWindow* focused = QGuiApplication::focusWindow();
        ASSERT_NE(focused, nullptr) << "no window has the keyboard";
        QTest::keyClick(focused, Qt::Key_Return);
    }
    QWidget* TopLevel(const char* name) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String(name) && top->isVisible()) return top;
        return nullptr;
    }
};

TEST_F(KeyboardReturnTest, AWindowClosedByItsKeyHandsTheKeyboardBackToTheGame) {
    W().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&W()));
    QTest::keyClick(W().windowHandle(), Qt::Key_F1);
    QWidget* help = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (help = TopLevel("fmhelp")) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !help->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&W()));
    EnterWhereTheKeyboardIs();
    EXPECT_EQ(S().MoveCounter(), 1) << "Enter after help closed turned nothing";
}

TEST_F(KeyboardReturnTest, APanelClosedFromItsFieldLeavesTheKeysToTheGame) {
    W().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&W()));
    QTest::mouseClick(Control("sbsavegame"), Qt::LeftButton);
    auto* field = Find<QLineEdit>("mse");
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));
    QTest::keyClick(field, Qt::Key_Escape);
    ASSERT_FALSE(Control("pnsave")->isVisible());
    EXPECT_EQ(W().focusWidget(), &W());
    EnterWhereTheKeyboardIs();
    EXPECT_EQ(S().MoveCounter(), 1) << "Enter after the panel closed turned nothing";
}

}  // namespace
