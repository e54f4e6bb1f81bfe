#include "ui/runtimefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quillory::ui;

namespace {
int modeOf(const QByteArray& path) {
    struct stat info {};
    return lstat(path.constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// Puts an environment variable back as it was when called: set to its value,
// or unset rather than set and empty.
auto keptAsItIs(const char* name) {
    return qScopeGuard([name, wasSet = qEnvironmentVariableIsSet(name), value = qgetenv(name)] {
        if (wasSet)
            qputenv(name, value);
        else
            qunsetenv(name);
    });
}
}  // namespace

class TestRuntimeFolder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void onlyAFolderOfTheUsersOwnIsTaken_data();
    void onlyAFolderOfTheUsersOwnIsTaken();
    void aRelativeTemporaryFolderIsFoundFromAnywhere_data();
    void aRelativeTemporaryFolderIsFoundFromAnywhere();
};

void TestRuntimeFolder::onlyAFolderOfTheUsersOwnIsTaken_data() {
    QTest::addColumn<QString>("there");  // what stands at runtime-<user> beforehand
    QTest::addColumn<int>("mode");       // its mode, or the mode of the folder a link points to
    QTest::addColumn<bool>("foreign");   // made by another user than the one asking
    QTest::addColumn<bool>("taken");
    QTest::newRow("nothing yet: made as the login would") << "" << 0 << false << true;
    QTest::newRow("the user's own folder") << "folder" << 0700 << false << true;
    QTest::newRow("the user's own wide-open folder, closed") << "folder" << 0777 << false << true;
    QTest::newRow("another owner's folder") << "folder" << 0700 << true << false;
    QTest::newRow("another owner's wide-open folder") << "folder" << 0777 << true << false;
    QTest::newRow("a link to a wide-open folder of the user's") << "link" << 0777 << false << false;
    QTest::newRow("a plain file") << "file" << 0644 << false << false;
}

// Regression: a runtime-<user> folder made beforehand by another user, wide
// open or as a link, was taken whatever it was.
void TestRuntimeFolder::onlyAFolderOfTheUsersOwnIsTaken() {
    QFETCH(QString, there);
    QFETCH(int, mode);
    QFETCH(bool, foreign);
    QFETCH(bool, taken);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QByteArray base = QFile::encodeName(temporary.path());
    const QByteArray usual = base + "/runtime-ann";
    const QByteArray target = base + "/elsewhere";
    if (there == u"folder") QVERIFY(mkdir(usual.constData(), 0700) == 0 && chmod(usual.constData(), mode_t(mode)) == 0);
    if (there == u"link") {
        QVERIFY(mkdir(target.constData(), 0700) == 0 && chmod(target.constData(), mode_t(mode)) == 0);
        QVERIFY(symlink(target.constData(), usual.constData()) == 0);
    }
    if (there == u"file") {
        QFile file(QFile::decodeName(usual));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(chmod(usual.constData(), mode_t(mode)) == 0);
    }
    // The folder stays the test's own: the user asking is another.
    const uid_t user = foreign ? getuid() + 1 : getuid();

    const RuntimeFolder folder = chooseRuntimeFolder(base, "ann", user);

    QVERIFY(!folder.path.isEmpty());
    QCOMPARE(folder.madeForRun, !taken);
    if (taken) {
        QCOMPARE(folder.path, usual);
    } else {
        // A private folder beside it, and what was there is left as it was.
        QVERIFY2(folder.path.startsWith(usual + "-"), folder.path.constData());
        QCOMPARE(modeOf(there == u"link" ? target : usual), mode);
        QCOMPARE(QDir(QFile::decodeName(there == u"link" ? target : usual)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
    }
    struct stat info {};
    QVERIFY(lstat(folder.path.constData(), &info) == 0);
    QVERIFY(S_ISDIR(info.st_mode));
    QCOMPARE(int(info.st_mode & 07777), 0700);
    QCOMPARE(info.st_uid, getuid());
}

void TestRuntimeFolder::aRelativeTemporaryFolderIsFoundFromAnywhere_data() {
    QTest::addColumn<bool>("foreign");  // another user's runtime-<user> stands there beforehand
    QTest::newRow("the usual folder, kept") << false;
    QTest::newRow("a private folder beside another user's, removed at the end") << true;
}

// Regression: under a relative TMPDIR the folder was given by a relative
// path, so once the program had moved on to the pupil folder its private
// folder was looked for in the wrong place, and left behind.
void TestRuntimeFolder::aRelativeTemporaryFolderIsFoundFromAnywhere() {
    QFETCH(bool, foreign);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString started = QDir::currentPath();
    const auto back = qScopeGuard([&] { QDir::setCurrent(started); });
    const auto keptTemporary = keptAsItIs("TMPDIR"), keptRuntime = keptAsItIs("XDG_RUNTIME_DIR");
    const passwd* user = getpwuid(getuid());
    QVERIFY(user);
    QVERIFY(QDir(work.path()).mkpath(QStringLiteral("tmpd")) && QDir(work.path()).mkpath(QStringLiteral("pupils")));
    if (foreign) {
        QFile file(work.filePath(QStringLiteral("tmpd/runtime-") + QFile::decodeName(user->pw_name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir::setCurrent(work.path()));
    qputenv("TMPDIR", "tmpd");
    qunsetenv("XDG_RUNTIME_DIR");

    provideRuntimeFolder();
    const QByteArray given = qgetenv("XDG_RUNTIME_DIR");
    QVERIFY(QDir::setCurrent(work.filePath(QStringLiteral("pupils"))));
    removeRuntimeFolder();

    // The working folder as the system gives it, links resolved.
    const QByteArray whole = QFile::encodeName(QFileInfo(work.path()).canonicalFilePath());
    QVERIFY2(given.startsWith(whole + "/tmpd/runtime-"), given.constData());
    QCOMPARE(QFileInfo::exists(QFile::decodeName(given)), !foreign);
    QCOMPARE(QDir(work.filePath(QStringLiteral("tmpd"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("runtime-") + QFile::decodeName(user->pw_name)});
}

QTEST_APPLESS_MAIN(TestRuntimeFolder)
#include "tst_runtimefolder.moc"
