#pragma once
// A benchmark's process set up as the trainer's: its application, kept
// running with no window open, and the Qt platform services installed.

#include "app/trainer.h"
#include "ui/qtplatform.h"
#include "ui/runtime.h"

#include <QApplication>
#include <QElapsedTimer>

namespace quillory::bench {

struct TrainerApp {
    TrainerApp(int& argc, char** argv) : app(argc, argv) {
        QElapsedTimer clock;
        clock.start();
        dressApplication();
        dressMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        QApplication::setQuitOnLastWindowClosed(false);
        ui::FormRuntime::get().setPlatform(&platform);
    }
    QApplication app;
    ui::QtPlatform platform;
    double dressMs = 0;  // naming the application and drawing its icon, as the trainer starts
};

}  // namespace quillory::bench
