/*
 * Tests the start-up helpers: readCommandLine turns an argument list into a Launch holding an
 * action, a folder and an error sentence; absoluteFolder resolves a folder name against a starting
 * folder; pupilFolderProblem makes the pupil folder or returns why it cannot. Each test is
 * table-driven, with Qt Test pairing every _data slot with the slot that fetches its columns. The
 * folder test builds a fresh temporary folder for each row, holding a folder "present" and a file
 * "a file", so that rows can meet an existing folder, a file in the way and a path through a file.
 */
#include "app/launch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <system_error>

using namespace quillory;
using Action = Launch::Action;

class TestLaunch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theCommandLineIsRead_data();
    void theCommandLineIsRead();
    void aRelativeFolderIsNamedFromWhereTheTrainerStarts();
    void thePupilFolderIsMadeOrRefused_data();
    void thePupilFolderIsMadeOrRefused();
};

void TestLaunch::theCommandLineIsRead_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("error");
    // No argument at all is a Start with an empty folder and no error, unlike the empty-name row
    // at the end, which is refused.
    QTest::newRow("nothing: the default folder") << QStringList{} << Action::Start << "" << "";
    QTest::newRow("one folder") << QStringList{"class 4b"} << Action::Start << "class 4b" << "";
    QTest::newRow("a folder with spaces and a slash") << QStringList{"/tmp/year 4/class b"} << Action::Start
                                                      << "/tmp/year 4/class b" << "";
    QTest::newRow("--help") << QStringList{"--help"} << Action::Help << "" << "";
    QTest::newRow("-h") << QStringList{"-h"} << Action::Help << "" << "";
    // The "pupils" column is never checked here, because the folder is compared only for Start
    // rows.
    QTest::newRow("--help wins over a folder") << QStringList{"pupils", "--help"} << Action::Help << "pupils" << "";
    QTest::newRow("--version") << QStringList{"--version"} << Action::Version << "" << "";
    QTest::newRow("an unknown option") << QStringList{"--check-display"} << Action::Usage << ""
                                       << "Unknown option 'check-display'.";
    // A leading dash makes an argument an option, and the error names it without its dashes:
    // "-class" is reported as 'class'.
    QTest::newRow("a name starting with - is an option") << QStringList{"-class"} << Action::Usage << ""
                                                         << "Unknown option 'class'.";
    // After "--" every argument is a folder name, even one that starts with a dash.
    QTest::newRow("a name starting with - after --") << QStringList{"--", "-class 4b"} << Action::Start
                                                     << "-class 4b" << "";
    QTest::newRow("-- alone names no folder") << QStringList{"--"} << Action::Start << "" << "";
    QTest::newRow("two folders") << QStringList{"a", "b"} << Action::Usage << ""
                                 << "Only one folder may be named.";
    QTest::newRow("an empty folder name") << QStringList{""} << Action::Usage << "" << "The folder named is empty.";
}

void TestLaunch::theCommandLineIsRead() {
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, folder);
    QFETCH(QString, error);
    const Launch launch = readCommandLine(arguments);
    QCOMPARE(launch.action, action);
    // The folder is only meaningful when the action is Start, so Help, Version and Usage rows may
    // carry any folder.
    if (action == Action::Start) QCOMPARE(launch.folder, folder);
    // The error is compared on every row, so rows that succeed must also leave it empty.
    QCOMPARE(launch.error, error);
}

void TestLaunch::aRelativeFolderIsNamedFromWhereTheTrainerStarts() {
    // A leading dash gets no special treatment here; the relative name is simply joined to the
    // starting folder.
    QCOMPARE(absoluteFolder(QStringLiteral("-class 4b"), QStringLiteral("/home/ann")),
             QStringLiteral("/home/ann/-class 4b"));
    // ".." is resolved and the trailing slash dropped: "../pupils/" from "/home/ann" gives
    // "/home/pupils".
    QCOMPARE(absoluteFolder(QStringLiteral("../pupils/"), QStringLiteral("/home/ann")), QStringLiteral("/home/pupils"));
    QCOMPARE(absoluteFolder(QStringLiteral("/srv/pupils"), QStringLiteral("/home/ann")), QStringLiteral("/srv/pupils"));
}

