// Start-up and screen-switch benchmark.
//
// Starts the trainer to its first painted title screen, and a bare Qt window
// of the same size the same way, several times each as fresh processes, and
// prints both medians and their ratio; then times the switch from the title
// screen to the main menu inside one process.
//
//   startup_bench [runs]

#include "app/cover.h"
#include "app/mainmenu.h"
#include "app/trainer.h"
#include "ui/qtplatform.h"
#include "ui/runtime.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace quillory;

namespace {

// Prints "painted" on the first paint of a window, then quits.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QMetaObject::invokeMethod(qApp, [] {
                std::puts("painted");
                std::fflush(stdout);
                QCoreApplication::exit(0);
            }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};

int child(const QString& mode, int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    FirstPaint watcher;
    ui::QtPlatform platform;
    if (mode == u"trainer") {
        ui::FormRuntime::get().setPlatform(&platform);
        startTrainer();
        ui::form<cover>().window()->installEventFilter(&watcher);
    } else {
        auto* bare = new QWidget;
        bare->setWindowTitle(QStringLiteral("bare"));
        bare->setFixedSize(ui::px(11880), ui::px(8490));
        bare->installEventFilter(&watcher);
        bare->show();
    }
    return QApplication::exec();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Milliseconds from starting the process to its first painted window.
double timeChild(const QString& self, const QString& mode) {
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(self, {QStringLiteral("--child"), mode});
    while (process.state() != QProcess::NotRunning || process.bytesAvailable()) {
        process.waitForReadyRead(10000);
        if (process.readAll().contains("painted")) {
            const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            process.waitForFinished(10000);
            return ms;
        }
    }
    std::fprintf(stderr, "%s start-up did not paint\n", qPrintable(mode));
    std::exit(1);
}

double timeSwitches(int argc, char** argv, int runs) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ui::QtPlatform platform;
    ui::FormRuntime::get().setPlatform(&platform);
    registerForms();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        ui::FormRuntime::get().reset();
        ui::form<cover>().Show();
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        ui::form<cover>().Command1_Click();
        ui::form<mainmenu>().window()->grab();
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 3 && QByteArray(argv[1]) == "--child") return child(QString::fromLatin1(argv[2]), argc, argv);

    const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 15;
    const QString self = QString::fromLocal8Bit(argv[0]);
    std::vector<double> trainer, bare;
    timeChild(self, QStringLiteral("trainer"));  // warm the file cache
    timeChild(self, QStringLiteral("bare"));
    for (int i = 0; i < runs; ++i) {  // alternate, so drift hits both alike
        trainer.push_back(timeChild(self, QStringLiteral("trainer")));
        bare.push_back(timeChild(self, QStringLiteral("bare")));
    }
    const double t = median(trainer), b = median(bare);
    std::printf("start-up to first paint, median of %d: trainer %.1f ms, bare Qt window %.1f ms, ratio %.2f\n", runs, t, b,
                t / b);
    std::printf("cover -> mainmenu switch, median of 50: %.2f ms\n", timeSwitches(argc, argv, 50));
    return 0;
}
