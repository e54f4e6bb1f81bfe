#include "app/cover.h"
#include "app/mainmenu.h"
#include "app/trainer.h"
#include "fixture.h"
#include "record/pupilfile.h"

using namespace quillory;
using namespace quillory::ui;

namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// The worked example: "Ann" straight after NEW. Records 2 to 77 in file order:
// the 17 cells NEW sets to a 16-bit 0, bestdarts the empty text, the rest empty.
QByteArray annAfterNew() {
    const QList<int> zeroed = {2, 3, 27, 28, 33, 52, 55, 56, 57, 58, 61, 70, 71, 72, 73, 76, 77};
    QByteArray bytes = hex("0800030041 6E6E");
    for (int record = 2; record <= 77; ++record) {
        if (zeroed.contains(record)) bytes += hex("02000000");
        else if (record == 75) bytes += hex("08000000");
        else bytes += hex("0000");
    }
    return bytes;
}

}  // namespace

// The pupil file as the program writes it after NEW.
class TestPupilFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newWithAnnWritesTheWorkedExample();
};

void TestPupilFile::newWithAnnWritesTheWorkedExample() {
    test::Screens screens;
    startTrainer();
    test::click(form<cover>().c("Command1"));
    screens.platform().type(QStringLiteral("Ann"));
    test::click(form<mainmenu>().c("Command2"));
    const QByteArray bytes = writePupilFile(currentRecord());
    QCOMPARE(bytes.size(), 195);
    QCOMPARE(bytes.toHex(' '), annAfterNew().toHex(' '));
}

QTEST_MAIN(TestPupilFile)
#include "tst_pupilfile.moc"
