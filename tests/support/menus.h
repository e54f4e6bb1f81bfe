#pragma once
// Reaching a screen as the pupil does: the main menu (test::openMenu), then the
// menus' buttons.

#include "app/mainmenu.h"
#include "fixture.h"
#include "record/filesave.h"
#include "record/filesystem.h"

namespace quillory::test {

// The main menu's button `topic`, then the button `button` of the topic menu `menu` it opens.
inline void openFromMenus(const char* topic, const char* menu, const char* button) {
    click(openMenu().c(topic));
    click(ui::FormRuntime::get().form(QString::fromUtf8(menu))->c(button));
}

// The main menu's LOAD: the load dialog.
inline Filesystem& openLoader(mainmenu& menu) {
    click(menu.c("Command3"));
    return ui::form<Filesystem>();
}

// The main menu's EXIT, answering Yes to saving: the save dialog.
inline Filesave& exitAndSave(ScriptedPlatform& platform, mainmenu& menu) {
    platform.answer(ui::vbYes, QStringLiteral("Do you want to save?"));
    click(menu.c("Command1"));
    return ui::form<Filesave>();
}

}  // namespace quillory::test
