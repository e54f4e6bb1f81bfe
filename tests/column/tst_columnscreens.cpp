#include "columntest.h"
#include "midquestion.h"

using namespace quillory;
using namespace quillory::ui;

// Each column form rendered mid-question: the yellow box to fill is drawn where the design puts it.
class TestColumnScreens : public test::ScreenTest {
    Q_OBJECT
private Q_SLOTS:
    void midQuestion_data();
    void midQuestion();
};

void TestColumnScreens::midQuestion_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"ADD333", "sub33", "ADD333b", "sub33b"}) QTest::newRow(name) << name;
}

void TestColumnScreens::midQuestion() {
    QFETCH(QString, name);
    const test::MidQuestion& m = test::midQuestion(name);
    Form& f = test::playMidQuestion(platform(), m);
    test::checkOpenBox(f, test::control(f, QString::fromUtf8(m.open)), QColor(Qt::yellow), 4);
}

QTEST_MAIN(TestColumnScreens)
#include "tst_columnscreens.moc"
