/*
 * Holds the column-subtraction step machine: ask resets it, key hands unmarkedKey the current box
 * (none while it is held) and marks a stored entry with checkstep, and the two clicks record
 * exchanges in x_. checkstep judges each entry against the top digits as the exchanges have
 * changed them, so the needed click must come before the entry; waitsForExchange holds the box
 * until then. view derives the box, prompt and exchange marks from step_, x_ and finished_.
 */
#include "column/columnsubtraction.h"

#include "common/numbers.h"

namespace quillory {

namespace {

using S = SubtractionEntries;
// Ordered units, tens, hundreds, so index step_ - 1 is the current box and the ones before it are
// the steps done.
constexpr EntryBox<S> subtractionBoxes[] = {
    {"Text11", &S::typedunits}, {"Text12", &S::typedtens}, {"Text13", &S::typedhundreds}};

}  // namespace

void ColumnSubtraction::ask(const TwoNumbers& q) {
    q_ = q;
    e_ = SubtractionEntries{};
    x_ = Exchanges{};
    step_ = 1;
    finished_ = false;
}

std::vector<BoxId> ColumnSubtraction::boxes() const { return boxesOf<S>(subtractionBoxes); }

KeyResult ColumnSubtraction::key(BoxId box, const QString& text, bool enter) {
    // A box held for an exchange is lit but closed: no box is to fill until the exchange is made.
    const SubtractionView v = view();
    const BoxId toFill = v.hold ? BoxId{} : v.active;
    if (const auto unmarked = unmarkedKey({}, box, toFill, entryOf<S>(e_, subtractionBoxes, box), text, enter))
        return *unmarked;
    return checkstep();
}

KeyResult ColumnSubtraction::checkstep() {
    const auto wrong = KeyResult::Wrong;
    const int difference = q_.difference();
    // The top tens and units digits after the exchanges made.
    const int tens = q_.tens1 - x_.tenexchanged + 10 * x_.hundredexchanged;
    // For 502 - 147, with a hundred and then a ten exchanged: tens = 0 - 1 + 10 = 9 and units = 2
    // + 10 = 12, so step 1 wants 12 - 7 = 5.
    const int units = q_.units1 + 10 * x_.tenexchanged;
    switch (step_) {
    case 1:
        if (e_.typedunits < 0 || e_.typedunits != units - q_.units2) return wrong;
        step_ = 2;
        return KeyResult::Right;
    case 2:
        // The tens digit comes from the true difference less the units entry: (355 - 5) / 10 % 10
        // = 5.
        if (e_.typedtens < 0 || q_.tens2 > tens || e_.typedtens != ((difference - e_.typedunits) / 10) % 10)
            return wrong;
        step_ = 3;
        return KeyResult::Right;
    case 3:
        // The entries must close the difference: 355 - 50 - 5 must equal 100 x 3.
        if (e_.typedhundreds < 0 || difference - 10 * e_.typedtens - e_.typedunits != 100 * e_.typedhundreds)
            return wrong;
        finished_ = true;
        return KeyResult::Finished;
    default: return wrong;
    }
}

bool ColumnSubtraction::waitsForExchange() const {
    switch (step_) {
    case 1: return q_.units2 > q_.units1 && x_.tenexchanged == 0;
    // For 412 - 185, once the ten is taken the tens read 0 against 8, so the tens box waits for a
    // hundred.
    case 2: return x_.hundredexchanged == 0 && q_.tens2 > q_.tens1 - x_.tenexchanged;
    default: return false;
    }
}

TensClick ColumnSubtraction::clickTens() {
    if (!asking() || step_ != 1 || q_.units2 <= q_.units1) return TensClick::Nothing;
    TensClick click = TensClick::Nothing;
    if (x_.hundredexchanged == 1) click = TensClick::ExchangeTenAfterHundred;
    else if (q_.tens1 > 0) click = TensClick::ExchangeTen;
    if (click != TensClick::Nothing) x_.tenexchanged = 1;
    return click;
}

HundredsClick ColumnSubtraction::clickHundreds() {
    if (!asking() || x_.hundredexchanged != 0) return HundredsClick::Nothing;
    HundredsClick click = HundredsClick::Nothing;
    if (step_ == 1 && q_.tens1 == 0 && q_.units2 > q_.units1) click = HundredsClick::IntoEmptyTens;
    else if (step_ == 2 && q_.tens2 > q_.tens1 - x_.tenexchanged) click = HundredsClick::IntoShortTens;
    if (click != HundredsClick::Nothing) x_.hundredexchanged = 1;
    return click;
}

SubtractionView ColumnSubtraction::view() const {
    SubtractionView view;
    const bool ten = x_.tenexchanged == 1, hundred = x_.hundredexchanged == 1;
    // A ten is taken from an empty tens column only after a hundred came into it:
    // the tens then read 10, and the ten taken leaves 9.
    const bool hundredFirst = ten && q_.tens1 == 0;
    const QString one = QStringLiteral("1");
    if (hundred) view.reducedHundreds = {.caption = plaintext(q_.hundreds1 - 1), .shown = true};
    if (ten) view.reducedTens = {.caption = plaintext(hundredFirst ? q_.tens1 + 10 - 1 : q_.tens1 - 1), .shown = true};
    // Written as the hundred comes in before any ten is taken; hidden again once one is.
    if (hundred && (!ten || hundredFirst)) view.tensOne = {.caption = one, .shown = !ten};
    // For 412 - 185, a ten taken and then a hundred brought into the short tens show the reduced
    // tens 0 with a small 1 before it.
    view.reducedTensOne = {.caption = one, .shown = hundred && ten && !hundredFirst};
    view.unitsOne = {.caption = one, .shown = ten};
    if (!asking()) return view;
    static constexpr const char* prompts[] = {"Enter the units.", "Enter the tens.", "Enter the hundreds."};
    const auto at = static_cast<std::size_t>(step_ - 1);
    view.active = {subtractionBoxes[at].name};
    for (std::size_t i = 0; i < at; ++i) view.shown.push_back({subtractionBoxes[i].name});
    view.prompt = QString::fromUtf8(prompts[at]);
    view.hold = waitsForExchange();
    return view;
}

}  // namespace quillory
