#pragma once
#include "record/filedialog.h"

namespace quillory {

// The save dialog: checks the typed name, writes the pupil file and ends the
// program. After a LOAD it saves back to the loaded file as soon as it opens.
class Filesave : public FileDialog {
public:
    static constexpr const char* formName = "Filesave";
    Filesave() : FileDialog(formName, {"SAVE", 0xFFFFFF, 0xFFFFFF, 0x000000, true, "*.dat"}) {}

    void cmdOK_Click() override;

protected:
    void Form_Activate() override;

private:
    bool mayReplace(const QString& path) const;
};

}  // namespace quillory
