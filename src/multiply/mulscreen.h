#pragma once
// What the written multiplication screens share: the green form, the pink
// panel, the frame's buttons and prompt line, and the digits of a question
// shown in their labels and highlighted while they are multiplied.

#include "multiply/longview.h"
#include "multiply/questions.h"
#include "ui/runtime.h"

#include <vector>

namespace quillory::mulscreen {

inline constexpr ui::Colour pink = 0xC0C0FF;
inline constexpr ui::Colour magenta = 0xFF00FF;

// "Multiplication practice": 12000 x 9000 twips at (60, 1185), green.
ui::FormDesign screen();

// Start, Exit and Next in a column at `left`, each at its top, with their tab indices.
struct FrameButtons {
    int left, startTop, exitTop, nextTop;
    int startTab, exitTab, nextTab;
};
std::vector<ui::ControlDesign> buttons(const FrameButtons& b);

// The prompt and praise line, and the clock.
std::vector<ui::ControlDesign> promptAndClock(int left, int top);

// An operand digit label and an answer box of a digit or a carry.
ui::ControlDesign digitLabel(const char* name, int left, int top, int size, double points, bool isBold);
ui::ControlDesign digitBox(const char* name, int left, int top, int size, double points, bool isBold, int tab);
ui::ControlDesign carryBox(const char* name, int left, int top, int size, double points, int tab);

// The question's digits in the labels named for them; a null name is a digit the form has not.
struct OperandLabels {
    const char* hundreds1;
    const char* tens1;
    const char* units1;
    const char* tens2;
    const char* units2;
};
void showDigits(ui::Form& form, const OperandLabels& labels, const MulQuestion& q);

// The digits being multiplied in magenta, the others pink.
void highlight(ui::Form& form, const OperandLabels& labels, Phase phase);

}  // namespace quillory::mulscreen
