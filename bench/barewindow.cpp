// The yardstick for the trainer's start-up: a bare Qt window the size of the
// title screen showing one line of text in the screens' face, Comic Neue.
// Prints "painted" on its first paint and quits, as the trainer does under
// startup_bench.
//
//   barewindow

#include "firstpaint.h"
#include "headless.h"

#include <QApplication>
#include <QFont>
#include <QLabel>

int main(int argc, char** argv) {
    quillory::bench::offscreenWithoutDisplay();
    QApplication app(argc, argv);
    quillory::bench::FirstPaint watcher;
    QLabel window(QStringLiteral("Click here to start"));
    window.setWindowTitle(QStringLiteral("bare"));
    window.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    window.setMargin(16);
    QFont face(QStringLiteral("Comic Neue"));
    face.setPixelSize(24);  // the title screen's button: 18 points at 96 pixels to the inch
    face.setBold(true);
    window.setFont(face);
    window.setFixedSize(792, 566);  // the title screen's client area, 11880 by 8490 twips
    window.installEventFilter(&watcher);
    window.show();
    return QApplication::exec();
}
