/*
 * Marks each step of short multiplication against the column products, using the carries the pupil
 * has already entered. columns adds carry1 into the tens and carry2 into the hundreds, so later
 * steps are judged on those entries. Steps 1 and 2 are shared; times then checks tens, carry,
 * hundreds and thousands, while times2 checks tens and puts the rest of the product in one
 * hundreds box.
 */
#include "multiply/shortsteps.h"

namespace quillory {

namespace {

// The three columns of the product with the carry each receives.
struct Columns {
    int units, tens, hundreds;
};
Columns columns(const MulQuestion& q, const ShortEntries& e) {
    // Example 347 x 6: units 42, tens 24 + carry1, hundreds 18 + carry2.
    return {q.units1 * q.units2, q.tens1 * q.units2 + e.carry1, q.hundreds1 * q.units2 + e.carry2};
}

// Steps 1 and 2, alike on both forms.
StepMark markFirstSteps(const Columns& col, ShortEntries& e, int step) {
    switch (step) {
    case 1:
        if (e.typedunits != col.units % 10) return StepMark::wrong();
        if (col.units > 9) return StepMark::to(2);
        // With no carry, carry1 is set to 0 so the tens column adds nothing: 3 x 3 = 9 goes
        // straight to step 3.
        e.carry1 = 0;
        return StepMark::to(3);
    case 2:
        // The carry must be exactly the tens of the units product: 42 - 2 = 40, so carry1 must be
        // 4.
        if (col.units - e.typedunits != 10 * e.carry1) return StepMark::wrong();
        return StepMark::to(3);
    default: return StepMark::wrong();
    }
}

}  // namespace

StepMark markTimesStep(const MulQuestion& q, ShortEntries& e, int step) {
    const Columns col = columns(q, e);
    switch (step) {
    case 3:
        if (e.typedtens != col.tens % 10) return StepMark::wrong();
        if (col.tens > 9) return StepMark::to(4);
        // As in step 1, a skipped carry is set to 0 so the hundreds column adds nothing.
        e.carry2 = 0;
        return StepMark::to(5);
    case 4:
        if (col.tens - e.typedtens != 10 * e.carry2) return StepMark::wrong();
        return StepMark::to(5);
    case 5:
        if (e.typedhundreds != col.hundreds % 10) return StepMark::wrong();
        if (col.hundreds > 9) return StepMark::to(6);
        return StepMark::finished();
    case 6:
        // The thousands take the hundreds' carry: for 347 x 6 the hundreds are 18 + 2 = 20, typed
        // 0, so thousands 2, giving 2082.
        if (col.hundreds - e.typedhundreds != 10 * e.typedthousands) return StepMark::wrong();
        return StepMark::finished();
    default: return markFirstSteps(col, e, step);
    }
}

StepMark markTimes2Step(const MulQuestion& q, ShortEntries& e, int step) {
    const Columns col = columns(q, e);
    switch (step) {
    case 3:
        if (e.typedtens != col.tens % 10) return StepMark::wrong();
        // Only a three-digit product needs a hundreds box: 25 x 4 = 100 goes to step 5, 21 x 4 =
        // 84 finishes here.
        if (const int productdigits = digitsOf(q.product()); productdigits == 3) return StepMark::to(5);
        return StepMark::finished();
    // Example 99 x 9 = 891: units 1 and tens 9 leave 800, so the hundreds box must hold 8.
    case 5:
        // The hundreds take whatever the product holds above the tens and units typed.
        if (100 * e.typedhundreds != q.product() - (10 * e.typedtens + e.typedunits)) return StepMark::wrong();
        return StepMark::finished();
    default: return markFirstSteps(col, e, step);
    }
}

}  // namespace quillory
