#include "record/filesystem.h"

#include "record/module1.h"
#include "record/pupilfile.h"

#include <QFileInfo>

namespace quillory {

using namespace ui;

void Filesystem::cmdOK_Click() {
    const QString name = c("txtfilename").text();
    // Only the file chosen in the list now is opened: a name left over from
    // another folder, or a folder, is never read as a pupil file.
    if (name.isEmpty() || name != c("filfiles").caption()) {
        MsgBox(QStringLiteral("You must first select a file!"));
        return;
    }
    const QString path = fullPath();
    // The record changes only once the whole file has been read.
    const PupilFileLoaded loaded = loadPupilFile(path);
    switch (loaded.outcome) {
    case PupilFileLoad::CannotOpen: MsgBox(QStringLiteral("This file cannot be read.")); return;
    case PupilFileLoad::NotAPupilFile: MsgBox(QStringLiteral("This is not a pupil file.")); return;
    case PupilFileLoad::Loaded: break;
    }
    restoreRecord(*loaded.record);
    Module1.currentfile = CellValue::text(name);
    Module1.currentpath = QFileInfo(path).absoluteFilePath();
    Module1.pupilactive = 1;
    Module1.fileloaded = CellValue::int16(1);
    Unload();
}

}  // namespace quillory
