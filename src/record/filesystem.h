#pragma once
#include "record/filedialog.h"

namespace quillory {

// The load dialog: reads the chosen pupil file into the pupil record.
class Filesystem : public FileDialog {
public:
    static constexpr const char* formName = "Filesystem";
    Filesystem() : FileDialog(formName, {"LOAD", ui::sysWindow, ui::noColour, ui::noColour, false, "*"}) {}

    void cmdOK_Click() override;
};

}  // namespace quillory
