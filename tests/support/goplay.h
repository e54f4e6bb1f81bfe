#pragma once
// A whole timed go played as the pupil plays it, on any timed form: one
// player a form, which opens it by its menu button, sets each question by
// its draws and works it with its right entries, each typed where the focus
// is and sent with Enter.

#include "common/numbers.h"
#include "common/praise.h"
#include "drillplay.h"
#include "fixture.h"
#include "frames/goframe.h"
#include "record/module1.h"
#include "screenwalk.h"

#include <QLineEdit>
#include <functional>

namespace quillory::test {

// A box of the form, by name and by its index within its array.
struct Box {
    const char* name = nullptr;
    int index = -1;
};

struct Player {
    const char* form;
    const char* menu;
    const char* button;  // on the menu
    int buttonIndex = -1;  // within the button's array
    CellValue Module1Cells::*best = nullptr;
    bool bestAsText = false;  // the best kept as a text, as the menus' MAKE forms keep it
    QList<double> draws = {};  // the question's draws, taken by Start or Next; none: the drill draws its own
    // The question's right entries in the walkers' grammar ("Text11=0", the last
    // "finished"); none: the drill's answer, worked from the screen.
    QStringList moves = {};
    Box first = {};                   // the box a go's first question waits in, open and focused
    const char* question = nullptr;   // questionbox as a go's first question is set out, where the form has one
    const char* prompt = nullptr;     // text17 as a new go's first question waits, where a test has looked
    const char* unseen = nullptr;     // a box the first step does not show, where not every box stands on screen
    const char* focusOnShow = nullptr;  // the control with the focus once opened, where a test has looked
    bool nextWithoutFocus = false;  // a written method's Next shown with the focus nowhere: clicked, not entered
    // A drill under the another-go box: its answer box closed, its time label blank.
    bool answerClosedAtEnd = false;
    bool timeBlankAtEnd = false;
};

inline double of(int index, int n) { return (index + 0.5) / n; }

inline const QList<Player>& players() {
    using M = Module1Cells;
    static const QList<double> threeHundreds{of(0, 9), of(0, 10), of(0, 10), of(0, 9), of(0, 10),
                                             of(0, 10), of(0, 9), of(0, 10), of(0, 10)};
    static const QList<Player> all = {
        // 100 + 100 + 100.
        {.form = "ADD333", .menu = "addmenu", .button = "Command2", .best = &M::bestadd333, .draws = threeHundreds,
         .moves = {"Text11=0", "Text12=0", "Text13=3 finished"}, .first = {"Text11"}, .prompt = "Enter the units.",
         .unseen = "Text13", .focusOnShow = "Command11", .nextWithoutFocus = true},
        {.form = "ADD333b", .menu = "addmenu", .button = "Command9", .best = &M::bestadd333, .draws = threeHundreds,
         .moves = {"answers1=3", "answers2=0", "answers3=0", "answers5=0", "answers6=0", "answers8=0", "answerbox1=3",
                   "answerbox2=0", "answerbox3=0 finished"},
         .first = {"answers", 1}},
        // 587 - 123 and 300 - 299.
        {.form = "sub33", .menu = "submenu", .button = "Command6", .best = &M::bestsub33,
         .draws = {of(4, 9), of(8, 10), of(7, 10), of(1, 5), of(2, 10), of(3, 10)},
         .moves = {"Text11=4", "Text12=6", "Text13=4 finished"}, .first = {"Text11"}},
        {.form = "sub33b", .menu = "submenu", .button = "Command13", .best = &M::bestsub33,
         .draws = {of(0, 7), of(0, 10), of(0, 10), of(1, 2), of(9, 10), of(9, 10)},
         .moves = {"answers1=1", "answers2=0", "answers3=0", "answers5=-9", "answers6=0", "answers8=-9",
                   "answerbox2=1 finished"},
         .first = {"answers", 1}, .prompt = "Subtract the hundreds."},
        // 20 x 4, 123 x 1, 41 x 31, 111 x 11.
        {.form = "times2", .menu = "mulmenu", .button = "Command5", .best = &M::best2x1,
         .draws = {of(0, 8), of(0, 10), of(0, 6)}, .moves = {"Text11=0", "Text12=8 finished"}, .first = {"Text11"},
         .prompt = "Enter the units.", .unseen = "Text12", .focusOnShow = "Command11"},
        {.form = "times", .menu = "mulmenu", .button = "Command6", .best = &M::best3x1,
         .draws = {of(0, 9), of(2, 10), of(3, 10), of(0, 9)}, .moves = {"Text11=3", "Text12=2", "Text13=1 finished"},
         .first = {"Text11"}, .prompt = "Enter the units.", .unseen = "Text12", .focusOnShow = "Command22"},
        {.form = "t22", .menu = "mulmenu", .button = "Command1", .best = &M::best2x2,
         .draws = {of(0, 5), of(0, 9), of(0, 6), of(0, 9)},
         .moves = {"Text11=1", "Text12=4", "text10=0", "text4=3", "text1=2", "Text14=1", "text20=1", "text19=7",
                   "text18=2", "Text21=1 finished"},
         .first = {"Text11"}, .prompt = "Enter the units.", .unseen = "Text12", .focusOnShow = "Command11"},
        {.form = "t32", .menu = "mulmenu", .button = "Command2", .best = &M::best3x2,
         .draws = {of(0, 9), of(0, 9), of(0, 9), of(0, 9), of(0, 9)},
         .moves = {"Text11=1", "Text12=1", "Text13=1", "text10=0", "text4=1", "text1=1", "Text14=1", "text20=1",
                   "text19=2", "text18=2", "Text21=1 finished"},
         .first = {"Text11"}, .prompt = "Enter the units.", .unseen = "Text12", .focusOnShow = "Command22"},
        // 936 ÷ 3 and 248 ÷ 2, exact at every digit.
        {.form = "div1into3withremsum", .menu = "divmenu", .button = "Command2", .best = &M::bestlongdiv1,
         .draws = {of(8, 9), of(3, 10), of(6, 10), of(1, 8)},
         .moves = {"text2=3", "text1=9", "text3=3", "Text5=6", "Text11=3", "Text12=1", "Text13=2 finished"},
         .first = {"text2"}, .prompt = "Enter this sum :  9 3 6 divided by  3.", .unseen = "Text13",
         .focusOnShow = "Command11"},
        {.form = "div1into3dec", .menu = "divmenu", .button = "Command5", .best = &M::bestlongdiv2,
         .draws = {of(0, 5), of(1, 9), of(3, 9), of(8, 10)},
         .moves = {"text2=2", "text1=2", "text3=4", "Text5=8", "Text11=1", "Text12=2", "Text13=4 finished"},
         .first = {"text2"}, .prompt = "Enter this sum :  2 4 8 divided by  2.", .unseen = "Text13",
         .focusOnShow = "Command11"},
        {.form = "div1into3frac", .menu = "divmenu", .button = "Command6", .best = &M::bestlongdiv3,
         .draws = {of(8, 9), of(3, 10), of(6, 10), of(1, 8)},
         .moves = {"text2=3", "text1=9", "text3=3", "Text5=6", "Text11=3", "Text12=1", "Text13=2 finished"},
         .first = {"text2"}, .prompt = "Enter this sum :  9 3 6 divided by  3.", .unseen = "Text13",
         .focusOnShow = "Command11"},
        // Every draw at its lowest.
        {.form = "grid21", .menu = "mulmenu", .button = "Command12", .best = &M::best2x1, .draws = {0, 0, 0},
         .moves = {"question1=30", "question2=3", "question10=1", "answers11=30", "answers12=3", "answerbox=33 finished"},
         .first = {"question", 1}, .question = "33x1", .prompt = "Set out the question."},
        {.form = "grid31", .menu = "mulmenu", .button = "Command13", .best = &M::best3x1, .draws = {0, 0, 0, 0},
         .moves = {"question1=100", "question2=10", "question3=1", "question10=3", "answers11=300", "answers12=30",
                   "answers13=3", "answerbox=333 finished"},
         .first = {"question", 1}, .question = "111x3", .prompt = "Set out the question."},
        {.form = "grid22", .menu = "mulmenu", .button = "Command14", .best = &M::best2x2, .draws = {0, 0, 0, 0},
         .moves = {"question1=20", "question2=1", "question10=10", "question20=1", "answers11=200", "answers12=10",
                   "answers21=20", "answers22=1", "answerbox=231 finished"},
         .first = {"question", 1}, .question = "21x11", .prompt = "Set out the question."},
        {.form = "grid32", .menu = "mulmenu", .button = "Command15", .best = &M::best3x2, .draws = {0, 0, 0, 0, 0},
         .moves = {"question1=100", "question2=10", "question3=1", "question10=10", "question20=1", "answers11=1000",
                   "answers12=100", "answers13=10", "answers21=100", "answers22=10", "answers23=1",
                   "answerbox=1221 finished"},
         .first = {"question", 1}, .question = "111x11", .prompt = "Set out the question."},
        {.form = "italian21", .menu = "mulmenu", .button = "Command16", .best = &M::best2x1, .draws = {0, 0, 0},
         .moves = {"question2=3", "question3=1", "question20=3", "answers2=0", "answers3=9", "answers4=0", "answers5=3",
                   "answerbox0=3", "answerbox2=9 finished"},
         .first = {"question", 2}, .question = "31x3", .prompt = "Set out the question."},
        {.form = "italian31", .menu = "mulmenu", .button = "Command19", .best = &M::best3x1, .draws = {0, 0, 0, 0},
         .moves = {"question1=1", "question2=1", "question3=1", "question20=1", "answers0=0", "answers1=1",
                   "answers2=0", "answers3=1", "answers4=0", "answers5=1", "answerbox0=1", "answerbox2=1",
                   "answerbox4=1 finished"},
         .first = {"question", 1}, .question = "111x1", .prompt = "Set out the question."},
        {.form = "italian22", .menu = "mulmenu", .button = "Command18", .best = &M::best2x2, .draws = {0, 0, 0, 0},
         .moves = {"question2=1", "question3=1", "question10=1", "question20=1", "answers2=0", "answers3=1",
                   "answers4=0", "answers5=1", "answers8=0", "answers9=1", "answers10=0", "answers11=1",
                   "answerbox0=1", "answerbox2=2", "answerbox4=1 finished"},
         .first = {"question", 2}, .question = "11x11", .prompt = "Set out the question."},
        {.form = "italian32", .menu = "mulmenu", .button = "Command17", .best = &M::best3x2,
         .draws = {0, 0, 0, 0, 0},
         .moves = {"question1=1", "question2=1", "question3=1", "question10=1", "question20=1", "answers0=0",
                   "answers1=1", "answers2=0", "answers3=1", "answers4=0", "answers5=1", "answers6=0", "answers7=1",
                   "answers8=0", "answers9=1", "answers10=0", "answers11=1", "answerbox0=1", "answerbox2=2",
                   "answerbox4=2", "answerbox6=1 finished"},
         .first = {"question", 1}, .question = "111x11", .prompt = "Set out the question."},
        // The drills, each answered from the screen.
        {.form = "add11", .menu = "addmenu", .button = "Command4", .best = &M::bestadd1, .first = {"Text5"},
         .focusOnShow = "Command12"},  // "Addition 1"
        {.form = "sub11", .menu = "submenu", .button = "Command11", .best = &M::bestsub2, .first = {"Text5"}},
        {.form = "mul11", .menu = "mulmenu", .button = "Command4", .best = &M::besttables, .first = {"Text5"}},
        {.form = "mentmul", .menu = "mulmenu", .button = "Command11", .best = &M::bestmentmul, .first = {"Text5"}},
        {.form = "div11", .menu = "divmenu", .button = "Command3", .buttonIndex = 0, .best = &M::bestdiv1,
         .first = {"Text5"}},
        {.form = "maketen", .menu = "addmenu", .button = "Command1", .best = &M::bestmaketen, .bestAsText = true,
         .first = {"text3"}, .answerClosedAtEnd = true},
        {.form = "makeany", .menu = "addmenu", .button = "Command3", .best = &M::bestmakeany, .bestAsText = true,
         .first = {"text3"}},
        {.form = "maketensub", .menu = "submenu", .button = "Command1", .best = &M::bestmaketensub,
         .bestAsText = true, .first = {"text3"}, .timeBlankAtEnd = true},
        {.form = "makeanysub", .menu = "submenu", .button = "Command3", .best = &M::bestmakeanysub,
         .bestAsText = true, .first = {"text3"}},
        {.form = "maketentimes", .menu = "mulmenu", .button = "Command3", .best = &M::bestmaketentimes,
         .bestAsText = true, .first = {"text3"}, .timeBlankAtEnd = true},
        {.form = "maketendiv", .menu = "divmenu", .button = "Command4", .best = &M::bestmaketendiv,
         .first = {"text3"}},
    };
    return all;
}

inline const Player& playerFor(const QString& form) {
    for (const Player& p : players())
        if (form == QLatin1String(p.form)) return p;
    qFatal("no player for %s", qPrintable(form));
}

// A best time as the form stores it.
inline CellValue bestOf(const Player& player, int seconds) {
    return player.bestAsText ? CellValue::text(QString::number(seconds)) : CellValue::number(seconds);
}

inline QString completed(int questions, int seconds, bool beaten) {
    return QStringLiteral("You completed %1 questions in %2 seconds.").arg(questions).arg(seconds) +
           (beaten ? QStringLiteral(" You have beaten your best time!!! ") : QString()) +
           QStringLiteral("Do you want another go ?");
}

inline void queue(ScriptedPlatform& p, const QList<double>& draws) {
    for (double d : draws) p.draws({d});
}

// The entries of the question on the screen.
inline QStringList entriesOf(ui::Form& f, const Player& player) {
    if (player.moves.isEmpty()) return {solve(f)};
    QStringList entries;
    for (const QString& move : player.moves) entries << move.section(u'=', 1).section(u' ', 0, 0);
    return entries;
}

// An entry typed where the focus is, then Enter, as the pupil types.
inline void typeAtFocus(ui::Form& f, const QString& entry) {
    QWidget* typing = f.window()->focusWidget();
    if (!typing) {
        QTest::qFail(qPrintable(QStringLiteral("nowhere to type ") + entry), __FILE__, __LINE__);
        return;
    }
    QTest::keyClicks(typing, entry);
    QTest::keyClick(typing, Qt::Key_Return);
}

// Every text box of the form that is open.
inline QList<QLineEdit*> openBoxes(ui::Form& f) {
    QList<QLineEdit*> open;
    for (QLineEdit* box : f.window()->findChildren<QLineEdit*>())
        if (box->isEnabled() && box->isVisible()) open << box;
    return open;
}

// A go's first question waits in its first box, the one box open, focused;
// every box on screen empty; the clock at 0 and running, Start closed.
inline void firstQuestionWaits(ui::Form& f, const Player& player) {
    ui::Control& first = f.c(player.first.name, player.first.index);
    QCOMPARE(openBoxes(f), QList<QLineEdit*>{qobject_cast<QLineEdit*>(first.widget())});
    QVERIFY(first.hasFocus());
    for (QLineEdit* box : f.window()->findChildren<QLineEdit*>())
        if (box->isVisible()) QCOMPARE(box->text(), QString());
    if (player.question) QCOMPARE(f.c("questionbox").caption(), QString::fromUtf8(player.question));
    // A drill's question stands on screen: its answer is worked from there.
    if (player.moves.isEmpty()) QVERIFY(!f.c("text1").caption().isEmpty());
    const GoFrame::Go& go = dynamic_cast<GoFrame&>(f).go();
    QCOMPARE(f.c("score").caption(), QStringLiteral("0"));
    QCOMPARE(f.c("time").caption(), QStringLiteral("0"));
    QVERIFY(f.c("Timer1").enabled());
    QVERIFY(!f.c(go.buttons.start).enabled());
    if (go.buttons.next) QVERIFY(!f.c(go.buttons.next).visible());
}

// The form opened by its menu button.
inline ui::Form& openByMenu(const Player& player) {
    ui::Form& menu = *ui::FormRuntime::get().form(QString::fromUtf8(player.menu));
    menu.Show();
    click(menu.c(player.button, player.buttonIndex));
    ui::Form& f = *ui::FormRuntime::get().form(QString::fromUtf8(player.form));
    if (!f.active() || menu.loaded()) QTest::qFail("the menu button did not open the form", __FILE__, __LINE__);
    return f;
}

// A whole go on a form its player plays: Start clicked (unless Yes has begun
// the go), the go's questions worked with the clock ticking `seconds`, and the
// another-go box answered `reply`, its text `message`. `whileAsking` looks at
// the screen under that box. Next is taken with Enter, where it has the focus.
inline void playGo(ScriptedPlatform& p, ui::Form& f, int seconds, int reply, const QString& message,
                   bool clickStart = true, const std::function<void()>& whileAsking = {}) {
    const Player& player = playerFor(f.name());
    const GoFrame::Go& go = dynamic_cast<GoFrame&>(f).go();
    if (clickStart) {
        queue(p, player.draws);
        click(f.c(go.buttons.start));
        firstQuestionWaits(f, player);
        if (QTest::currentTestFailed()) return;
    }
    for (int question = 1; question <= go.questions; ++question) {
        // A drill sets its next question as soon as an answer is right.
        if (question > 1 && go.buttons.next) {
            queue(p, player.draws);
            ui::Control& next = f.c(go.buttons.next);
            if (player.nextWithoutFocus) {
                QCOMPARE(f.window()->focusWidget(), nullptr);
                click(next);
            } else {
                QVERIFY(next.hasFocus());
                QTest::keyClick(next.widget(), Qt::Key_Return);
            }
            if (player.question) QCOMPARE(f.c("questionbox").caption(), QString::fromUtf8(player.question));
        }
        if (question == 1)
            for (int tick = 0; tick < seconds; ++tick) f.c("Timer1").fireTimer();
        if (go.buttons.next) scriptPraise(p, question);  // the praise of a written method
        if (question == go.questions) {
            p.answer(reply, message);
            p.whileShown = [whileAsking](const ScriptedPlatform::Box& box) {
                if (box.buttons == ui::Buttons::YesNo && whileAsking) whileAsking();
            };
            // Yes sets the new go's first question at once.
            if (reply == ui::vbYes) queue(p, player.draws);
        }
        // The last entry of the go ends it in the box: the form may be gone after it.
        for (const QString& entry : entriesOf(f, player)) typeAtFocus(f, entry);
        if (QTest::currentTestFailed()) return;
        if (question == go.questions) break;
        QCOMPARE(f.c("score").caption(), QString::number(question));
        if (go.buttons.next) QCOMPARE(f.c("text17").caption(), quillory::praise(question));
        else QCOMPARE(f.c(player.first.name, player.first.index).text(), QString());
    }
    p.whileShown = nullptr;
}

}  // namespace quillory::test
