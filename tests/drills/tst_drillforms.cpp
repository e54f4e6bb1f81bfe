/*
 * Drives each drill form through the screen test harness and checks what it shows and stores. The
 * data functions build rows of form name, menu cells and scripted draws. Each test opens the form
 * with drill(), shows it, then acts through click(), enter() or playGo(), and reads back captions,
 * focus, beeps and record cells. The helpers rebuild the question on screen, find a record cell by
 * its name and name the menu each form returns to. savedTag writes the current record to bytes and
 * reads back the kind tag of one record.
 */
#include "record/pupilfile.h"
#include "drawscript.h"
#include "goplay.h"

#include <QLineEdit>

using namespace quillory;
using namespace quillory::ui;
using namespace quillory::test;

namespace {

// Looks the name up in the recordCells table and returns the Module1 member it points to, so a
// test can both preset a cell and read it by its string name. An unknown name does not return:
// qFatal stops the whole run.
CellValue& recordCell(const QString& name) {
    for (const RecordCell& cell : recordCells)
        if (QString::fromUtf8(cell.name) == name) return Module1.*cell.cell;
    qFatal("no record cell %s", qPrintable(name));
}

QString questionShown(Form& f) {
    // The forms differ in which box takes the answer. When Text5 is a text box the pupil answers a
    // sum, so the question is text1, the sign and text3, as in "7 + 5 =". Otherwise text3 is the
    // answer box and Text5 holds the target, giving "3 + ? = 10".
    const bool sums = f.c("Text5").kind() == ControlKind::TextBox;
    return f.c("text1").caption() + u' ' + f.c("text2").caption() + u' ' +
           (sums ? f.c("text3").caption() + QStringLiteral(" =") : QStringLiteral("? = ") + f.c("Text5").caption());
}

// Every form not named in the three checks falls through to the multiplication menu, which covers
// mul11, mentmul and maketentimes in the rows below.
QString menuOf(const QString& form) {
    if (form == u"add11" || form == u"maketen" || form == u"makeany") return QStringLiteral("addmenu");
    if (form == u"sub11" || form == u"maketensub" || form == u"makeanysub") return QStringLiteral("submenu");
    if (form == u"div11" || form == u"maketendiv") return QStringLiteral("divmenu");
    return QStringLiteral("mulmenu");
}

}  // namespace

class TestDrillForms : public test::ScreenTest {
    Q_OBJECT
private Q_SLOTS:

    void eachFormOpensReady_data();
    void eachFormOpensReady();
    void questionsFromScriptedDraws_data();
    void questionsFromScriptedDraws();
    void bestCellOfEveryCombination_data();
    void bestCellOfEveryCombination();
};

// One row per drill form: the window caption, its size before px() converts it, the sign in text2,
// which box takes the answer, what the label across from that box shows before a go starts, and
// which control holds focus on opening.
void TestDrillForms::eachFormOpensReady_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("result");  // the label across from the answer box
    QTest::addColumn<QString>("focus");
    QTest::newRow("add11") << "add11" << "Addition practice" << 11910 << 8520 << "+" << "Text5" << "" << "Command12";
    QTest::newRow("sub11") << "sub11" << "Subtraction practice" << 12000 << 9000 << "-" << "Text5" << "" << "Command11";
    QTest::newRow("mul11") << "mul11" << "Multiplication practice" << 12000 << 9000 << "x" << "Text5" << "" << "Command11";
    QTest::newRow("mentmul") << "mentmul" << "Multiplication practice" << 12000 << 9000 << "x" << "Text5" << "" << "Command11";
    QTest::newRow("div11") << "div11" << "Division practice" << 11910 << 8520 << "÷" << "Text5" << "" << "Command12";
    QTest::newRow("maketen") << "maketen" << "Make 10" << 11910 << 8520 << "+" << "text3" << "10" << "Command11";
    QTest::newRow("makeany") << "makeany" << "Make Any" << 12000 << 9000 << "+" << "text3" << "" << "Command12";
    QTest::newRow("maketensub") << "maketensub" << "Make 10" << 11910 << 8520 << "-" << "text3" << "10" << "Command12";
    QTest::newRow("makeanysub") << "makeanysub" << "Make ?" << 12000 << 9000 << "-" << "text3" << "" << "Command11";
    QTest::newRow("maketentimes") << "maketentimes" << "Make Any" << 11910 << 8520 << "x" << "text3" << "" << "Command12";
    QTest::newRow("maketendiv") << "maketendiv" << "Make Ten" << 12000 << 9000 << "÷" << "text3" << "10" << "Command11";
}

