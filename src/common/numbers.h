#pragma once
// The number conversions every screen uses to read captions and typed answers
// and to write times, scores and messages. Locale-independent: the decimal
// point is always ".".

#include <QString>
#include <cstdint>
#include <optional>

namespace quillory {

// The number a text begins with: leading blanks skipped, then an optional sign,
// digits and at most one decimal point. A text that begins with no number is 0.
double numval(const QString& text);

// A number with one leading blank when it is not negative (used inside messages).
QString numtext(double value);

// A number with no leading blank, a leading zero below 1 in size, no decimal
// point for a whole number and no trailing zeros; never "-0" and never an exponent.
QString plaintext(double value);

// Rounding to the nearest whole number, halves to the even one. Empty when the
// result does not fit: callers treat that as an entry that can never be right.
std::optional<std::int16_t> wholeof(double value);
std::optional<std::int32_t> wholeof32(double value);

// The integer part towards zero, and the greatest whole number not above.
double truncof(double value);
double floorof(double value);

}  // namespace quillory
