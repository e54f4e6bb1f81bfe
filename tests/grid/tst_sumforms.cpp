/*
 * Qt Test cases that drive the grid and lattice multiplication forms through their real controls.
 * Each case opens a form on a chosen question with begin and operands, plays moves into its boxes,
 * then checks captions, open boxes, focus, score, timer and painted pixels. Every _data slot fills
 * QTest columns that its paired slot reads back with QFETCH, so names and types must match.
 * platform() is scripted with the random draws and message-box answers the forms will use, and
 * scriptUsed() confirms they were used.
 */
#include "grid/gridforms.h"
#include "grid/latticeforms.h"
#include "sumplay.h"
#include "sumwalks.h"

using namespace quillory;
using namespace quillory::ui;
using namespace quillory::test;


// Each form with a question set directly and worked through its real boxes.
class TestSumForms : public ScreenTest {
    Q_OBJECT
private Q_SLOTS:
    void questionThroughTheBoxes_data();
    void questionThroughTheBoxes();
    void entriesClearedWithoutMarking_data();
    void entriesClearedWithoutMarking();
    void nextSetsOutTheFollowingQuestion();
    void exitMidQuestionLeavesNothingBehind();
    void closedBoxesReadInBlack_data();
    void closedBoxesReadInBlack();
};

// The walks the logic test works on the machines, played through the real boxes.
void TestSumForms::questionThroughTheBoxes_data() {
    // These column names and types must match the QFETCH lines in questionThroughTheBoxes, or
    // QTest aborts the row.
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QStringList>("moves");
    // Each walk becomes one row named after it; its form name is converted from UTF-8 to the
    // QString the form lookup takes.
    for (const SumWalk& w : sumWalks())
        QTest::newRow(w.name) << QString::fromUtf8(w.form) << w.first << w.second << w.moves;
}

void TestSumForms::questionThroughTheBoxes() {
    QFETCH(QString, form);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QStringList, moves);
    Form& f = begin(form, operands(first, second));
    // The head caption joins the operands with an x, so 34 and 7 must read "34x7".
    QCOMPARE(f.c("questionbox").caption(), QStringLiteral("%1x%2").arg(first).arg(second));
    // One tick of Timer1 is fired by hand before any move; after the walk only the timer's enabled
    // state is checked, not its count.
    f.c("Timer1").fireTimer();
    // The praise index comes from the length of the joined moves modulo 10, so it stays in 0..9
    // and differs between walks: "question1=30" and "question2=4" join to 24 characters, giving 4.
    const int praise = int(moves.join(u' ').size() % 10);
    // play gets the same index, and text17 is later expected to hold quillory::praise of it.
    play(f, platform(), moves, praise);
    // A failed check inside play records the failure but does not leave this slot, so it returns
    // here rather than checking a form left part-way.
    if (QTest::currentTestFailed()) return;
    // Praised: no box open, NEXT shown with the focus, the score counted, the clock still running.
    QCOMPARE(f.c("text17").caption(), quillory::praise(praise));
    QCOMPARE(enabledBoxes(f), 0);
    QVERIFY(f.c("Command10").visible());
    QVERIFY(f.c("Command10").hasFocus());
    QCOMPARE(f.c("score").caption(), QStringLiteral("1"));
    QVERIFY(f.c("Timer1").enabled());
    // Only grid forms are expected to empty their head, question and answer boxes once praised;
    // lattice forms are not checked here.
    if (!isLattice(f)) {
        QVERIFY(f.c("questionbox").caption().isEmpty());
        for (Control* box : f.array(QStringLiteral("question"))) QVERIFY(box->text().isEmpty());
        QVERIFY(f.c("answerbox").text().isEmpty());
    }
}

