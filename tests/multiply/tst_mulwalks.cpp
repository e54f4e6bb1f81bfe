/*
 * Drives each multiplication form through a question set directly, then types a scripted sequence
 * of moves into its answer boxes and checks the screen before every key. walk_data builds one row
 * per form and case through addRows, and walk shows the named form, sets the question and checks
 * that the operand labels carry its digits. It then hands the moves to the screen walker. The
 * walker's beforeKey callback checks, before every key, which operand digits are highlighted and
 * that the question is not yet finished, and the test ends by requiring the question finished with
 * no digit highlighted.
 */
#include "multest.h"

using namespace quillory;
using namespace quillory::ui;

namespace {

// The only two backgrounds an operand digit label may have: restingDigit when idle,
// multipliedDigit while the active step multiplies it.
constexpr Colour restingDigit = 0xC0C0FF, multipliedDigit = 0xFF00FF;

// The form name goes into the "name" column as well as into the row title, because walk looks the
// form up by that column; the tuple order has to match the columns added in walk_data.
void addRows(const char* form, std::initializer_list<std::tuple<const char*, int, int, QStringList>> rows) {
    for (const auto& [name, multiplicand, multiplier, moves] : rows)
        QTest::addRow("%s %s", form, name) << QString::fromLatin1(form) << multiplicand << multiplier << moves;
}

}  // namespace

// Each form's questions set directly and worked through the real boxes with
// the step walker: at every step the boxes of the steps asked so far are
// shown, the active one alone yellow, enabled and focused, the others light pink,
// with the step's prompt and the operand digits being multiplied in magenta.
class TestMulWalks : public test::ScreenTest {
    Q_OBJECT
private Q_SLOTS:
    void walk_data();
    void walk();
};

