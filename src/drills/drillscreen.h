#pragma once
// The screen of a drill as data. Every drill has the same controls, coloured
// alike; the forms differ in places, sizes, captions, font sizes, tab order,
// and in which of text3 and Text5 is the answer box.

#include "ui/design.h"

namespace quillory {

struct Place {
    int left, top, width, height;  // twips
};

// Text5 on the drills that set a whole sum; text3 on the missing-number drills.
enum class AnswerBox { Text5, text3 };

struct DrillScreen {
    const char* caption;
    int left, top, clientWidth, clientHeight;
    bool boldFormFont;
    AnswerBox box;
    const char* sign;     // text2
    const char* result;   // Text5 at start, where it is a label
    double numberPoints;  // text1, text3 and Text5; text2 and text4 are always 60
    Place Command11, Command12, Label1, text1, text2, text3, text4, Text5, scorelabel, score, timelabel, time;
    int startTab, exitTab, boxTab;
};

ui::FormDesign drillDesign(const DrillScreen& screen);

}  // namespace quillory
