/*
 * Sets out the shared column-screen design and writes a question's digits into a form's labels:
 * each showDigits overload builds a table of label names and digits, and show sets every named
 * label's caption to its digit as plain text.
 */
#include "column/columnscreen.h"

#include "common/numbers.h"

#include <utility>

namespace quillory {

ui::FormDesign columnScreen(const char* caption) {
    return ui::formDesign(caption).at(0, 735).client(11880, 8490).back(0xC0C000).font(ui::font("Comic Sans MS", 27.75));
}

namespace {
template <std::size_t N>
void show(ui::Form& form, const std::pair<const char*, int> (&digits)[N]) {
    for (const auto& [name, digit] : digits) form.c(name).setCaption(plaintext(digit));
}
}  // namespace

void showDigits(ui::Form& form, const ThreeNumbers& q) {
    show(form, {{"text1", q.hundreds1}, {"text3", q.tens1}, {"Text5", q.units1},
                {"text10", q.hundreds2}, {"text4", q.tens2}, {"text2", q.units2},
                {"text20", q.hundreds3}, {"text19", q.tens3}, {"text18", q.units3}});
}

// The caller names the top hundreds and tens labels; sub33 passes its clickable Label1 and Label2.
void showDigits(ui::Form& form, const TwoNumbers& q, const char* hundreds, const char* tens) {
    show(form, {{hundreds, q.hundreds1}, {tens, q.tens1}, {"Text5", q.units1},
                {"text10", q.hundreds2}, {"text4", q.tens2}, {"text2", q.units2}});
}

}  // namespace quillory
