/*
 * Builds a fresh test run by resetting the forms, installing a new scripted platform and emptying
 * the shared cells before the forms are registered again. click, typeInto and pressEnter send real
 * QTest mouse and key events to a control's widget.
 */
#include "fixture.h"

#include "app/cover.h"
#include "app/trainer.h"

namespace quillory::test {

void Screens::restart() {
    ui::FormRuntime::get().reset();
    platform_ = std::make_unique<ScriptedPlatform>();
    ui::FormRuntime::get().setPlatform(platform_.get());
    Module1 = Module1Cells{};
    registerForms();
}

void click(ui::Control& control) {
    QWidget* w = control.widget();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void typeInto(ui::Control& box, const QString& keys) { QTest::keyClicks(box.widget(), keys); }

void pressEnter(ui::Control& box) { QTest::keyClick(box.widget(), Qt::Key_Return); }

mainmenu& openMenu() {
    startTrainer();
    click(ui::form<cover>().c("Command1"));
    return ui::form<mainmenu>();
}

}  // namespace quillory::test
