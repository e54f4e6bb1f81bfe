/*
 * Draws a four-in-a-row game's left and right numbers and turns them into a 6 x 6 grid of cell
 * values, with combine doing the arithmetic. computerGame and pairGame fill the two columns,
 * redrawing repeats through drawDifferent, and compute each cell from one left and one right
 * number. Both end with shuffleCells, so the answers no longer sit at the crossing of their row
 * and column.
 */
#include "boardgames/fournumbers.h"

#include <functional>
#include <utility>

namespace quillory::four {

namespace {

// Draws the number at `i` again while it equals one before it; a number drawn
// again is compared only with those still ahead in the loop.
void drawDifferent(std::array<int, 6>& numbers, int i, const std::function<int()>& draw) {
    for (int j = 0; j < i; ++j)
        while (numbers[j] == numbers[i]) numbers[i] = draw();
}

int drawn(DrawSource& draws, int span, int offset) { return draws.R(span) + offset; }

}  // namespace

int combine(Kind kind, int left, int right) {
    switch (kind) {
    case Kind::Subtract: return left - right;
    case Kind::Multiply: return left * right;
    case Kind::Add: break;
    }
    return left + right;
}

Numbers computerGame(int level, DrawSource& draws) {
    // Level 1 starts at 1, level 3 at 101 and level 9 at 401; every level from 10 on shares the
    // offset 450.
    const int offset = level <= 9 ? (level - 1) * 50 + 1 : 450;
    const auto draw = [&] { return drawn(draws, 49, offset); };
    Numbers n;
    for (int i = 0; i < 6; ++i) {
        n.left[i] = draw();
        drawDifferent(n.left, i, draw);
        n.right[i] = draw();
        if (level > 9) drawDifferent(n.right, i, draw);
    }
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) n.cell[r][c] = n.left[c] + n.right[r];
    shuffleCells(n, draws);
    return n;
}

Numbers pairGame(Kind kind, int level, DrawSource& draws) {
    Numbers n;
    if (kind == Kind::Multiply) {
        // a and b shift two runs of six consecutive numbers; at level 1 with a = 2 the left
        // numbers are 12 to 17.
        const int a = static_cast<int>(draws.next() * 4);
        const int b = static_cast<int>(draws.next() * 4);
        for (int i = 0; i < 6; ++i) {
            n.left[i] = 10 * level + a + i;
            n.right[i] = 10 * level + b + i;
        }
    } else {
        const bool add = kind == Kind::Add;
        // For subtraction, left numbers start at 100 x level + 50 and right ones at 50 x level +
        // 1, so at level 1 left starts from 150 and right from 51.
        const auto left = [&] { return add ? drawn(draws, 99, 100 * level + 1) : drawn(draws, 49, 100 * level + 50); };
        const auto right = [&] { return add ? drawn(draws, 99, 100 * level + 1) : drawn(draws, 49, 50 * level + 1); };
        for (int i = 0; i < 6; ++i) {
            n.left[i] = left();
            drawDifferent(n.left, i, left);
            n.right[i] = right();
            drawDifferent(n.right, i, right);
        }
    }
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) n.cell[r][c] = combine(kind, n.left[r], n.right[c]);
    shuffleCells(n, draws);
    return n;
}

void shuffleCells(Numbers& numbers, DrawSource& draws) {
    // A swap may draw the same cell twice, and then it changes nothing.
    for (int k = 0; k < 60; ++k) {
        const int r1 = draws.R(6), c1 = draws.R(6), r2 = draws.R(6), c2 = draws.R(6);
        std::swap(numbers.cell[r1][c1], numbers.cell[r2][c2]);
    }
}

}  // namespace quillory::four
