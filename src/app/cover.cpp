/*
 * The title screen: design() lays out one button over the title picture, wire() binds its click,
 * and that click opens the main menu through switchTo.
 */
#include "app/cover.h"

namespace quillory {

using namespace ui;

FormDesign cover::design() const {
    return formDesign("QUILLORY").at(1035, 1035).client(11880, 8490).back(sysWindow).fore(sysWindowText)
        .image(":/pictures/title.svg", 12020, 9500)
        .with({
            button("Command1").text("Click here to start").at(240, 240, 4215, 735).font("Comic Sans MS", 18, bold).tab(0),
        });
}

void cover::wire() { onClick("Command1", [this] { Command1_Click(); }); }

void cover::Command1_Click() { switchTo(QStringLiteral("mainmenu"), *this); }

}  // namespace quillory
