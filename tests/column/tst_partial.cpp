/*
 * Drives the ADD333b partial-sums and sub33b partial-differences forms through their boxes with
 * fixed questions. start opens a form, clicks Command11 and then asks the given numbers, so each
 * test works a known question. walk hands the moves to the shared screen walker. Before each key
 * it uses columnOf and the Screen tables to check the prompt and which column is highlighted, and
 * afterwards it checks that every box not asked stayed empty. entryIsJudgedOnlyOnEnter probes how
 * one typed entry is judged, and equalBottomDigitsAreDrawnAgain checks how sub33b draws its bottom
 * number from scripted draws.
 */
#include "column/ADD333b.h"
#include "column/sub33b.h"
#include "columntest.h"

using namespace quillory;
using namespace quillory::ui;

namespace {
// Expected whenever an answerbox is being filled, in either form, because those boxes belong to no
// column.
const QString answerPrompt = QStringLiteral("Calculate the answer to the question.");
// Both lists are indexed by the column number columnOf returns, 0 hundreds to 2 units: walk reads
// prompts for the expected instruction and columns for the highlight check.
struct Screen {
    QStringList prompts;             // hundreds, tens, units
    QList<QStringList> columns;      // the digit labels of each column
};
// Addition lists three digit labels per column and subtraction two, matching the three and two
// numbers that start asks.
const Screen addition{{"Add the hundreds.", "Add the tens.", "Add the units."},
                      {{"text20", "text1", "text10"}, {"text19", "text3", "text4"}, {"text18", "Text5", "text2"}}};
const Screen subtraction{{"Subtract the hundreds.", "Subtract the tens.", "Subtract the units."},
                         {{"text1", "text10"}, {"text3", "text4"}, {"Text5", "text2"}}};

// The column a partial-result box belongs to (0 hundreds, 1 tens, 2 units), -1 for the answer.
int columnOf(const QString& where) {
    // The answer boxes sit outside the three columns, so -1 makes walk expect answerPrompt and no
    // highlighted column.
    if (where.startsWith(QStringLiteral("answerbox"))) return -1;
    // mid(7) skips the seven letters of "answers": "answers5" gives 5, which falls in 4..6 and
    // maps to the tens column 1, while 0..3 give hundreds and 7 and up give units.
    const int index = where.mid(7).toInt();
    return index <= 3 ? 0 : index <= 6 ? 1 : 2;
}
// The answers boxes come first, then the answerbox boxes, so walk can check every box of both
// kinds for emptiness.
std::vector<Control*> allBoxes(Form& f) {
    std::vector<Control*> all = f.array(QStringLiteral("answers"));
    for (Control* b : f.array(QStringLiteral("answerbox"))) all.push_back(b);
    return all;
}
}  // namespace

// The partial-sums and partial-differences forms worked through the real boxes.
class TestPartial : public test::ScreenTest {
    Q_OBJECT
private Q_SLOTS:

    void walk_data();
    void walk();
    void entryIsJudgedOnlyOnEnter_data();
    void entryIsJudgedOnlyOnEnter();
    void equalBottomDigitsAreDrawnAgain();

private:
    // Command11 starts the go before ask sets the numbers; any name other than ADD333b is treated
    // as sub33b and uses only the first two numbers.
    Form& start(const QString& name, const QList<int>& numbers) {
        Form& f = *FormRuntime::get().form(name);
        f.Show();
        test::click(f.c("Command11"));
        if (name == u"ADD333b") form<ADD333b>().ask(ThreeNumbers::of(numbers[0], numbers[1], numbers[2]));
        else form<sub33b>().ask(TwoNumbers::of(numbers[0], numbers[1]));
        return f;
    }
};

