#include "app/launch.h"
#include "app/trainer.h"
#include "ui/qtplatform.h"
#include "ui/runtime.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // Read before the display is sought: help, the version and a wrong
    // command line need none.
    const quillory::Launch launch = quillory::readCommandLine(arguments);
    switch (launch.action) {
    case quillory::Launch::Action::Help: std::fputs(qPrintable(quillory::usageText()), stdout); return 0;
    case quillory::Launch::Action::Version: std::fputs(qPrintable(quillory::versionText()), stdout); return 0;
    case quillory::Launch::Action::Usage:
        std::fprintf(stderr, "quillory: %s\n%s", qPrintable(launch.error), qPrintable(quillory::usageText()));
        return 2;
    case quillory::Launch::Action::Start: break;
    }
    const QString folder = launch.folder.isEmpty() ? quillory::defaultPupilFolder()
                                                   : quillory::absoluteFolder(launch.folder, QDir::currentPath());

    // Qt sees no argument: a folder named like one of its own options stays a folder.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    const auto app = quillory::ui::openDesktop(qtArgc, qtArgv);
    quillory::dressApplication();
    // The program ends only through EXIT or a successful save, never by a
    // window closing on its own.
    QApplication::setQuitOnLastWindowClosed(false);
    quillory::ui::QtPlatform platform;
    quillory::ui::FormRuntime::get().setPlatform(&platform);
    // Only once a display is reached, so a start that cannot show the
    // trainer leaves no folder behind.
    const auto choice = launch.folder.isEmpty() ? quillory::FolderChoice::Default : quillory::FolderChoice::Named;
    if (!quillory::enterPupilFolder(folder, choice, stderr)) return 1;
    quillory::startTrainer();
    return QApplication::exec();
}
