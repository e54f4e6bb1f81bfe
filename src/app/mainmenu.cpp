/*
 * Lays out the main menu and handles its buttons. NEW asks for a name and resets the record cells
 * in Module1. LOAD shows the Filesystem form, and EXIT or closing the window offers the Filesave
 * form while a record is active before ending the program. Form_Activate reads pupilactive at each
 * activation and, when a record is active, turns NEW and LOAD off and the five subject pictures
 * on.
 */
#include "app/mainmenu.h"

#include "record/module1.h"

namespace quillory {

using namespace ui;

FormDesign mainmenu::design() const {
    return formDesign("MENU").at(1095, 1470).client(11910, 8520).back(0x00C000).with({
        label("Label1").text("MENU").at(4320, 120, 3255, 1335).back(0xFFC0FF).font("Comic Sans MS", 48, bold).bordered().centred(),
        label("Label2").text("What would you like to do today?").at(4200, 1560, 3615, 2175).back(0x0000FF)
            .font("Comic Sans MS", 24, bold).bordered().centred(),
        button("Command2").text("NEW").at(480, 4080, 3135, 735).font("Comic Sans MS", 14.25, bold).tab(0),
        button("Command1").text("EXIT").at(4560, 4080, 2775, 735).font("Comic Sans MS", 14.25, bold).tab(1),
        button("Command3").text("LOAD").at(8160, 4080, 3255, 735).font("Comic Sans MS", 14.25, bold).tab(2),
        picture("Command5").image(":/pictures/addition.svg").at(480, 600, 3255, 2895),
        picture("Command6").image(":/pictures/subtraction.svg").at(8160, 720, 3255, 2895),
        picture("Command7").image(":/pictures/multiplication.svg").at(480, 5400, 3255, 2895),
        picture("Command8").image(":/pictures/division.svg").at(8160, 5280, 3255, 2895),
        picture("Command9").image(":/pictures/twoplayer.svg").at(4320, 5400, 3255, 2895),
    });
}

void mainmenu::wire() {
    onClick("Command1", [this] { Command1_Click(); });
    onClick("Command2", [this] { Command2_Click(); });
    onClick("Command3", [this] { Command3_Click(); });
    onClick("Command5", [this] { Command5_Click(); });
    onClick("Command6", [this] { Command6_Click(); });
    onClick("Command7", [this] { Command7_Click(); });
    onClick("Command8", [this] { Command8_Click(); });
    onClick("Command9", [this] { Command9_Click(); });
}

void mainmenu::Form_Activate() {
    // Read again at every activation, so returning to this form while a record is active leaves
    // NEW and LOAD off and the pictures on.
    if (Module1.pupilactive == 1) {
        c("Command2").setEnabled(false);
        c("Command3").setEnabled(false);
        for (const char* picture : {"Command5", "Command6", "Command7", "Command8", "Command9"}) c(picture).setEnabled(true);
    }
}

void mainmenu::Command2_Click() {
    Module1.pupilname = CellValue::text(QString());
    // The pupil file keeps a text's length in two bytes; a name is kept short of that.
    const QString name = InputBox(QStringLiteral("Please enter your full name.")).left(maxNameLength);
    Module1.pupilname = CellValue::text(name);
    // An empty name leaves no record active and resets none of the cells.
    if (name.isEmpty()) {
        Module1.pupilactive = 0;
        return;
    }
    // Cells marked Zero16 become the 16-bit integer 0, and cells marked EmptyText become empty
    // text. Cells of any other kind keep their values.
    for (const RecordCell& cell : recordCells) {
        if (cell.onNew == NewReset::Zero16) Module1.*cell.cell = CellValue::int16(0);
        else if (cell.onNew == NewReset::EmptyText) Module1.*cell.cell = CellValue::text(QString());
    }
    Module1.pupilactive = 1;
    c("Command2").setEnabled(false);
    c("Command3").setEnabled(false);
}

void mainmenu::Command3_Click() {
    // When no form named Filesystem is found, the click does nothing.
    if (Form* dialog = FormRuntime::get().form(QStringLiteral("Filesystem"))) dialog->ShowOver(*this);
}

void mainmenu::Command1_Click() {
    if (Module1.pupilactive == 1) {
        // Yes shows Filesave and returns without ending the program; No, or no active record, ends
        // it at once.
        if (MsgBox(QStringLiteral("Do you want to save?"), Buttons::YesNo) == vbYes) {
            if (Form* dialog = FormRuntime::get().form(QStringLiteral("Filesave"))) dialog->ShowOver(*this);
            return;
        }
    }
    FormRuntime::get().endProgram();
}

void mainmenu::Command5_Click() { switchTo(QStringLiteral("addmenu"), *this); }
void mainmenu::Command6_Click() { switchTo(QStringLiteral("submenu"), *this); }
void mainmenu::Command7_Click() { switchTo(QStringLiteral("mulmenu"), *this); }
void mainmenu::Command8_Click() { switchTo(QStringLiteral("divmenu"), *this); }
void mainmenu::Command9_Click() { switchTo(QStringLiteral("pairmenu"), *this); }

}  // namespace quillory
