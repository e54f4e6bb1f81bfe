#pragma once
// What the column tests share: draws that set a chosen question, and entries
// typed into the real boxes.

#include "fixture.h"

namespace quillory::test {

inline double tenth(int digit) { return (digit + 0.5) / 10; }

// Column addition and partial sums: the first number (drawn first) stands in the middle row.
inline void scriptAddition(ScriptedPlatform& p, int first, int second, int third) {
    for (int n : {first, second, third}) p.draws({(n / 100 - 0.5) / 9, tenth(n / 10 % 10), tenth(n % 10)});
}

// Column subtraction: a bottom number below 100 is drawn with hundreds digit 0.
inline void scriptColumnSubtraction(ScriptedPlatform& p, int top, int bottom) {
    const int h1 = top / 100;
    p.draws({(h1 - 0.5) / 9, tenth(top / 10 % 10), tenth(top % 10), (bottom / 100 + 0.5) / h1, tenth(bottom / 10 % 10),
             tenth(bottom % 10)});
}

// Partial differences, with no redraw (the bottom tens and units differ from the top ones).
inline void scriptPartialDifference(ScriptedPlatform& p, int top, int bottom) {
    const int h1 = top / 100, h2 = bottom / 100;
    p.draws({(h1 - 3 + 0.5) / 7, tenth(top / 10 % 10), tenth(top % 10), (h2 - 0.5) / (h1 - 1), tenth(bottom / 10 % 10),
             tenth(bottom % 10)});
}

// The praise after a finished question, by its index 0 to 9.
inline void scriptPraise(ScriptedPlatform& p, int index) { p.draws({tenth(index)}); }

// Types `text` key by key into the box, then presses Enter.
inline void enter(ui::Control& box, const QString& text) {
    typeInto(box, text);
    pressEnter(box);
}

// Sets the box's text as a whole (pasted), then presses Enter: the key filter
// judges that text at the Enter.
inline void pasteAndEnter(ui::Control& box, const QString& text) {
    box.setText(text);
    pressEnter(box);
}

// A control named as the tests write it: "Text11", or "answers5" and
// "answerbox1" for the members of the two arrays of the partial forms.
inline ui::Control& control(ui::Form& f, const QString& name) {
    for (const char* array : {"answerbox", "answers"})
        if (name.startsWith(QLatin1String(array)) && name.size() == int(qstrlen(array)) + 1)
            return f.c(array, name.back().digitValue());
    return f.c(name);
}

}  // namespace quillory::test
