// First paint on a real X server, seen from outside the programs.
//
// Starts each command given as a fresh process, in turn, several rounds, and
// takes the time from starting it to the first drawing into any of its
// top-level windows, as the X server's DAMAGE extension reports it; then ends
// the process and reads its peak resident memory (the maximum resident set,
// the figure /usr/bin/time -v reports). Nothing in the programs is changed
// for it: an installed program is measured as its menu entry starts it.
// Prints for each command the median and the fastest time and the median
// peak memory, and each against the first command's.
//
//   xfirstpaint_bench <runs> <name> <command> [<name> <command>...]
//
// Each command is one word or a quoted shell-free list split on blanks; the
// server is the one DISPLAY names, on which nothing else should be starting.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Contender {
    std::string name;
    std::vector<std::string> command;
    std::vector<double> ms, peakMiB;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

class Server {
public:
    Server() {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_)) die("cannot reach the X display DISPLAY names");
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present) die("the X server has no DAMAGE extension");
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~Server() { xcb_disconnect(connection_); }

    // Milliseconds from the start of `command` to the first drawing in a
    // window it made, and its peak memory in MiB.
    std::pair<double, double> firstPaint(std::vector<std::string> command) {
        std::vector<char*> args;
        for (std::string& word : command) args.push_back(word.data());
        args.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const auto begun = std::chrono::steady_clock::now();
        pid_t pid = 0;
        const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed) die(std::string("cannot start ") + args[0] + ": " + std::strerror(failed));
        double ms = -1;
        while (ms < 0) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_wait_for_event(connection_),
                                                                            &std::free);
            if (!event) die("the X server went away");
            const int type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // Watched from its making, before anything can be drawn in it.
                const auto* made = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
                if (made->parent != root_) continue;
                xcb_damage_create(connection_, xcb_generate_id(connection_), made->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection_);
            } else if (type == damageEvent_) {
                ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count();
            }
            // Errors (a damage on an input-only window) and other events are of no interest.
        }
        kill(pid, SIGKILL);
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        // The windows went with the process, and their damage objects with them.
        return {ms, static_cast<double>(usage.ru_maxrss) / 1024.0};
    }

private:
    [[noreturn]] static void die(const std::string& why) {
        std::fprintf(stderr, "xfirstpaint_bench: %s\n", why.c_str());
        std::exit(1);
    }
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    int damageEvent_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: xfirstpaint_bench <runs> <name> <command> [<name> <command>...]\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<Contender> contenders;
    for (int i = 2; i + 1 < argc; i += 2) {
        Contender c{argv[i], {}, {}, {}};
        std::istringstream words(argv[i + 1]);
        for (std::string word; words >> word;) c.command.push_back(word);
        contenders.push_back(c);
    }
    Server server;
    for (Contender& c : contenders) server.firstPaint(c.command);  // warm the file cache
    for (int i = 0; i < runs; ++i) {                                // in turn, so drift hits each alike
        for (Contender& c : contenders) {
            const auto [ms, peak] = server.firstPaint(c.command);
            c.ms.push_back(ms);
            c.peakMiB.push_back(peak);
        }
    }
    std::printf("first paint on the X server, %d runs each: median, fastest; median peak memory\n", runs);
    const Contender& first = contenders.front();
    const double firstMs = median(first.ms), firstFastest = *std::min_element(first.ms.begin(), first.ms.end());
    const double firstPeak = median(first.peakMiB);
    for (const Contender& c : contenders) {
        const double ms = median(c.ms), fastest = *std::min_element(c.ms.begin(), c.ms.end());
        const double peak = median(c.peakMiB);
        std::printf("  %-24s %6.1f ms %6.1f ms  %5.1f MiB", c.name.c_str(), ms, fastest, peak);
        if (&c != &first)
            std::printf("  (%.3f and %.3f times %s, %+.1f MiB)", ms / firstMs, fastest / firstFastest,
                        first.name.c_str(), peak - firstPeak);
        std::printf("\n");
    }
    return 0;
}
