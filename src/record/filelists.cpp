#include "record/filelists.h"

#include <QDir>
#include <QFileInfo>

namespace quillory {

QStringList driveRoots() {
    QStringList roots;
    for (const QFileInfo& drive : QDir::drives()) roots << drive.absoluteFilePath();
    if (roots.isEmpty()) roots << QDir::rootPath();
    return roots;
}

QString driveOf(const QString& folder) {
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QString best;
    for (const QString& root : driveRoots())
        if (path.startsWith(root, Qt::CaseInsensitive) && root.size() > best.size()) best = root;
    return best.isEmpty() ? QDir::rootPath() : best;
}

bool driveReadable(const QString& root) {
    const QFileInfo info(root);
    return info.isDir() && info.isReadable() && QDir(root).isReadable();
}

FolderList folderList(const QString& folder) {
    // The chain is worked out from the path alone, so a folder that has gone
    // away (a removed stick) still shows where it was.
    QStringList chain;  // the folder and its ancestors, innermost first
    for (QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());; path = QFileInfo(path).path()) {
        chain << path;
        if (QDir(path).isRoot() || QFileInfo(path).path() == path) break;
    }

    FolderList list;
    QString indent;
    for (auto it = chain.crbegin(); it != chain.crend(); ++it) {
        const QDir level(*it);
        const QString caption = level.isRoot() ? QDir::toNativeSeparators(*it) : level.dirName();
        list.entries.push_back({indent + caption, *it});
        indent += QStringLiteral("  ");
    }
    list.current = static_cast<int>(list.entries.size()) - 1;
    const QFileInfoList subfolders =
        QDir(chain.front()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& sub : subfolders) list.entries.push_back({indent + sub.fileName(), sub.absoluteFilePath()});
    return list;
}

QStringList filesMatching(const QString& folder, const QString& pattern) {
    // Hidden files too: a name such as ".dat" is a pupil file like any other.
    QDir dir(folder, pattern, QDir::Name | QDir::IgnoreCase, QDir::Files | QDir::Hidden);
    return dir.entryList();
}

QString joinPath(const QString& folder, const QString& name) {
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

}  // namespace quillory
