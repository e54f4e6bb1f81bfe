#include "grid/gridsum.h"
#include "grid/latticepaint.h"
#include "grid/latticesum.h"
#include "grid/sumtables.h"

#include "drawscript.h"
#include "moves.h"

#include <QTest>
#include <array>
#include <cstring>
#include <set>

using namespace quillory;

namespace {

const SumTable* table(const QString& form) {
    static const std::map<QString, const SumTable*> forms = {
        {QStringLiteral("grid21"), &tables::grid21},         {QStringLiteral("grid31"), &tables::grid31},
        {QStringLiteral("grid22"), &tables::grid22},         {QStringLiteral("grid32"), &tables::grid32},
        {QStringLiteral("italian21"), &tables::italian21},   {QStringLiteral("italian31"), &tables::italian31},
        {QStringLiteral("italian22"), &tables::italian22},   {QStringLiteral("italian32"), &tables::italian32},
    };
    return forms.at(form);
}

Operands operands(int first, int second) {
    return {first / 100, first / 10 % 10, first % 10, second / 10, second % 10};
}

// A box as the moves name it: "q1" question(1), "a11" answers(11), "t4"
// answerbox(4) and "t" the grid forms' single answer box.
QString boxName(BoxId b) {
    if (!b) return QStringLiteral("none");
    const auto in = [b](const char* array) { return std::strcmp(b.name, array) == 0; };
    const QString array = in(sumarrays::heads)   ? QStringLiteral("q")
                          : in(sumarrays::cells) ? QStringLiteral("a")
                                                 : QStringLiteral("t");
    return b.index < 0 ? array : array + QString::number(b.index);
}

BoxId boxId(const QString& name) {
    const char* array = name.startsWith(u'q')   ? sumarrays::heads
                        : name.startsWith(u'a') ? sumarrays::cells
                                                : sumarrays::answer;
    return name.size() == 1 ? BoxId{array} : BoxId{array, name.mid(1).toInt()};
}

QString promptFor(const QString& box) {
    if (box.startsWith(u'q')) return QStringLiteral("Set out the question.");
    if (box.startsWith(u'a')) return QStringLiteral("Work out the answers in the grid.");
    return QStringLiteral("Work out the answer to the question.");
}

StepView stepOf(const GridSum& m) { return m.view(); }
StepView stepOf(const LatticeSum& m) { return m.view().step; }

// The number typed into the box to fill, with Enter.
template <class Machine>
KeyResult enterNumber(Machine& m, int value) {
    return m.key(stepOf(m).active, QString::number(value), true);
}

// Walks a question: "q1=30" is 30 typed into question(1), the box to fill,
// and right; "q1=3!" is wrong; "q1=03?" is cleared unmarked, at a key and at
// Enter alike; "a12=28~" is Enter in a box that is not the one to fill, which
// marks nothing. Before each entry the prompt is its phase's and any other key
// is typed; the last right entry must finish the question and no other may.
// Before the question is asked and once it is done no box is to fill and
// Enter marks nothing.
template <class Machine>
void walk(Machine& m, const Operands& q, const QString& moves) {
    const QList<test::Move> list = test::parseMoves(moves);
    QVERIFY(!stepOf(m).active);
    QCOMPARE(m.key(boxId(list.front().box), QStringLiteral("1"), true), KeyResult::Typed);
    m.ask(q);
    for (qsizetype k = 0; k < list.size(); ++k) {
        const test::Move& move = list[k];
        const bool cleared = move.value.endsWith(u'?'), elsewhere = move.value.endsWith(u'~');
        const QString text = cleared || elsewhere ? move.value.chopped(1) : move.value;
        const QString where = move.written + QStringLiteral(" (move %1)").arg(k + 1);
        const StepView v = stepOf(m);
        if (elsewhere) QVERIFY2(boxName(v.active) != move.box, qPrintable(where));
        else QVERIFY2(boxName(v.active) == move.box,
                      qPrintable(where + " but the box to fill is " + boxName(v.active)));
        QCOMPARE(v.prompt, promptFor(boxName(v.active)));
        const BoxId box = boxId(move.box);
        QCOMPARE(m.key(box, text, false), cleared ? KeyResult::Cleared : KeyResult::Typed);
        const KeyResult wanted = cleared ? KeyResult::Cleared
                                 : elsewhere ? KeyResult::Typed
                                 : move.wrong ? KeyResult::Wrong
                                 : k == list.size() - 1 ? KeyResult::Finished
                                                        : KeyResult::Right;
        if (m.key(box, text, true) != wanted) QFAIL(qPrintable(where));
    }
    QCOMPARE(m.phase(), SumPhase::done);
    QVERIFY(!stepOf(m).active);
    QCOMPARE(m.key(boxId(list.back().box), list.back().value, true), KeyResult::Typed);
}

}  // namespace

