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

// The steps as the screens number them, times ten, so that the steps asked
// between two whole steps (5.5, 6.2, 6.5) stay whole numbers.
enum class DivStep : int {
    None = 0,  // no question asked on this visit yet
    Hundreds = 10,
    LeftOver1 = 20,
    Tens = 30,
    LeftOver2 = 40,
    Units = 50,
    Carry1 = 55,       // decimals: carried in front of the first zero
    Remainder = 60,
    Numerator = 60,
    Tenths = 60,
    Carry2 = 62,       // decimals: carried in front of the second zero
    Denominator = 65,
    Hundredths = 65,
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
};

// Which boxes of the current step are on screen.
struct StepView {
    const char* active = nullptr;         // the one box to fill
    std::vector<const char*> shown;       // the other answer boxes on screen, closed
    QString prompt;                       // the line under the bus stop
    bool finishMark = false;              // "r", the fraction bar or the quotient's decimal point
    bool zeros = false;                   // the dividend's two decimal zeros (decimals form)
};

// What one key press in the box being filled comes to.
enum class KeyResult {
    Cleared,    // the text was not a plain number, or too large for its entry: emptied, unmarked
    Typed,      // any other key: it goes into the box
    Right,      // a right entry; the next step is to be shown
    Wrong,      // emptied, two seconds added, the same step shown again
    NotMarked,  // a denominator of 0 or below: neither right nor wrong
    Finished,   // the last right entry of the question
};

class ShortDivision {
public:
    static constexpr int attemptLimit = 3;  // more Enters than this without a right entry abandon the question

    explicit ShortDivision(Finish finish) : finish_(finish) {}

    // Sets a new question at the first set-out step, every entry and flag 0.
    void ask(const DivisionQuestion& q);

    // A key pressed in `box` before it takes effect, judged on the box's text
    // as it stood before this key; `enter` is the Enter key.
    KeyResult key(const char* box, const QString& text, bool enter);

    // Four Enters in a row at the current step without a right entry.
    bool takeMoreCare() const { return attempts_ > attemptLimit; }

    StepView view() const;

    // Every box the pupil fills, in the order the screen lays them out.
    const std::vector<const char*>& answerBoxes() const;
    // The question's numbers as the hidden question boxes hold them.
    static QString setOutPrompt(const DivisionQuestion& q);

    Finish finish() const { return finish_; }
    DivStep step() const { return step_; }
    const DivisionQuestion& question() const { return q_; }
    const DivisionEntries& entries() const { return e_; }
    int attempts() const { return attempts_; }

private:
    std::int16_t* entryOf(const char* box);
    KeyResult checkstep(const QString& text);
    KeyResult moveTo(DivStep next);

    Finish finish_;
    DivisionQuestion q_;
    DivStep step_ = DivStep::None;
    DivisionEntries e_;
    int attempts_ = 0;
    bool leftover1shown_ = false, leftover2shown_ = false;
    bool carry1shown_ = false, carry2shown_ = false;
};

}  // namespace quillory
