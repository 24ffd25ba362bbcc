// The program's entry: the application, its title, the main window, and the
// event loop until that window closes. Nothing is saved at the end.
// `bimora --solve FILE.svg2` prints a solution instead and needs no display.

#include <QApplication>

#include <iostream>

#include "Fonts.h"
#include "MainWindow.h"
#include "SolveCommand.h"

int main(int argc, char* argv[]) {
    // Before any application object: the command must run without a display.
    if (const auto status = app::RunCommandLine(argc, argv, std::cout, std::cerr)) return *status;

    ui::FontConfigurationWarmUp fonts;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Бимора"));
    // No display name: Qt would append it to every window and message box
    // title ("Лидеры — Бимора"), and the titles are to stay as they are.
    QGuiApplication::setDesktopFileName(QStringLiteral("bimora"));
    ui::MainWindow window;
    fonts.Wait();
    window.show();
    return QApplication::exec();
}
