#include "column/ADD333.h"
#include "column/ADD333b.h"
#include "column/sub33.h"
#include "column/sub33b.h"
#include "columntest.h"
#include "screenshot.h"

using namespace quillory;
using namespace quillory::ui;

// Each column form rendered mid-question: the yellow box to fill is drawn where
// the design puts it. With QUILLORY_SCREENS set to a folder, the images are saved there.
class TestColumnScreens : public test::ScreenTest {
    Q_OBJECT
private Q_SLOTS:
    void midQuestion_data();
    void midQuestion();
};

void TestColumnScreens::midQuestion_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("moves");  // clicks ("Label2") and entries ("Text11=5") before the picture
    QTest::addColumn<QString>("open");       // the box to fill at that point
    QTest::newRow("ADD333") << "ADD333" << QStringList{"Text11=9", "Text15=1"} << "Text12";
    QTest::newRow("sub33") << "sub33" << QStringList{"Label1", "Label2", "Text11=5"} << "Text12";
    QTest::newRow("ADD333b") << "ADD333b" << QStringList{"answers0=1", "answers1=7", "answers2=0", "answers3=0"}
                             << "answers4";
    QTest::newRow("sub33b") << "sub33b" << QStringList{"answers1=3", "answers2=0", "answers3=0"} << "answers5";
}

void TestColumnScreens::midQuestion() {
    QFETCH(QString, name);
    QFETCH(QStringList, moves);
    QFETCH(QString, open);
    test::ScriptedPlatform& p = platform();
    if (name == u"ADD333") test::scriptAddition(p, 368, 475, 126);  // 969
    else if (name == u"sub33") test::scriptColumnSubtraction(p, 502, 137);
    else if (name == u"ADD333b") test::scriptAddition(p, 476, 758, 693);
    else test::scriptPartialDifference(p, 523, 278);
    Form& f = *FormRuntime::get().form(name);
    f.Show();
    test::click(f.c("Command11"));
    for (int tick = 0; tick < 17; ++tick) f.c("Timer1").fireTimer();
    for (const QString& move : moves) {
        if (move.contains(u'=')) test::enter(test::control(f, move.section(u'=', 0, 0)), move.section(u'=', 1));
        else test::click(f.c(move));
    }
    Control& box = test::control(f, open);
    test::checkOpenBoxAndSave(f, box, name);
}

QTEST_MAIN(TestColumnScreens)
#include "tst_columnscreens.moc"
