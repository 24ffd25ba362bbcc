// The widget tests need one QApplication for the whole run.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include <cstdlib>

#include "Language.h"

int main(int argc, char** argv) {
    // Test discovery runs without the test environment: never try to reach a display then.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Бимора"));
    // The user's data folder (statistics, the saved-games fallback) is a
    // test folder, never the player's own.
    QStandardPaths::setTestModeEnabled(true);
    // The tests read the Russian texts, whatever the machine's locale.
    ui::UseLanguage(ui::Language::Russian);
    return RUN_ALL_TESTS();
}
