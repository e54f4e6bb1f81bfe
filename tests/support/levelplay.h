#pragma once
// Playing factor racing and perfection through their real widgets, opened
// from their menus.

#include "common/numbers.h"
#include "levelgames/factor.h"
#include "levelgames/perfection.h"
#include "menus.h"

namespace quillory::test {

inline factor& openFactor() {
    openFromMenus("Command8", "divmenu", "Command9");
    return ui::form<factor>();
}

// The next number asked will be n.
inline void nextNumber(ScriptedPlatform& p, int n) { p.draws({(n - 2 + 0.5) / 30}); }

inline void start(factor& f, ScriptedPlatform& p, int n) {
    nextNumber(p, n);
    click(f.c("start"));
}

// Types into the box to fill and presses Enter there.
inline void answer(factor& f, const QString& typed) {
    ui::Control& box = f.c("factorbox", f.boxstep);
    typeInto(box, typed);
    pressEnter(box);
}

// The computer's car moved on `times` ticks.
inline void tick(factor& f, int times) {
    for (int i = 0; i < times; ++i) f.c("compmover").fireTimer();
}

inline perfection& openPerfection() {
    openFromMenus("Command7", "mulmenu", "Command9");
    return ui::form<perfection>();
}

// The product of the cell being asked.
inline int product(perfection& f) {
    return static_cast<int>(numval(f.c("Questions", f.currow).caption()) * numval(f.c("Questions", f.curcol).caption()));
}

// Types the product of the cell being asked (or one more) and presses Enter.
inline void answerCell(perfection& f, bool right) {
    ui::Control& cell = f.c("answers", f.curcell);
    typeInto(cell, QString::number(product(f) + (right ? 0 : 1)));
    pressEnter(cell);
}

}  // namespace quillory::test
