// One aiming tick on a drawn dartboard.
//
// Opens each darts screen with its board drawn, starts the swing as a drag
// over the board does, and times the tick handler together with the repaint
// it causes: the scroll bar moved and the whole form painted again (board,
// labels and markers), which is more than a tick ever has to repaint.
//
//   darts_bench [ticks]

#include "app/trainer.h"
#include "darts/dart.h"
#include "darts/darts.h"
#include "darts/doubledarts.h"
#include "darts/quaddarts.h"
#include "headless.h"
#include "trainerapp.h"
#include "ui/runtime.h"

#include <QElapsedTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace quillory;

namespace {

struct Figures {
    double median, worst;
};

template <class F>
Figures timeTicks(int ticks) {
    ui::FormRuntime::get().reset();
    F& f = ui::form<F>();
    f.Show();
    f.Form_DragOver(f.c("arrow", 0), 5000, 3000, 0);
    QWidget* window = f.window();
    window->repaint();
    QCoreApplication::processEvents();
    std::vector<double> times;
    for (int i = 0; i < ticks; ++i) {
        QElapsedTimer clock;
        clock.start();
        f.c("Timer1").fireTimer();
        window->repaint();
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

}  // namespace

int main(int argc, char** argv) {
    bench::offscreenWithoutDisplay();
    bench::TrainerApp trainer(argc, argv);
    registerForms();
    const int ticks = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 400;
    const auto report = [ticks](const char* name, Figures f) {
        std::printf("%-12s one tick, scroll bar moved and form repainted: median %.3f ms, worst %.3f ms (%d ticks)\n",
                    name, f.median, f.worst, ticks);
    };
    report("dart", timeTicks<dart>(ticks));
    report("doubledarts", timeTicks<doubledarts>(ticks));
    report("quaddarts", timeTicks<quaddarts>(ticks));
    report("darts", timeTicks<darts>(ticks));
    return 0;
}
