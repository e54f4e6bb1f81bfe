#include "divide/divisionframe.h"
#include "divisiontest.h"
#include "midquestion.h"

using namespace quillory;
using namespace quillory::ui;

Q_DECLARE_METATYPE(quillory::CellValue)

namespace {

CellValue& bestCell(const QString& form) {
    if (form == u"div1into3withremsum") return Module1.bestlongdiv1;
    if (form == u"div1into3dec") return Module1.bestlongdiv2;
    return Module1.bestlongdiv3;
}

}  // namespace

// Each division screen as the pupil meets it: opened from its divmenu button,
// its best time shown on opening, and the screen mid-question (the end of a
// go and Exit mid-go are tests/frames/tst_endofgo).
class TestDivisionGo : public test::ScreenTest {
    Q_OBJECT
private Q_SLOTS:
    void openedFromItsMenuButton_data();
    void openedFromItsMenuButton();
    void bestTimeOnOpening_data();
    void bestTimeOnOpening();
    void midQuestion_data();
    void midQuestion();

private:
    void everyForm() {
        QTest::addColumn<QString>("form");
        for (const char* name : {"div1into3withremsum", "div1into3dec", "div1into3frac"})
            QTest::newRow(name) << name;
    }
};

void TestDivisionGo::openedFromItsMenuButton_data() { everyForm(); }

void TestDivisionGo::openedFromItsMenuButton() {
    QFETCH(QString, form);
    Form& f = test::openFromMenu(test::divisionForm(form));
    QVERIFY(f.active());
    QVERIFY(!FormRuntime::get().form(QStringLiteral("divmenu"))->loaded());
    QCOMPARE(f.window()->windowTitle(), QStringLiteral("Division practice"));
    QVERIFY(f.c("Command11").enabled() && f.c("Command11").hasFocus());
    QVERIFY(!f.c("Command10").visible());
    for (const char* label : {"score", "time", "text17"}) QCOMPARE(f.c(label).caption(), QString());
    for (const char* box : {"text2", "text1", "text3", "Text5"}) QVERIFY(f.c(box).visible() && !f.c(box).enabled());
    for (const char* box : {"Text11", "Text12", "Text13", "Text14", "Text15", "Text16", "text4", "text10", "text18", "text19"})
        QVERIFY(!f.c(box).visible() && !f.c(box).enabled());
    test::click(f.c("Command22"));
    QVERIFY(!f.loaded());
    QVERIFY(FormRuntime::get().form(QStringLiteral("divmenu"))->active());
}

void TestDivisionGo::bestTimeOnOpening_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<CellValue>("best");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("overTheScreen");  // shown once the screen is drawn, or while it loads
    // Long division 1 shows it while it loads; the other two once their screen is drawn.
    for (const auto& [name, activate] : {std::pair{"div1into3withremsum", false}, std::pair{"div1into3dec", true},
                                         std::pair{"div1into3frac", true}}) {
        QTest::addRow("%s, 34 stored", name) << name << CellValue::number(34) << true << activate;
        QTest::addRow("%s, empty", name) << name << CellValue() << false << activate;
        QTest::addRow("%s, 0", name) << name << CellValue::int16(0) << false << activate;
    }
}

void TestDivisionGo::bestTimeOnOpening() {
    QFETCH(QString, form);
    QFETCH(CellValue, best);
    QFETCH(bool, shown);
    QFETCH(bool, overTheScreen);
    bestCell(form) = best;
    Form& f = *FormRuntime::get().form(form);
    if (shown) {
        platform().answerOk(QStringLiteral("Your best time is  34 seconds."));
        platform().whileShown = [&](const test::ScriptedPlatform::Box& box) {
            QCOMPARE(box.title, ui::applicationTitle);
            QCOMPARE(f.isVisible(), overTheScreen);
        };
    }
    test::openFromMenu(test::divisionForm(form));
    QCOMPARE(platform().shown.size(), shown ? 1 : 0);
    QVERIFY(platform().scriptUsed());
    QVERIFY(f.c("Command11").enabled());
}

void TestDivisionGo::midQuestion_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("small");  // small boxes on screen, each over the corner of a digit box
    QTest::newRow(test::remainderForm.name) << test::remainderForm.name << QStringList{"Text15", "Text16"};
    QTest::newRow(test::fractionForm.name) << test::fractionForm.name << QStringList{"Text15", "Text16"};
    QTest::newRow(test::decimalsForm.name) << test::decimalsForm.name
                                           << QStringList{"Text15", "Text16", "Text24", "Text23"};
}

// Each form rendered mid-question, its yellow box to fill where the design puts it.
void TestDivisionGo::midQuestion() {
    QFETCH(QString, form);
    QFETCH(QStringList, small);
    const test::MidQuestion& m = test::midQuestion(form);
    Form& f = test::playMidQuestion(platform(), m);
    // What is left over or carried stays readable: each small box lies over its digit box, not under it.
    for (const QString& name : small) {
        QWidget* const shown = f.c(name).widget();
        QWidget* const top = f.window()->childAt(shown->geometry().center());
        QVERIFY2(top == shown || shown->isAncestorOf(top), qPrintable(name));
    }
    test::checkOpenBox(f, f.c(m.open), QColor(Qt::yellow), 4);
}

QTEST_MAIN(TestDivisionGo)
#include "tst_divisiongo.moc"