class TestGridLogic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void drawsInTheirOrderAndRanges_data();
    void drawsInTheirOrderAndRanges();
    void gridQuestions_data();
    void gridQuestions();
    void latticeQuestions_data();
    void latticeQuestions();
    void latticeBoxesFollowTheTable();
    void everyLatticeQuestionEndsAtItsProduct_data();
    void everyLatticeQuestionEndsAtItsProduct();
    void paintingLinesAsDrawn();
    void onePerPixelRowCoversTheSamePixels();
};

void TestGridLogic::drawsInTheirOrderAndRanges_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("draws");
    QTest::addColumn<QString>("question");
    // Draws name the whole number R(n) turns them into; the first of each form gives the units of the first number.
    QTest::newRow("grid21 units1 units2 tens1, 33 to 99 by 1 to 9") << "grid21" << "1/7 6/9 0/7" << "34x7";
    QTest::newRow("grid21 lowest") << "grid21" << "0/7 0/9 0/7" << "33x1";
    QTest::newRow("grid21 highest") << "grid21" << "6/7 8/9 6/7" << "99x9";
    QTest::newRow("grid31 multiplier never below 3, hundreds never above 5") << "grid31" << "6/9 3/7 3/9 2/5" << "347x6";
    QTest::newRow("grid31 lowest") << "grid31" << "0/9 0/7 0/9 0/5" << "111x3";
    QTest::newRow("grid31 highest") << "grid31" << "8/9 6/7 8/9 4/5" << "599x9";
    QTest::newRow("grid22 units1 units2 tens1 tens2") << "grid22" << "3/9 6/9 1/8 1/5" << "34x27";
    QTest::newRow("grid22 lowest") << "grid22" << "0/9 0/9 0/8 0/5" << "21x11";
    QTest::newRow("grid22 highest") << "grid22" << "8/9 8/9 7/8 4/5" << "99x59";
    QTest::newRow("grid32 ... tens2 hundreds1") << "grid32" << "6/9 5/9 3/9 1/5 2/5" << "347x26";
    QTest::newRow("grid32 highest") << "grid32" << "8/9 8/9 8/9 4/5 4/5" << "599x59";
    QTest::newRow("italian21 units1 units2 tens1") << "italian21" << "6/9 3/7 1/7" << "47x6";
    QTest::newRow("italian21 lowest") << "italian21" << "0/9 0/7 0/7" << "31x3";
    QTest::newRow("italian31 units1 units2 tens1 hundreds1") << "italian31" << "6/9 5/9 3/9 2/9" << "347x6";
    QTest::newRow("italian31 highest") << "italian31" << "8/9 8/9 8/9 8/9" << "999x9";
    QTest::newRow("italian22 units1 units2 tens1 tens2") << "italian22" << "6/9 2/9 3/9 7/9" << "47x83";
    QTest::newRow("italian22 lowest") << "italian22" << "0/9 0/9 0/9 0/9" << "11x11";
    QTest::newRow("italian32 units1 units2 tens1 tens2 hundreds1") << "italian32" << "6/9 7/9 3/9 4/9 2/9" << "347x58";
    QTest::newRow("italian32 highest") << "italian32" << "8/9 8/9 8/9 8/9 8/9" << "999x99";
}

void TestGridLogic::drawsInTheirOrderAndRanges() {
    QFETCH(QString, form);
    QFETCH(QString, draws);
    QFETCH(QString, question);
    test::ScriptedDraws script(draws);
    const Operands q = drawOperands(*table(form), script);
    QCOMPARE(questionText(q), question);
    QCOMPARE(script.log, test::drawKinds(draws));  // every digit from a fresh draw, none more
    QVERIFY(!script.overrun);
}

