#pragma once
// What the column screens share: the form's place, size, colour and font, and
// the digit labels that show a question.

#include "column/questions.h"
#include "ui/runtime.h"

namespace quillory {

// The screen of column addition and of both partial forms: 11880 x 8490 twips
// at (0, 735), back colour 0xC0C000, Comic Sans MS 27.75.
ui::FormDesign columnScreen(const char* caption);

// The nine digits in their labels: the first number in the middle row
// (text1, text3, Text5), the second below (text10, text4, text2), the third
// above (text20, text19, text18).
void showDigits(ui::Form& form, const ThreeNumbers& q);

// The six digits in their labels: the top number in `hundreds`, `tens` and
// Text5, the bottom number in text10, text4 and text2.
void showDigits(ui::Form& form, const TwoNumbers& q, const char* hundreds, const char* tens);

}  // namespace quillory