void TestMulWalks::walk_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    // The screen walker's moves (screenwalk.h).
    QTest::addColumn<QStringList>("moves");
    // Each move names a box and the entry typed there, some followed by the outcome they expect. A
    // carry box is asked only when there is a carry: 999 x 9 = 8991 gives units 1 and carry 8
    // (Text11, Text15), tens 9 and carry 8 (Text12, Text16), hundreds 9 (Text13) and thousands 8
    // (Text14), while 105 x 2 = 210 never asks Text16.
    addRows("times", {
        {"123 x 1 no carry", 123, 1, {"Text11=3", "Text12=2", "Text13=1 finished"}},
        {"999 x 9 every step", 999, 9, {"Text11=1", "Text15=8", "Text12=9", "Text16=8", "Text13=9", "Text14=8 finished"}},
        {"105 x 2 units carry only", 105, 2, {"Text11=0", "Text15=1", "Text12=1", "Text13=2 finished"}},
        {"150 x 7 tens carry and thousands", 150, 7, {"Text11=0", "Text12=5", "Text16=3", "Text13=0", "Text14=1 finished"}},
        {"wrong: a carry of 0, a number too large for an entry", 105, 2,
         {"Text11=5 wrong", "Text11=0", "Text15=0 wrong", "Text15=40000 wrong", "Text15=1", "Text12=1",
          "Text13=3277 wrong", "Text13=2 finished"}},
        // 65537 is 1 once wrapped to 16 bits, and ten times -32760 is 80: neither may be taken as right.
        {"wrong: numbers equal to the right ones only once wrapped to 16 bits", 999, 9,
         {"Text11=65537 wrong", "Text11=1", "Text15=-32760 wrong", "Text15=8", "Text12=9", "Text16=8", "Text13=9",
          "Text14=8 finished"}},
    });
    // Two-digit multiplicands: for 99 x 9 = 891, the tens carry 8 is typed straight into the
    // hundreds box Text13, and for 20 x 4 = 80 no hundreds step comes at all.
    addRows("times2", {
        {"20 x 4 two digits, no hundreds", 20, 4, {"Text11=0", "Text12=8 finished"}},
        {"99 x 9 the hundreds take the tens' carry", 99, 9, {"Text11=1", "Text15=8", "Text12=9", "Text13=8 finished"}},
        {"30 x 5 no carry, three digits", 30, 5, {"Text11=0", "Text12=5", "Text13=1 finished"}},
        {"wrong carry ten times too large for 16 bits", 99, 9,
         {"Text11=1", "Text15=3277 wrong", "Text15=8", "Text12=9", "Text13=7 wrong", "Text13=8 finished"}},
    });
    // Two-digit by two-digit: for 42 x 77 the first row is 294, the second row starts with a 0 in
    // text10 and then gives 294 again, and the sum row adds them to 3234, with carries of 1 in
    // Text24 and Text25 from 9+4 and 2+9+1.
    addRows("t22", {
        {"41 x 31 no carry, two-digit first row", 41, 31,
         {"Text11=1", "Text12=4", "text10=0", "text4=3", "text1=2", "Text14=1", "text20=1", "text19=7", "text18=2",
          "Text21=1 finished"}},
        {"89 x 89 partial carries, none in the sum", 89, 89,
         {"Text11=1", "Text15=8", "Text12=0", "Text13=8", "text10=0", "text4=2", "Text16=7", "text1=1", "Text14=7",
          "text20=1", "text19=2", "text18=9", "Text21=7 finished"}},
        {"42 x 77 every step", 42, 77,
         {"Text11=4", "Text15=1", "Text12=9", "Text13=2", "text10=0", "text4=4", "Text16=1", "text1=9", "Text14=2",
          "text20=4", "text19=3", "Text24=1", "text18=2", "Text25=1", "Text21=3 finished"}},
        {"wrong entries leave the step", 42, 77,
         {"Text11=4", "Text15=2 wrong", "Text15=1", "Text12=9", "Text13=2", "text10=00 cleared", "text10=0",
          "text4=4", "Text16=32767 wrong", "Text16=1", "text1=9", "Text14=2", "text20=9 wrong", "text20=4",
          "text19=3", "Text24=1", "text18=2", "Text25=0 wrong", "Text25=1", "Text21=3 finished"}},
        // A hundred times 16386 is 200 once wrapped to 16 bits.
        {"wrong: a hundreds digit equal to the right one only in 16 bits", 42, 77,
         {"Text11=4", "Text15=1", "Text12=9", "Text13=16386 wrong", "Text13=2", "text10=0", "text4=4", "Text16=1",
          "text1=9", "Text14=2", "text20=4", "text19=3", "Text24=1", "text18=2", "Text25=1", "Text21=3 finished"}},
    });
    // Three-digit by two-digit: 999 x 99 = 98901 asks every one of the 21 steps, while 347 x 68 =
    // 23596 reaches the ten-thousands box Text22 without asking the thousands carry Text23.
    addRows("t32", {
        {"111 x 11 shortest product", 111, 11,
         {"Text11=1", "Text12=1", "Text13=1", "text10=0", "text4=1", "text1=1", "Text14=1", "text20=1", "text19=2",
          "text18=2", "Text21=1 finished"}},
        {"121 x 91 five-digit second row", 121, 91,
         {"Text11=1", "Text12=2", "Text13=1", "text10=0", "text4=9", "text1=8", "Text31=1", "Text14=0", "Text29=1",
          "text20=1", "text19=1", "Text24=1", "text18=0", "Text25=1", "Text21=1", "Text22=1 finished"}},
        {"999 x 11 thousands carry, four-digit second row", 999, 11,
         {"Text11=9", "Text12=9", "Text13=9", "text10=0", "text4=9", "text1=9", "Text14=9", "text20=9", "text19=8",
          "Text24=1", "text18=9", "Text25=1", "Text21=0", "Text22=1 finished"}},
        {"999 x 99 all 21 steps", 999, 99,
         {"Text11=1", "Text15=8", "Text12=9", "Text30=8", "Text13=9", "Text28=8", "text10=0", "text4=1", "Text16=8",
          "text1=9", "Text31=8", "Text14=9", "Text29=8", "text20=1", "text19=0", "Text24=1", "text18=9", "Text25=1",
          "Text21=8", "Text23=1", "Text22=9 finished"}},
        {"347 x 68 ten thousands without a thousands carry", 347, 68,
         {"Text11=6", "Text15=5", "Text12=7", "Text30=3", "Text13=7", "Text28=2", "text10=0", "text4=2", "Text16=4",
          "text1=8", "Text31=2", "Text14=0", "Text29=2", "text20=6", "text19=9", "text18=5", "Text25=1", "Text21=3",
          "Text22=2 finished"}},
        {"wrong entries, the sum row's beyond 16 and 32 bits", 999, 99,
         {"Text11=1", "Text15=8", "Text12=9", "Text30=8", "Text13=9", "Text28=40000 wrong", "Text28=8", "text10=0",
          "text4=1", "Text16=8", "text1=9", "Text31=8", "Text14=9", "Text29=8", "text20=40000 wrong", "text20=1",
          "text19=0", "Text24=1", "text18=9", "Text25=1", "Text21=8", "Text23=214748365 wrong", "Text23=1",
          "Text22=2147483648 wrong", "Text22=8 wrong", "Text22=9 finished"}},
        // 65544 and 65537 are 8 and 1 once wrapped to 16 bits, 4294967305 is 9 once wrapped to 32, and
        // ten thousand times 268435465 is ten thousand times 9 in 32 bits.
        {"wrong: numbers equal to the right ones only once wrapped", 999, 99,
         {"Text11=1", "Text15=8", "Text12=9", "Text30=8", "Text13=9", "Text28=65544 wrong", "Text28=8", "text10=0",
          "text4=1", "Text16=8", "text1=9", "Text31=8", "Text14=9", "Text29=8", "text20=65537 wrong", "text20=1",
          "text19=0", "Text24=1", "text18=9", "Text25=1", "Text21=8", "Text23=1", "Text22=4294967305 wrong",
          "Text22=268435465 wrong", "Text22=9 finished"}},
    });
}

