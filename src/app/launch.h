#pragma once
// What a start of the trainer is asked to do, read from its command line, and
// the pupil folder it works in: plain rules with no window, so that a start
// that cannot go on says why before any screen opens.

#include <QString>
#include <QStringList>

namespace quillory {

struct Launch {
    enum class Action { Start, Help, Version, Usage };
    Action action = Action::Start;
    QString folder;  // the folder named, or empty for the default one
    QString error;   // what was wrong with the command line, for Usage
};

// Reads the arguments after the program's name.
Launch readCommandLine(const QStringList& arguments);
// What --help prints, and what a wrong command line prints after its error.
QString usageText();
QString versionText();

// How the pupil folder was chosen: named on the command line, or the default
// one, as always from the applications menu, whose entry names none.
enum class FolderChoice { Named, Default };

// The quillory folder in the user's documents folder.
QString defaultPupilFolder();
// The folder as an absolute path, named from `from` when relative.
QString absoluteFolder(const QString& folder, const QString& from);
// Makes the folder when it is missing and tries a write in it. Empty when the
// folder can be used; else what is wrong, one sentence with its remedy
// ("the pupil folder /x is not a folder; ..."), which tells one who named no
// folder how to name one.
QString pupilFolderProblem(const QString& absoluteFolder, FolderChoice choice);
// The remedy for a folder that cannot be used, as pupilFolderProblem words it:
// "name another folder." with how to, for one who named none.
QString nameAnotherFolder(FolderChoice choice);

}  // namespace quillory
