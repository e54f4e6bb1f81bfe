/*
 * Marks the pupil's entry at each step of t22 and t32. Each column total is rebuilt from the
 * question's digits plus the carry the pupil already entered, and each case returns the next step,
 * wrong, or finished. The next step skips a carry box when its column total is 9 or less. It also
 * skips a top digit the partial product does not have. The sum's units step jumps straight from 10
 * to 12.
 */
#include "multiply/longsteps.h"

namespace quillory {

namespace {
// A digit, a carry or a top digit written after the digit of its column:
// right when ten times it and that digit make up the column's total.
bool carries(std::int64_t total, std::int64_t digit, std::int64_t entry) { return 10 * entry == total - digit; }

// A right entry moves to `next`, and any other is wrong without changing the step.
StepMark ifRight(bool test, int next) { return test ? StepMark::to(next) : StepMark::wrong(); }
StepMark finishedIfRight(bool test) { return test ? StepMark::finished() : StepMark::wrong(); }
}  // namespace

StepMark markT22Step(const MulQuestion& q, T22Entries& e, int step) {
    const int p1digits = digitsOf(q.partial1());
    const int units1 = q.units1 * q.units2;
    // Text15 is the units carry, entered at step 2 or set to 0 at step 1.
    const int tens1 = q.tens1 * q.units2 + e.Text15;
    const int tens2 = q.units1 * q.tens2;
    const int hundreds2 = q.tens1 * q.tens2 + e.Text16;
    const int sumTens = e.Text12 + e.text4;
    const int sumHundreds = e.Text13 + e.text1 + e.Text24;
    switch (step) {
    case 1:
        if (e.Text11 != units1 % 10) return StepMark::wrong();
        // For example, 7 × 8 = 56: Text11 must be 6, and since 56 > 9 step 2 asks the carry, right
        // for 5 because 10 × 5 == 56 − 6.
        if (units1 > 9) return StepMark::to(2);
        // With no carry to enter, the carry is zeroed so the tens total counts none.
        e.Text15 = 0;
        return StepMark::to(3);
    case 2: return ifRight(carries(units1, e.Text11, e.Text15), 3);
    case 3: return ifRight(e.Text12 == tens1 % 10, p1digits == 3 ? 4 : 5);
    // The hundreds digit is whatever partial1 leaves above the entered tens and units. For
    // example, 156 with 5 and 6 entered needs 100 × Text13 == 100, so Text13 is 1.
    case 4: return ifRight(100 * e.Text13 == q.partial1() - 10 * e.Text12 - e.Text11, 5);
    // The second partial product's units box must hold 0.
    case 5: return ifRight(e.text10 == 0, 6);
    case 6:
        if (e.text4 != tens2 % 10) return StepMark::wrong();
        if (tens2 > 9) return StepMark::to(7);
        e.Text16 = 0;
        return StepMark::to(8);
    case 7: return ifRight(carries(tens2, e.text4, e.Text16), 8);
    case 8: return ifRight(e.text1 == hundreds2 % 10, 9);
    case 9: return ifRight(1000 * e.Text14 == q.partial2() - 100 * e.text1 - 10 * e.text4 - e.text10, 10);
    // Partial2's units are 0, so the sum's units equal partial1's units.
    case 10: return ifRight(e.text20 == e.Text11, 12);
    case 12: return ifRight(e.text19 == sumTens % 10, sumTens <= 9 ? 14 : 13);
    case 13: return ifRight(carries(sumTens, e.text19, e.Text24), 14);
    case 14: return ifRight(e.text18 == sumHundreds % 10, sumHundreds <= 9 ? 16 : 15);
    case 15: return ifRight(carries(sumHundreds, e.text18, e.Text25), 16);
    // The sum's thousands: the hundreds carry plus partial2's thousands digit, units digit only.
    case 16: return finishedIfRight(e.Text21 == (e.Text25 + e.Text14) % 10);
    // Any step not in the table, such as 11, is wrong.
    default: return StepMark::wrong();
    }
}

StepMark markT32Step(const MulQuestion& q, T32Entries& e, int halfSteps) {
    using namespace t32step;
    const int partial1digits = digitsOf(q.partial1());
    const int partial2digits = digitsOf(q.partial2());
    // The column totals, made from the pupil's entries where a column takes a carry.
    const std::int64_t p1units = q.units2 * q.units1;
    const std::int64_t p1tens = q.units2 * q.tens1 + e.Text15;
    const std::int64_t p1hundreds = q.units2 * q.hundreds1 + e.Text30;
    const std::int64_t p2tens = q.tens2 * q.units1;
    const std::int64_t p2hundreds = q.tens2 * q.tens1 + e.Text16;
    const std::int64_t p2thousands = q.tens2 * q.hundreds1 + e.Text31;
    const std::int64_t sumTens = std::int64_t{e.Text12} + e.text4;
    const std::int64_t sumHundreds = std::int64_t{e.Text13} + e.text1 + e.Text24;
    const std::int64_t sumThousands = std::int64_t{e.Text28} + e.Text14 + e.Text25;
    // The sum's lower four digits rebuilt from the pupil's entries, so step 17 can take the
    // ten-thousands as what the product leaves above them.
    const std::int64_t sumBelowTenThousands =
        1000 * std::int64_t{e.Text21} + 100 * std::int64_t{e.text18} + 10 * std::int64_t{e.text19} + e.text20;
    switch (halfSteps) {
    case of(1):
        if (e.Text11 != p1units % 10) return StepMark::wrong();
        if (p1units > 9) return StepMark::to(of(2));
        e.Text15 = 0;
        return StepMark::to(of(3));
    case of(2): return ifRight(carries(p1units, e.Text11, e.Text15), of(3));
    case of(3): return ifRight(e.Text12 == p1tens % 10, p1tens > 9 ? halfAfter(3) : of(4));
    case halfAfter(3): return ifRight(carries(p1tens, e.Text12, e.Text30), of(4));
    // A four-digit partial1 puts its thousands in Text28 as the hundreds column's carry. For
    // example, 999 × 9 gives hundreds total 81 + 8 = 89, so Text13 is 9 and Text28 is 8, making
    // 8991.
    case of(4): return ifRight(e.Text13 == p1hundreds % 10, partial1digits == 4 ? halfAfter(4) : of(5));
    case halfAfter(4): return ifRight(carries(p1hundreds, e.Text13, e.Text28), of(5));
    case of(5): return ifRight(e.text10 == 0, of(6));
    case of(6):
        if (e.text4 != p2tens % 10) return StepMark::wrong();
        if (p2tens > 9) return StepMark::to(of(7));
        e.Text16 = 0;
        return StepMark::to(of(8));
    case of(7): return ifRight(carries(p2tens, e.text4, e.Text16), of(8));
    case of(8): return ifRight(e.text1 == p2hundreds % 10, p2hundreds > 9 ? halfAfter(8) : of(9));
    case halfAfter(8): return ifRight(carries(p2hundreds, e.text1, e.Text31), of(9));
    // Only a five-digit partial2 has a ten-thousands digit to ask, in Text29.
    case of(9): return ifRight(e.Text14 == p2thousands % 10, partial2digits == 5 ? halfAfter(9) : of(10));
    case halfAfter(9): return ifRight(carries(p2thousands, e.Text14, e.Text29), of(10));
    case of(10): return ifRight(e.text20 == e.Text11, of(12));
    case of(12): return ifRight(e.text19 == sumTens % 10, sumTens > 9 ? of(13) : of(14));
    case of(13): return ifRight(carries(sumTens, e.text19, e.Text24), of(14));
    case of(14): return ifRight(e.text18 == sumHundreds % 10, sumHundreds > 9 ? of(15) : of(16));
    case of(15): return ifRight(carries(sumHundreds, e.text18, e.Text25), of(16));
    case of(16):
        if (e.Text21 != sumThousands % 10) return StepMark::wrong();
        // A thousands carry gets its own box only when partial2 has five digits; otherwise it goes
        // straight to the ten-thousands at step 17.
        if (sumThousands > 9) return StepMark::to(partial2digits == 5 ? halfAfter(16) : of(17));
        // With no thousands carry, the ten-thousands step is asked only for a product above 9999;
        // otherwise the question is finished here.
        return q.product() > 9999 ? StepMark::to(of(17)) : StepMark::finished();
    case halfAfter(16): return ifRight(carries(sumThousands, e.Text21, e.Text23), of(17));
    case of(17): return finishedIfRight(10000 * std::int64_t{e.Text22} == q.product() - sumBelowTenThousands);
    default: return StepMark::wrong();
    }
}

}  // namespace quillory
