#pragma once
#include "record/filelists.h"
#include "ui/runtime.h"

#include <vector>

namespace quillory {

// The frame both file dialogs share: drive, folder and file lists, the
// file-type list, the name box, OK (the default button) and Cancel. The lists
// start in the working folder; the dialogs never change the working folder.
class FileDialog : public ui::Form {
public:
    // What sets the two dialogs apart on screen.
    struct Look {
        const char* caption;
        ui::Colour back;
        ui::Colour folderBack;
        ui::Colour folderFore;
        bool nameTyped;       // the name box takes typing (save) or only shows the choice (load)
        const char* pattern;  // the file list's design pattern
    };

    FileDialog(const char* name, const Look& look) : Form(name), look_(look) {}
    ui::FormDesign design() const override;

    void cbofiletype_Click();
    void dirdirectory_Change();
    void drvdrive_Change();
    void filfiles_Click();
    void filfiles_DblClick();
    void cmdcancel_Click();
    virtual void cmdOK_Click() = 0;

    // The window's close button is Cancel.
    void closeRequested() override { cmdcancel_Click(); }

    // The folder the file list shows.
    const QString& fileFolder() const { return filesPath_; }

protected:
    void wire() override;
    void Form_Load() override;

    // The name in the box, in the file list's folder.
    QString fullPath();
    // Moves the folder list to `folder`; the file list follows it.
    void setFolderPath(const QString& folder);

private:
    void showFolders();
    void showFiles();
    void showDrive();

    Look look_;
    QString folderPath_;  // the folder list's folder
    QString filesPath_;   // the file list's folder
    QString pattern_;
    std::vector<FolderEntry> folders_;  // what each row of the folder list stands for
};

}  // namespace quillory
