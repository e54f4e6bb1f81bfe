#include "divide/shortdivision.h"

#include "common/answerentry.h"
#include "common/numbers.h"


namespace quillory {

namespace {

const std::vector<const char*> setOutBoxes = {"text2", "text1", "text3", "Text5"};

bool settingOut(DivStep s) { return s >= DivStep::SetDivisor; }

std::vector<const char*> with(std::vector<const char*> boxes, std::initializer_list<const char*> more) {
    boxes.insert(boxes.end(), more);
    return boxes;
}

}  // namespace

void ShortDivision::ask(const DivisionQuestion& q) {
    q_ = q;
    e_ = DivisionEntries{};
    attempts_ = 0;
    leftover1shown_ = leftover2shown_ = carry1shown_ = carry2shown_ = false;
    step_ = DivStep::SetDivisor;
}

const std::vector<const char*>& ShortDivision::answerBoxes() const {
    static const std::vector<const char*> common = with(setOutBoxes, {"Text11", "Text15", "Text12", "Text16", "Text13"});
    static const std::vector<const char*> remainder = with(common, {"Text14"});
    static const std::vector<const char*> fraction = with(common, {"Text14", "text20"});
    static const std::vector<const char*> decimals = with(common, {"Text24", "Text14", "Text23", "text20"});
    switch (finish_) {
    case Finish::Remainder: return remainder;
    case Finish::Fraction: return fraction;
    case Finish::Decimals: break;
    }
    return decimals;
}

std::int16_t* ShortDivision::entryOf(BoxId box) {
    const auto is = [box](const char* name) { return box == BoxId{name}; };
    if (is("Text11")) return &e_.qhundreds;
    if (is("Text15")) return &e_.leftover1;
    if (is("Text12")) return &e_.qtens;
    if (is("Text16")) return &e_.leftover2;
    if (is("Text13")) return &e_.qunits;
    if (is("Text24")) return &e_.carry1;
    if (is("Text23")) return &e_.carry2;
    if (is("Text14"))
        return finish_ == Finish::Remainder ? &e_.remainder : finish_ == Finish::Fraction ? &e_.numerator : &e_.qtenths;
    if (is("text20")) return finish_ == Finish::Fraction ? &e_.denominator : &e_.qhundredths;
    return nullptr;  // a set-out box: its text is compared, nothing is stored
}

KeyResult ShortDivision::key(BoxId box, const QString& text, bool enter) {
    if (!plainEntry(text, SignsTested::AboveZeroOnly)) return KeyResult::Cleared;
    std::int16_t* entry = entryOf(box);
    const std::optional<std::int16_t> value = wholeof(numval(text));
    // A number too large for its entry goes the way of any text that is not a plain number:
    // cleared before the next key, never marked, never counted as a try.
    if (entry && !value) return KeyResult::Cleared;
    if (!enter) return KeyResult::Typed;
    if (entry) *entry = *value;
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
        return KeyResult::Finished;
    };
    const auto wrong = KeyResult::Wrong;
    // What the digit being divided comes to with what was left over before it.
    const int tensPart = 10 * e_.leftover1 + q_.tens;
    const int unitsPart = 10 * e_.leftover2 + q_.units;

    switch (step_) {
    case DivStep::SetDivisor: return text == plaintext(q_.divisor) ? moveTo(DivStep::SetHundreds) : wrong;
    case DivStep::SetHundreds: return text == plaintext(q_.hundreds) ? moveTo(DivStep::SetTens) : wrong;
    case DivStep::SetTens: return text == plaintext(q_.tens) ? moveTo(DivStep::SetUnits) : wrong;
    case DivStep::SetUnits: return text == plaintext(q_.units) ? moveTo(DivStep::Hundreds) : wrong;
    case DivStep::Hundreds:
        if (e_.qhundreds != q_.hundreds / d) return wrong;
        if (q_.hundreds % d != 0) return moveTo(DivStep::LeftOver1);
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
        if (unitsPart % d == 0) return finished();
        switch (finish_) {
        case Finish::Remainder: return moveTo(DivStep::Remainder);
        case Finish::Fraction: return moveTo(DivStep::Numerator);
        case Finish::Decimals: break;
        }
        return moveTo(DivStep::Carry1);
    case DivStep::Carry1:
        return e_.carry1 == unitsPart - d * e_.qunits ? moveTo(DivStep::Tenths) : wrong;
    case DivStep::Remainder: return e_.remainder == unitsPart - d * e_.qunits ? finished() : wrong;
    case DivStep::Numerator: return e_.numerator == unitsPart - d * e_.qunits ? moveTo(DivStep::Denominator) : wrong;
    case DivStep::Tenths:
        if (e_.qtenths != 10 * e_.carry1 / d) return wrong;
        if ((10 * e_.carry1) % d != 0) return moveTo(DivStep::Carry2);
        e_.carry2 = 0;
        return moveTo(DivStep::Hundredths);
    case DivStep::Carry2:
        return e_.carry2 == 10 * e_.carry1 - d * e_.qtenths ? moveTo(DivStep::Hundredths) : wrong;
    case DivStep::Hundredths: return e_.qhundredths == 10 * e_.carry2 / d ? finished() : wrong;
    case DivStep::Denominator: {
        if (e_.denominator <= 0) return KeyResult::NotMarked;
        // The fraction is never reduced: only the divisor itself makes the numerator come back.
        const double q = double(e_.numerator) / double(e_.denominator);
        return double(d) * q == double(e_.numerator) ? finished() : wrong;
    }
    case DivStep::None: break;
    }
    return KeyResult::Typed;
}

QString ShortDivision::setOutPrompt(const DivisionQuestion& q) {
    return QStringLiteral("Enter this sum : ") + numtext(q.hundreds) + numtext(q.tens) + numtext(q.units) +
           QStringLiteral(" divided by ") + numtext(q.divisor) + QStringLiteral(".");
}

DivisionView ShortDivision::view() const {
    DivisionView view;
    StepView& v = view.step;
    if (step_ == DivStep::None) return view;
    if (settingOut(step_)) {
        const char* active = setOutBoxes[static_cast<std::size_t>(static_cast<int>(step_) / 10 - 7)];
        v.active = {active};
        for (const char* box : setOutBoxes)
            if (box != active) v.shown.push_back({box});
        v.prompt = setOutPrompt(q_);
        return view;
    }
    for (const char* box : setOutBoxes) v.shown.push_back({box});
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
        if (step_ != DivStep::Tenths) show({"Text14"});
        showIf(carry1shown_, "Text24");
        if (step_ == DivStep::Hundredths) showIf(carry2shown_, "Text23");
        break;
    }
    return view;
}

}  // namespace quillory
