#pragma once
// Playing a four-in-a-row screen through its real widgets, on a known board:
// left number c is c - 3, right number r is 10 x (r - 3), so the cell in row
// r, column c shows 10 x (r - 3) + (c - 3) on the screen against the computer
// (its right numbers make the rows) and is reached by left c and right r.

#include "boardgames/fourscreen.h"
#include "fixture.h"

#include <QLabel>

namespace quillory::test {

inline four::Numbers knownNumbers() {
    four::Numbers n;
    for (int i = 0; i < 6; ++i) {
        n.left[i] = i + 1;
        n.right[i] = 10 * (i + 1);
    }
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) n.cell[r][c] = n.right[r] + n.left[c];
    return n;
}

inline void pickNumbers(ui::Form& f, int left, int right) {
    click(f.c("xvalue", left));
    click(f.c("expression", right));
}

inline int cellsOf(ui::Form& f, ui::Colour colour) {
    int n = 0;
    for (int r = 4; r <= 9; ++r)
        for (int c = 4; c <= 9; ++c) n += f.c("Label1", 100 * r + c).backColour() == colour ? 1 : 0;
    return n;
}

// The prompt line shows its whole text, wrapped inside its box where it needs two lines.
inline bool showsWhole(ui::Control& line) {
    const auto* label = qobject_cast<const QLabel*>(line.widget());
    if (!label || !label->wordWrap() || !label->isEnabled()) return false;
    const QRect room = label->contentsRect();
    return room.contains(label->fontMetrics().boundingRect(room, Qt::TextWordWrap | label->alignment(), label->text()));
}

inline bool allEnabled(ui::Form& f, const char* array, bool enabled) {
    for (ui::Control* c : f.array(QString::fromUtf8(array)))
        if (c->enabled() != enabled) return false;
    return true;
}

}  // namespace quillory::test
