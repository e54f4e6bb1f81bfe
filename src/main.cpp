#include "app/trainer.h"
#include "ui/qtplatform.h"
#include "ui/runtime.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quillory"));
    // The program ends only through EXIT or a successful save, never by a
    // window closing on its own.
    QApplication::setQuitOnLastWindowClosed(false);
    quillory::ui::QtPlatform platform;
    quillory::ui::FormRuntime::get().setPlatform(&platform);
    quillory::startTrainer();
    return QApplication::exec();
}
