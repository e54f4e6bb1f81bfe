#pragma once
// A benchmark's process set up as the trainer's: its application, kept
// running with no window open, and the Qt platform services installed.

#include "ui/qtplatform.h"
#include "ui/runtime.h"

#include <QApplication>

namespace quillory::bench {

struct TrainerApp {
    TrainerApp(int& argc, char** argv) : app(argc, argv) {
        QApplication::setQuitOnLastWindowClosed(false);
        ui::FormRuntime::get().setPlatform(&platform);
    }
    QApplication app;
    ui::QtPlatform platform;
};

}  // namespace quillory::bench
