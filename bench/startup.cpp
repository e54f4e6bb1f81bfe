// Start-up and screen-switch benchmark.
//
// Starts the trainer to its first painted title screen, and barewindow (a
// bare Qt window of the same size with one line of text in the screens'
// face) the same way, several times each as fresh processes taken in turn,
// and prints for each the median and the fastest time to the first painted
// window and the median peak resident memory, and the trainer's against the
// bare window's.
// Given another build's startup_bench, it starts that build's trainer in the
// same rounds, so two builds are compared side by side on one machine. Then
// it times, inside one process, the application's naming and icon as the
// trainer starts, and the switch from the title screen to the main menu.
//
//   startup_bench [runs] [other build's startup_bench]

#include "app/cover.h"
#include "app/mainmenu.h"
#include "app/trainer.h"
#include "firstpaint.h"
#include "headless.h"
#include "trainerapp.h"
#include "ui/runtime.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

using namespace quillory;

namespace {

int child(int argc, char** argv) {
    bench::TrainerApp trainer(argc, argv);
    bench::FirstPaint watcher;
    startTrainer();
    ui::form<cover>().window()->installEventFilter(&watcher);
    return QApplication::exec();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Start {
    double ms;       // from starting the process to its first painted window
    double peakMiB;  // the process's peak resident memory, as /usr/bin/time -v reports it
};

// Runs a program that prints "painted" at its first paint and then quits.
Start start(std::vector<std::string> command) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (std::string& word : command) args.push_back(word.data());
    args.push_back(nullptr);
    const auto begun = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed) {
        std::fprintf(stderr, "cannot start %s: %s\n", args[0], std::strerror(failed));
        std::exit(1);
    }
    std::string seen;
    double ms = -1;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        seen.append(buffer, static_cast<std::size_t>(n));
        if (ms < 0 && seen.find("painted") != std::string::npos)
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count();
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (ms < 0) {
        std::fprintf(stderr, "%s did not paint\n", args[0]);
        std::exit(1);
    }
    return {ms, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double timeSwitches(int argc, char** argv, int runs) {
    bench::TrainerApp trainer(argc, argv);
    std::printf("application named and its icon drawn, once: %.2f ms\n", trainer.dressMs);
    registerForms();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        ui::FormRuntime::get().reset();
        ui::form<cover>().Show();
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        ui::form<cover>().Command1_Click();
        ui::form<mainmenu>().window()->grab();
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

struct Contender {
    const char* name;
    std::vector<std::string> command;
    std::vector<double> ms, peak;
};

}  // namespace

int main(int argc, char** argv) {
    bench::offscreenWithoutDisplay();
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) return child(argc, argv);

    const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::string self = argv[0];
    const std::string folder = self.find('/') == std::string::npos ? "." : self.substr(0, self.rfind('/'));
    std::vector<Contender> contenders{{"bare Qt window", {folder + "/barewindow"}, {}, {}},
                                      {"trainer", {self, "--child", "trainer"}, {}, {}}};
    if (argc >= 3) contenders.push_back({"other build's trainer", {argv[2], "--child", "trainer"}, {}, {}});
    for (Contender& c : contenders) start(c.command);  // warm the file cache
    for (int i = 0; i < runs; ++i) {                   // in turn, so drift hits each alike
        for (Contender& c : contenders) {
            const Start s = start(c.command);
            c.ms.push_back(s.ms);
            c.peak.push_back(s.peakMiB);
        }
    }
    // The fastest run shows the cost with the least interference from other
    // processes; the median, what a start usually takes on the machine as it is.
    std::printf("start-up to first painted window, %d runs each: median, fastest; median peak memory\n", runs);
    const Contender& bare = contenders[0];
    const double bareMs = median(bare.ms), bareFastest = *std::min_element(bare.ms.begin(), bare.ms.end());
    const double barePeak = median(bare.peak);
    for (const Contender& c : contenders) {
        const double ms = median(c.ms), fastest = *std::min_element(c.ms.begin(), c.ms.end()), peak = median(c.peak);
        std::printf("  %-22s %6.1f ms %6.1f ms  %5.1f MiB", c.name, ms, fastest, peak);
        if (&c != &bare)
            std::printf("  (%.3f and %.3f times the bare window, %+.1f MiB)", ms / bareMs, fastest / bareFastest,
                        peak - barePeak);
        std::printf("\n");
    }
    std::printf("cover -> mainmenu switch, median of 50: %.2f ms\n", timeSwitches(argc, argv, 50));
    return 0;
}