void TestMulWalks::walk() {
    QFETCH(QString, name);
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(QStringList, moves);
    Form& f = *FormRuntime::get().form(name);
    f.Show();
    test::click(f.c("Command11"));
    test::ask(f, MulQuestion::of(multiplicand, multiplier));
    // digits holds the multiplicand's digits followed by the multiplier's, 42 x 77 giving "4277",
    // so labels must list the operand digit boxes in that same written order.
    const QStringList labels = test::operandLabelsOf(name);
    const QString digits = QString::number(multiplicand) + QString::number(multiplier);
    for (qsizetype i = 0; i < labels.size(); ++i) QCOMPARE(f.c(labels[i]).caption(), QString(digits[i]));

    test::ScreenWalk w{.praise = 3, .hiddenUntilAsked = true};
    w.prompt = [&](const QString& box) { return test::promptFor(box); };
    // Runs before each key. Every operand label must be magenta exactly when magentaFor lists it
    // for the box about to be typed in, and the question must still be unfinished, so a step that
    // ends the question too early fails here.
    w.beforeKey = [&](const QString& box) {
        const QStringList lit = test::magentaFor(name, box);
        for (const QString& label : labels)
            QVERIFY2(f.c(label).backColour() == (lit.contains(label) ? multipliedDigit : restingDigit),
                     qPrintable(box + u' ' + label));
        QVERIFY(!test::questionFinished(f));
    };
    // The walker performs the moves in order against the form and the test platform, using the
    // prompt and beforeKey callbacks set above.
    test::walkMulScreen(f, platform(), w, moves);
    QVERIFY(test::questionFinished(f));
    // The sum worked, no operand digit stays highlighted.
    for (const QString& label : labels) QVERIFY(f.c(label).backColour() == restingDigit);
}

QTEST_MAIN(TestMulWalks)
#include "tst_mulwalks.moc"
