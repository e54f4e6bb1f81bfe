/*
 * Builds a Perfection round: the row and column heads start as five consecutive values from
 * headBase and are swap-shuffled, and so is the ask order 0 to 24. The other functions turn a
 * level, a cell or a score into seconds, heads and a mark.
 */
#include "levelgames/perfectiongrid.h"

#include "common/numbers.h"

#include <utility>

namespace quillory {

int headBase(double level) {
    if (level < 4) return 0;
    if (level < 7) return 3;
    return 5;
}

PerfectionGrid newgrid(double level, DrawSource& draws) {
    PerfectionGrid g;
    const int b = headBase(level);
    for (int k = 0; k < 5; ++k) g.rows[k] = g.cols[k] = b + k;
    auto shuffle = [&draws](auto& values, int swaps) {
        const int n = static_cast<int>(values.size());
        for (int i = 0; i < swaps; ++i) {
            const int a = draws.R(n);
            const int c = draws.R(n);
            std::swap(values[a], values[c]);
        }
    };
    shuffle(g.rows, 5);
    shuffle(g.cols, 5);
    for (int k = 0; k < 25; ++k) g.order[k] = k;
    shuffle(g.order, 25);
    return g;
}

double cellTime(double level) {
    if (level > 9) return 17 - level;
    static constexpr int early[3] = {10, 9, 8};
    // Level 5 gives (5 - 1) % 3 = 1, so 9 seconds; below level 1 the index goes negative and 10 is
    // used.
    const int i = (static_cast<int>(level) - 1) % 3;
    return early[i < 0 ? 0 : i];
}

CellHeads cellcoords(int curcell) { return {curcell / 5 + 1, 10 * (curcell % 5) + 10}; }

int percentOf(double score) { return static_cast<int>(truncof(4 * score)); }

}  // namespace quillory
