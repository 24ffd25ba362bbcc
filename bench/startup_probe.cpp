// Starts like the program does and reports the first painted frame of the
// window: "main" builds the game's main window, "bare" an empty QWidget of
// the same size and title, "text" that bare window with one label showing
// the stopwatch's text in its font, plain Qt: the least a window that shows
// any text pays for the font system. The start-up benchmark (ui_bench) times
// whole runs of this process and reads its peak memory.
//
//   startup_probe main|bare|text [idle SECONDS]
//
// "painted CPU_MS\n" is written as soon as the first frame has been painted
// and flushed, with the CPU time the process had used by then: to descriptor
// 3 when that is a pipe at start (ui_bench gives one), else to standard
// output. Without "idle" the process then quits; with it, it stays shown for
// SECONDS with its timers running and writes one line "idle CPU_MS_PER_S
// PAINTS X,Y,WxH NAMES" before quitting: the CPU time it used per second
// while idle, how many paint events reached any widget, the bounding
// rectangle of everything repainted (window coordinates) and the names of
// the widgets that painted in it.

#include <QApplication>
#include <QLabel>
#include <QElapsedTimer>
#include <QEvent>
#include <QPaintEvent>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "Fonts.h"
#include "MainWindow.h"

namespace {

constexpr int BenchFd = 3;

// Asked before anything opens a file. Run by hand, descriptor 3 is free and
// the next file opened takes it: often the connection to the X server, where
// a report would be read as a request, and the connection would never get
// the reply it then waits for (at the latest when the window is destroyed).
int ReportFd() {
    struct stat info {};
    return fstat(BenchFd, &info) == 0 && S_ISFIFO(info.st_mode) ? BenchFd : STDOUT_FILENO;
}

double CpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// Reports the first frame once the paint that produced it has been flushed:
// the flush follows the paint events in the same pass of the event loop, so
// a zero timer started from the paint runs after it.
class FirstPaint : public QObject {
public:
    FirstPaint(double idleSeconds, int reportFd) : idleSeconds_(idleSeconds), reportFd_(reportFd) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            if (!painted_) {
                painted_ = true;
                QTimer::singleShot(0, qApp, [this] { FramePainted(); });
            } else if (counting_) {
                ++paints_;
                auto* widget = static_cast<QWidget*>(watched);
                repainted_ |= static_cast<QPaintEvent*>(event)->rect().translated(widget->mapTo(widget->window(), QPoint()));
                names_.insert(watched->objectName().isEmpty() ? QString::fromLatin1(watched->metaObject()->className())
                                                              : watched->objectName());
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    double idleSeconds_;
    int reportFd_;
    bool painted_ = false;
    bool counting_ = false;
    int paints_ = 0;
    QSet<QString> names_;
    QRect repainted_;
    double cpuStart_ = 0;
    QElapsedTimer idleClock_;

    void Report(const QByteArray& line) const {
        if (::write(reportFd_, line.constData(), static_cast<size_t>(line.size())) < 0) {
            // The bench stopped reading: nothing more to tell.
        }
    }

    void FramePainted() {
        Report(QStringLiteral("painted %1\n").arg(CpuMs(), 0, 'f', 3).toUtf8());
        if (idleSeconds_ <= 0) {
            QCoreApplication::quit();
            return;
        }
        // Let the start-up's last posted events settle before counting.
        QTimer::singleShot(200, qApp, [this] {
            counting_ = true;
            cpuStart_ = CpuMs();
            idleClock_.start();
            QTimer::singleShot(static_cast<int>(idleSeconds_ * 1000), qApp, [this] { IdleDone(); });
        });
    }

    void IdleDone() {
        const double seconds = idleClock_.elapsed() / 1000.0;
        const double cpu = (CpuMs() - cpuStart_) / seconds;
        QStringList names(names_.begin(), names_.end());
        names.sort();
        Report(QStringLiteral("idle %1 %2 %3,%4,%5x%6 %7\n")
                   .arg(cpu, 0, 'f', 3)
                   .arg(paints_)
                   .arg(repainted_.x())
                   .arg(repainted_.y())
                   .arg(repainted_.width())
                   .arg(repainted_.height())
                   .arg(names.isEmpty() ? QStringLiteral("-") : names.join(QLatin1Char(',')))
                   .toUtf8());
        QCoreApplication::quit();
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    const int reportFd = ReportFd();
    const bool game = argc > 1 && std::strcmp(argv[1], "main") == 0;
    const bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
    const double idleSeconds = argc > 3 && std::strcmp(argv[2], "idle") == 0 ? std::atof(argv[3]) : 0.0;
    // As the program does.
    std::optional<ui::FontConfigurationWarmUp> fonts;
    if (game) fonts.emplace();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Бимора"));
    FirstPaint watcher(idleSeconds, reportFd);
    // Every widget's paints are seen: the first frame is the window's, and
    // while idle each repainted control is counted.
    application.installEventFilter(&watcher);
    std::unique_ptr<QWidget> window;
    if (game) {
        window = std::make_unique<ui::MainWindow>();
    } else {
        window = std::make_unique<QWidget>();
        window->setFixedSize(ui::MainWindow::ClientWidth, ui::MainWindow::ClientHeight);
        window->setWindowTitle(QStringLiteral("Бимора"));
        if (text) {
            auto* label = new QLabel(QStringLiteral("0:00:00"), window.get());
            label->setGeometry(8, 349, 97, 22);
            label->setFont(ui::WindowFont(QStringLiteral("Arial"), 19, ui::Bold | ui::Italic));
        }
    }
    if (fonts) fonts->Wait();
    window->show();
    return QApplication::exec();
}