void TestDrillForms::eachFormOpensReady() {
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, sign);
    QFETCH(QString, box);
    QFETCH(QString, result);
    QFETCH(QString, focus);
    Form& f = drill(form);
    f.Show();
    QVERIFY(platform().shown.isEmpty());
    QCOMPARE(f.window()->windowTitle(), caption);
    QCOMPARE(f.window()->size(), QSize(px(width), px(height)));
    QCOMPARE(f.c("text2").caption(), sign);
    QCOMPARE(f.c("text4").caption(), QStringLiteral("="));
    Control& answer = f.c(box);
    QVERIFY(qobject_cast<QLineEdit*>(answer.widget()));
    QVERIFY(!answer.enabled() && answer.text().isEmpty());
    // Picks whichever of text3 and Text5 is not the answer box. For sum forms text3 is still blank
    // before the first question; for make forms with a fixed target, Text5 already shows 10.
    QCOMPARE(f.c(box == u"Text5" ? "text3" : "Text5").caption(), result);
    QCOMPARE(f.c("scorelabel").caption(), QStringLiteral("Score"));
    QCOMPARE(f.c("timelabel").caption(), QStringLiteral("Time"));
    QVERIFY(f.c("score").caption().isEmpty() && f.c("time").caption().isEmpty());
    // Before a go, the button that starts it is live and the one-second timer is stopped.
    QVERIFY(f.c("Command11").enabled() && !f.c("Timer1").enabled());
    QCOMPARE(f.c("Timer1").interval(), 1000);
    QVERIFY(f.c(focus).hasFocus());

    // The window's close button leaves as Exit does, for the menu that opened it.
    f.window()->close();
    QVERIFY(!f.loaded());
    QVERIFY(FormRuntime::get().form(menuOf(form))->isVisible());
}

