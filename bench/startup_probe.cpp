// Starts like the program does and quits at the first painted frame of the
// window: "main" builds the game's main window, "bare" an empty QWidget of
// the same size. The startup benchmark times whole runs of this process.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <memory>

#include "MainWindow.h"

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Бимора"));
    FirstPaint watcher;
    std::unique_ptr<QWidget> window;
    if (bare) {
        window = std::make_unique<QWidget>();
        window->setFixedSize(ui::MainWindow::ClientWidth, ui::MainWindow::ClientHeight);
        window->setWindowTitle(QStringLiteral("Бимора"));
    } else {
        window = std::make_unique<ui::MainWindow>();
    }
    window->installEventFilter(&watcher);
    window->show();
    return QApplication::exec();
}
