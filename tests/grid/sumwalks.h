/*
 * Holds each grid and lattice walk as data: a row name, a form, the two numbers of the question
 * and the moves in the order they are keyed. tst_gridlogic.cpp makes one data row per walk, builds
 * a GridSum or LatticeSum from the form's table and steps it through the moves with walkMachine.
 * play() in sumplay.h takes the same moves but keeps only those with an '=' whose second word is
 * absent, wrong or finished, and enters them through the form's real boxes. Moves that only a
 * machine can take stay in the list and are skipped there.
 */
#pragma once
// The grid and lattice walks: one table that the logic test works on the
// machines and the screen test plays through the real boxes. The moves are
// those of machinewalk.h; the screens play the entries that are marked.

#include <QList>
#include <QStringList>

namespace quillory::test {

// One walk. The list is built once and never changed, so each field is read by both tests exactly
// as written here.
struct SumWalk {
    // Passed to QTest::newRow as the data row's name, so a failing walk is reported by this text.
    // The text also says what the walk is about, such as which number goes along the top.
    const char* name;
    // The form name keys table() in the logic test, whose map holds only the four grid and four
    // italian names. walks() builds a GridSum when it starts with grid and a LatticeSum otherwise.
    // In a lattice walk the heads take single digits, and each cell's two halves hold its product.
    // For 39x3 in italian21, answers2 and 3 take 0 and 9 (3x3) and answers4 and 5 take 2 and 7
    // (9x3). Of the answer boxes, the even ones take the product's digits and the odd ones the
    // carries: 7, then 1 from 9+2 (11 is refused), carry 1, then 0+1=1, giving 117.
    const char* form;
    // operands() splits these by place into the hundreds, tens and units of first and the tens and
    // units of second. So a two-digit first gets a hundreds digit of 0 and a one-digit second a
    // tens digit of 0. That is how the two-digit and one-row forms share one Operands.
    int first, second;
    // Each move is written as a box of question, answers or answerbox with its index, then '=' and
    // the text keyed, then an optional word. The word is wrong for a refused entry, finished for
    // the entry that completes the question, and cleared or typed for keys that mark nothing.
    // Moves written with '~', and those starting with shows, have no '=', so play() drops them
    // along with the cleared and typed ones.
    QStringList moves;
};

// A function-local static is built on the first call and lives until the program ends. So the
// returned reference, and the const char* fields read from it, stay valid across every data row,
// and both test files see the same list.
inline const QList<SumWalk>& sumWalks() {
    // In the first walk, grid21 with 34x7, the heads want place values: question1 refuses 3 and 4
    // and takes 30, question2 refuses 30 and takes 4, and question10 takes 7. The cells take
    // 30x7=210 (refusing 21) and 4x7=28. The single answer box refuses 328 and takes their sum,
    // 238, which finishes the question. The grid22 walks show that either number may go along the
    // top, as long as the side heads then follow it.
    static const QList<SumWalk> walks = {
        {"grid21 34x7: the tens as a place value, heads in order, a wrong cell", "grid21", 34, 7,
         {"question1=3 wrong", "question1=4 wrong", "question1=30", "question2=30 wrong", "question2=4", "question10=7", "answers11=21 wrong", "answers11=210", "answers12=28", "answerbox=328 wrong", "answerbox=238 finished"}},
        {"grid31 347x6", "grid31", 347, 6,
         {"question1=300", "question2=40", "question3=7", "question10=6", "answers11=1800", "answers12=240", "answers13=42", "answerbox=2082 finished"}},
        {"grid32 347x26: the first number along the top only", "grid32", 347, 26,
         {"question1=20 wrong", "question1=300", "question2=40", "question3=7", "question10=20", "question20=6", "answers11=6000", "answers12=800", "answers13=140", "answers21=1800", "answers22=240", "answers23=42", "answerbox=9022 finished"}},
        {"grid22 34x27 with 34 along the top", "grid22", 34, 27,
         {"question1=30", "question2=7 wrong", "question2=4", "question10=30 wrong", "question10=20", "question20=4 wrong", "question20=7", "answers11=600", "answers12=80", "answers21=210", "answers22=28", "answerbox=918 finished"}},
        {"grid22 34x27 with 27 along the top", "grid22", 34, 27,
         {"question1=20", "question2=4 wrong", "question2=7", "question10=20 wrong", "question10=30", "question20=7 wrong", "question20=4", "answers11=600", "answers12=210", "answers21=80", "answers22=28", "answerbox=918 finished"}},
        {"grid22 34x37 equal tens, 37 along the top: 34 cannot go both ways", "grid22", 34, 37,
         {"question1=30", "question2=7", "question10=30", "question20=7 wrong", "question20=4", "answers11=900", "answers12=210", "answers21=120", "answers22=28", "answerbox=1258 finished"}},
        {"grid22 34x37 equal tens, 34 along the top", "grid22", 34, 37,
         {"question1=30", "question2=4", "question10=30", "question20=4 wrong", "question20=7", "answers11=900", "answers12=120", "answers21=210", "answers22=28", "answerbox=1258 finished"}},
        {"grid22 33x33 both set-outs the same", "grid22", 33, 33,
         {"question1=30", "question2=3", "question10=30", "question20=3", "answers11=900", "answers12=90", "answers21=90", "answers22=9", "answerbox=1089 finished"}},
        {"grid21 34x7 the answer box takes the product only", "grid21", 34, 7,
         {"question1=30", "question2=4", "question10=7", "answers11=210", "answers12=28", "answerbox=248 wrong", "answerbox=238 finished"}},
        {"grid21 34x7: empty, 03, 3.0 and 5x cleared unmarked; -30 and 2.4 marked wrong; Enter elsewhere marks nothing", "grid21", 34, 7,
         {"question1= cleared", "question1=03 cleared", "question1=3.0 cleared", "question1=5x cleared", "question1=-30 wrong", "question1=30", "answers11=210 typed", "question2=2.4 wrong", "question2=4", "question10=7", "answers11=00 cleared", "answers11=210", "answers12=28", "answerbox=238 finished"}},
        {"italian21 47x6: a head takes the digit, not the place value", "italian21", 47, 6,
         {"question2=40 wrong", "question2=4", "question3=7", "question20=6", "answers2=4 wrong", "answers2=2", "answers3=4", "answers4=4", "answers5=2", "answerbox0=2", "answerbox2=8", "answerbox4=2 finished"}},
        {"italian21 31x3: leading half 0 and no carry ends at the tens", "italian21", 31, 3,
         {"question2=3", "question3=1", "question20=3", "answers2=0", "answers3=9", "answers4=0", "answers5=3", "answerbox0=3", "answerbox2=9 finished"}},
        {"italian21 39x3: a carry into a leading half of 0 asks it", "italian21", 39, 3,
         {"question2=3", "question3=9", "question20=3", "answers2=0", "answers3=9", "answers4=2", "answers5=7", "answerbox0=7", "answerbox2=11 wrong", "answerbox2=1", "answerbox3=0 wrong", "answerbox3=1", "answerbox4=0 wrong", "answerbox4=1 finished"}},
        {"italian21 31x3: 00, 3.0 and an empty half cleared unmarked, a zero half typed as 0, Enter elsewhere marks nothing", "italian21", 31, 3,
         {"question2=00 cleared", "question2=3.0 cleared", "question2=3", "question3=1", "question20=3", "answers2= cleared", "answers2=0", "answers3=9", "answerbox0=3 typed", "answers4=0", "answers5=3", "answerbox0=3", "answerbox2=9 finished"}},
        {"italian21 39x9", "italian21", 39, 9,
         {"question2=3", "question3=9", "question20=9", "answers2=2", "answers3=7", "answers4=8", "answers5=1", "answerbox0=1", "answerbox2=5", "answerbox3=1", "answerbox4=3 finished"}},
        {"italian31 123x4 ends at the hundreds", "italian31", 123, 4,
         {"question1=1", "question2=2", "question3=3", "question20=4", "answers0=0", "answers1=4", "answers2=0", "answers3=8", "answers4=1", "answers5=2", "answerbox0=2", "answerbox2=9", "answerbox4=4 finished"}},
        {"italian31 156x7 diagonal 2 is 10", "italian31", 156, 7,
         {"question1=1", "question2=5", "question3=6", "question20=7", "answers0=0", "answers1=7", "answers2=3", "answers3=5", "answers4=4", "answers5=2", "answerbox0=2", "answerbox2=9", "answerbox4=0", "answerbox5=1", "answerbox6=1 finished"}},
        {"italian31 789x9 both carries", "italian31", 789, 9,
         {"question1=7", "question2=8", "question3=9", "question20=9", "answers0=6", "answers1=3", "answers2=7", "answers3=2", "answers4=8", "answers5=1", "answerbox0=1", "answerbox2=0", "answerbox3=1", "answerbox4=1", "answerbox5=1", "answerbox6=7 finished"}},
        {"italian22 47x83 with 47 on top", "italian22", 47, 83,
         {"question2=4", "question3=3 wrong", "question3=7", "question10=4 wrong", "question10=8", "question20=3", "answers2=3", "answers3=2", "answers4=5", "answers5=6", "answers8=1", "answers9=2", "answers10=2", "answers11=1", "answerbox0=1", "answerbox2=0", "answerbox3=1", "answerbox4=9", "answerbox6=3 finished"}},
        {"italian22 47x83 with 83 on top: the halves follow the heads", "italian22", 47, 83,
         {"question2=7 wrong", "question2=3 wrong", "question2=8", "question3=7 wrong", "question3=3", "question10=7 wrong", "question10=4", "question20=3 wrong", "question20=7", "answers2=3", "answers3=2", "answers4=5 wrong", "answers4=1", "answers5=2", "answers8=5", "answers9=6", "answers10=2", "answers11=1", "answerbox0=1", "answerbox2=0", "answerbox3=1", "answerbox4=9", "answerbox6=3 finished"}},
        {"italian22 43x47 equal tens: the last head is the other units", "italian22", 43, 47,
         {"question2=4", "question3=7", "question10=4", "question20=7 wrong", "question20=3", "answers2=1", "answers3=6", "answers4=2", "answers5=8", "answers8=1", "answers9=2", "answers10=2", "answers11=1", "answerbox0=1", "answerbox2=2", "answerbox3=1", "answerbox4=0", "answerbox5=1", "answerbox6=2 finished"}},
        {"italian22 11x11 ends at the hundreds", "italian22", 11, 11,
         {"question2=1", "question3=1", "question10=1", "question20=1", "answers2=0", "answers3=1", "answers4=0", "answers5=1", "answers8=0", "answers9=1", "answers10=0", "answers11=1", "answerbox0=1", "answerbox2=2", "answerbox4=1 finished"}},
        {"italian22 12x34: a tens digit of 0, a carry, ends at the hundreds", "italian22", 12, 34,
         {"question2=1", "question3=2", "question10=3", "question20=4", "answers2=0", "answers3=3", "answers4=0", "answers5=6", "answers8=0", "answers9=4", "answers10=0", "answers11=8", "answerbox0=8", "answerbox2=0", "answerbox3=1", "answerbox4=4 finished"}},
        {"italian22 29x39: a carry of 2, then the thousands though a2 is 0", "italian22", 29, 39,
         {"question2=2", "question3=9", "question10=3", "question20=9", "answers2=0", "answers3=6", "answers4=2", "answers5=7", "answers8=1", "answers9=8", "answers10=8", "answers11=1", "answerbox0=1", "answerbox2=3", "answerbox3=2", "answerbox4=1", "answerbox5=1", "answerbox6=1 finished"}},
        {"italian22 99x99", "italian22", 99, 99,
         {"question2=9", "question3=9", "question10=9", "question20=9", "answers2=8", "answers3=1", "answers4=8", "answers5=1", "answers8=8", "answers9=1", "answers10=8", "answers11=1", "answerbox0=1", "answerbox2=0", "answerbox3=1", "answerbox4=8", "answerbox5=1", "answerbox6=9 finished"}},
        {"italian32 111x11 ends at the thousands", "italian32", 111, 11,
         {"question1=1", "question2=1", "question3=1", "question10=1", "question20=1", "answers0=0", "answers1=1", "answers2=0", "answers3=1", "answers4=0", "answers5=1", "answers6=0", "answers7=1", "answers8=0", "answers9=1", "answers10=0", "answers11=1", "answerbox0=1", "answerbox2=2", "answerbox4=2", "answerbox6=1 finished"}},
        {"italian32 999x99 five digits", "italian32", 999, 99,
         {"question1=9", "question2=9", "question3=9", "question10=9", "question20=9", "answers0=8", "answers1=1", "answers2=8", "answers3=1", "answers4=8", "answers5=1", "answers6=8", "answers7=1", "answers8=8", "answers9=1", "answers10=8", "answers11=1", "answerbox0=1", "answerbox2=0", "answerbox3=1", "answerbox4=9", "answerbox5=1", "answerbox6=8", "answerbox7=1", "answerbox8=9 finished"}},
        {"italian32 399x39 a carry of 2 and a leading 0 plus 1", "italian32", 399, 39,
         {"question1=3", "question2=9", "question3=9", "question10=3", "question20=9", "answers0=0", "answers1=9", "answers2=2", "answers3=7", "answers4=2", "answers5=7", "answers6=2", "answers7=7", "answers8=8", "answers9=1", "answers10=8", "answers11=1", "answerbox0=1", "answerbox2=6", "answerbox3=1", "answerbox4=5", "answerbox5=1 wrong", "answerbox5=2", "answerbox6=5", "answerbox7=1", "answerbox8=1 finished"}},
        {"italian32 234x56 no carry into the leading diagonal", "italian32", 234, 56,
         {"question1=2", "question2=3", "question3=4", "question10=5", "question20=6", "answers0=1", "answers1=0", "answers2=1", "answers3=5", "answers4=2", "answers5=0", "answers6=1", "answers7=2", "answers8=1", "answers9=8", "answers10=2", "answers11=4", "answerbox0=4", "answerbox2=0", "answerbox3=1", "answerbox4=1", "answerbox5=1", "answerbox6=3", "answerbox8=1 finished"}},
        {"grid21 34x7: the tens as a place value, a wrong head, a wrong cell", "grid21", 34, 7,
         {"question1=3 wrong", "question1=4 wrong", "question1=30", "question2=30 wrong", "question2=4", "question10=7", "answers11=21 wrong", "answers11=210", "answers12=28", "answerbox=248 wrong", "answerbox=238 finished"}},
        {"grid31 347x6: the hundreds as a place value", "grid31", 347, 6,
         {"question1=3 wrong", "question1=300", "question2=40", "question3=7", "question10=6", "answers11=1800", "answers12=240", "answers13=42", "answerbox=2082 finished"}},
        {"grid22 34x27 with 34 along the top (screen)", "grid22", 34, 27,
         {"question1=30", "question2=7 wrong", "question2=4", "question10=20", "question20=7", "answers11=600", "answers12=80", "answers21=210", "answers22=28", "answerbox=918 finished"}},
        {"grid22 34x27 with 27 along the top (screen)", "grid22", 34, 27,
         {"question1=20", "question2=4 wrong", "question2=7", "question10=30", "question20=4", "answers11=600", "answers12=210", "answers21=80", "answers22=28", "answerbox=918 finished"}},
        {"grid32 599x59: an answer beyond 16 bits", "grid32", 599, 59,
         {"question1=500", "question2=90", "question3=9", "question10=50", "question20=9", "answers11=25000", "answers12=4500", "answers13=450", "answers21=4500", "answers22=810", "answers23=81", "answerbox=35341 finished"}},
        {"italian21 47x6: a head takes the digit", "italian21", 47, 6,
         {"question2=40 wrong", "question2=4", "question3=7", "question20=6", "answers2=2", "answers3=4", "answers4=4", "answers5=2", "answerbox0=2", "answerbox2=8", "answerbox4=2 finished"}},
        {"italian21 39x3: tens halves of 0, a carry into the leading diagonal", "italian21", 39, 3,
         {"question2=3", "question3=9", "question20=3", "answers2=0", "answers3=9", "answers4=2", "answers5=7", "answerbox0=7", "answerbox2=1", "answerbox3=0 wrong", "answerbox3=1", "answerbox4=1 finished"}},
        {"italian31 789x9: the units refused first, both carries", "italian31", 789, 9,
         {"question1=9 wrong", "question1=7", "question2=8", "question3=9", "question20=9", "answers0=6", "answers1=3", "answers2=7", "answers3=2", "answers4=8", "answers5=1", "answerbox0=1", "answerbox2=0", "answerbox3=1", "answerbox4=1", "answerbox5=1", "answerbox6=7 finished"}},
        {"italian22 47x83 with 47 on top (screen)", "italian22", 47, 83,
         {"question2=4", "question3=3 wrong", "question3=7", "question10=8", "question20=3", "answers2=3", "answers3=2", "answers4=5", "answers5=6", "answers8=1", "answers9=2", "answers10=2", "answers11=1", "answerbox0=1", "answerbox2=0", "answerbox3=1", "answerbox4=9", "answerbox6=3 finished"}},
        {"italian22 47x83 with 83 on top", "italian22", 47, 83,
         {"question2=7 wrong", "question2=8", "question3=3", "question10=4", "question20=7", "answers2=3", "answers3=2", "answers4=1", "answers5=2", "answers8=5", "answers9=6", "answers10=2", "answers11=1", "answerbox0=1", "answerbox2=0", "answerbox3=1", "answerbox4=9", "answerbox6=3 finished"}},
        {"italian32 399x39: the side units refused first, carries of 1 and 2, a leading 0 plus 1", "italian32", 399, 39,
         {"question1=3", "question2=9", "question3=9", "question10=9 wrong", "question10=3", "question20=9", "answers0=0", "answers1=9", "answers2=2", "answers3=7", "answers4=2", "answers5=7", "answers6=2", "answers7=7", "answers8=8", "answers9=1", "answers10=8", "answers11=1", "answerbox0=1", "answerbox2=6", "answerbox3=1", "answerbox4=5", "answerbox5=1 wrong", "answerbox5=2", "answerbox6=5", "answerbox7=1", "answerbox8=1 finished"}},
        // The units want 30 first: keys in the cells wait, whatever they hold.
        {"grid21 34x7: a key in another box is typed and changes nothing", "grid21", 34, 7,
         {"question1=30", "answers12~5x typed", "answers11=210 typed", "question10=03 typed", "shows question2",
          "question2=4", "question10=7", "question1=30 typed", "answers11=210", "answers12=28", "answerbox=238 finished"}},
        {"grid21 34x7: a key after the end is typed and changes nothing", "grid21", 34, 7,
         {"question1=30", "question2=4", "question10=7", "answers11=210", "answers12=28", "answerbox=238 finished",
          "answerbox=238 typed", "answerbox~5x typed", "question1=30 typed", "shows"}},
        {"italian21 31x3: a key in another box is typed and changes nothing", "italian21", 31, 3,
         {"question2=3", "answerbox0~3.0 typed", "answers2=0 typed", "shows question3", "question3=1", "question20=3",
          "answers2=0", "answers3=9", "answers4=0", "answers5=3", "answerbox0=3", "answerbox2=9 finished"}},
        {"italian21 31x3: a key after the end is typed and changes nothing", "italian21", 31, 3,
         {"question2=3", "question3=1", "question20=3", "answers2=0", "answers3=9", "answers4=0", "answers5=3",
          "answerbox0=3", "answerbox2=9 finished", "answerbox2=9 typed", "answerbox2~00 typed", "shows"}},
    };
    // Returned by reference, so callers iterate the single static list without copying its
    // QStringLists.
    return walks;
}

}  // namespace quillory::test