// Each row sets menu cells, scripts the draws for the first question, and gives one answer that
// must be accepted and one that must not. The row names record the edges. The add, sub and make
// forms accept an answer up to 0.01 away, such as 5.005 for 2 + 3, and reject 5.02. The times and
// division forms reject an answer that is only 0.001 or 0.005 off.
void TestDrillForms::questionsFromScriptedDraws_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("draws");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("wrong");
    auto row = [](const char* name, const char* form, const char* cells, const char* draws, const char* question,
                  const char* right, const char* wrong) {
        QTest::newRow(name) << form << cells << draws << question << right << wrong;
    };
    row("add11 level 2 kind 5: 7 + 5", "add11", "addlevel=2", "4/8 6/9 2/6", "7 + 5 =", "12", "13");
    row("add11 level 4: 57 + 91", "add11", "addlevel=4 addneg=0 adddec=0", "4/9 6/9 8/9 0/9", "57 + 91 =", "148", "147");
    row("add11 both options: -0.3 + 1.1", "add11", "addlevel=1 addneg=1 adddec=1", "0/4 0/9 8/9 0/9 0/2 1/2",
        "-0.3 + 1.1 =", "0.8", "0.9");
    row("add11 decimals: 0.7 + 1.1 takes 1.8", "add11", "addlevel=1 adddec=1", "0/4 0/9 4/9 0/9", "0.7 + 1.1 =", "1.8", "1.9");
    row("add11 within 0.01: 5.005 right, 5.02 wrong", "add11", "addlevel=1", "1/4 1/8 2/7", "2 + 3 =", "5.005", "5.02");
    row("sub11 level 4 kind 2: 34 - 37 asks for -3", "sub11", "sublevel=4", "n:1/4 2/9 3/9 2/3 2/5", "34 - 37 =", "-3", "3");
    row("sub11 level 4 kind 3: 15 - -75", "sub11", "sublevel=4", "n:2/4 0/19 4/9 0/18 4/5", "15 - -75 =", "90", "-60");
    row("sub11 level 3 kind 2: 147 - 70", "sub11", "sublevel=3", "1/3 4/9 6/9 2/5", "147 - 70 =", "77", "76");
    row("sub11 within 0.01: 6.005 right, 5.98 wrong", "sub11", "sublevel=1", "0/4 6/9", "7 - 1 =", "6.005", "5.98");
    row("sub11 both options: -0.3 - 1.1", "sub11", "sublevel=1 subneg=1 subdec=1", "0/4 0/9 8/9 0/9 0/2 1/2",
        "-0.3 - 1.1 =", "-1.4", "1.4");
    row("mul11 ignores Negatives: 10 x 1", "mul11", "mulneg=1", "9/10 0/10", "10 x 1 =", "10", "10.001");
    row("mentmul 59 x 10", "mentmul", "mulneg=1", "49/50 9/10", "59 x 10 =", "590", "590.001");
    row("div11 division 1: 56 ÷ 7", "div11", "divlevel=0", "6/10 8/10", "56 ÷ 7 =", "8", "7");
    row("div11 division 2 with negatives: -126 ÷ 14", "div11", "divlevel=1 divneg=1", "4/10 9/10 1/2 0/2", "-126 ÷ 14 =", "-9", "9");
    // The last sign draw negates the quotient 0, and the dividend built from it must still read 0,
    // not -0.
    row("div11 a negated 0 shows 0", "div11", "divneg=1", "6/10 0/10 1/2 0/2", "0 ÷ 7 =", "0", "7");
    row("div11 is exact: 8.001 wrong", "div11", "divlevel=0", "6/10 8/10", "56 ÷ 7 =", "8", "8.001");
    row("maketen 3 + ? = 10: 7.005 right, 7.02 wrong", "maketen", "", "2/10", "3 + ? = 10", "7.005", "7.02");
    row("maketen both options: 19.9 + ? asks for -9.9", "maketen", "addneg=1 adddec=1", "299/300", "19.9 + ? = 10", "-9.9", "9.9");
    row("makeany negatives: 19 + ? = 2 asks for -17", "makeany", "addneg=1", "1/20 n:29/30", "19 + ? = 2", "-17", "17");
    row("makeany decimals: 0.1 + ? = 1", "makeany", "adddec=1", "0/20 n:0/10", "0.1 + ? = 1", "0.9", "0.8");
    row("makeany within 0.01: 0.905 right, 0.92 wrong", "makeany", "adddec=1", "0/20 n:0/10", "0.1 + ? = 1", "0.905", "0.92");
    row("maketensub decimals: 49.9 - ? = 10", "maketensub", "subdec=1", "399/400", "49.9 - ? = 10", "39.9", "39.8");
    row("maketensub negatives: -10 - ? = 10", "maketensub", "subneg=1", "0/40", "-10 - ? = 10", "-20", "20");
    row("maketensub within 0.01: 38.995 right, 39.02 wrong", "maketensub", "", "39/40", "49 - ? = 10", "38.995", "39.02");
    row("makeanysub: 19 - ? = 9", "makeanysub", "", "19/20 9/10 10/11", "19 - ? = 9", "10", "9");
    row("makeanysub within 0.01: 10.005 right, 9.98 wrong", "makeanysub", "", "19/20 9/10 10/11", "19 - ? = 9", "10.005", "9.98");
    row("makeanysub decimals: 19.9 - ? = 19", "makeanysub", "subdec=1", "19/20 9/10", "19.9 - ? = 19", "0.9", "0.8");
    row("maketentimes negatives: 3 x ? = -12 asks for -4", "maketentimes", "mulneg=1", "2/10 3/10 1/2 0/2", "3 x ? = -12", "-4", "4");
    row("maketentimes is exact: 4.001 wrong", "maketentimes", "", "2/10 3/10", "3 x ? = 12", "4", "4.001");
    row("maketendiv negatives: 12 ÷ ? = -4 asks for -3", "maketendiv", "divneg=1", "2/10 3/10 0/2 0/2", "12 ÷ ? = -4", "-3", "3");
    row("maketendiv at its largest: 100 ÷ ? = 10", "maketendiv", "divneg=0", "9/10 9/10", "100 ÷ ? = 10", "10", "10.005");
}

