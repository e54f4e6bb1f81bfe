#pragma once
// Playing a drill through its real widgets: the answer worked out from the
// question on the screen, typed into the answer box and entered.

#include "common/numbers.h"
#include "fixture.h"
#include "record/module1.h"

#include <map>

namespace quillory::test {

// The option and choice cells the menus set, by name.
inline CellValue& menuCell(const QString& name) {
    static const std::map<QString, CellValue Module1Cells::*> cells = {
        {QStringLiteral("addlevel"), &Module1Cells::addlevel}, {QStringLiteral("sublevel"), &Module1Cells::sublevel},
        {QStringLiteral("divlevel"), &Module1Cells::divlevel}, {QStringLiteral("addneg"), &Module1Cells::addneg},
        {QStringLiteral("adddec"), &Module1Cells::adddec},     {QStringLiteral("subneg"), &Module1Cells::subneg},
        {QStringLiteral("subdec"), &Module1Cells::subdec},     {QStringLiteral("mulneg"), &Module1Cells::mulneg},
        {QStringLiteral("divneg"), &Module1Cells::divneg},
    };
    return Module1.*cells.at(name);
}

// "addlevel=2 addneg=1": stored as the menus store them, 16-bit whole numbers.
inline void setMenuCells(const QString& settings) {
    for (const QString& setting : settings.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList pair = setting.split(u'=');
        menuCell(pair[0]) = CellValue::int16(static_cast<std::int16_t>(pair[1].toInt()));
    }
}

inline ui::Form& drill(const QString& name) { return *ui::FormRuntime::get().form(name); }

inline ui::Control& answerBox(ui::Form& f) {
    return f.c("Text5").kind() == ui::ControlKind::TextBox ? f.c("Text5") : f.c("text3");
}

inline double shown(ui::Form& f, const char* control) { return numval(f.c(control).caption()); }

// The right answer to the question on the screen.
inline QString solve(ui::Form& f) {
    const double a = shown(f, "text1");
    const auto right = [&]() -> double {
        const QString n = f.name();
        if (n == u"add11") return a + shown(f, "text3");
        if (n == u"sub11") return a - shown(f, "text3");
        if (n == u"mul11" || n == u"mentmul") return a * shown(f, "text3");
        if (n == u"div11") return a / shown(f, "text3");
        if (n == u"maketen" || n == u"makeany") return shown(f, "Text5") - a;
        if (n == u"maketensub" || n == u"makeanysub") return a - shown(f, "Text5");
        if (n == u"maketentimes") return shown(f, "Text5") / a;
        return a / shown(f, "Text5");  // maketendiv
    };
    return plaintext(right());
}

inline void enter(ui::Form& f, const QString& typed) {
    ui::Control& box = answerBox(f);
    typeInto(box, typed);
    pressEnter(box);
}

inline void tick(ui::Form& f, int times) {
    for (int i = 0; i < times; ++i) f.c("Timer1").fireTimer();
}

}  // namespace quillory::test