void TestLaunch::thePupilFolderIsMadeOrRefused_data() {
    // A folder named under the test's own; "/" starts one named absolutely.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("problem");  // %1 is the folder's absolute path, %2 the system's words for `cause`
    // An errno value, or 0 when the problem sentence holds no %2.
    QTest::addColumn<int>("cause");
    QTest::addColumn<FolderChoice>("choice");
    const auto named = FolderChoice::Named, byDefault = FolderChoice::Default;
    QTest::newRow("a new folder with spaces") << "class 4b" << "" << 0 << named;
    QTest::newRow("a new folder starting with -") << "-class 4b" << "" << 0 << named;
    QTest::newRow("new folders inside each other") << "year 4/class b" << "" << 0 << named;
    QTest::newRow("a folder already there") << "present" << "" << 0 << named;
    QTest::newRow("the default folder, new") << "Documents/quillory" << "" << 0 << byDefault;
    QTest::newRow("a file named as the folder")
        << "a file" << "the pupil folder %1 is not a folder; name a folder, or move the file away." << 0 << named;
    // ENOTDIR, because one step of the path is the file made by the test, not a folder.
    QTest::newRow("a folder under a file")
        << "a file/pupils" << "the pupil folder %1 cannot be made (%2); name another folder." << ENOTDIR << named;
    // No file can be made in a folder of /proc, not even by root.
    QTest::newRow("a folder that takes no files")
        << "/proc/self" << "the pupil folder %1 cannot be written; name a folder you can write in." << 0 << named;
    // ENOENT, the cause the system gives for making a folder under /proc/self.
    QTest::newRow("a folder that cannot be made under one that takes none")
        << "/proc/self/pupils" << "the pupil folder %1 cannot be made (%2); name another folder." << ENOENT << named;
    // Regression: the menu entry, which names no folder, was told to name one.
    QTest::newRow("the default folder a file")
        << "a file"
        << "the pupil folder %1 is not a folder; move the file away, or name a folder by starting quillory FOLDER "
           "from a terminal."
        << 0 << byDefault;
    // The default-folder rows differ from the Named rows only in telling the pupil to name a
    // folder from a terminal.
    QTest::newRow("the default folder under a file")
        << "a file/pupils"
        << "the pupil folder %1 cannot be made (%2); name another folder by starting quillory FOLDER from a terminal."
        << ENOTDIR << byDefault;
    QTest::newRow("the default folder takes no files")
        << "/proc/self"
        << "the pupil folder %1 cannot be written; name a folder you can write in by starting quillory FOLDER from "
           "a terminal."
        << 0 << byDefault;
}

void TestLaunch::thePupilFolderIsMadeOrRefused() {
    QFETCH(QString, folder);
    QFETCH(QString, problem);
    QFETCH(int, cause);
    QFETCH(FolderChoice, choice);
    // The system words its causes in the machine's language.
    if (cause) problem = problem.arg(QStringLiteral("%1"), QString::fromLocal8Bit(std::generic_category().message(cause)));
    // The temporary folder is removed when the row ends, so each row starts from the same two
    // entries.
    QTemporaryDir work;
    QVERIFY(QDir(work.path()).mkdir(QStringLiteral("present")));
    QFile file(work.filePath(QStringLiteral("a file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Relative rows land inside the test's folder; the /proc rows are absolute and stay as they
    // are.
    const QString path = absoluteFolder(folder, work.path());
    // Success is a null string; a refusal must equal the row's sentence with the absolute path put
    // in for %1.
    QCOMPARE(pupilFolderProblem(path, choice), problem.isEmpty() ? QString() : problem.arg(path));
    if (problem.isEmpty()) {
        // Nested rows such as "year 4/class b" need every missing parent made, and "present" must
        // be accepted as it is.
        QVERIFY(QFileInfo(path).isDir());
        // The write it was tried with leaves nothing behind.
        QVERIFY(QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    } else if (path.startsWith(work.path())) {
        // Only refusals inside the test's folder are checked, since /proc/self is already a folder
        // and would fail this check.
        QVERIFY(!QFileInfo(path).isDir());
    }
}

// The launch helpers need no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestLaunch)
#include "tst_launch.moc"
