/*
 * Turns the command line into a Launch, supplies the help and version texts, and checks the pupil
 * folder before any window opens. readCommandLine parses with Qt's command-line parser.
 * absoluteFolder resolves the folder, and pupilFolderProblem then makes it when missing and tries
 * a write in it. Each failure is worded through naming, so that one who named no folder is also
 * told how to name one.
 */
#include "app/launch.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

namespace quillory {

namespace {
// Each name is used both to add its option and to ask whether it was set, so the two always agree.
const QString helpName = QStringLiteral("help");
const QString versionName = QStringLiteral("version");
}  // namespace

Launch readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // A one-dash word such as -help is then read as the long option help, not as the letters h, e,
    // l and p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), helpName}));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("v"), versionName}));
    parser.addPositionalArgument(QStringLiteral("folder"), QString());
    Launch launch;
    // The parser takes its first word for the program's name.
    if (!parser.parse(QStringList{QStringLiteral("quillory")} + arguments)) {
        launch.action = Launch::Action::Usage;
        launch.error = parser.errorText();
        return launch;
    }
    const QStringList folders = parser.positionalArguments();
    // Help is checked before Version and before the folder count, so "-h a b" gives Help rather
    // than Usage.
    if (parser.isSet(helpName)) {
        launch.action = Launch::Action::Help;
    } else if (parser.isSet(versionName)) {
        launch.action = Launch::Action::Version;
    } else if (folders.size() > 1) {
        launch.action = Launch::Action::Usage;
        launch.error = QStringLiteral("Only one folder may be named.");
    } else if (!folders.isEmpty()) {
        // An argument given as "" still counts as a folder; it is refused here with Usage.
        if (folders.front().isEmpty()) {
            launch.action = Launch::Action::Usage;
            launch.error = QStringLiteral("The folder named is empty.");
        }
        launch.folder = folders.front();
    }
    return launch;
}

QString usageText() {
    return QStringLiteral(
        "Usage: quillory [folder]\n"
        "Timed arithmetic exercises and number games for primary-school pupils.\n"
        "Pupil files are saved and loaded in the folder named, or else in the\n"
        "quillory folder of the documents folder; it is made when missing.\n"
        "A folder whose name starts with \"-\" is named after \"--\".\n"
        "\n"
        "Options:\n"
        "  -h, --help     Show this help.\n"
        "  -v, --version  Show the version.\n");
}

// QUILLORY_VERSION must expand to a string literal, since it is joined at compile time with the
// literals around it.
QString versionText() { return QStringLiteral("quillory " QUILLORY_VERSION "\n"); }

QString defaultPupilFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/quillory");
}

// A relative folder is resolved against from, and an absolute one is kept as it is. cleanPath then
// drops "." and ".." parts: "pupils/../class" from "/home/a" gives "/home/a/class".
QString absoluteFolder(const QString& folder, const QString& from) {
    return QDir::cleanPath(QDir(from).absoluteFilePath(folder));
}

namespace {
// A folder is named only on the command line: one who named none, as from
// the menu, is told how.
QString naming(const QString& remedy, FolderChoice choice) {
    // For example, nameAnotherFolder(Default) gives "name another folder by starting quillory
    // FOLDER from a terminal.", while Named gives "name another folder.".
    return remedy + (choice == FolderChoice::Named ? QStringLiteral(".")
                                                   : QStringLiteral(" by starting quillory FOLDER from a terminal."));
}
}  // namespace

QString nameAnotherFolder(FolderChoice choice) { return naming(QStringLiteral("name another folder"), choice); }

QString pupilFolderProblem(const QString& absoluteFolder, FolderChoice choice) {
    const QString named = QStringLiteral("the pupil folder ") + absoluteFolder;
    const QFileInfo info(absoluteFolder);
    // An existing file that is not a folder is reported before any attempt to make one.
    if (info.exists() && !info.isDir()) {
        return named + (choice == FolderChoice::Named
                            ? QStringLiteral(" is not a folder; name a folder, or move the file away.")
                            : naming(QStringLiteral(" is not a folder; move the file away, or name a folder"), choice));
    }
    std::error_code error;
    // The error_code overload reports failure in error instead of throwing. When the folder
    // already exists, it leaves error clear.
    std::filesystem::create_directories(std::filesystem::path(absoluteFolder.toStdU16String()), error);
    // When creation reports no error but there is still no folder, the cause falls back to "not a
    // folder".
    if (error || !QFileInfo(absoluteFolder).isDir()) {
        const QString cause = error ? QString::fromLocal8Bit(error.message()) : QStringLiteral("not a folder");
        return named + QStringLiteral(" cannot be made (") + cause + QStringLiteral("); ") + nameAnotherFolder(choice);
    }
    // Tried rather than judged from the permissions, which do not bind root
    // and say nothing of a read-only disk.
    QTemporaryFile probe(absoluteFolder + QStringLiteral("/.quillory-XXXXXX"));
    // QTemporaryFile removes its file by default, so the probe leaves nothing behind when it goes
    // out of scope.
    if (!probe.open())
        return named + naming(QStringLiteral(" cannot be written; name a folder you can write in"), choice);
    return {};
}

}  // namespace quillory
