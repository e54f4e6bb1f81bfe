// A repaint of the title screen at several screen scales.
//
// Opens the title screen and paints the open window into an image at a
// scale, as a screen of that scale has it painted. At 100 % the prepared copy
// is laid. At 150 and 200 % two ways in turn: one device pixel in from the
// image's corner, where the picture is rendered at every paint, as every
// repaint at such a scale rendered it before the rendering was kept; then
// from the corner, where the first paint renders and keeps it and each later
// one copies it. For each it prints the median and the fastest of the
// repaints after the first, and the first paint from the corner: coming after
// the inset ones, that holds the rendering, the fresh memory it is kept in
// and the check that it is opaque, not Qt's own first rasterising at the
// scale. It fails when a paint goes another way than named, so the figures
// are always of the way they say.
//
//   titlerepaint_bench [repaints]

#include "app/cover.h"
#include "app/trainer.h"
#include "headless.h"
#include "trainerapp.h"
#include "ui/backdrop.h"
#include "ui/runtime.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace quillory;

namespace {

struct Figures {
    double first, median, fastest;
};

// Paints the window into image repaints + 1 times, one device pixel in from
// the corner when inset; each paint must go the way paintedAs reads from the counts.
template <class Way>
Figures timeRepaints(QWidget* window, QImage& image, bool inset, int repaints, Way paintedAs) {
    const double scale = image.devicePixelRatio();
    std::vector<double> times;
    for (int i = 0; i <= repaints; ++i) {
        const ui::Backdrop::Paints before = ui::Backdrop::paints();
        QElapsedTimer clock;
        clock.start();
        {
            QPainter painter(&image);
            if (inset) painter.translate(1 / scale, 1 / scale);
            window->render(&painter);
        }
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        const ui::Backdrop::Paints after = ui::Backdrop::paints();
        if (!paintedAs(after.prepared - before.prepared, after.rendered - before.rendered, after.kept - before.kept,
                       i == 0)) {
            std::fprintf(stderr, "at %.0f %% the picture was not painted the way it is timed as\n", scale * 100);
            std::exit(1);
        }
    }
    const double first = times.front();
    times.erase(times.begin());
    std::sort(times.begin(), times.end());
    return {first, times[times.size() / 2], times.front()};
}

}  // namespace

int main(int argc, char** argv) {
    bench::offscreenWithoutDisplay();
    bench::TrainerApp trainer(argc, argv);
    startTrainer();
    QWidget* window = ui::form<cover>().window();
    QCoreApplication::processEvents();
    const int repaints = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 100;
    std::printf("a repaint of the title screen, median (fastest) of %d after the first\n", repaints);

    // One image for each scale, painted both ways: the first paint from the
    // corner pays for no fresh memory but the kept rendering's.
    const auto canvas = [window](double scale) {
        QImage image((window->size() + QSize(2, 2)) * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        return image;
    };
    QImage image = canvas(1.0);
    const auto prepared = [](int p, int r, int k, bool) { return p == 1 && r == 0 && k == 0; };
    const Figures copied = timeRepaints(window, image, false, repaints, prepared);
    std::printf("100 %%  prepared copy laid: %.3f (%.3f) ms\n", copied.median, copied.fastest);

    for (const double scale : {1.5, 2.0}) {
        image = canvas(scale);
        const Figures rendered = timeRepaints(window, image, true, repaints,
                                              [](int p, int r, int k, bool) { return p == 0 && r == 1 && k == 0; });
        const Figures kept = timeRepaints(window, image, false, repaints, [](int p, int r, int k, bool first) {
            return p == 0 && r == (first ? 1 : 0) && k == 1;
        });
        std::printf("%3.0f %%  rendered at every paint: %.3f (%.3f) ms; kept: %.3f (%.3f) ms, first paint %.3f ms\n",
                    scale * 100, rendered.median, rendered.fastest, kept.median, kept.fastest, kept.first);
    }
    return 0;
}
