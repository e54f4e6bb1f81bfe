#pragma once
// What the drive, folder and file lists of the save and load dialogs show.
// Paths use "/" inside; the dialogs show them with the native separator.

#include <QString>
#include <QStringList>
#include <vector>

namespace quillory {

// The roots of the machine's file systems: "/" on Linux, the drives elsewhere.
QStringList driveRoots();
// The root that `folder` lies on.
QString driveOf(const QString& folder);
// Whether the folder list can move to a drive: its root exists and can be read.
bool driveReadable(const QString& root);

struct FolderEntry {
    QString caption;  // indented one step a level
    QString path;
};
struct FolderList {
    std::vector<FolderEntry> entries;
    int current = -1;  // the row of the folder itself
};
// The folders from the root down to `folder`, then its own subfolders, in
// name order whatever the letter case.
FolderList folderList(const QString& folder);

// The files of `folder` whose names match `pattern`, whatever the letter case.
QStringList filesMatching(const QString& folder, const QString& pattern);

// The folder followed by the name, with one separator between them.
QString joinPath(const QString& folder, const QString& name);

}  // namespace quillory