void TestGridLogic::gridQuestions_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("moves");
    QTest::newRow("34x7: the tens as a place value, heads in order, a wrong cell")
        << "grid21" << 34 << 7 << "q1=3! q1=4! q1=30 q2=30! q2=4 q10=7 a11=21! a11=210 a12=28 t=328! t=238";
    QTest::newRow("347x6") << "grid31" << 347 << 6 << "q1=300 q2=40 q3=7 q10=6 a11=1800 a12=240 a13=42 t=2082";
    QTest::newRow("347x26: the first number along the top only")
        << "grid32" << 347 << 26
        << "q1=20! q1=300 q2=40 q3=7 q10=20 q20=6 a11=6000 a12=800 a13=140 a21=1800 a22=240 a23=42 t=9022";
    QTest::newRow("34x27 with 34 along the top")
        << "grid22" << 34 << 27 << "q1=30 q2=7! q2=4 q10=30! q10=20 q20=4! q20=7 a11=600 a12=80 a21=210 a22=28 t=918";
    QTest::newRow("34x27 with 27 along the top")
        << "grid22" << 34 << 27 << "q1=20 q2=4! q2=7 q10=20! q10=30 q20=7! q20=4 a11=600 a12=210 a21=80 a22=28 t=918";
    QTest::newRow("34x37 equal tens, 37 along the top: 34 cannot go both ways")
        << "grid22" << 34 << 37 << "q1=30 q2=7 q10=30 q20=7! q20=4 a11=900 a12=210 a21=120 a22=28 t=1258";
    QTest::newRow("34x37 equal tens, 34 along the top")
        << "grid22" << 34 << 37 << "q1=30 q2=4 q10=30 q20=4! q20=7 a11=900 a12=120 a21=210 a22=28 t=1258";
    QTest::newRow("33x33 both set-outs the same") << "grid22" << 33 << 33 << "q1=30 q2=3 q10=30 q20=3 a11=900 a12=90 a21=90 a22=9 t=1089";
    QTest::newRow("34x7 the answer box takes the product only")
        << "grid21" << 34 << 7 << "q1=30 q2=4 q10=7 a11=210 a12=28 t=248! t=238";
    QTest::newRow("34x7: empty, 03, 3.0 and 5x cleared unmarked; -30 and 2.4 marked wrong; Enter elsewhere marks nothing")
        << "grid21" << 34 << 7
        << "q1=? q1=03? q1=3.0? q1=5x? q1=-30! q1=30 a11=210~ q2=2.4! q2=4 q10=7 a11=00? a11=210 a12=28 t=238";
}

void TestGridLogic::gridQuestions() {
    QFETCH(QString, form);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, moves);
    GridSum sum(*table(form));
    walk(sum, operands(first, second), moves);
}

