/*
 * Marks one step of column addition by checking the pupil's entries so far against the question's
 * column sums.
 */
#include "column/additionsteps.h"

namespace quillory {

StepMark markAdditionStep(const ThreeNumbers& q, AdditionEntries& e, int step) {
    const int sU = q.sU();
    // The tens total includes the carry the pupil entered: a tens sum of 14 with carry 1 gives 15,
    // so 5 is typed and 1 is carried.
    const int tens = q.sT() + e.carry1;
    const int hundreds = q.sH() + e.carry2;
    switch (step) {
    case 1:
        if (e.typedunits != sU % 10) return StepMark::wrong();
        if (sU > 9) return StepMark::to(2);
        e.carry1 = 0;
        return StepMark::to(3);
    case 2:
        // The carry must make up the rest of the units sum: a sum of 17 with 7 typed needs a carry
        // of 1.
        if (sU - e.typedunits != 10 * e.carry1) return StepMark::wrong();
        return StepMark::to(3);
    case 3:
        if (e.typedtens != tens % 10) return StepMark::wrong();
        if (tens > 9) return StepMark::to(4);
        e.carry2 = 0;
        return StepMark::to(5);
    case 4:
        if (tens - e.typedtens != 10 * e.carry2) return StepMark::wrong();
        return StepMark::to(5);
    case 5:
        if (e.typedhundreds != hundreds % 10) return StepMark::wrong();
        if (hundreds > 9) return StepMark::to(6);
        return StepMark::finished();
    case 6:
        // The thousands digit is what is left of the hundreds total: 21 with 1 typed needs 2.
        if (hundreds - e.typedhundreds != 10 * e.typedthousands) return StepMark::wrong();
        return StepMark::finished();
    default: return StepMark::wrong();
    }
}

}  // namespace quillory
