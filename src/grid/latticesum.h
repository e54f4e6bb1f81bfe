#pragma once
// The Italian (lattice) method worked box by box. The question is set out one
// digit a head: the top number over the lattice's columns (1 hundreds, 2 tens,
// 3 units), the side number at the right of its rows (10 its tens, 20 its
// units). Each cell, cut by its diagonal, takes the tens and the units of the
// product of its two heads in its two halves. Then the diagonals are added
// from the bottom right, one answer digit each, with the carry into the next.
//
// This is the whole step machine of the four lattice screens; a screen only
// shows what `view()` says and acts on what `key()` returns.

#include "grid/setout.h"
#include "grid/sumtables.h"

#include <optional>
#include <vector>

namespace quillory {

// The two halves of a lattice cell, cut by its diagonal.
enum class Half {
    tens,   // the upper-left half
    units,  // the lower-right half
};

// One half of a lattice cell, as the screens paint it.
struct Triangle {
    int cell;  // 3 x (row - 1) + column
    Half half;
    bool operator==(const Triangle&) const = default;
};

// One half box of the lattice.
struct LatticeHalf {
    int index;     // in the `answers` array: 6 x (row - 1) + 2 x (column - 1), the units half one more
    int column;    // its head in the `question` array
    int rowHead;   // its row's head: 10 or 20
    int diagonal;  // the diagonal it lies on, 0 at the bottom right
    Triangle triangle;
};

// What a lattice screen shows of the current step.
struct LatticeView : StepView {
    std::optional<Triangle> lit;  // the triangle of the half to fill, while the lattice is being filled

    bool operator==(const LatticeView&) const = default;
};

class LatticeSum {
public:
    explicit LatticeSum(const SumTable& table)
        : table_(&table), halves_(halves(table)), leading_(leadingDiagonal(table)) {}

    // The heads in the order they are filled, the halves in theirs (cell by
    // cell from the left, rows from the top, tens half first), and the cells
    // of the lattice in ascending order.
    static std::vector<int> headIndexes(const SumTable& table);
    static std::vector<LatticeHalf> halves(const SumTable& table);
    static std::vector<int> cells(const SumTable& table);
    // The leading diagonal: the tens half of the top-left cell alone.
    static int leadingDiagonal(const SumTable& table);
    // The answer row: digit box 2j for each diagonal j, carry box 2j + 1 out of
    // each diagonal from 1 up to the one below the leading one.
    static std::vector<int> answerIndexes(const SumTable& table);
    // Every box a question of this machine's table reaches: heads, halves, the answer row.
    std::vector<BoxId> boxes() const;

    // Sets a new question at its first head, nothing entered.
    void ask(const Operands& q);

    // A key pressed in `box` before it takes effect, judged on the box's text
    // as it stood before this key; `enter` is the Enter key. Only Enter in
    // the box to fill is marked, on the number its text reads (no entry
    // stores it).
    KeyResult key(BoxId box, const QString& text, bool enter);

    // The box to fill, the prompt of its phase and the triangle to paint; no
    // box before a question is asked or once it is done.
    LatticeView view() const;
    bool finished() const { return phase_ == SumPhase::done; }

private:
    BoxId toFill() const;
    KeyResult mark(double value);
    KeyResult markAnswer(double value);
    // What a half takes, from its two heads as typed.
    int halfWanted(const LatticeHalf& half) const;
    // The halves on diagonal j as typed, with the carry into it (0 while its box is empty).
    double diagonalSum(int j) const;

    const SumTable* table_;
    SetOut setOut_;
    std::vector<LatticeHalf> halves_;
    std::size_t half_ = 0;
    int leading_;
    int answerBox_ = 0;
    std::array<double, 12> typedHalves_{};
    std::array<double, 10> typedAnswers_{};
    SumPhase phase_ = SumPhase::none;
};

}  // namespace quillory