void TestGridLogic::latticeQuestions_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("moves");
    QTest::newRow("47x6: a head takes the digit, not the place value")
        << "italian21" << 47 << 6 << "q2=40! q2=4 q3=7 q20=6 a2=4! a2=2 a3=4 a4=4 a5=2 t0=2 t2=8 t4=2";
    QTest::newRow("31x3: leading half 0 and no carry ends at the tens")
        << "italian21" << 31 << 3 << "q2=3 q3=1 q20=3 a2=0 a3=9 a4=0 a5=3 t0=3 t2=9";
    QTest::newRow("39x3: a carry into a leading half of 0 asks it")
        << "italian21" << 39 << 3 << "q2=3 q3=9 q20=3 a2=0 a3=9 a4=2 a5=7 t0=7 t2=11! t2=1 t3=0! t3=1 t4=0! t4=1";
    QTest::newRow("31x3: 00, 3.0 and an empty half cleared unmarked, a zero half typed as 0, Enter elsewhere marks nothing")
        << "italian21" << 31 << 3 << "q2=00? q2=3.0? q2=3 q3=1 q20=3 a2=? a2=0 a3=9 t0=3~ a4=0 a5=3 t0=3 t2=9";
    QTest::newRow("39x9") << "italian21" << 39 << 9 << "q2=3 q3=9 q20=9 a2=2 a3=7 a4=8 a5=1 t0=1 t2=5 t3=1 t4=3";
    QTest::newRow("123x4 ends at the hundreds")
        << "italian31" << 123 << 4 << "q1=1 q2=2 q3=3 q20=4 a0=0 a1=4 a2=0 a3=8 a4=1 a5=2 t0=2 t2=9 t4=4";
    QTest::newRow("156x7 diagonal 2 is 10")
        << "italian31" << 156 << 7 << "q1=1 q2=5 q3=6 q20=7 a0=0 a1=7 a2=3 a3=5 a4=4 a5=2 t0=2 t2=9 t4=0 t5=1 t6=1";
    QTest::newRow("789x9 both carries")
        << "italian31" << 789 << 9 << "q1=7 q2=8 q3=9 q20=9 a0=6 a1=3 a2=7 a3=2 a4=8 a5=1 t0=1 t2=0 t3=1 t4=1 t5=1 t6=7";
    QTest::newRow("47x83 with 47 on top")
        << "italian22" << 47 << 83 << "q2=4 q3=3! q3=7 q10=4! q10=8 q20=3 a2=3 a3=2 a4=5 a5=6 a8=1 a9=2 a10=2 a11=1 t0=1 t2=0 t3=1 t4=9 t6=3";
    QTest::newRow("47x83 with 83 on top: the halves follow the heads")
        << "italian22" << 47 << 83
        << "q2=7! q2=3! q2=8 q3=7! q3=3 q10=7! q10=4 q20=3! q20=7 a2=3 a3=2 a4=5! a4=1 a5=2 a8=5 a9=6 a10=2 a11=1 t0=1 t2=0 t3=1 t4=9 t6=3";
    QTest::newRow("43x47 equal tens: the last head is the other units")
        << "italian22" << 43 << 47 << "q2=4 q3=7 q10=4 q20=7! q20=3 a2=1 a3=6 a4=2 a5=8 a8=1 a9=2 a10=2 a11=1 t0=1 t2=2 t3=1 t4=0 t5=1 t6=2";
    QTest::newRow("11x11 ends at the hundreds") << "italian22" << 11 << 11 << "q2=1 q3=1 q10=1 q20=1 a2=0 a3=1 a4=0 a5=1 a8=0 a9=1 a10=0 a11=1 t0=1 t2=2 t4=1";
    QTest::newRow("12x34: a tens digit of 0, a carry, ends at the hundreds")
        << "italian22" << 12 << 34 << "q2=1 q3=2 q10=3 q20=4 a2=0 a3=3 a4=0 a5=6 a8=0 a9=4 a10=0 a11=8 t0=8 t2=0 t3=1 t4=4";
    QTest::newRow("29x39: a carry of 2, then the thousands though a2 is 0")
        << "italian22" << 29 << 39 << "q2=2 q3=9 q10=3 q20=9 a2=0 a3=6 a4=2 a5=7 a8=1 a9=8 a10=8 a11=1 t0=1 t2=3 t3=2 t4=1 t5=1 t6=1";
    QTest::newRow("99x99") << "italian22" << 99 << 99 << "q2=9 q3=9 q10=9 q20=9 a2=8 a3=1 a4=8 a5=1 a8=8 a9=1 a10=8 a11=1 t0=1 t2=0 t3=1 t4=8 t5=1 t6=9";
    QTest::newRow("111x11 ends at the thousands")
        << "italian32" << 111 << 11 << "q1=1 q2=1 q3=1 q10=1 q20=1 a0=0 a1=1 a2=0 a3=1 a4=0 a5=1 a6=0 a7=1 a8=0 a9=1 a10=0 a11=1 t0=1 t2=2 t4=2 t6=1";
    QTest::newRow("999x99 five digits")
        << "italian32" << 999 << 99
        << "q1=9 q2=9 q3=9 q10=9 q20=9 a0=8 a1=1 a2=8 a3=1 a4=8 a5=1 a6=8 a7=1 a8=8 a9=1 a10=8 a11=1 t0=1 t2=0 t3=1 t4=9 t5=1 t6=8 t7=1 t8=9";
    QTest::newRow("399x39 a carry of 2 and a leading 0 plus 1")
        << "italian32" << 399 << 39
        << "q1=3 q2=9 q3=9 q10=3 q20=9 a0=0 a1=9 a2=2 a3=7 a4=2 a5=7 a6=2 a7=7 a8=8 a9=1 a10=8 a11=1 t0=1 t2=6 t3=1 t4=5 t5=1! t5=2 t6=5 t7=1 t8=1";
    QTest::newRow("234x56 no carry into the leading diagonal")
        << "italian32" << 234 << 56
        << "q1=2 q2=3 q3=4 q10=5 q20=6 a0=1 a1=0 a2=1 a3=5 a4=2 a5=0 a6=1 a7=2 a8=1 a9=8 a10=2 a11=4 t0=4 t2=0 t3=1 t4=1 t5=1 t6=3 t8=1";
}

void TestGridLogic::latticeQuestions() {
    QFETCH(QString, form);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, moves);
    LatticeSum sum(*table(form));
    walk(sum, operands(first, second), moves);
}