// Rows leave out boxes the numbers make empty: 100+100+100 has no answers0, answers4 or answers7,
// and 300-299 = 1 fills only answerbox2.
void TestPartial::walk_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QStringList>("moves");  // the screen walker's moves (screenwalk.h)
    QTest::newRow("999+999+999 every box") << "ADD333b" << QList<int>{999, 999, 999}
        << QStringList{"answers0=2", "answers1=7", "answers2=0", "answers3=0", "answers4=2", "answers5=7",
                       "answers6=0", "answers7=2", "answers8=7", "answerbox0=2", "answerbox1=9", "answerbox2=9",
                       "answerbox3=7 finished"};
    QTest::newRow("100+100+100 no leading boxes") << "ADD333b" << QList<int>{100, 100, 100}
        << QStringList{"answers1=3", "answers2=0", "answers3=0", "answers5=0", "answers6=0", "answers8=0",
                       "answerbox1=3", "answerbox2=0", "answerbox3=0 finished"};
    QTest::newRow("400+700+600 hundreds 17, wrong 17 in one box") << "ADD333b" << QList<int>{400, 700, 600}
        << QStringList{"answers0=17 wrong", "answers0=1", "answers1=7", "answers2=0", "answers3=0", "answers5=0",
                       "answers6=0", "answers8=0", "answerbox0=1", "answerbox1=7", "answerbox2=0", "answerbox3=0 finished"};
    // Tens 2-7 is -5, so 5 is rejected and -5 accepted; units 3-8 is also -5, typed as -05; the
    // answer 245 fills all three answer boxes.
    QTest::newRow("523-278 negative partial differences") << "sub33b" << QList<int>{523, 278}
        << QStringList{"answers1=3", "answers2=0", "answers3=0", "answers5=5 wrong", "answers5=-5", "answers6=0",
                       "answers8=-05", "answerbox0=2", "answerbox1=4", "answerbox2=5 finished"};
    QTest::newRow("300-299 only the units of the answer") << "sub33b" << QList<int>{300, 299}
        << QStringList{"answers1=1", "answers2=0", "answers3=0", "answers5=-9", "answers6=0", "answers8=-9",
                       "answerbox2=1 finished"};
    // Hundreds 5-4 = 1, tens 1-8 = -7, units 2-7 = -5, and the answer 25 needs only answerbox1 and
    // answerbox2.
    QTest::newRow("512-487 answer from the tens") << "sub33b" << QList<int>{512, 487}
        << QStringList{"answers1=1", "answers2=0", "answers3=0", "answers5=-7", "answers6=0", "answers8=-5",
                       "answerbox1=2", "answerbox2=5 finished"};
}

void TestPartial::walk() {
    QFETCH(QString, name);
    QFETCH(QList<int>, numbers);
    QFETCH(QStringList, moves);
    Form& f = start(name, numbers);
    // Any name but ADD333b takes the subtraction table, as start does.
    const Screen& screen = name == u"ADD333b" ? addition : subtraction;
    // Each box's prompt comes from its column, so a wrong mapping in columnOf shows up as a prompt
    // mismatch.
    test::ScreenWalk w = {.praise = 4, .prompt = [&](const QString& box) {
        const int column = columnOf(box);
        return column < 0 ? answerPrompt : screen.prompts[column];
    }};
    // The column being worked is highlighted in the numbers.
    w.beforeKey = [&](const QString& box) {
        // For an answerbox the column is -1, so every digit label must show the plain colour
        // 0x8080FF.
        const int column = columnOf(box);
        for (int c = 0; c < 3; ++c)
            for (const QString& label : screen.columns[c])
                QCOMPARE(f.c(label).backColour(), c == column ? 0xFFC0FFu : 0x8080FFu);
    };
    // The static_cast requires that both named forms are PartialFrame objects.
    test::walkScreen(static_cast<PartialFrame&>(f), platform(), w, moves);
    // The boxes not asked stayed empty.
    QStringList answered;
    // Wrong attempts are left out, so a box that was only tried wrongly counts as unasked; the
    // text before '=' is the box, e.g. "answerbox3=7 finished" gives answerbox3.
    for (const QString& move : moves)
        if (!move.endsWith(QLatin1String(" wrong"))) answered << move.section(u'=', 0, 0);
    // name() plus index() rebuilds the same spelling as the moves, e.g. answers and 0 give
    // answers0.
    for (Control* b : allBoxes(f))
        if (!answered.contains(b->name() + QString::number(b->index()))) QCOMPARE(b->text(), QString());
}

