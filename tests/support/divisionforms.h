#pragma once
// The division forms opened from their menu buttons and started on a chosen question.

#include "divide/divisionframe.h"
#include "fixture.h"

namespace quillory::test {

// The division forms with the divmenu button that opens each.
struct DivisionForm {
    const char* name;
    const char* button;
};
inline constexpr DivisionForm remainderForm{"div1into3withremsum", "Command2"};  // "Long division 1"
inline constexpr DivisionForm decimalsForm{"div1into3dec", "Command5"};          // "Long division 2"
inline constexpr DivisionForm fractionForm{"div1into3frac", "Command6"};         // "Long division 3"

inline bool isDecimals(const QString& form) { return form == QLatin1String(decimalsForm.name); }

inline const DivisionForm& divisionForm(const QString& name) {
    if (name == QLatin1String(decimalsForm.name)) return decimalsForm;
    if (name == QLatin1String(fractionForm.name)) return fractionForm;
    return remainderForm;
}

// divmenu shown and the form's button clicked.
inline ui::Form& openFromMenu(const DivisionForm& form) {
    ui::Form& menu = *ui::FormRuntime::get().form(QStringLiteral("divmenu"));
    menu.Show();
    click(menu.c(form.button));
    return *ui::FormRuntime::get().form(QString::fromUtf8(form.name));
}

// The form shown from divmenu and started on dividend ÷ divisor: Start
// draws a question, which the chosen one replaces.
inline DivisionFrame& startOn(const DivisionForm& form, int dividend, int divisor) {
    auto& f = static_cast<DivisionFrame&>(openFromMenu(form));
    click(f.c("Command11"));
    f.ask({dividend / 100, dividend / 10 % 10, dividend % 10, divisor});
    return f;
}

}  // namespace quillory::test