void TestSumForms::entriesClearedWithoutMarking_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");   // typed (or "paste:" and a text set at once), then Enter
    QTest::addColumn<QString>("after");  // the box's text after the Enter
    QTest::addColumn<int>("penalty");
    QTest::newRow("grid21 Enter in an empty head does nothing") << "grid21" << "question1" << "" << "" << 0;
    QTest::newRow("grid21 03 cleared at the Enter") << "grid21" << "question1" << "03" << "" << 0;
    QTest::newRow("grid21 5x cleared at the Enter") << "grid21" << "question1" << "5x" << "" << 0;
    // Typed key by key, the leading minus is removed at the next key, so "30" remains and is the
    // right tens head of 32.
    QTest::newRow("grid21 a minus typed first is cleared at the next key: 30")
        << "grid21" << "question1" << "-30" << "30" << 0;
    // Setting the whole text at once skips the per-key clearing, so "-30" reaches the Enter and is
    // marked wrong, adding 2 to the shown time.
    QTest::newRow("grid21 -30 pasted is marked wrong") << "grid21" << "question1" << "paste:-30" << "" << 2;
    // Typed key by key, "2." is cleared before the 4: only a whole text can hold 2.4.
    QTest::newRow("grid21 2.4 typed is cleared to 4 at its last key: wrong")
        << "grid21" << "question2" << "2.4" << "" << 2;
    QTest::newRow("grid21 2.4 pasted is not rounded to the 2 wanted: wrong")
        << "grid21" << "question2" << "paste:2.4" << "" << 2;
    // italian21 uses 31 x 3, whose tens head wants a plain 3, so a pasted "3.0" is cleared without
    // a mark.
    QTest::newRow("italian21 3.0 pasted is no plain 3: cleared unmarked")
        << "italian21" << "question2" << "paste:3.0" << "" << 0;
    QTest::newRow("italian21 00 cleared at the Enter") << "italian21" << "question2" << "00" << "" << 0;
    QTest::newRow("italian21 Enter in an empty half") << "italian21" << "answers2" << "" << "" << 0;
    // With 31 x 3 the tens half of 3 x 3 wants 0, so a typed "0" stays in the box and adds nothing
    // to the time.
    QTest::newRow("italian21 a zero half typed as 0 is right") << "italian21" << "answers2" << "0" << "0" << 0;
}

void TestSumForms::entriesClearedWithoutMarking() {
    QFETCH(QString, form);
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    QFETCH(int, penalty);
    // The tens half of 3 x 3 is 0.
    Form& f = begin(form, operands(form == u"grid21" ? 32 : 31, 3));
    // question2 on grid21 opens only after question1, so 30 is entered there first.
    if (box == u"question2" && form == u"grid21") play(f, platform(), QStringList{"question1=30"});
    // The halves open only after the heads, so the digits 3 and 1 and the multiplier 3 are entered
    // first.
    if (box == u"answers2") play(f, platform(), QStringList{"question2=3", "question3=1", "question20=3"});
    Control& b = control(f, box);
    // The box must be open before the keys are sent, or the row would test typing into a closed
    // box.
    QVERIFY(b.enabled());
    // mid(6) drops the six-character "paste:" prefix and sets the rest as one text, unlike
    // typeInto, which sends each key.
    if (keys.startsWith(QLatin1String("paste:"))) b.setText(keys.mid(6));
    else typeInto(b, keys);
    pressEnter(b);
    QCOMPARE(b.text(), after);
    // The shown time doubles as the mark: 0 where the entry is cleared or kept unmarked, 2 where
    // it is marked wrong.
    QCOMPARE(shownTime(f), penalty);
}

void TestSumForms::nextSetsOutTheFollowingQuestion() {
    Form& f = begin(QStringLiteral("italian22"), operands(11, 11));
    // These moves work 11 x 11 to its end: heads of 1, halves of 0 and 1, and answer digits
    // reading 121, the last move marked finished.
    play(f, platform(),
         QStringList{"question2=1", "question3=1", "question10=1", "question20=1", "answers2=0", "answers3=1",
                     "answers4=0", "answers5=1", "answers8=0", "answers9=1", "answers10=0", "answers11=1",
                     "answerbox0=1", "answerbox2=2", "answerbox4=1 finished"});
    // The four draws are used by the next question.
    platform().draws({0.5, 0.5, 0.5, 0.5});  // 55x55
    click(f.c("Command10"));
    QCOMPARE(f.c("questionbox").caption(), QStringLiteral("55x55"));
    // NEXT hides itself once the new question is set.
    QVERIFY(!f.c("Command10").visible());
    for (const char* array : {"question", "answers", "answerbox"})
        for (Control* box : f.array(QString::fromUtf8(array))) QVERIFY(box->text().isEmpty());
    QCOMPARE(f.c("text17").caption(), QStringLiteral("Set out the question."));
    // The new heads take their 5s only if the boxes open again in order.
    play(f, platform(), QStringList{"question2=5", "question3=5", "question10=5"});
}

