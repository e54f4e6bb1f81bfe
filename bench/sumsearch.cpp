// Sum Search boards: how many of them can be completed at each level, and
// how long a board takes to deal and plant.
//
// Deals many boards per operation with the program's own generator, counts
// on each how many sums one level can lay at most (no two found sums share an
// operation cell), and prints, for levels 1 to 15, the share of boards on
// which level + 2 true sums can be laid; then the time to deal and plant one
// board, median and worst.
//
//   sumsearch_bench [boards per operation]

#include "levelgames/sumboard.h"
#include "ui/random.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

using namespace quillory;

namespace {

// freshrandom as the program draws it: the clock mixed into the state first.
class ClockDraws final : public DrawSource {
public:
    double fresh() override {
        ui::reseed(state_, static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        return next();
    }
    double next() override { return ui::fraction(ui::splitmix(state_)); }

private:
    std::uint64_t state_ = 0x5eed;
};

// Time this thread spent on the processor: unlike the wall clock it stops
// while the process waits to be scheduled on a busy machine.
double threadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

void printTimes(const char* what, std::vector<double>& micros) {
    std::sort(micros.begin(), micros.end());
    std::printf("%s: median %.2f us, 99.9th percentile %.2f us, worst %.2f us\n", what, micros[micros.size() / 2],
                micros[micros.size() * 999 / 1000], micros.back());
}

const char* const names[] = {"", "addition", "subtraction", "multiplication", "division"};

}  // namespace

int main(int argc, char** argv) {
    const int boards = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    ClockDraws draws;
    std::printf("%d boards per operation\n\n", boards);
    std::printf("| level | sums |");
    for (int kind = 1; kind <= 4; ++kind) std::printf(" %s |", names[kind]);
    std::printf("\n|---|---|---|---|---|---|\n");

    std::vector<std::vector<int>> layable(5);
    std::vector<double> micros, cpuMicros;
    micros.reserve(static_cast<std::size_t>(boards) * 4);
    cpuMicros.reserve(static_cast<std::size_t>(boards) * 4);
    for (int kind = 1; kind <= 4; ++kind) {
        for (int i = 0; i < boards; ++i) {
            SumBoard board;
            const double cpuBegin = threadMicros();
            const auto begin = std::chrono::steady_clock::now();
            fillBoard(board, kind, draws);
            plantBoard(board, kind, draws);
            const auto end = std::chrono::steady_clock::now();
            cpuMicros.push_back(threadMicros() - cpuBegin);
            micros.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
            layable[kind].push_back(layableSums(board, kind));
        }
    }
    for (int level = 1; level <= 15; ++level) {
        std::printf("| %d | %d |", level, level + 2);
        for (int kind = 1; kind <= 4; ++kind) {
            const auto& counts = layable[kind];
            const auto enough = std::count_if(counts.begin(), counts.end(), [&](int n) { return n >= level + 2; });
            std::printf(" %.1f%% |", 100.0 * static_cast<double>(enough) / static_cast<double>(counts.size()));
        }
        std::printf("\n");
    }
    std::printf("\nlayable sums per board (least / median / most):");
    for (int kind = 1; kind <= 4; ++kind) {
        auto counts = layable[kind];
        std::sort(counts.begin(), counts.end());
        std::printf(" %s %d / %d / %d;", names[kind], counts.front(), counts[counts.size() / 2], counts.back());
    }
    std::printf("\n\ndeal and plant one board (%zu boards)\n", micros.size());
    printTimes("wall clock", micros);
    printTimes("processor time", cpuMicros);
    return 0;
}
