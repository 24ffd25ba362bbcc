// The program's entry: the command line, the application, its title, the
// main window, and the event loop until that window closes. Nothing is saved
// at the end. `bimora --help`, `--version` and `--solve FILE.svg2` print and
// exit instead, and need no display.

#include <QApplication>

#include <iostream>

#include "CommandLine.h"
#include "Fonts.h"
#include "Language.h"
#include "MainWindow.h"
#include "UserDataFolder.h"

int main(int argc, char* argv[]) {
    // The player's language, for the command line's refusals too.
    ui::UseLanguage(ui::PreferredLanguage());
    // Before any application object: the commands must run without a display.
    const app::CommandLine commandLine = app::ReadCommandLine(argc, argv, std::cout, std::cerr);
    if (commandLine.exitStatus) return *commandLine.exitStatus;

    ui::FontConfigurationWarmUp fonts;
    QApplication application(argc, argv);
    // The translations, and with them the application's name in the
    // player's language ("Bimora"); the user's data folder is
    // ~/.local/share/Бимора in every language.
    ui::UseLanguage(ui::CurrentLanguage());
    // No display name: Qt would append it to every window and message box
    // title ("Лидеры — Бимора"), and the titles are to stay as they are.
    // The desktop entry is named after the AppStream id.
    QGuiApplication::setDesktopFileName(QStringLiteral("test.bimora.Bimora"));
    // Before the window: its start-up reads the records and options by bare name.
    const QString folderProblem = commandLine.start.userData ? app::EnterUserDataFolder() : QString();
    ui::MainWindow window;
    fonts.Wait();
    // The deal asked for replaces the first one dealt at start-up.
    if (!commandLine.start.dealCode.isEmpty())
        window.playDealCode(commandLine.start.dealCode);
    else if (commandLine.start.daily)
        window.playDailyDeal();
    window.show();
    if (!folderProblem.isEmpty()) app::TellFolderProblem(&window, folderProblem);
    return QApplication::exec();
}
