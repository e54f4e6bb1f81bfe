/*
 * Holds each step machine to the key() contract without a screen. walkFor maps a machine's name to
 * a Walk made by walkOf, which copies the machine as its screen builds it, asks it the row's
 * question if there is one, and hands it with the row's moves to test::walkMachine. Each machine
 * has three rows: before a question, a key in a box other than the one to fill, and keys after the
 * question is finished. The data slot only builds rows, and the test slot looks up the walk by the
 * row's machine name and runs it.
 */
#include "column/columnaddition.h"
#include "column/columnsubtraction.h"
#include "column/partialmethod.h"
#include "divide/shortdivision.h"
#include "grid/gridsum.h"
#include "grid/latticesum.h"
#include "multiply/longmultiplication.h"
#include "multiply/shortmultiplication.h"

#include "machinewalk.h"

#include <QTest>
#include <functional>
#include <map>

using namespace quillory;

namespace {

// A machine as its screen builds it, asked the question `numbers` (none when
// empty), then walked through `moves`.
using Walk = std::function<void(const QList<int>& numbers, const QStringList& moves)>;

// Copies of the machine and the ask function are captured, and each call copies the machine again.
// So every row starts from the machine as built, and no row's state carries into the next through
// the shared static map.
template <class Machine, class Ask>
Walk walkOf(Machine built, Ask ask, test::MachineWalk w = {}) {
    return [built, ask, w](const QList<int>& numbers, const QStringList& moves) {
        Machine m = built;
        // An empty list skips ask, which gives the rows that send keys before any question.
        if (!numbers.isEmpty()) ask(m, numbers);
        test::walkMachine(m, w, moves);
    };
}

const Walk& walkFor(const QString& machine) {
    // GridSum and LatticeSum share one set of walk options naming the sumarrays arrays.
    // PartialMethod names its own arrays and sets onlyEnter, and the other machines take the
    // defaults.
    const test::MachineWalk sums = {.arrays = {sumarrays::heads, sumarrays::cells, sumarrays::answer}};
    // The map is built once, on the first call. `sums` is only read during that first build.
    static const std::map<QString, Walk> walks = {
        {QStringLiteral("ColumnAddition"),
         walkOf(ColumnAddition(), [](ColumnAddition& m, const QList<int>& n) { m.ask(ThreeNumbers::of(n[0], n[1], n[2])); })},
        {QStringLiteral("ColumnSubtraction"),
         walkOf(ColumnSubtraction(), [](ColumnSubtraction& m, const QList<int>& n) { m.ask(TwoNumbers::of(n[0], n[1])); })},
        {QStringLiteral("PartialMethod"),
         walkOf(PartialMethod(PartialMethod::Kind::Differences),
                [](PartialMethod& m, const QList<int>& n) { m.ask(partialDifferenceBoxes(TwoNumbers::of(n[0], n[1]))); },
                {.arrays = {"answers", "answerbox"}, .onlyEnter = true})},
        {QStringLiteral("ShortMultiplication"),
         walkOf(ShortMultiplication(ShortMultiplication::Multiplicand::TwoDigits),
                [](ShortMultiplication& m, const QList<int>& n) { m.ask(MulQuestion::of(n[0], n[1])); })},
        {QStringLiteral("LongMultiplication"),
         walkOf(LongMultiplication(LongMultiplication::Multiplicand::TwoDigits),
                [](LongMultiplication& m, const QList<int>& n) { m.ask(MulQuestion::of(n[0], n[1])); })},
        {QStringLiteral("ShortDivision"),
         walkOf(ShortDivision(Finish::Remainder),
                [](ShortDivision& m, const QList<int>& n) {
                    // The first number is split into digits: 472 gives hundreds 4, tens 7, units
                    // 2, with divisor 6.
                    m.ask({.hundreds = n[0] / 100, .tens = n[0] / 10 % 10, .units = n[0] % 10, .divisor = n[1]});
                })},
        {QStringLiteral("GridSum"),
         walkOf(GridSum(tables::grid21),
                [](GridSum& m, const QList<int>& n) {
                    // 34 and 7 give tens1 3, units1 4, units2 7. Only the units of the second
                    // number are used, so it must be a single digit.
                    m.ask({.tens1 = n[0] / 10, .units1 = n[0] % 10, .units2 = n[1]});
                },
                sums)},
        {QStringLiteral("LatticeSum"),
         walkOf(LatticeSum(tables::italian21),
                [](LatticeSum& m, const QList<int>& n) {
                    // Split as for GridSum: 31 and 3 give tens1 3, units1 1, units2 3.
                    m.ask({.tens1 = n[0] / 10, .units1 = n[0] % 10, .units2 = n[1]});
                },
                sums)},
    };
    // at() throws std::out_of_range for a name not in the map, so a misspelt machine in a row
    // fails the test instead of walking nothing.
    return walks.at(machine);
}

}  // namespace