// after is the box text once judged; right means one beep and a closed box; time is the time
// caption, 2 after a wrong entry and 0 when the entry is cleared or right.
void TestPartial::entryIsJudgedOnlyOnEnter_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("time");
    // 823 - 178: the hundreds box answers1 expects 7, the tens box answers5 expects -5.
    QTest::newRow("7 without Enter marks nothing") << "answers1" << "7" << false << "7" << false << "0";
    QTest::newRow("7 right") << "answers1" << "7" << true << "7" << true << "0";
    // A leading zero, a sign, a decimal point, a blank or a letter clears the entry at no cost,
    // unlike 7.5 and -7, which are wrong.
    QTest::newRow("07 cleared without penalty") << "answers1" << "07" << true << "" << false << "0";
    QTest::newRow("+7 cleared") << "answers1" << "+7" << true << "" << false << "0";
    QTest::newRow("7.0 cleared") << "answers1" << "7.0" << true << "" << false << "0";
    QTest::newRow("7 with a blank after cleared") << "answers1" << "7 " << true << "" << false << "0";
    QTest::newRow("7a cleared") << "answers1" << "7a" << true << "" << false << "0";
    QTest::newRow("00 cleared") << "answers1" << "00" << true << "" << false << "0";
    QTest::newRow("-0 cleared") << "answers1" << "-0" << true << "" << false << "0";
    QTest::newRow("Enter on an empty box does nothing") << "answers1" << "" << true << "" << false << "0";
    QTest::newRow("7.5 wrong") << "answers1" << "7.5" << true << "" << false << "2";
    QTest::newRow("-7 wrong") << "answers1" << "-7" << true << "" << false << "2";
    // A number too large for the box is marked wrong like any other.
    QTest::newRow("99999999 simply wrong") << "answers1" << "99999999" << true << "" << false << "2";
    QTest::newRow("-5 right where -5 is due") << "answers5" << "-5" << true << "-5" << true << "0";
    // A zero after the minus sign is accepted where -5 is due, while 07 and -0 in the hundreds box
    // are cleared.
    QTest::newRow("-05 right where -5 is due") << "answers5" << "-05" << true << "-05" << true << "0";
    QTest::newRow("5 wrong where -5 is due") << "answers5" << "5" << true << "" << false << "2";
}

void TestPartial::entryIsJudgedOnlyOnEnter() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(QString, after);
    QFETCH(bool, right);
    QFETCH(QString, time);
    // 823 - 178 makes the hundreds 7 and the tens 2-7 = -5.
    Form& f = start(QStringLiteral("sub33b"), {823, 178});
    // The tens box answers5 is only reached once answers1, answers2 and answers3 hold their right
    // 7, 0 and 0.
    if (box == u"answers5")
        for (int index : {1, 2, 3}) test::enter(f.c("answers", index), index == 1 ? QStringLiteral("7") : QStringLiteral("0"));
    // Beeps are counted from here, so the entries before do not affect the check.
    const int beeps = platform().beeps;
    Control& b = test::control(f, box);
    test::typeInto(b, typed);
    if (enter) test::pressEnter(b);
    QCOMPARE(b.text(), after);
    // Only a right entry beeps, once; cleared and wrong entries make no sound.
    QCOMPARE(platform().beeps, beeps + (right ? 1 : 0));
    // A right box is closed; every other outcome leaves it open for another try.
    QCOMPARE(b.enabled(), !right);
    QCOMPARE(f.c("time").caption(), time);
}

void TestPartial::equalBottomDigitsAreDrawnAgain() {
    sub33b& f = form<sub33b>();
    f.Show();
    // 555 over 1?? : the bottom tens come out 5, again 5, then 7; the units 5, then 2.
    platform().draws({(5 - 3 + 0.5) / 7, 0.55, 0.55, 0.05, 0.55, 4.5 / 9, 6.5 / 9, 0.55, 1.5 / 9});
    test::click(f.c("Command11"));
    // The bottom tens and units both end up differing from the top's 5, so 172 shows that a digit
    // equal to the one above is drawn again.
    QCOMPARE(f.question().secondnum(), 172);
    QCOMPARE(f.c("text4").caption(), QStringLiteral("7"));
    QCOMPARE(f.c("text2").caption(), QStringLiteral("2"));
    // The log must match exactly, so an extra or skipped draw fails the test.
    QCOMPARE(platform().drawLog, QStringLiteral("FFFFFFFFF"));
}

QTEST_MAIN(TestPartial)
#include "tst_partial.moc"
