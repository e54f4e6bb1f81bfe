#pragma once
#include "ui/runtime.h"

namespace quillory {

// The main menu: NEW takes the pupil's name, LOAD opens a pupil file, EXIT
// offers to save; the five subject pictures open the topic menus.
class mainmenu : public ui::Form {
public:
    static constexpr const char* formName = "mainmenu";
    mainmenu() : Form(formName) {}
    ui::FormDesign design() const override;

    void Command1_Click();  // EXIT
    void Command2_Click();  // NEW
    void Command3_Click();  // LOAD
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();

    // Closing the window is EXIT, so an open record is offered for saving.
    void closeRequested() override { Command1_Click(); }

    // The longest name the pupil file can hold.
    static constexpr int maxNameLength = 255;

protected:
    void wire() override;
    void Form_Activate() override;
};

}  // namespace quillory
