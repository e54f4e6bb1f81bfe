#pragma once
// The benchmarks run on a machine with no desktop as well: offscreen, unless a
// display or a platform is given.

#include <QtGlobal>

namespace quillory::bench {

inline void offscreenWithoutDisplay() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace quillory::bench
