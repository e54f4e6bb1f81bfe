/*
 * Builds the ControlDesign pieces the topic menus share, and paints the dartboard. The
 * single-control helpers each return one design. sum, dotGrid and tiles return Rows for a menu to
 * add to its layout, and recolour takes such Rows and returns them with some fills changed.
 * paintDartboard draws straight onto a form rather than adding controls.
 */
#include "app/menudecor.h"

#include "ui/runtime.h"

namespace quillory::menudecor {

using namespace ui;

ControlDesign panel(const char* name, int left, int top, int width, int height, Colour fill) {
    return shape(name).at(left, top, width, height).fill(fill);
}

ControlDesign frame(const char* name, int left, int top, int width, int height, int borderWidth) {
    return shape(name).at(left, top, width, height).outline(black, borderWidth).clear();
}

ControlDesign box(const char* name, int left, int top, int side) {
    return shape(name).at(left, top, side, side).fill(red);
}

ControlDesign sign(const char* name, const char* text, Colour back, int left, int top, int width, int height) {
    return label(name).text(text).at(left, top, width, height).back(back).font("Comic Sans MS", 12).centred();
}

ControlDesign answerBox(const char* name, const char* text) {
    return textBox(name).text(text).back(yellow).font("Comic Sans MS", 12).centred().disabled();
}

ControlDesign emptyBox(const char* name) { return textBox(name).back(red).centred().disabled(); }

// parts is taken by value, so places and sizes are set on the copy. With rightColumn and top 3000,
// the parts land at x 9240, 9645, 10035, 10440 and 10800, all at y 3000.
Rows sum(const SumColumn& column, int top, std::array<ControlDesign, 5> parts) {
    Rows rows;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        ControlDesign& part = parts[i];
        part.left = column[i];
        part.top = top;
        if (part.width == 0) part.width = 375;
        if (part.height == 0) part.height = 375;
        rows.push_back(part);
    }
    return rows;
}

Rows dotGrid(int left, int top) {
    Rows rows;
    // The rows start at Shape52, 46, 40, 34, 28 and 58 from the top, so the names Shape28 to
    // Shape63 are each used exactly once.
    static const int firstOfRow[] = {52, 46, 40, 34, 28, 58};
    int y = top;
    for (int first : firstOfRow) {
        for (int column = 0; column < 6; ++column) {
            const QByteArray name = "Shape" + QByteArray::number(first + column);
            rows.push_back(box(name.constData(), left + 240 * column, y, 135));
        }
        y += 240;
    }
    return rows;
}

// i also counts null names, so the tiles after a gap keep their places. With 3 columns, index 4
// lands at (left + pitch, top + pitch).
Rows tiles(int left, int top, int side, int pitch, std::initializer_list<const char*> names, Colour fill, int columns) {
    Rows rows;
    int i = 0;
    for (const char* name : names) {
        if (name)
            rows.push_back(shape(name).at(left + pitch * (i % columns), top + pitch * (i / columns), side, side).fill(fill));
        ++i;
    }
    return rows;
}

// A name that matches no row changes nothing, and a name that matches several rows refills them
// all.
Rows recolour(Rows rows, std::initializer_list<const char*> names, Colour fill) {
    for (const char* name : names)
        for (ControlDesign& row : rows)
            if (row.name == QLatin1String(name)) row.fillColour = fill;
    return rows;
}

void paintDartboard(Form& form, int x, int y) {
    // The board's own angle constant: the sectors land where they always have.
    constexpr double p = 3.142;
    constexpr Colour dark = 0x404040, lightGreen = 0x80FF80, cream = 0xE0FFFF;
    // Each ring: a full circle of the even colour, then 19 sectors turn about;
    // the twentieth place keeps the circle's colour.
    auto ring = [&](int radius, Colour odd, Colour even) {
        form.drawCircle(x, y, radius, sysWindowText, even);
        // Angles start half a sector, p/20, past zero, and each sector is p/10 wide. Sector 1
        // spans p/20 to 3p/20 in the odd colour. Sector 19 ends at 39p/20, leaving 39p/20 to
        // 41p/20 in the circle's colour.
        double a = p / 20;
        for (int k = 1; k <= 19; ++k) {
            form.drawPie(x, y, radius, a, a + p / 10, black, k % 2 ? odd : even);
            a += p / 10;
        }
    };
    // Drawn from the largest circle to the smallest, so each ring covers the middle of the one
    // before and leaves only a band of it showing.
    form.drawCircle(x, y, 700, sysWindowText, dark);
    ring(650, red, lightGreen);
    ring(600, dark, cream);
    ring(400, red, lightGreen);
    ring(350, dark, cream);
    form.drawCircle(x, y, 60, sysWindowText, lightGreen);
    form.drawCircle(x, y, 30, sysWindowText, red);
}

}  // namespace quillory::menudecor
