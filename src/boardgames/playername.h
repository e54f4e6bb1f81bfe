#pragma once
// Both two-player screens take a name in a text box on Enter.

#include "ui/runtime.h"

namespace quillory {

// Enter in a name box: true when the name is taken. A blank name is ignored;
// one over 15 letters is refused with a message and the box emptied.
inline bool acceptname(ui::Control& box, int key) {
    if (key != 13 || box.text().trimmed().isEmpty()) return false;
    if (box.text().size() > 15) {
        ui::MsgBox(QStringLiteral("You must use less than 15 letters."));
        box.setText(QString());
        return false;
    }
    return true;
}

}  // namespace quillory
