#include "app/trainer.h"
#include "ui/qtplatform.h"
#include "ui/runtime.h"

#include <QApplication>
#include <cstring>

int main(int argc, char* argv[]) {
    // --check-display: whether the trainer can reach a display, said in one
    // line when it cannot; the launcher asks before it makes the pupil folder.
    const bool checkOnly = argc > 1 && std::strcmp(argv[1], "--check-display") == 0;
    const auto app = quillory::ui::openDesktop(argc, argv);
    if (checkOnly) return 0;
    QApplication::setApplicationName(QStringLiteral("quillory"));
    // The program ends only through EXIT or a successful save, never by a
    // window closing on its own.
    QApplication::setQuitOnLastWindowClosed(false);
    quillory::ui::QtPlatform platform;
    quillory::ui::FormRuntime::get().setPlatform(&platform);
    quillory::startTrainer();
    return QApplication::exec();
}
