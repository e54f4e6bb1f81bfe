/*
 * Runs short division as a chain of steps, one box at a time. ask resets everything. key finds the
 * entry a box writes, lets keys that are not to be marked pass unmarked, then checkstep tests the
 * current step against the arithmetic and moveTo advances. view rebuilds from the step and the
 * shown flags which boxes stand, which one takes input and the prompt. The steps run through the
 * set-out, then the quotient digits with what is left over, then the form's finish.
 */
#include "divide/shortdivision.h"

#include "common/numbers.h"

#include <span>

namespace quillory {

namespace {

using D = DivisionEntries;
// The set-out boxes, whose text is compared with the question's and stored
// nowhere, then the quotient's digits with what is left over; each finish
// adds its own boxes.
constexpr EntryBox<D> commonBoxes[] = {
    {"text2"}, {"text1"}, {"text3"}, {"Text5"},
    {"Text11", &D::qhundreds}, {"Text15", &D::leftover1}, {"Text12", &D::qtens}, {"Text16", &D::leftover2},
    {"Text13", &D::qunits},
};
// Text14 and text20 stand for a different entry in each finish; only the list chosen by finish_ is
// read.
constexpr EntryBox<D> remainderBoxes[] = {{"Text14", &D::remainder}};
constexpr EntryBox<D> fractionBoxes[] = {{"Text14", &D::numerator}, {"text20", &D::denominator}};
constexpr EntryBox<D> decimalBoxes[] = {
    {"Text24", &D::carry1}, {"Text14", &D::qtenths}, {"Text23", &D::carry2}, {"text20", &D::qhundredths}};
// The four set-out boxes, in the order the set-out steps ask for them.
constexpr std::span<const EntryBox<D>> setOutBoxes = std::span(commonBoxes).first(4);

std::span<const EntryBox<D>> finishBoxes(Finish finish) {
    switch (finish) {
    case Finish::Remainder: return remainderBoxes;
    case Finish::Fraction: return fractionBoxes;
    case Finish::Decimals: break;
    }
    // The decimals boxes are also returned for any value the switch does not name.
    return decimalBoxes;
}

bool settingOut(DivStep s) { return s >= DivStep::SetDivisor; }

}  // namespace

void ShortDivision::ask(const DivisionQuestion& q) {
    q_ = q;
    e_ = DivisionEntries{};
    attempts_ = 0;
    // The shown flags keep a left-over or carry box standing once it has been asked; they start
    // clear for every question.
    leftover1shown_ = leftover2shown_ = carry1shown_ = carry2shown_ = false;
    finished_ = false;
    step_ = DivStep::SetDivisor;
}

std::vector<BoxId> ShortDivision::boxes() const {
    // Common boxes first, then the finish's: 9 and 2 make 11 for the fraction form.
    std::vector<BoxId> boxes = boxesOf<D>(commonBoxes);
    for (const BoxId box : boxesOf(finishBoxes(finish_))) boxes.push_back(box);
    return boxes;
}

KeyResult ShortDivision::key(BoxId box, const QString& text, bool enter) {
    static constexpr KeyRule tooLargeCleared{.tooLarge = KeyRule::TooLarge::Cleared};
    Entry entry = entryOf<D>(e_, commonBoxes, box);
    // Text14, text20, Text23 and Text24 are only in the finish lists, so they are found on the
    // second look.
    if (!entry.narrow) entry = entryOf(e_, finishBoxes(finish_), box);
    if (const auto unmarked = unmarkedKey(tooLargeCleared, box, view().active, entry, text, enter)) return *unmarked;
    // attempts_ counts marked keys since the last right step; moveTo and the finish set it back to
    // 0.
    ++attempts_;
    return checkstep(text);
}

KeyResult ShortDivision::moveTo(DivStep next) {
    attempts_ = 0;
    step_ = next;
    if (next == DivStep::LeftOver1) leftover1shown_ = true;
    if (next == DivStep::LeftOver2) leftover2shown_ = true;
    if (finish_ == Finish::Decimals && next == DivStep::Carry1) carry1shown_ = true;
    if (finish_ == Finish::Decimals && next == DivStep::Carry2) carry2shown_ = true;
    return KeyResult::Right;
}

KeyResult ShortDivision::checkstep(const QString& text) {
    const int d = q_.divisor;
    const auto finished = [this] {
        attempts_ = 0;
        finished_ = true;
        return KeyResult::Finished;
    };
    const auto wrong = KeyResult::Wrong;
    // What the digit being divided comes to with what was left over before it.
    const int tensPart = 10 * e_.leftover1 + q_.tens;
    const int unitsPart = 10 * e_.leftover2 + q_.units;

    switch (step_) {
    // The set-out steps compare the typed text with the digit and store nothing.
    case DivStep::SetDivisor: return text == plaintext(q_.divisor) ? moveTo(DivStep::SetHundreds) : wrong;
    case DivStep::SetHundreds: return text == plaintext(q_.hundreds) ? moveTo(DivStep::SetTens) : wrong;
    case DivStep::SetTens: return text == plaintext(q_.tens) ? moveTo(DivStep::SetUnits) : wrong;
    case DivStep::SetUnits: return text == plaintext(q_.units) ? moveTo(DivStep::Hundreds) : wrong;
    // Worked through 746 ÷ 8: hundreds 7/8 = 0, left over 7; tens 74/8 = 9, left over 2; units
    // 26/8 = 3, carry 2; tenths 20/8 = 2, carry 4; hundredths 40/8 = 5, giving 93.25.
    case DivStep::Hundreds:
        if (e_.qhundreds != q_.hundreds / d) return wrong;
        if (q_.hundreds % d != 0) return moveTo(DivStep::LeftOver1);
        // With no remainder the left-over step is skipped, and 0 is stored so tensPart takes no
        // carry.
        e_.leftover1 = 0;
        return moveTo(DivStep::Tens);
    case DivStep::LeftOver1:
        return e_.leftover1 == q_.hundreds - d * e_.qhundreds ? moveTo(DivStep::Tens) : wrong;
    case DivStep::Tens:
        if (e_.qtens != tensPart / d) return wrong;
        if (tensPart % d != 0) return moveTo(DivStep::LeftOver2);
        e_.leftover2 = 0;
        return moveTo(DivStep::Units);
    case DivStep::LeftOver2:
        return e_.leftover2 == tensPart - d * e_.qtens ? moveTo(DivStep::Units) : wrong;
    case DivStep::Units:
        if (e_.qunits != unitsPart / d) return wrong;
        // An exact division ends here in every form, with no remainder, fraction or decimals.
        if (unitsPart % d == 0) return finished();
        switch (finish_) {
        case Finish::Remainder: return moveTo(DivStep::Remainder);
        case Finish::Fraction: return moveTo(DivStep::Numerator);
        case Finish::Decimals: break;
        }
        return moveTo(DivStep::Carry1);
    case DivStep::Carry1:
        return e_.carry1 == unitsPart - d * e_.qunits ? moveTo(DivStep::Tenths) : wrong;
    // Remainder and numerator are both what is left after the units: 25 less 6 × 4 gives 1 for 745
    // ÷ 6.
    case DivStep::Remainder: return e_.remainder == unitsPart - d * e_.qunits ? finished() : wrong;
    case DivStep::Numerator: return e_.numerator == unitsPart - d * e_.qunits ? moveTo(DivStep::Denominator) : wrong;
    case DivStep::Tenths:
        if (e_.qtenths != 10 * e_.carry1 / d) return wrong;
        if ((10 * e_.carry1) % d != 0) return moveTo(DivStep::Carry2);
        e_.carry2 = 0;
        return moveTo(DivStep::Hundredths);
    case DivStep::Carry2:
        return e_.carry2 == 10 * e_.carry1 - d * e_.qtenths ? moveTo(DivStep::Hundredths) : wrong;
    // Nothing left over is checked after the hundredths; the decimal draw keeps the quotient
    // within two places.
    case DivStep::Hundredths: return e_.qhundredths == 10 * e_.carry2 / d ? finished() : wrong;
    case DivStep::Denominator: {
        // A denominator of 0 or less is not marked, which also keeps the division below from
        // dividing by zero.
        if (e_.denominator <= 0) return KeyResult::NotMarked;
        // The fraction is never reduced: only the divisor itself makes the numerator come back.
        const double q = double(e_.numerator) / double(e_.denominator);
        return double(d) * q == double(e_.numerator) ? finished() : wrong;
    }
    case DivStep::None: break;  // no step is asked: key() marks nothing then
    }
    return KeyResult::Typed;
}

QString ShortDivision::setOutPrompt(const DivisionQuestion& q) {
    return QStringLiteral("Enter this sum : ") + numtext(q.hundreds) + numtext(q.tens) + numtext(q.units) +
           QStringLiteral(" divided by ") + numtext(q.divisor) + QStringLiteral(".");
}

DivisionView ShortDivision::view() const {
    DivisionView view;
    StepView& v = view;
    // Before any question and once finished, the view is empty: no box active, none shown.
    if (step_ == DivStep::None || finished_) return view;
    if (settingOut(step_)) {
        // Relies on the set-out steps' values: each value divided by 10, less 7, must run 0 to 3
        // from SetDivisor to SetUnits, matching text2, text1, text3 and Text5.
        const char* active = setOutBoxes[static_cast<std::size_t>(static_cast<int>(step_) / 10 - 7)].name;
        v.active = {active};
        for (const EntryBox<D>& box : setOutBoxes)
            if (box.name != active) v.shown.push_back({box.name});
        v.prompt = setOutPrompt(q_);
        return view;
    }
    for (const EntryBox<D>& box : setOutBoxes) v.shown.push_back({box.name});
    // The decimal zeros stand from the end of the set-out on, in the decimals form only.
    view.zeros = finish_ == Finish::Decimals;
    const auto show = [&v](std::initializer_list<const char*> boxes) {
        for (const char* box : boxes) v.shown.push_back({box});
    };
    const auto showIf = [&v](bool flag, const char* box) {
        if (flag) v.shown.push_back({box});
    };
    const auto leftOvers = [&] {
        showIf(leftover1shown_, "Text15");
        showIf(leftover2shown_, "Text16");
    };
    const auto at = [&v](const char* box, const char* prompt) {
        v.active = {box};
        v.prompt = QString::fromUtf8(prompt);
    };
    switch (step_) {
    case DivStep::Hundreds: at("Text11", "Enter the hundreds."); return view;
    case DivStep::LeftOver1: at("Text15", "Enter the number left over."); show({"Text11"}); return view;
    case DivStep::Tens:
        at("Text12", "Enter the tens.");
        show({"Text11"});
        showIf(leftover1shown_, "Text15");
        return view;
    case DivStep::LeftOver2:
        at("Text16", "Enter the number left over.");
        show({"Text11", "Text12"});
        showIf(leftover1shown_, "Text15");
        return view;
    case DivStep::Units:
        at("Text13", "Enter the units.");
        show({"Text11", "Text12"});
        leftOvers();
        return view;
    default: break;
    }
    // The finishing steps: the whole quotient stands, with the mark of the finish.
    show({"Text11", "Text12", "Text13"});
    leftOvers();
    view.finishMark = true;
    switch (finish_) {
    case Finish::Remainder:
        at("Text14", "Enter the remainder.");
        break;
    case Finish::Fraction:
        if (step_ == DivStep::Numerator) {
            at("Text14", "Enter the numerator.");
            show({"text20"});
        } else {
            at("text20", "Enter the denominator.");
            show({"Text14"});
        }
        break;
    case Finish::Decimals:
        if (step_ == DivStep::Carry1) {
            at("Text24", "Enter the number to carry.");
            show({"Text14"});  // still empty
            break;
        }
        if (step_ == DivStep::Tenths) at("Text14", "Enter the tenths.");
        else if (step_ == DivStep::Carry2) at("Text23", "Enter the number to carry.");
        else at("text20", "Enter the hundredths.");
        // Text14 stands beside the carries except at Tenths, where it is the active box.
        if (step_ != DivStep::Tenths) show({"Text14"});
        showIf(carry1shown_, "Text24");
        // The second carry shows only at the hundredths, after it has been asked.
        if (step_ == DivStep::Hundredths) showIf(carry2shown_, "Text23");
        break;
    }
    return view;
}

}  // namespace quillory