void TestDrillForms::questionsFromScriptedDraws() {
    QFETCH(QString, form);
    QFETCH(QString, cells);
    QFETCH(QString, draws);
    QFETCH(QString, question);
    QFETCH(QString, right);
    QFETCH(QString, wrong);
    setMenuCells(cells);
    Form& f = drill(form);
    f.Show();
    // Queues every scripted fraction before the start click, so the first question is built from
    // exactly these draws. drawLog must then list the same kinds in the same order.
    for (const ScriptedDraw& d : parseDraws(draws)) platform().draws({d.fraction});
    click(f.c("Command11"));
    QCOMPARE(platform().drawLog, drawKinds(draws));
    QCOMPARE(questionShown(f), question);

    // A wrong answer keeps the question and adds two seconds to a time that has had no ticks yet,
    // so time reads 2. It also clears the box for another try.
    enter(f, wrong);
    QCOMPARE(f.c("time").caption(), QStringLiteral("2"));
    QCOMPARE(questionShown(f), question);
    QVERIFY(answerBox(f).text().isEmpty() && answerBox(f).hasFocus());

    // The right answer then scores 1 and beeps once, without changing the time.
    enter(f, right);
    QCOMPARE(f.c("score").caption(), QStringLiteral("1"));
    QCOMPARE(f.c("time").caption(), QStringLiteral("2"));
    QCOMPARE(platform().beeps, 1);
    QVERIFY(answerBox(f).text().isEmpty() && answerBox(f).hasFocus());
}

// The kind tag a record would be saved with, read back from the file's bytes.
static PupilTag savedTag(int record) {
    const QByteArray bytes = writePupilFile(currentRecord());
    qsizetype at = 0;
    // Each record is a two-byte little-endian tag followed by a payload whose size the tag gives:
    // none, 2, 4 or 8 bytes, or, for Text, a two-byte length and then that many bytes. Records
    // count from 1 and the loop has no end test, so the record must exist. Example: after an Int16
    // record and a two-character Text record, record 3 is read at byte 10, since 0 + 2 + 2 = 4 and
    // then 4 + 2 + 2 + 2 = 10.
    for (int r = 1;; ++r) {
        const auto tag = PupilTag(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8);
        if (r == record) return tag;
        at += 2;
        switch (tag) {
        case PupilTag::Empty: break;
        case PupilTag::Int16: at += 2; break;
        case PupilTag::Int32: at += 4; break;
        case PupilTag::Double: at += 8; break;
        case PupilTag::Text: at += 2 + (quint8(bytes[at]) | quint8(bytes[at + 1]) << 8); break;
        }
    }
}

