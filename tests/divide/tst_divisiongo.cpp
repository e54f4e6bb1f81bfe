#include "divide/divisionframe.h"
#include "divisiontest.h"
#include "screenshot.h"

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
    QTest::addColumn<int>("dividend");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QStringList>("small");  // small boxes on screen, each over the corner of a digit box
    QTest::newRow(test::remainderForm.name) << test::remainderForm.name << 472 << 6
        << QStringList{"text2=6", "text1=4", "text3=7", "Text5=2", "Text11=0", "Text15=4", "Text12=7", "Text16=5", "Text13=8"}
        << "Text14" << QStringList{"Text15", "Text16"};
    QTest::newRow(test::fractionForm.name) << test::fractionForm.name << 547 << 4
        << QStringList{"text2=4", "text1=5", "text3=4", "Text5=7", "Text11=1", "Text15=1", "Text12=3", "Text16=2", "Text13=6",
                       "Text14=3"}
        << "text20" << QStringList{"Text15", "Text16"};
    QTest::newRow(test::decimalsForm.name) << test::decimalsForm.name << 314 << 8
        << QStringList{"text2=8", "text1=3", "text3=1", "Text5=4", "Text11=0", "Text15=3", "Text12=3", "Text16=7", "Text13=9",
                       "Text24=2", "Text14=2", "Text23=4"}
        << "text20" << QStringList{"Text15", "Text16", "Text24", "Text23"};
}

// Each form rendered mid-question, its yellow box to fill where the design puts it.
// With QUILLORY_SCREENS set to a folder, the images are saved there.
void TestDivisionGo::midQuestion() {
    QFETCH(QString, form);
    QFETCH(int, dividend);
    QFETCH(int, divisor);
    QFETCH(QStringList, moves);
    QFETCH(QString, open);
    QFETCH(QStringList, small);
    Form& f = test::startOn(test::divisionForm(form), dividend, divisor);
    for (int tick = 0; tick < 42; ++tick) f.c("Timer1").fireTimer();
    test::work(f, moves, platform());
    // What is left over or carried stays readable: each small box lies over its digit box, not under it.
    for (const QString& name : small) {
        QWidget* const shown = f.c(name).widget();
        QWidget* const top = f.window()->childAt(shown->geometry().center());
        QVERIFY2(top == shown || shown->isAncestorOf(top), qPrintable(name));
    }
    Control& box = f.c(open);
    test::checkOpenBoxAndSave(f, box, form);
}

QTEST_MAIN(TestDivisionGo)
#include "tst_divisiongo.moc"
