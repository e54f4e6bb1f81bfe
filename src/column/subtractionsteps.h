#pragma once
// The steps of column subtraction with exchanging (units, tens, hundreds),
// when each answer box must wait for an exchange, what a click on a digit of
// the top number exchanges, and the arithmetic that marks each step.

#include "column/questions.h"
#include "common/stepmark.h"

#include <cstdint>

namespace quillory {

// What the pupil's Enter stored in each box.
struct SubtractionEntries {
    std::int16_t typedunits = 0;     // Text11
    std::int16_t typedtens = 0;      // Text12
    std::int16_t typedhundreds = 0;  // Text13
};

// The exchanges made in this question.
struct Exchanges {
    std::int16_t tenexchanged = 0;      // a ten of the top number exchanged for ten units
    std::int16_t hundredexchanged = 0;  // a hundred exchanged for ten tens
};

// The top tens and units digits after the exchanges made.
int exchangedTens(const TwoNumbers& q, const Exchanges& x);
int exchangedUnits(const TwoNumbers& q, const Exchanges& x);

// Whether the answer box of `step` stays closed until an exchange is made.
bool waitsForExchange(const TwoNumbers& q, const Exchanges& x, int step);

// What a click on the top tens digit does at `step`.
enum class TensClick {
    Nothing,
    ExchangeTen,              // a ten into the units
    ExchangeTenAfterHundred,  // the tens digit was 0 and a hundred came into it first
};
TensClick tensClick(const TwoNumbers& q, const Exchanges& x, int step);

// What a click on the top hundreds digit does at `step`.
enum class HundredsClick {
    Nothing,
    IntoEmptyTens,  // units short and no tens to exchange: the hundred goes into the tens first
    IntoShortTens,  // the tens column is short
};
HundredsClick hundredsClick(const TwoNumbers& q, const Exchanges& x, int step);

// Marks the entry of `step` (1 to 3). The checks are worked in int.
StepMark markSubtractionStep(const TwoNumbers& q, const Exchanges& x, const SubtractionEntries& e, int step);

}  // namespace quillory
