#pragma once
// The screen of the partial-sums and partial-differences forms: every box is
// on screen from the start in two arrays (`answers` for the column results,
// `answerbox` for the answer); a box is judged only on Enter, and a right
// entry closes it and opens the next; the column being worked is highlighted
// in the numbers. Every step comes from PartialMethod.

#include "column/partialmethod.h"
#include "frames/goframe.h"
#include "frames/stepcolours.h"
#include "frames/stepdriver.h"

#include <array>
#include <vector>

namespace quillory {

class PartialFrame : public GoFrame {
public:
    // The digits of the column being worked; they, the boxes and the panel
    // rest pink.
    static constexpr ui::Colour columnColour = 0xFFC0FF;

    // What sets the two partial forms apart besides their screens and questions.
    struct Partial {
        PartialMethod::Kind method;
        // The digit labels of the hundreds, tens and units columns.
        std::array<std::vector<const char*>, 3> columns;
    };

    PartialFrame(const char* name, const Go& go, Partial partial);

    const PartialMethod& machine() const { return driver_.machine(); }
    // The answer boxes as the screen shows them: each one's idle and lit colour.
    const StepBoxes& stepBoxes() const { return driver_.boxes(); }

protected:
    // The whole screen: the controls of the sum (panel, digits, lines, boxes)
    // and the buttons, prompt line, score row and clock both partial screens share.
    static ui::FormDesign screen(const char* caption, std::vector<ui::ControlDesign> sum);
    // A digit label of the question.
    static ui::ControlDesign digit(const char* name, int left, int top);
    // A text box of either array.
    static ui::ControlDesign box(const char* array, int index, int left, int top);

private:
    void highlight(int column);  // -1: no column

    std::array<std::vector<const char*>, 3> columns_;

protected:
    // A form sets out its question's boxes through it, once its digits are shown.
    StepDriver<PartialMethod> driver_;
};

}  // namespace quillory
