#pragma once
// What the written multiplication screens share: the green form, the light
// pink panel, the frame's buttons and prompt line, the answer boxes' look, and the
// digits of a question shown in their labels and highlighted while they are
// multiplied.

#include "frames/goframe.h"
#include "frames/stepcolours.h"
#include "multiply/longview.h"
#include "multiply/questions.h"
#include "ui/runtime.h"

#include <vector>

namespace quillory::mulscreen {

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

// A square box's side in twips and the size and weight of the digit in it.
struct Face {
    int side;
    double points;
    bool bold = false;
};

// An operand digit label, an answer box of a digit, and the small box of a
// carry, with its top left corner at (left, top).
ui::ControlDesign digitLabel(const char* name, int left, int top, const Face& face);
ui::ControlDesign digitBox(const char* name, int left, int top, const Face& face, int tab);
ui::ControlDesign carryBox(const char* name, int left, int top, const Face& face, int tab);

// The question's digits in the labels named for them; a null name is a digit the form has not.
struct OperandLabels {
    const char* hundreds1;
    const char* tens1;
    const char* units1;
    const char* tens2;
    const char* units2;
};

// The question's digits in their labels.
void showDigits(ui::Form& form, const OperandLabels& labels, const MulQuestion& q);

// The digits being multiplied in magenta, the others light pink.
void highlight(ui::Form& form, const OperandLabels& labels, Phase phase);

}  // namespace quillory::mulscreen
