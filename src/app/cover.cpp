#include "app/cover.h"

namespace quillory {

using namespace ui;

FormDesign cover::design() const {
    FormDesign d;
    d.caption = QStringLiteral("QUILLORY");
    d.left = 1035;
    d.top = 1035;
    d.clientWidth = 11880;
    d.clientHeight = 8490;
    d.backColour = sysWindow;
    d.foreColour = sysWindowText;
    d.picture = QStringLiteral(":/pictures/title.svg");
    d.pictureWidth = 12020;
    d.pictureHeight = 9500;
    d.controls = {
        button("Command1").text("Click here to start").at(240, 240, 4215, 735).font("Comic Sans MS", 18, bold).tab(0),
    };
    return d;
}

void cover::wire() { onClick("Command1", [this] { Command1_Click(); }); }

void cover::Command1_Click() { switchTo(QStringLiteral("mainmenu"), *this); }

}  // namespace quillory
