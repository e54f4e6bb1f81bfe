#include "record/filesave.h"

#include "record/module1.h"
#include "record/pupilfile.h"
#include "record/savename.h"

#include <QFileInfo>

namespace quillory {

using namespace ui;

void Filesave::Form_Activate() {
    if (Module1.currentfile.str().isEmpty()) return;
    // The loaded file is saved back to the folder it came from.
    if (!Module1.currentpath.isEmpty()) setFolderPath(QFileInfo(Module1.currentpath).absolutePath());
    c("txtfilename").setText(Module1.currentfile.str());
    cmdOK_Click();
}

void Filesave::cmdOK_Click() {
    Control& box = c("txtfilename");
    if (box.text().isEmpty()) {
        MsgBox(QStringLiteral("File not selected!"));
        return;
    }
    const std::optional<QString> name = saveName(box.text());
    if (!name) {
        MsgBox(QStringLiteral("Invalid filename"));
        box.setText(QString());
        return;
    }
    box.setText(*name);
    const QString path = fullPath();
    // A file that cannot be read is still somebody's file, and a link by that
    // name (even one to nothing yet) would send the save out of the folder.
    const QFileInfo there(path);
    if ((fileexists(path) || there.isFile() || there.isSymLink()) && !mayReplace(path)) {
        MsgBox(QStringLiteral("There is already a file with this name. Use a different filename."));
        box.setText(QString());
        return;
    }
    const QString failure = savePupilFile(path, currentRecord());
    if (!failure.isEmpty()) {
        // Nothing is lost: the record stays in memory and the pupil can try elsewhere.
        MsgBox(QStringLiteral("The file could not be saved (%1). Try another folder or name.").arg(failure));
        return;
    }
    Unload();
    FormRuntime::get().endProgram();
}

// Only the file loaded in this run is replaced without a question.
bool Filesave::mayReplace(const QString& path) const {
    if (Module1.fileloaded.num() != 1 || Module1.currentpath.isEmpty()) return false;
    const QString target = QFileInfo(path).canonicalFilePath();
    return !target.isEmpty() && target == QFileInfo(Module1.currentpath).canonicalFilePath();
}

}  // namespace quillory
