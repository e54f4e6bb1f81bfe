/*
 * Runs the drive, folder and file lists shared by the save and load dialogs. It keeps two paths:
 * folderPath_, where the folder list is, and filesPath_, what the file list shows. setFolderPath
 * moves the first, and only when it really changed does dirdirectory_Change copy it to the second
 * and reload the files. folders_ keeps the path behind each folder row so a double click can move
 * there. Subclasses supply cmdOK_Click and build the chosen path with fullPath.
 */
#include "record/filedialog.h"

#include <QDir>
#include <QFileInfo>

namespace quillory {

using namespace ui;

FormDesign FileDialog::design() const {
    auto name = textBox("txtfilename").at(240, 360, 2655, 375).tab(0);
    if (!look_.nameTyped) name.disabled();
    return formDesign(look_.caption).at(1305, 2520).client(7770, 3615).back(look_.back)
        .font(ui::font("MS Sans Serif", 8.25, bold)).with({
        label("lblfilename").text("File Name:").at(240, 120, 2655, 255).back(sysWindow),
        name,
        listBox("filfiles").at(240, 840, 2655, 1785).tab(1),
        label("lblfiletype").text("File Type:").at(240, 2880, 1095, 255).back(sysWindow),
        comboBox("cbofiletype").at(240, 3120, 2655, 300).tab(2),
        label("lbldirectories").text("Directories").at(3360, 240, 1215, 255).back(sysWindow),
        label("lbldirname").at(3360, 480, 1215, 255).back(sysWindow).elided(),
        listBox("dirdirectory").at(3240, 840, 2755, 1830).back(look_.folderBack).fore(look_.folderFore).tab(3),
        label("lbldrive").text("Drive :").at(3240, 2880, 1095, 255).back(sysWindow),
        comboBox("drvdrive").at(3240, 3120, 2775, 315).tab(4),
        button("cmdOK").text("OK").at(6360, 480, 1215, 495).defaultButton().tab(5),
        button("cmdcancel").text("Cancel").at(6360, 1200, 1215, 495).tab(6),
    });
}

void FileDialog::wire() {
    onClick("cbofiletype", [this] { cbofiletype_Click(); });
    // The index is checked against folders_, so a double click with no row chosen (-1) or past the
    // list does nothing.
    onDblClick("dirdirectory", [this] {
        const int row = c("dirdirectory").listIndex();
        if (row >= 0 && row < static_cast<int>(folders_.size())) setFolderPath(folders_[std::size_t(row)].path);
    });
    onClick("drvdrive", [this] { drvdrive_Change(); });  // the drive list's choice changed
    onClick("filfiles", [this] { filfiles_Click(); });
    onDblClick("filfiles", [this] { filfiles_DblClick(); });
    onClick("cmdOK", [this] { cmdOK_Click(); });
    onClick("cmdcancel", [this] { cmdcancel_Click(); });
}

// Drives are listed before showDrive so it can find the current one. pattern_ starts from the
// Look, but cbofiletype_Click then sets "*.DAT", so the load dialog's "*" lasts only for the first
// showFiles.
void FileDialog::Form_Load() {
    // The lists open on the working folder.
    folderPath_ = filesPath_ = QDir::currentPath();
    pattern_ = QString::fromUtf8(look_.pattern);
    QStringList drives;
    for (const QString& root : driveRoots()) drives << QDir::toNativeSeparators(root);
    c("drvdrive").setItems(drives);
    showDrive();
    showFolders();
    showFiles();

    c("cbofiletype").setItems({QStringLiteral("wrenfield files (*.DAT)")});
    c("cbofiletype").setListIndex(0);
    cbofiletype_Click();
    c("lbldirname").setCaption(QDir::toNativeSeparators(folderPath_));
}

void FileDialog::cbofiletype_Click() {
    // The list holds one item; any other index, such as -1, leaves the pattern and the files as
    // they are.
    if (c("cbofiletype").listIndex() == 0) {
        pattern_ = QStringLiteral("*.DAT");
        showFiles();
    }
}

void FileDialog::dirdirectory_Change() {
    filesPath_ = folderPath_;
    showFiles();
    c("lbldirname").setCaption(QDir::toNativeSeparators(folderPath_));
}

void FileDialog::drvdrive_Change() {
    const int chosen = c("drvdrive").listIndex();
    if (chosen < 0) return;
    // The list shows native separators, and converting back to "/" lets root compare with driveOf.
    const QString root = QDir::fromNativeSeparators(c("drvdrive").items().value(chosen));
    // Choosing the drive the folder list is already on changes nothing.
    if (root == driveOf(folderPath_)) return;
    if (!driveReadable(root)) {
        MsgBox(QStringLiteral("Drive error!"), Buttons::OK, Icon::Exclamation, QStringLiteral("Error"));
        // Puts the list's selection back on the drive the folder list is still on.
        showDrive();
        return;
    }
    setFolderPath(root);
}

void FileDialog::filfiles_Click() { c("txtfilename").setText(c("filfiles").caption()); }

void FileDialog::filfiles_DblClick() {
    // A double click on a file fills the name box and goes straight on to OK.
    filfiles_Click();
    cmdOK_Click();
}

void FileDialog::cmdcancel_Click() { Unload(); }

// joinPath adds no second separator when filesPath_ is a root such as "/".
QString FileDialog::fullPath() { return joinPath(filesPath_, c("txtfilename").text()); }

void FileDialog::setFolderPath(const QString& folder) {
    // The path is made absolute and cleaned first, so two spellings of one folder count as no
    // change and the file list is not reloaded.
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const bool changed = path != folderPath_;
    folderPath_ = path;
    showFolders();
    showDrive();
    if (changed) dirdirectory_Change();
}

void FileDialog::showFolders() {
    FolderList list = folderList(folderPath_);
    QStringList captions;
    for (const FolderEntry& entry : list.entries) captions << entry.caption;
    folders_ = std::move(list.entries);
    c("dirdirectory").setItems(captions);
    // list.current is the row of the folder itself, so the selection marks where the list is.
    c("dirdirectory").setListIndex(list.current);
}

void FileDialog::showFiles() { c("filfiles").setItems(filesMatching(filesPath_, pattern_)); }

void FileDialog::showDrive() {
    Control& drives = c("drvdrive");
    // indexOf gives -1 when the folder's root is not among the listed drives.
    drives.setListIndex(static_cast<int>(drives.items().indexOf(QDir::toNativeSeparators(driveOf(folderPath_)))));
}

}  // namespace quillory
