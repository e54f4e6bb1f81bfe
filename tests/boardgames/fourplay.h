#pragma once
// Playing a four-in-a-row screen through its real widgets, on a known board:
// left number c is c - 3, right number r is 10 x (r - 3), so the cell in row
// r, column c shows 10 x (r - 3) + (c - 3) on the screen against the computer
// (its right numbers make the rows) and is reached by left c and right r.

#include "boardgames/fourscreen.h"
#include "fixture.h"
#include "ui/widgets.h"

#include <QImage>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cmath>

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

// How well the text drawn in a control stands out from its back colour: the
// contrast ratio of the pixel that differs most from the back, 1 (none) to 21.
inline double textContrast(ui::Control& box) {
    const auto luminance = [](QRgb rgb) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
    };
    const double b = luminance(ui::toQColor(box.backColour()).rgb());
    const QImage image = box.widget()->grab().toImage();
    double best = 1;
    // The inner part only, away from the frame.
    for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y)
        for (int x = 4; x < image.width() - 4; ++x) {
            const double l = luminance(image.pixel(x, y));
            best = std::max(best, (std::max(l, b) + 0.05) / (std::min(l, b) + 0.05));
        }
    return best;
}

inline bool allEnabled(ui::Form& f, const char* array, bool enabled) {
    for (ui::Control* c : f.array(QString::fromUtf8(array)))
        if (c->enabled() != enabled) return false;
    return true;
}

}  // namespace quillory::test
