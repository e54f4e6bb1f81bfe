#pragma once
#include "record/module1.h"
#include "ui/runtime.h"

namespace quillory {

// The best-times board: the pupil's name and all 76 result cells in four
// blocks, one for each operation. It only reads the record; PRINT prints it.
class besttimes : public ui::Form {
public:
    static constexpr const char* formName = "besttimes";
    besttimes() : Form(formName) {}
    ui::FormDesign design() const override;

    void Command1_Click();  // EXIT
    void Command2_Click();  // PRINT

    // The window's close button is EXIT.
    void closeRequested() override { Command1_Click(); }

    // The value box that shows a record cell.
    ui::Control& box(const RecordCell& cell);

protected:
    void wire() override;
    void Form_Activate() override;
};

}  // namespace quillory
