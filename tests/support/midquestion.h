/*
 * Holds one mid-question case per step form and plays it: playMidQuestion opens the form, sets its
 * question, runs Timer1 a set number of ticks, then replays clicks and entries through the real
 * controls. Each entry must beep once and keep its text, or the test is failed. midQuestion finds
 * a case by form name, and checkOpenBox checks the open box's picture, so it comes after the moves
 * are played.
 */
#pragma once
// Every step screen played to a point half way through a question, its box
// to fill open: the tests look at the picture there, and the screens program
// saves it for docs/screens/.

#include "columndraws.h"
#include "divisionforms.h"
#include "multiply/mulform.h"
#include "sumplay.h"

namespace quillory::test {

struct MidQuestion {
    const char* form;
    // Three numbers for the ADD333 forms and two for every other form, read as n[0], n[1] and
    // n[2].
    QList<int> numbers;  // the question
    QStringList moves;   // clicks ("Label2") and entries ("Text11=5") before the picture
    // Named as control() reads it: "answers4" is member 4 of answers when the form has that array.
    const char* open;    // the box to fill then
};

// Built once on the first call and returned by reference, so a held case stays valid.
inline const QList<MidQuestion>& midQuestions() {
    static const QList<MidQuestion> all = {
        {"ADD333", {368, 475, 126}, {"Text11=9", "Text15=1"}, "Text12"},
        {"sub33", {502, 137}, {"Label1", "Label2", "Text11=5"}, "Text12"},
        {"ADD333b", {476, 758, 693}, {"answers0=1", "answers1=7", "answers2=0", "answers3=0"}, "answers4"},
        {"sub33b", {523, 278}, {"answers1=3", "answers2=0", "answers3=0"}, "answers5"},
        {"times2", {76, 8}, {"Text11=8", "Text15=4"}, "Text12"},
        {"times", {487, 6}, {"Text11=2", "Text15=4", "Text12=2"}, "Text16"},
        {"t22", {68, 47}, {"Text11=6", "Text15=5", "Text12=7", "Text13=4", "text10=0", "text4=2", "Text16=3"}, "text1"},
        {"t32",
         {347, 68},
         {"Text11=6", "Text15=5", "Text12=7", "Text30=3", "Text13=7", "Text28=2", "text10=0", "text4=2", "Text16=4",
          "text1=8", "Text31=2", "Text14=0", "Text29=2", "text20=6", "text19=9"},
         "text18"},
        {"div1into3withremsum",
         {472, 6},
         {"text2=6", "text1=4", "text3=7", "Text5=2", "Text11=0", "Text15=4", "Text12=7", "Text16=5", "Text13=8"},
         "Text14"},
        {"div1into3frac",
         {547, 4},
         {"text2=4", "text1=5", "text3=4", "Text5=7", "Text11=1", "Text15=1", "Text12=3", "Text16=2", "Text13=6",
          "Text14=3"},
         "text20"},
        {"div1into3dec",
         {314, 8},
         {"text2=8", "text1=3", "text3=1", "Text5=4", "Text11=0", "Text15=3", "Text12=3", "Text16=7", "Text13=9",
          "Text24=2", "Text14=2", "Text23=4"},
         "text20"},
        {"grid21", {34, 7}, {"question1=30", "question2=4", "question10=7", "answers11=210"}, "answers12"},
        {"grid31", {347, 6}, {"question1=300", "question2=40", "question3=7", "question10=6"}, "answers11"},
        {"grid22", {34, 27}, {"question1=20", "question2=7", "question10=30"}, "question20"},
        {"grid32",
         {347, 26},
         {"question1=300", "question2=40", "question3=7", "question10=20", "question20=6", "answers11=6000",
          "answers12=800", "answers13=140"},
         "answers21"},
        {"italian21", {39, 9}, {"question2=3", "question3=9", "question20=9", "answers2=2", "answers3=7"}, "answers4"},
        {"italian31",
         {789, 9},
         {"question1=7", "question2=8", "question3=9", "question20=9", "answers0=6", "answers1=3", "answers2=7",
          "answers3=2", "answers4=8", "answers5=1", "answerbox0=1", "answerbox2=0"},
         "answerbox3"},
        {"italian22",
         {47, 83},
         {"question2=8", "question3=3", "question10=4", "question20=7", "answers2=3", "answers3=2", "answers4=1"},
         "answers5"},
        {"italian32",
         {234, 56},
         {"question1=2", "question2=3", "question3=4", "question10=5", "question20=6", "answers0=1", "answers1=0",
          "answers2=1", "answers3=5", "answers4=2", "answers5=0", "answers6=1", "answers7=2", "answers8=1"},
         "answers9"},
    };
    return all;
}

inline const MidQuestion& midQuestion(const QString& form) {
    for (const MidQuestion& m : midQuestions())
        if (form == QLatin1String(m.form)) return m;
    // qFatal ends the whole run on an unknown form name, not just the current test.
    qFatal("no mid-question for %s", qPrintable(form));
}

// The form opened, its question set and the clock run a while, then the moves
// made through the real controls.
inline ui::Form& playMidQuestion(ScriptedPlatform& p, const MidQuestion& m) {
    const QString name = QString::fromUtf8(m.form);
    const QList<int>& n = m.numbers;
    ui::Form* f = nullptr;
    // Timer1 fires 17 times on the column screens, 42 on division and 23 on the rest, always after
    // the question is set.
    int ticks = 23;
    // The numbers are scripted on the platform first, then Command11 is clicked.
    if (name.startsWith(u"ADD333") || name.startsWith(u"sub33")) {
        // Only the exact name "sub33" is column subtraction; any other sub33 name, such as sub33b,
        // is scripted as a partial difference.
        if (name.startsWith(u"ADD333")) scriptAddition(p, n[0], n[1], n[2]);
        else if (name == u"sub33") scriptColumnSubtraction(p, n[0], n[1]);
        else scriptPartialDifference(p, n[0], n[1]);
        f = ui::FormRuntime::get().form(name);
        f->Show();
        click(f->c("Command11"));
        ticks = 17;
    } else if (name.startsWith(u"div")) {
        f = &startOn(divisionForm(name), n[0], n[1]);
        ticks = 42;
    } else if (name.startsWith(u"grid") || name.startsWith(u"italian")) {
        f = &begin(name, operands(n[0], n[1]));
    } else {
        f = ui::FormRuntime::get().form(name);
        f->Show();
        click(f->c("Command11"));
        const MulQuestion q = MulQuestion::of(n[0], n[1]);
        if (auto* s = dynamic_cast<ShortForm*>(f)) s->ask(q);
        else dynamic_cast<LongForm&>(*f).ask(q);
    }
    for (int tick = 0; tick < ticks; ++tick) f->c("Timer1").fireTimer();
    for (const QString& move : m.moves) {
        // A move without '=' is a click on the control it names whole, such as "Label2".
        if (!move.contains(u'=')) {
            click(f->c(move));
            continue;
        }
        // Every entry is right: it beeps and stays in its box.
        ui::Control& box = control(*f, move.section(u'=', 0, 0));
        const int beeps = p.beeps;
        enter(box, move.section(u'=', 1));
        // qFail only records the failure, so the later moves still run.
        if (p.beeps != beeps + 1 || box.text() != move.section(u'=', 1))
            QTest::qFail(qPrintable(move + QStringLiteral(" was not right")), __FILE__, __LINE__);
    }
    return *f;
}

// The box to fill open, and painted in `lit` where the design puts it: at a
// point `inset` pixels inside its lower left corner.
inline void checkOpenBox(ui::Form& f, ui::Control& box, const QColor& lit, int inset) {
    QVERIFY(box.enabled());
    const QImage image = f.image();
    // The image must match the window's size, so that a box's pixel position in the image is its
    // position in the window.
    QCOMPARE(image.size(), f.window()->size());
    // With inset 4, the point is 4 pixels right of the box's left edge and 4 pixels up from its
    // bottom edge, each edge passed through ui::px.
    QCOMPARE(image.pixelColor(ui::px(box.left()) + inset, ui::px(box.top() + box.height()) - inset), lit);
}

}  // namespace quillory::test