// The contract of key() held by every step machine on its own, with no
// screen to keep a box closed: a key before a question, in a box not the one
// to fill, or after the question is finished comes back typed and changes nothing.
class TestStepContract : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keyOutsideTheBoxToFill_data();
    void keyOutsideTheBoxToFill();
};

void TestStepContract::keyOutsideTheBoxToFill_data() {
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QList<int>>("question");  // none asked when empty
    QTest::addColumn<QStringList>("moves");
    const QList<int> none;
    // The name is turned into a QString so it matches the map's keys in walkFor.
    const auto row = [](const char* name, const char* machine, const QList<int>& question, const QStringList& moves) {
        QTest::newRow(name) << QString::fromUtf8(machine) << question << moves;
    };

    // With no question asked, every key is refused whatever box or digit it carries.
    row("column addition: before a question", "ColumnAddition", none,
        {"shows", "Text11=7 typed", "Text11~5x typed", "Text13=0 typed", "shows"});
    // 100+100+100 wants 0 in the units: an Enter on 0 in the hundreds is no entry of them.
    row("column addition: in another box", "ColumnAddition", {100, 100, 100},
        {"Text13=0 typed", "Text15~5x typed", "shows Text11", "Text11=0", "Text11=0 typed", "shows Text12 Text11"});
    // 100 + 100 + 100 = 300. The moves up to the one marked finished work the question to its end,
    // and the keys after it are the ones that must change nothing.
    row("column addition: after the end", "ColumnAddition", {100, 100, 100},
        {"Text11=0", "Text12=0", "Text13=3 finished", "Text13=3 typed", "Text11~5x typed", "Text14=0 typed", "shows"});

    row("column subtraction: before a question", "ColumnSubtraction", none,
        {"shows", "Text11=4 typed", "Text11~5x typed", "Text13=4 typed", "shows"});
    // 587 - 123 = 464 needs no exchange in any column.
    row("column subtraction: in another box", "ColumnSubtraction", {587, 123},
        {"Text12=4 typed", "Text13~5x typed", "shows Text11", "Text11=4", "Text11=4 typed", "shows Text12 Text11"});
    row("column subtraction: after the end", "ColumnSubtraction", {587, 123},
        {"Text11=4", "Text12=6", "Text13=4 finished", "Text13=4 typed", "Text11~5x typed", "shows"});
    // Regression: an Enter in the held units box was marked (wrong) before any exchange.
    row("512-123 Enter in the held units box before the exchange", "ColumnSubtraction", {512, 123},
        {"held Text11", "Text11=9 typed", "Text11=12 typed", "Text11~9 typed", "held Text11"});

    row("partial differences: before a question", "PartialMethod", none,
        {"shows", "answers1=1 typed", "answers1~5x typed", "answerbox2=1 typed", "shows"});
    row("partial differences: in another box", "PartialMethod", {300, 299},
        {"answers5=-9 typed", "answers2~5x typed", "answers2=0 typed", "answers1=1", "answers1=1 typed",
         "answers3=0 typed", "answers2=0"});
    row("partial differences: after the end", "PartialMethod", {300, 299},
        {"answers1=1", "answers2=0", "answers3=0", "answers5=-9", "answers6=0", "answers8=-9", "answerbox2=1 finished",
         "answerbox2=1 typed", "answers1=00 typed", "shows"});

    row("short multiplication: before a question", "ShortMultiplication", none,
        {"shows", "Text11=0 typed", "Text11~5x typed", "Text13=1 typed", "shows"});
    // 30 x 5 wants 0 in the units: an Enter on 0 in the hundreds is no entry of them.
    row("short multiplication: in another box", "ShortMultiplication", {30, 5},
        {"Text13=0 typed", "Text12~5x typed", "shows Text11", "Text11=0", "Text11=0 typed", "shows Text12 Text11"});
    // 30 × 5 = 150.
    row("short multiplication: after the end", "ShortMultiplication", {30, 5},
        {"Text11=0", "Text12=5", "Text13=1 finished", "Text13=1 typed", "Text11~5x typed", "shows"});

    row("long multiplication: before a question", "LongMultiplication", none,
        {"shows", "Text11=1 typed", "Text11~5x typed", "Text21=1 typed", "shows"});
    // 41 x 31 wants 1 in the units: an Enter on 1 in the tens is no entry of them.
    row("long multiplication: in another box", "LongMultiplication", {41, 31},
        {"Text12=1 typed", "text10~5x typed", "shows Text11", "Text11=1", "Text11=1 typed", "Text12=4"});
    // 41 × 31 = 1271. Every step of the working comes before the finishing move.
    row("long multiplication: after the end", "LongMultiplication", {41, 31},
        {"Text11=1", "Text12=4", "text10=0", "text4=3", "text1=2", "Text14=1", "text20=1", "text19=7", "text18=2",
         "Text21=1 finished", "Text21=1 typed", "Text21~5x typed", "shows"});

    row("short division: before a question", "ShortDivision", none,
        {"shows", "text2=6 typed", "text2~5x typed", "Text14=4 typed", "shows"});
    // The divisor is set out first: 6 in the hundreds' place is no entry of it.
    row("short division: in another box", "ShortDivision", {472, 6},
        {"text1=6 typed", "Text5~5x typed", "text2=6", "text2=6 typed", "text1=4"});
    // 472 ÷ 6 is 78 remainder 4, and the machine was built with Finish::Remainder.
    row("short division: after the end", "ShortDivision", {472, 6},
        {"text2=6", "text1=4", "text3=7", "Text5=2", "Text11=0", "Text15=4", "Text12=7", "Text16=5", "Text13=8",
         "Text14=4 finished", "Text14=4 typed", "Text14~5x typed", "text2=6 typed", "shows"});

    row("grid: before a question", "GridSum", none,
        {"shows", "question1=30 typed", "question1~5x typed", "answerbox=238 typed", "shows"});
    row("grid: in another box", "GridSum", {34, 7},
        {"question2=4 typed", "answers11~5x typed", "shows question1", "question1=30", "question1=30 typed",
         "question2=4"});
    // 34 × 7 = 238, the sum of 30 × 7 = 210 and 4 × 7 = 28.
    row("grid: after the end", "GridSum", {34, 7},
        {"question1=30", "question2=4", "question10=7", "answers11=210", "answers12=28", "answerbox=238 finished",
         "answerbox=238 typed", "question1=30 typed", "shows"});

    row("lattice: before a question", "LatticeSum", none,
        {"shows", "question2=3 typed", "question2~5x typed", "answerbox2=9 typed", "shows"});
    row("lattice: in another box", "LatticeSum", {31, 3},
        {"question3=1 typed", "answers2~5x typed", "shows question2", "question2=3", "question2=3 typed",
         "question3=1"});
    // 31 × 3 = 93.
    row("lattice: after the end", "LatticeSum", {31, 3},
        {"question2=3", "question3=1", "question20=3", "answers2=0", "answers3=9", "answers4=0", "answers5=3",
         "answerbox0=3", "answerbox2=9 finished", "answerbox2=9 typed", "answers2=0 typed", "shows"});
}

void TestStepContract::keyOutsideTheBoxToFill() {
    QFETCH(QString, machine);
    QFETCH(QList<int>, question);
    QFETCH(QStringList, moves);
    // This slot makes no comparisons of its own, so every check of the row lies in its moves as
    // the walk carries them out.
    walkFor(machine)(question, moves);
}

QTEST_APPLESS_MAIN(TestStepContract)
#include "tst_stepcontract.moc"
