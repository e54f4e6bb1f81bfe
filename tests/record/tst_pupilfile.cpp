/*
 * Plays the real screens through NEW with the name Ann typed, then checks that the current record
 * is written as the 195-byte worked example that the codec tests also read.
 */
#include "app/cover.h"
#include "app/mainmenu.h"
#include "app/trainer.h"
#include "fixture.h"
#include "pupilbytes.h"
#include "record/pupilfile.h"

using namespace quillory;
using namespace quillory::ui;

// The pupil file as the program writes it after NEW.
class TestPupilFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newWithAnnWritesTheWorkedExample();
};

void TestPupilFile::newWithAnnWritesTheWorkedExample() {
    test::Screens screens;
    test::openMenu();
    screens.platform().type(QStringLiteral("Ann"));
    test::click(form<mainmenu>().c("Command2"));
    const QByteArray bytes = writePupilFile(currentRecord());
    // The whole record, not only its start, must match.
    QCOMPARE(bytes.size(), 195);
    QCOMPARE(bytes.toHex(' '), test::annAfterNew().toHex(' '));
}

QTEST_MAIN(TestPupilFile)
#include "tst_pupilfile.moc"
