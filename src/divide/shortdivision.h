#pragma once
// Short division in the bus-stop layout, one box at a time: the pupil first
// copies the question into the bus stop (divisor, then the dividend's three
// digits), then writes the quotient's hundreds, tens and units, each followed
// by what is left over when the digit does not divide exactly, and then the
// finish of the form: a remainder, a fraction, or two decimal places with
// their carries. Four Enters in a row at one step without a right entry
// abandon the question.
//
// This is the whole step machine of the three division screens; a screen
// only shows what `view()` says and acts on what `key()` returns.

#include "common/stepview.h"
#include "divide/divisionquestion.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace quillory {

// How a question ends when the units leave something over.
enum class Finish {
    Remainder,  // "r" and the remainder
    Fraction,   // the remainder over the divisor, never reduced
    Decimals,   // a carry, the tenths, a carry, the hundredths
};

// The steps in the order they are asked, each value one step. The set-out
// steps come last, so that they are told apart by their value alone.
enum class DivStep : int {
    None = 0,  // no question asked on this visit yet
    Hundreds = 10,
    LeftOver1 = 20,
    Tens = 30,
    LeftOver2 = 40,
    Units = 50,
    Carry1 = 55,       // decimals: carried in front of the first zero
    Remainder = 60,    // remainder form: the remainder
    Numerator = 61,    // fraction form: the remainder over the divisor
    Tenths = 62,       // decimals form
    Carry2 = 63,       // decimals: carried in front of the second zero
    Denominator = 65,  // fraction form
    Hundredths = 66,   // decimals form
    SetDivisor = 70,
    SetHundreds = 80,
    SetTens = 90,
    SetUnits = 100,
};

// What the pupil's Enter stored in each box.
struct DivisionEntries {
    std::int16_t qhundreds = 0, qtens = 0, qunits = 0;  // Text11, Text12, Text13
    std::int16_t leftover1 = 0, leftover2 = 0;          // Text15, Text16
    std::int16_t remainder = 0;                         // Text14 (remainder form)
    std::int16_t numerator = 0, denominator = 0;        // Text14, text20 (fraction form)
    std::int16_t carry1 = 0, qtenths = 0;               // Text24, Text14 (decimals form)
    std::int16_t carry2 = 0, qhundredths = 0;           // Text23, text20 (decimals form)

    bool operator==(const DivisionEntries&) const = default;
};

// What the screen shows of the current step: the boxes, and the marks of the finish.
struct DivisionView : StepView {
    bool finishMark = false;  // "r", the fraction bar or the quotient's decimal point
    bool zeros = false;       // the dividend's two decimal zeros (decimals form)

    bool operator==(const DivisionView&) const = default;
};

class ShortDivision {
public:
    static constexpr int attemptLimit = 3;  // more Enters than this without a right entry abandon the question

    explicit ShortDivision(Finish finish) : finish_(finish) {}

    // Sets a new question at the first set-out step, every entry and flag 0.
    void ask(const DivisionQuestion& q);

    // A key pressed in `box` before it takes effect, judged on the box's text
    // as it stood before this key; `enter` is the Enter key. A number too
    // large for its 16-bit entry is cleared like any text that is not a plain
    // number (KeyRule::TooLarge::Cleared): never marked, never a try.
    KeyResult key(BoxId box, const QString& text, bool enter);

    // Four Enters in a row at the current step without a right entry.
    bool takeMoreCare() const { return attempts_ > attemptLimit; }

    // The box to fill, the others on screen and the marks of the finish; no box once the question is finished.
    DivisionView view() const;

    // Every box the pupil fills, in the order the screen lays them out.
    std::vector<BoxId> boxes() const;
    // The prompt of the set-out steps: the question's numbers, to be copied into the bus stop.
    static QString setOutPrompt(const DivisionQuestion& q);

    bool finished() const { return finished_; }
    Finish finish() const { return finish_; }
    DivStep step() const { return step_; }
    const DivisionQuestion& question() const { return q_; }
    const DivisionEntries& entries() const { return e_; }
    int attempts() const { return attempts_; }

private:
    KeyResult checkstep(const QString& text);
    KeyResult moveTo(DivStep next);

    Finish finish_;
    DivisionQuestion q_;
    DivStep step_ = DivStep::None;
    DivisionEntries e_;
    int attempts_ = 0;
    bool finished_ = false;
    bool leftover1shown_ = false, leftover2shown_ = false;
    bool carry1shown_ = false, carry2shown_ = false;
};

}  // namespace quillory
