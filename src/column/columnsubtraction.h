#pragma once
// Column subtraction with exchanging, one box at a time: units (Text11), tens
// (Text12), hundreds (Text13). Where a column's top digit is too small, its
// box is lit but held closed until the pupil clicks a digit of the top
// number: the tens digit exchanges a ten for ten units, the hundreds digit a
// hundred for ten tens. Each exchange is written over the top number.
//
// This is the whole step machine of the column-subtraction screen; the screen
// only shows what `view()` says and acts on what `key()` and the clicks return.

#include "column/questions.h"
#include "common/stepview.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace quillory {

// What the pupil's Enter stored in each box.
struct SubtractionEntries {
    std::int16_t typedunits = 0;     // Text11
    std::int16_t typedtens = 0;      // Text12
    std::int16_t typedhundreds = 0;  // Text13

    bool operator==(const SubtractionEntries&) const = default;
};

// The exchanges made in this question.
struct Exchanges {
    std::int16_t tenexchanged = 0;      // a ten of the top number exchanged for ten units
    std::int16_t hundredexchanged = 0;  // a hundred exchanged for ten tens
};

// What a click on the top tens digit did.
enum class TensClick {
    Nothing,
    ExchangeTen,              // a ten into the units
    ExchangeTenAfterHundred,  // the tens digit was 0 and a hundred came into it first
};

// What a click on the top hundreds digit did.
enum class HundredsClick {
    Nothing,
    IntoEmptyTens,  // units short and no tens to exchange: the hundred goes into the tens first
    IntoShortTens,  // the tens column is short
};

// A mark written over the top number: its text, and whether it shows.
struct ExchangeMark {
    QString caption;
    bool shown = false;

    bool operator==(const ExchangeMark&) const = default;
};

// What the subtraction screen shows: the boxes, and the exchange marks.
// The step's `hold` is set while the box to fill waits for an exchange.
struct SubtractionView : StepView {
    ExchangeMark reducedHundreds;  // the top hundreds digit less the hundred exchanged
    ExchangeMark reducedTens;      // the top tens digit less the ten exchanged
    ExchangeMark tensOne;          // "1" before the top tens digit: a hundred came into it
    ExchangeMark reducedTensOne;   // the small "1" before the reduced tens digit
    ExchangeMark unitsOne;         // "1" before the top units digit: a ten came into it

    bool operator==(const SubtractionView&) const = default;
};

class ColumnSubtraction {
public:
    // Sets a new question at step 1, every entry and exchange 0.
    void ask(const TwoNumbers& q);

    // A key pressed in `box` before it takes effect, judged on the box's text
    // as it stood before this key; `enter` is the Enter key. A number too
    // large for its 16-bit entry can never be right: it is a wrong entry.
    KeyResult key(BoxId box, const QString& text, bool enter);

    // A click on the top tens digit: a ten exchanged at the units step when
    // the units are short (again, with the same result, on a second click).
    TensClick clickTens();
    // A click on the top hundreds digit: a hundred exchanged, once a question,
    // into empty tens at the units step or into short tens at the tens step.
    HundredsClick clickHundreds();

    // The box to fill with the boxes of the steps before it, and the marks of
    // the exchanges made; no box once the question is finished (the marks stay).
    SubtractionView view() const;

    // Every box the pupil fills.
    std::vector<BoxId> boxes() const;

    // 1 units, 2 tens, 3 hundreds; 0 before the first question.
    int step() const { return step_; }
    bool finished() const { return finished_; }
    const TwoNumbers& question() const { return q_; }
    const Exchanges& exchanges() const { return x_; }
    const SubtractionEntries& entries() const { return e_; }

private:
    bool asking() const { return step_ != 0 && !finished_; }
    // Marks the entry of the current step. The checks are worked in int.
    KeyResult checkstep();
    // The box of the current step stays closed until an exchange is made.
    bool waitsForExchange() const;

    TwoNumbers q_;
    SubtractionEntries e_;
    Exchanges x_;
    int step_ = 0;
    bool finished_ = false;
};

}  // namespace quillory
