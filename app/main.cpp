// The program's entry: the application, its title, the main window, and the
// event loop until that window closes. Nothing is saved at the end.

#include <QApplication>

#include "MainWindow.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Бимора"));
    QApplication::setApplicationDisplayName(QStringLiteral("Бимора"));
    ui::MainWindow window;
    window.show();
    return QApplication::exec();
}