void TestDrillForms::bestCellOfEveryCombination_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("best");
    QTest::addColumn<bool>("asText");
    // The suffix index is the column number, in which bit 0 turns the negatives cell on and bit 1
    // the decimals cell.
    const char* const suffix[4] = {"", "neg", "dec", "negdec"};
    auto columns = [&](const char* form, const char* neg, const char* dec, const QString& level, const QString& stem, bool asText) {
        for (int column = 0; column < 4; ++column) {
            // For column 3 with level "addlevel=2" this gives the cells "addlevel=2 addneg=1
            // adddec=1" and the best cell "bestadd2negdec". With no level the cells start with a
            // space, which only the row name trims.
            const QString cells = level + QStringLiteral(" %1=%2 %3=%4").arg(QLatin1String(neg)).arg(column & 1).arg(QLatin1String(dec)).arg(column >> 1);
            const QString best = stem + QLatin1String(suffix[column]);
            QTest::addRow("%s %s -> %s", form, qPrintable(cells.trimmed()), qPrintable(best)) << form << cells << best << asText;
        }
    };
    // Four columns for each level of the add and sub drills and four for each make form. Then the
    // loop below adds two rows per form for six forms, one for each neg setting: 60 rows in all.
    for (int level = 1; level <= 4; ++level) {
        columns("add11", "addneg", "adddec", QStringLiteral("addlevel=%1").arg(level), QStringLiteral("bestadd%1").arg(level), false);
        columns("sub11", "subneg", "subdec", QStringLiteral("sublevel=%1").arg(level), QStringLiteral("bestsub%1").arg(level), false);
    }
    columns("maketen", "addneg", "adddec", QString(), QStringLiteral("bestmaketen"), true);
    columns("makeany", "addneg", "adddec", QString(), QStringLiteral("bestmakeany"), true);
    columns("maketensub", "subneg", "subdec", QString(), QStringLiteral("bestmaketensub"), true);
    columns("makeanysub", "subneg", "subdec", QString(), QStringLiteral("bestmakeanysub"), true);
    for (int neg = 0; neg <= 1; ++neg) {
        const QString n = neg ? QStringLiteral("neg") : QString();
        const QString mul = QStringLiteral("mulneg=%1").arg(neg);
        const QString div = QStringLiteral("divneg=%1").arg(neg);
        // mul11 and mentmul keep one best cell whichever way mulneg is set, while maketentimes and
        // the division forms add the neg suffix. Of these, only maketentimes stores its time as
        // text.
        QTest::addRow("mul11 %s", qPrintable(mul)) << "mul11" << mul << "besttables" << false;
        QTest::addRow("mentmul %s never writes bestmentmulneg", qPrintable(mul)) << "mentmul" << mul << "bestmentmul" << false;
        QTest::addRow("maketentimes %s", qPrintable(mul)) << "maketentimes" << mul << "bestmaketentimes" + n << true;
        QTest::addRow("maketendiv %s", qPrintable(div)) << "maketendiv" << div << "bestmaketendiv" + n << false;
        QTest::addRow("div11 Division 1 %s", qPrintable(div)) << "div11" << "divlevel=0 " + div << "bestdiv1" + n << false;
        QTest::addRow("div11 Division 2 %s", qPrintable(div)) << "div11" << "divlevel=1 " + div << "bestdiv2" + n << false;
    }
}

// The cell announced on activation is the cell the go updates, in the kind the form stores.
void TestDrillForms::bestCellOfEveryCombination() {
    QFETCH(QString, form);
    QFETCH(QString, cells);
    QFETCH(QString, best);
    QFETCH(bool, asText);
    setMenuCells(cells);
    // The preset 50 has to match the scripted best-time message, and platform().scriptUsed() later
    // confirms that this message was asked.
    recordCell(best) = asText ? CellValue::text(QStringLiteral("50")) : CellValue::number(50);
    platform().answerOk(QStringLiteral("Your best time is  50 seconds."));
    Form& f = drill(form);
    f.Show();
    playGo(platform(), f, 30, vbNo, completed(10, 30, true));
    QVERIFY(platform().scriptUsed());
    // Every record cell except the best one must stay empty. The best one must hold 30 in place of
    // 50, in the same kind, and be saved with a Text or Double tag to match.
    for (const RecordCell& cell : recordCells) {
        const CellValue& value = Module1.*cell.cell;
        if (QString::fromUtf8(cell.name) != best) QVERIFY2(value.isEmpty(), cell.name);
        else {
            QCOMPARE(value, asText ? CellValue::text(QStringLiteral("30")) : CellValue::number(30));
            QCOMPARE(savedTag(cell.record), asText ? PupilTag::Text : PupilTag::Double);
        }
    }
}

QTEST_MAIN(TestDrillForms)
#include "tst_drillforms.moc"
