#pragma once
// The written-method frame as the partial-sums and partial-differences forms
// use it: every box is shown from the start in two arrays (`answers` for the
// column results, `answerbox` for the answer); a box is judged only on Enter,
// and a right entry closes it and opens the next; the column being worked is
// highlighted in the numbers. Which box is open is the whole state of a question.

#include "column/partialsteps.h"
#include "frames/goframe.h"

#include <array>
#include <vector>

namespace quillory {

class PartialFrame : public GoFrame {
public:
    static constexpr ui::Colour pink = 0x8080FF;          // the boxes, the panel and the digits at rest
    static constexpr ui::Colour columnColour = 0xFFC0FF;  // the digits of the column being worked

    // What sets the two partial forms apart besides their screens and questions.
    struct Columns {
        // The prompts while the hundreds, tens and units are worked.
        std::array<const char*, 3> prompts;
        // The digit labels of the hundreds, tens and units columns.
        std::array<std::vector<const char*>, 3> labels;
    };

    PartialFrame(const char* name, const Go& go, Columns columns);

    void answers_KeyPress(int index, int& keyAscii);
    void answerbox_KeyPress(int index, int& keyAscii);
    void questiondone();

protected:
    void wire() override;

    // Sets out a new question whose digits are shown: Next hidden, every box
    // emptied, the hundreds highlighted and the first of `order` opened.
    void askBoxes(std::vector<PartialBox> order);

    // The whole screen: the controls of the sum (panel, digits, lines, boxes)
    // and the buttons, prompt line, score row and clock both partial screens share.
    static ui::FormDesign screen(const char* caption, std::vector<ui::ControlDesign> sum);
    // A digit label of the question.
    static ui::ControlDesign digit(const char* name, int left, int top);
    // A text box of either array.
    static ui::ControlDesign box(const char* array, int index, int left, int top);

private:
    void enter(PartialBox::Row row, int index, int keyAscii);
    void highlight(int column);  // -1: no column
    void open(const PartialBox& box);
    ui::Control& boxOf(PartialBox::Row row, int index);

    Columns columns_;
    std::vector<PartialBox> order_;
};

}  // namespace quillory
