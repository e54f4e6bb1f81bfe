#pragma once
#include "ui/runtime.h"

namespace quillory {

// The title screen: shown once at start; its button opens the main menu.
class cover : public ui::Form {
public:
    static constexpr const char* formName = "cover";
    cover() : Form(formName) {}
    ui::FormDesign design() const override;

    void Command1_Click();

protected:
    void wire() override;
};

}  // namespace quillory