void TestSumForms::exitMidQuestionLeavesNothingBehind() {
    // The stored 3x2 best is set to 30 so that the best-time message shown when the form opens has
    // a known text.
    Module1.best3x2 = CellValue::number(30);
    platform().answerOk(QStringLiteral("Your best time is  30 seconds."));
    Form& f = begin(QStringLiteral("grid32"), operands(347, 26));
    play(f, platform(), QStringList{"question1=300", "question2=40"});
    // Command13 leaves the form in the middle of the question.
    click(f.c("Command13"));
    QVERIFY(!f.loaded());
    QVERIFY(FormRuntime::get().form(QStringLiteral("mulmenu"))->isVisible());
    // Leaving before a go ends keeps the stored best unchanged.
    QCOMPARE(Module1.best3x2.num(), 30.0);
    // Shown again: built afresh, waiting for START, no box open.
    platform().answerOk(QStringLiteral("Your best time is  30 seconds."));
    // Opening the form again shows the scripted best-time message a second time, which scriptUsed
    // later confirms.
    f.Show();
    QCOMPARE(enabledBoxes(f), 0);
    QVERIFY(f.c("Command1").enabled());
    QVERIFY(f.c("question", 1).text().isEmpty());
    QVERIFY(platform().scriptUsed());
}

// Whether the box, as painted, writes its text in black: near-black pixels
// inside it (its frame left out), where neither the box colours nor grey show.
static bool paintsBlackText(Control& box) {
    // grab() renders the box as it is now painted, closed state and colours included.
    const QImage image = box.widget()->grab().toImage();
    // A three-pixel margin on every side keeps the frame out of the scan.
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel with all three channels below 64 counts as near-black, and the first one
            // found ends the scan.
            if (c.red() < 64 && c.green() < 64 && c.blue() < 64) return true;
        }
    return false;
}

void TestSumForms::closedBoxesReadInBlack_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QString>("closed");  // boxes right and closed, holding their digits
    // 34 x 7 gives heads 30, 4 and 7 and cells 210 and 28, all left closed with their digits.
    QTest::newRow("grid21 34x7: heads on red, cells on yellow")
        << "grid21" << 34 << 7
        << QStringList{"question1=30", "question2=4", "question10=7", "answers11=210", "answers12=28"}
        << "question1 question2 question10 answers11 answers12";
    QTest::newRow("italian21 47x6 done: heads, halves and the answer's digits")
        << "italian21" << 47 << 6
        << QStringList{"question2=4", "question3=7", "question20=6", "answers2=2", "answers3=4", "answers4=4",
                       "answers5=2", "answerbox0=2", "answerbox2=8", "answerbox4=2 finished"}
        << "question2 question3 question20 answers2 answers3 answers4 answers5 answerbox0 answerbox2 answerbox4";
    // 39 x 3 = 117 needs a carry of 1 into the hundreds, written in answerbox3, the only box
    // checked in this row.
    QTest::newRow("italian21 39x3 done: the carry box")
        << "italian21" << 39 << 3
        << QStringList{"question2=3", "question3=9", "question20=3", "answers2=0", "answers3=9", "answers4=2",
                       "answers5=7", "answerbox0=7", "answerbox2=1", "answerbox3=1", "answerbox4=1 finished"}
        << "answerbox3";
}

// Fault: a closed box showed its digits in the pale grey of disabled text,
// hardly readable on red, yellow or the lattice's peach, while the pupil
// needs them to work the cells and the answer.
void TestSumForms::closedBoxesReadInBlack() {
    QFETCH(QString, form);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QStringList, moves);
    QFETCH(QString, closed);
    Form& f = begin(form, operands(first, second));
    play(f, platform(), moves);
    if (QTest::currentTestFailed()) return;
    // Names are split on spaces; each must be closed and hold text before its pixels are checked,
    // and every failure message names the box.
    for (const QString& name : closed.split(u' ')) {
        Control& box = control(f, name);
        QVERIFY2(!box.enabled() && !box.text().isEmpty(), qPrintable(name));
        QVERIFY2(paintsBlackText(box), qPrintable(name));
    }
}

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(TestSumForms)
#include "tst_sumforms.moc"