void TestGridLogic::latticeBoxesFollowTheTable() {
    auto halves = [](const SumTable& t) {
        QList<int> out;
        for (const LatticeHalf& h : LatticeSum::halves(t)) out << h.index;
        return out;
    };
    QCOMPARE(halves(tables::italian21), (QList<int>{2, 3, 4, 5}));
    QCOMPARE(halves(tables::italian22), (QList<int>{2, 3, 4, 5, 8, 9, 10, 11}));
    QCOMPARE(halves(tables::italian32).size(), 12);
    auto list = [](const std::vector<int>& v) { return QList<int>(v.begin(), v.end()); };
    QCOMPARE(list(LatticeSum::headIndexes(tables::italian21)), (QList<int>{2, 3, 20}));
    QCOMPARE(list(LatticeSum::headIndexes(tables::italian31)), (QList<int>{1, 2, 3, 20}));
    QCOMPARE(list(LatticeSum::headIndexes(tables::italian22)), (QList<int>{2, 3, 10, 20}));
    QCOMPARE(list(LatticeSum::headIndexes(tables::italian32)), (QList<int>{1, 2, 3, 10, 20}));
    QCOMPARE(list(LatticeSum::cells(tables::italian21)), (QList<int>{2, 3}));
    QCOMPARE(list(LatticeSum::cells(tables::italian31)), (QList<int>{1, 2, 3}));
    QCOMPARE(list(LatticeSum::cells(tables::italian22)), (QList<int>{2, 3, 5, 6}));
    QCOMPARE(list(LatticeSum::cells(tables::italian32)), (QList<int>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(list(LatticeSum::answerIndexes(tables::italian21)), (QList<int>{0, 2, 3, 4}));
    QCOMPARE(list(LatticeSum::answerIndexes(tables::italian31)), (QList<int>{0, 2, 3, 4, 5, 6}));
    QCOMPARE(list(LatticeSum::answerIndexes(tables::italian22)), (QList<int>{0, 2, 3, 4, 5, 6}));
    QCOMPARE(list(LatticeSum::answerIndexes(tables::italian32)), (QList<int>{0, 2, 3, 4, 5, 6, 7, 8}));
    QCOMPARE(list(GridSum::headIndexes(tables::grid32)), (QList<int>{1, 2, 3, 10, 20}));
    QCOMPARE(list(GridSum::cellIndexes(tables::grid32)), (QList<int>{11, 12, 13, 21, 22, 23}));
    QCOMPARE(list(GridSum::cellIndexes(tables::grid22)), (QList<int>{11, 12, 21, 22}));

    // The triangle to paint is the one holding the half to fill, none outside the lattice.
    LatticeSum sum(tables::italian22);
    sum.ask(operands(47, 83));
    QVERIFY(!sum.view().lit);
    for (int head : {4, 7, 8, 3}) enterNumber(sum, head);
    QCOMPARE(*sum.view().lit, (Triangle{2, Half::tens}));
    for (int half : {3, 2, 5, 6}) enterNumber(sum, half);
    QCOMPARE(*sum.view().lit, (Triangle{5, Half::tens}));
    for (int half : {1, 2, 2}) enterNumber(sum, half);
    QCOMPARE(*sum.view().lit, (Triangle{6, Half::units}));
    enterNumber(sum, 1);
    QVERIFY(!sum.view().lit);
}

void TestGridLogic::everyLatticeQuestionEndsAtItsProduct_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("shortAnswers");  // questions whose answer has a digit fewer than the lattice's diagonals
    QTest::newRow("italian21") << "italian21" << -1;
    QTest::newRow("italian31") << "italian31" << -1;
    QTest::newRow("italian22: 1121 below 1000 of 6561") << "italian22" << 1121;
    QTest::newRow("italian32: 9795 end at the thousands of 59049") << "italian32" << 9795;
}

// Every question the form can draw, worked with the one value each box accepts:
// the digit boxes read the product, and only the short products skip the leading box.
void TestGridLogic::everyLatticeQuestionEndsAtItsProduct() {
    QFETCH(QString, form);
    QFETCH(int, shortAnswers);
    const SumTable& t = *table(form);
    const int leading = LatticeSum::leadingDiagonal(t);
    int shortOnes = 0;
    std::array<QString, 100> texts;
    for (int v = 0; v <= 99; ++v) texts[std::size_t(v)] = QString::number(v);
    int tenPower = 1;
    for (int k = 0; k < leading; ++k) tenPower *= 10;
    for (int first = t.topDigits == 2 ? 11 : 111; first <= (t.topDigits == 2 ? 99 : 999); ++first) {
        for (int second = t.sideDigits == 1 ? 1 : 11; second <= (t.sideDigits == 1 ? 9 : 99); ++second) {
            const Operands q = operands(first, second);
            if (q.tens1 == 0 || q.units1 == 0 || q.units2 == 0 || (t.sideDigits == 2 && q.tens2 == 0)) continue;
            LatticeSum sum(t);
            sum.ask(q);
            int answer = 0;
            bool leadingAsked = false;
            KeyResult mark = KeyResult::Right;
            while (mark != KeyResult::Finished) {
                const BoxId box = sum.view().step.active;
                if (box == BoxId{sumarrays::answer, 2 * leading}) leadingAsked = true;
                int accepted = -1;
                for (int v = 0; v <= 99 && accepted < 0; ++v) {
                    mark = sum.key(box, texts[std::size_t(v)], true);
                    if (mark != KeyResult::Wrong) accepted = v;
                }
                QVERIFY2(accepted >= 0, qPrintable(QStringLiteral("%1 stuck at %2").arg(questionText(q), boxName(box))));
                if (std::strcmp(box.name, sumarrays::answer) == 0 && box.index % 2 == 0) {
                    int place = 1;
                    for (int k = 0; k < box.index / 2; ++k) place *= 10;
                    answer += accepted * place;
                }
            }
            if (answer != q.product()) QFAIL(qPrintable(questionText(q)));
            QCOMPARE(!leadingAsked, q.product() < tenPower);
            if (!leadingAsked) ++shortOnes;
        }
    }
    if (shortAnswers >= 0) QCOMPARE(shortOnes, shortAnswers);
}

void TestGridLogic::paintingLinesAsDrawn() {
    const std::vector<PaintLine> back = backgroundLines();
    QCOMPARE(back.size(), std::size_t(5861));
    QCOMPARE(back.front(), (PaintLine{260, 140, 9240, 140}));
    QCOMPARE(back.back(), (PaintLine{260, 6000, 9240, 6000}));

    // Cell 2 of a one-row lattice: tens column 4930 to 5990, top 2925.
    const std::vector<PaintLine> tens = triangleLines({2, Half::tens}, 1);
    QCOMPARE(tens.size(), std::size_t(981));
    QCOMPARE(tens.front().x1, 4930.0);
    QCOMPARE(tens.front().y1, 2945.0);
    QCOMPARE(tens.front().x2, double(float(5990 - 1095.0 * (20 / 1020.0))));
    QCOMPARE(tens.back().y1, 3925.0);
    // Near the bottom the boundary passes left of the column's edge, and is drawn so.
    QVERIFY(tens.back().x2 < 4930);

    const std::vector<PaintLine> units = triangleLines({6, Half::units}, 2);
    QCOMPARE(units.size(), std::size_t(981));
    QCOMPARE(units.front().y1, 3330.0 + 1000);  // bottom to top
    QCOMPARE(units.front().x1, 7070.0);
    QVERIFY(qAbs(units.front().x2 - (6010 - 13.5)) < 0.1);
    QCOMPARE(units.back().y1, 3350.0);
    QCOMPARE(triangleLines({1, Half::tens}, 2).front().y1, 2345.0);
    QCOMPARE(triangleLines({1, Half::tens}, 1).front().y1, 2945.0);
}

void TestGridLogic::onePerPixelRowCoversTheSamePixels() {
    // A horizontal line's pixels: its row and every column from its left end to its right.
    auto pixels = [](const std::vector<PaintLine>& lines) {
        std::set<std::pair<int, int>> out;
        for (const PaintLine& l : lines) {
            const int y = int(std::floor(std::round(l.y1) / 15));
            const int a = int(std::floor(std::round(std::min(l.x1, l.x2)) / 15));
            const int b = int(std::floor(std::round(std::max(l.x1, l.x2)) / 15));
            for (int x = a; x <= b; ++x) out.insert({x, y});
        }
        return out;
    };
    for (const Triangle& t : {Triangle{1, Half::tens}, Triangle{1, Half::units}, Triangle{5, Half::tens},
                              Triangle{6, Half::units}}) {
        const std::vector<PaintLine> all = triangleLines(t, 2);
        const std::vector<PaintLine> fewer = onePerPixelRow(all, 15);
        QVERIFY(fewer.size() < 70);
        QCOMPARE(pixels(fewer), pixels(all));
    }
    QCOMPARE(pixels(onePerPixelRow(backgroundLines(), 15)), pixels(backgroundLines()));
}

QTEST_APPLESS_MAIN(TestGridLogic)
#include "tst_gridlogic.moc"
