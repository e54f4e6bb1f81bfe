// The computer's four-in-a-row move over many random mid-game boards.
//
// Builds boards of 6 to 30 counters placed in turn at random free cells
// (red first, as in a game) where the counter does not complete four, so
// every board is one a game can reach, and times the whole move on each: the
// board's evaluation and the choice of the cell. Each board's move is timed
// five times and its fastest run kept, so a preempted run does not count.
// Prints the mean, the median, the 99th percentile and the slowest board,
// and how often each priority chose.
//
//   fourmove_bench [boards]

#include "boardgames/fourmove.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <vector>

using namespace quillory;
using namespace quillory::four;

namespace {

class Seeded final : public DrawSource {
public:
    explicit Seeded(unsigned seed) : rng_(seed) {}
    double fresh() override { return next(); }
    double next() override { return std::uniform_real_distribution<double>(0, 1)(rng_); }

private:
    std::mt19937_64 rng_;
};

Board midGame(std::mt19937& rng) {
    Board b;
    const int counters = std::uniform_int_distribution<int>(6, 30)(rng);
    for (int i = 0; i < counters; ++i) {
        const Side side = i % 2 == 0 ? Side::Red : Side::Green;
        b.evaluate();
        std::vector<std::pair<int, int>> open;
        for (int r = firstRow; r <= lastRow; ++r)
            for (int c = firstRow; c <= lastRow; ++c)
                if (b.isFree(r, c) && b.status(side, r, c) != winning) open.emplace_back(r, c);
        if (open.empty()) break;
        const auto [r, c] = open[rng() % open.size()];
        b.place(side, r, c);
    }
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    const int boards = argc > 1 ? std::atoi(argv[1]) : 100000;
    std::mt19937 rng(2026);
    Seeded draws(7);
    std::vector<double> micros;
    micros.reserve(boards);
    std::map<int, int> reasons;
    for (int i = 0; i < boards; ++i) {
        const Board game = midGame(rng);
        Board b = game;
        Move m;
        double fastest = 1e9;
        for (int run = 0; run < 5; ++run) {
            b = game;
            const auto start = std::chrono::steady_clock::now();
            m = chooseMove(b, draws);
            const auto end = std::chrono::steady_clock::now();
            fastest = std::min(fastest, std::chrono::duration<double, std::micro>(end - start).count());
        }
        micros.push_back(fastest);
        ++reasons[int(m.reason)];
        if (!b.isFree(m.row, m.col)) {
            std::fprintf(stderr, "chose a taken cell\n");
            return 1;
        }
    }
    std::sort(micros.begin(), micros.end());
    double sum = 0;
    for (double t : micros) sum += t;
    std::printf("%d boards: mean %.2f us, median %.2f us, 99th percentile %.2f us, slowest %.2f us\n", boards,
                sum / boards, micros[boards / 2], micros[boards * 99 / 100], micros.back());
    const char* names[] = {"win", "block a win", "extend 2", "block 2", "extend 1", "block 1", "random", "first free"};
    for (auto [reason, count] : reasons) std::printf("  %-12s %d\n", names[reason], count);
    return micros.back() < 1000 ? 0 : 1;
}
