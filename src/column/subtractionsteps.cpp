/*
 * Pure functions that take a question and the exchanges made so far. They decide what a click on a
 * top digit exchanges, whether a step's box must wait for an exchange, and whether a typed digit
 * is right. Steps run 1 units, 2 tens, 3 hundreds.
 */
#include "column/subtractionsteps.h"

namespace quillory {

// Example: top tens 0 with a hundred and then a ten exchanged gives 0 - 1 + 10 = 9.
int exchangedTens(const TwoNumbers& q, const Exchanges& x) {
    return q.tens1 - x.tenexchanged + 10 * x.hundredexchanged;
}

// Example: top units 2 with a ten exchanged gives 12.
int exchangedUnits(const TwoNumbers& q, const Exchanges& x) { return q.units1 + 10 * x.tenexchanged; }

bool waitsForExchange(const TwoNumbers& q, const Exchanges& x, int step) {
    switch (step) {
    case 1: return q.units2 > q.units1 && x.tenexchanged == 0;
    // The tens are compared after any ten lent to the units. Top tens 2 with a ten exchanged
    // counts as 1, so a bottom tens of 5 waits.
    case 2: return x.hundredexchanged == 0 && q.tens2 > q.tens1 - x.tenexchanged;
    default: return false;
    }
}

TensClick tensClick(const TwoNumbers& q, const Exchanges& x, int step) {
    if (step != 1 || q.units2 <= q.units1) return TensClick::Nothing;
    if (x.hundredexchanged == 1) return TensClick::ExchangeTenAfterHundred;
    if (q.tens1 > 0) return TensClick::ExchangeTen;
    return TensClick::Nothing;
}

HundredsClick hundredsClick(const TwoNumbers& q, const Exchanges& x, int step) {
    if (x.hundredexchanged != 0) return HundredsClick::Nothing;
    if (step == 1 && q.tens1 == 0 && q.units2 > q.units1) return HundredsClick::IntoEmptyTens;
    if (step == 2 && q.tens2 > q.tens1 - x.tenexchanged) return HundredsClick::IntoShortTens;
    return HundredsClick::Nothing;
}

StepMark markSubtractionStep(const TwoNumbers& q, const Exchanges& x, const SubtractionEntries& e, int step) {
    const int difference = q.difference();
    switch (step) {
    case 1:
        if (e.typedunits < 0 || e.typedunits != exchangedUnits(q, x) - q.units2) return StepMark::wrong();
        return StepMark::to(2);
    case 2:
        // The tens digit comes from the difference, not from the columns. For 652 - 187 = 465 with
        // units 5, (465 - 5) / 10 % 10 = 6. The tens step is also wrong while a needed hundred is
        // not yet exchanged.
        if (e.typedtens < 0 || q.tens2 > exchangedTens(q, x) ||
            e.typedtens != ((difference - e.typedunits) / 10) % 10)
            return StepMark::wrong();
        return StepMark::to(3);
    case 3:
        // Holds only when the three digits rebuild the difference, e.g. 465 - 60 - 5 = 400 = 100 *
        // 4.
        if (e.typedhundreds < 0 || difference - 10 * e.typedtens - e.typedunits != 100 * e.typedhundreds)
            return StepMark::wrong();
        return StepMark::finished();
    default: return StepMark::wrong();
    }
}

}  // namespace quillory
