#include "app/trainer.h"
#include "ui/qtplatform.h"
#include "ui/runtime.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
#if defined(Q_OS_LINUX)
    // Without a desktop Qt would stop with advice about platform plugins,
    // which says nothing to a teacher; a chosen platform (offscreen) needs none.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("quillory needs a graphical desktop: no display was found (DISPLAY and WAYLAND_DISPLAY are not set).\n",
                   stderr);
        return 1;
    }
#endif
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
