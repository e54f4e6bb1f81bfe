#include "common/numbers.h"
#include "fixture.h"
#include "frames/goframe.h"
#include "stepwalk.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>

using namespace quillory;
using namespace quillory::ui;
using namespace quillory::test;

Q_DECLARE_METATYPE(quillory::CellValue)

namespace {

using M = Module1Cells;

// A box of the form, by name and by its index within its array.
struct Box {
    const char* name;
    int index = -1;
};

// How a pupil plays one form quickly: the form opened by its menu button, a
// question set by its draws and worked with its right entries, each typed
// where the focus is and sent with Enter.
struct Player {
    const char* form;
    const char* menu;
    const char* button;          // on the menu
    CellValue Module1Cells::*best;
    QList<double> draws;         // the question's draws, taken by Start or Next; none: the drill draws its own
    QStringList keys;            // the question's right entries; none: the drill's answer, worked from the screen
    Box first;                   // the box a go's first question waits in, open and focused
    const char* question;        // questionbox as a go's first question is set out; null where the form has none
    const char* prompt;          // text17 as a new go's first question waits; null where no test has looked
    const char* unseen;          // a box the first step does not show; null where every box stands on screen
    const char* focusOnShow;     // the control with the focus once opened; null where no test has looked
};

double of(int index, int n) { return (index + 0.5) / n; }

const QList<double> threeHundreds{of(0, 9), of(0, 10), of(0, 10), of(0, 9), of(0, 10), of(0, 10), of(0, 9), of(0, 10), of(0, 10)};

const Player players[] = {
    // 100 + 100 + 100.
    {"ADD333", "addmenu", "Command2", &M::bestadd333, threeHundreds, {"0", "0", "3"}, {"Text11"}, nullptr,
     "Enter the units.", "Text13", "Command11"},
    {"ADD333b", "addmenu", "Command9", &M::bestadd333, threeHundreds, {"3", "0", "0", "0", "0", "0", "3", "0", "0"},
     {"answers", 1}, nullptr, nullptr, nullptr, nullptr},
    // 587 - 123 and 300 - 299.
    {"sub33", "submenu", "Command6", &M::bestsub33, {of(4, 9), of(8, 10), of(7, 10), of(1, 5), of(2, 10), of(3, 10)},
     {"4", "6", "4"}, {"Text11"}, nullptr, nullptr, nullptr, nullptr},
    {"sub33b", "submenu", "Command13", &M::bestsub33, {of(0, 7), of(0, 10), of(0, 10), of(1, 2), of(9, 10), of(9, 10)},
     {"1", "0", "0", "-9", "0", "-9", "1"}, {"answers", 1}, nullptr, "Subtract the hundreds.", nullptr, nullptr},
    // 20 x 4, 123 x 1, 41 x 31, 111 x 11.
    {"times2", "mulmenu", "Command5", &M::best2x1, {of(0, 8), of(0, 10), of(0, 6)}, {"0", "8"}, {"Text11"}, nullptr,
     "Enter the units.", "Text12", "Command11"},
    {"times", "mulmenu", "Command6", &M::best3x1, {of(0, 9), of(2, 10), of(3, 10), of(0, 9)}, {"3", "2", "1"},
     {"Text11"}, nullptr, "Enter the units.", "Text12", "Command22"},
    {"t22", "mulmenu", "Command1", &M::best2x2, {of(0, 5), of(0, 9), of(0, 6), of(0, 9)},
     {"1", "4", "0", "3", "2", "1", "1", "7", "2", "1"}, {"Text11"}, nullptr, "Enter the units.", "Text12",
     "Command11"},
    {"t32", "mulmenu", "Command2", &M::best3x2, {of(0, 9), of(0, 9), of(0, 9), of(0, 9), of(0, 9)},
     {"1", "1", "1", "0", "1", "1", "1", "1", "2", "2", "1"}, {"Text11"}, nullptr, "Enter the units.", "Text12",
     "Command22"},
    // 936 ÷ 3 and 248 ÷ 2, exact at every digit.
    {"div1into3withremsum", "divmenu", "Command2", &M::bestlongdiv1, {of(8, 9), of(3, 10), of(6, 10), of(1, 8)},
     {"3", "9", "3", "6", "3", "1", "2"}, {"text2"}, nullptr, "Enter this sum :  9 3 6 divided by  3.", "Text13",
     "Command11"},
    {"div1into3dec", "divmenu", "Command5", &M::bestlongdiv2, {of(0, 5), of(1, 9), of(3, 9), of(8, 10)},
     {"2", "2", "4", "8", "1", "2", "4"}, {"text2"}, nullptr, "Enter this sum :  2 4 8 divided by  2.", "Text13",
     "Command11"},
    {"div1into3frac", "divmenu", "Command6", &M::bestlongdiv3, {of(8, 9), of(3, 10), of(6, 10), of(1, 8)},
     {"3", "9", "3", "6", "3", "1", "2"}, {"text2"}, nullptr, "Enter this sum :  9 3 6 divided by  3.", "Text13",
     "Command11"},
    // Every draw at its lowest.
    {"grid21", "mulmenu", "Command12", &M::best2x1, {0, 0, 0}, {"30", "3", "1", "30", "3", "33"}, {"question", 1},
     "33x1", "Set out the question.", nullptr, nullptr},
    {"grid31", "mulmenu", "Command13", &M::best3x1, {0, 0, 0, 0}, {"100", "10", "1", "3", "300", "30", "3", "333"},
     {"question", 1}, "111x3", "Set out the question.", nullptr, nullptr},
    {"grid22", "mulmenu", "Command14", &M::best2x2, {0, 0, 0, 0},
     {"20", "1", "10", "1", "200", "10", "20", "1", "231"}, {"question", 1}, "21x11", "Set out the question.", nullptr,
     nullptr},
    {"grid32", "mulmenu", "Command15", &M::best3x2, {0, 0, 0, 0, 0},
     {"100", "10", "1", "10", "1", "1000", "100", "10", "100", "10", "1", "1221"}, {"question", 1}, "111x11",
     "Set out the question.", nullptr, nullptr},
    {"italian21", "mulmenu", "Command16", &M::best2x1, {0, 0, 0}, {"3", "1", "3", "0", "9", "0", "3", "3", "9"},
     {"question", 2}, "31x3", "Set out the question.", nullptr, nullptr},
    {"italian31", "mulmenu", "Command19", &M::best3x1, {0, 0, 0, 0},
     {"1", "1", "1", "1", "0", "1", "0", "1", "0", "1", "1", "1", "1"}, {"question", 1}, "111x1",
     "Set out the question.", nullptr, nullptr},
    {"italian22", "mulmenu", "Command18", &M::best2x2, {0, 0, 0, 0},
     {"1", "1", "1", "1", "0", "1", "0", "1", "0", "1", "0", "1", "1", "2", "1"}, {"question", 2}, "11x11",
     "Set out the question.", nullptr, nullptr},
    {"italian32", "mulmenu", "Command17", &M::best3x2, {0, 0, 0, 0, 0},
     {"1", "1", "1", "1", "1", "0", "1", "0", "1", "0", "1", "0", "1", "0", "1", "0", "1", "1", "2", "2", "1"},
     {"question", 1}, "111x11", "Set out the question.", nullptr, nullptr},
    // "Addition 1": x + y, answered from the screen.
    {"add11", "addmenu", "Command4", &M::bestadd1, {}, {}, {"Text5"}, nullptr, nullptr, nullptr, "Command12"},
};

const Player& playerFor(const QString& form) {
    for (const Player& p : players)
        if (form == QLatin1String(p.form)) return p;
    QTest::qFail("no player for the form", __FILE__, __LINE__);
    return players[0];
}

QString completed(int questions, int seconds, bool beaten) {
    return QStringLiteral("You completed %1 questions in %2 seconds.").arg(questions).arg(seconds) +
           (beaten ? QStringLiteral(" You have beaten your best time!!! ") : QString()) +
           QStringLiteral("Do you want another go ?");
}

void queue(ScriptedPlatform& p, const QList<double>& draws) {
    for (double d : draws) p.draws({d});
}

// The entries of the question on the screen.
QStringList entriesOf(Form& f, const Player& player) {
    if (!player.keys.isEmpty()) return player.keys;
    return {plaintext(numval(f.c("text1").caption()) + numval(f.c("text3").caption()))};
}

QString bestTimeIs(const CellValue& best) { return QStringLiteral("Your best time is  %1 seconds.").arg(best.num()); }

// The form opened by its menu button with `best` in its best cell, which it announces when above 0.
Form& openWithBest(ScriptedPlatform& p, const Player& player, const CellValue& best) {
    Module1.*player.best = best;
    if (best.num() > 0) p.answerOk(bestTimeIs(best));
    Form& menu = *FormRuntime::get().form(QString::fromUtf8(player.menu));
    menu.Show();
    click(menu.c(player.button));
    Form& f = *FormRuntime::get().form(QString::fromUtf8(player.form));
    if (!f.active() || menu.loaded()) QTest::qFail("the menu button did not open the form", __FILE__, __LINE__);
    return f;
}

// An entry typed where the focus is, then Enter, as the pupil types.
void typeAtFocus(Form& f, const QString& entry) {
    QWidget* typing = f.window()->focusWidget();
    if (!typing) {
        QTest::qFail(qPrintable(QStringLiteral("nowhere to type ") + entry), __FILE__, __LINE__);
        return;
    }
    QTest::keyClicks(typing, entry);
    QTest::keyClick(typing, Qt::Key_Return);
}

// Every text box of the form that is open.
QList<QLineEdit*> openBoxes(Form& f) {
    QList<QLineEdit*> open;
    for (QLineEdit* box : f.window()->findChildren<QLineEdit*>())
        if (box->isEnabled() && box->isVisible()) open << box;
    return open;
}

// Every text box of the form as it stands: shown or hidden, open or closed, and its text.
QStringList boxesAsTheyStand(Form& f) {
    QStringList boxes;
    for (Control* control : f.controls())
        if (auto* box = qobject_cast<QLineEdit*>(control->widget()))
            boxes << QStringLiteral("%1(%2) %3 %4 \"%5\"")
                         .arg(control->name())
                         .arg(control->index())
                         .arg(box->isVisible() ? u"shown" : u"hidden", box->isEnabled() ? u"open" : u"closed", box->text());
    return boxes;
}

// A go's first question waits in its first box, the one box open, focused; every box on screen empty.
void firstQuestionWaits(Form& f, const Player& player) {
    Control& first = f.c(player.first.name, player.first.index);
    QCOMPARE(openBoxes(f), QList<QLineEdit*>{qobject_cast<QLineEdit*>(first.widget())});
    QVERIFY(first.hasFocus());
    for (QLineEdit* box : f.window()->findChildren<QLineEdit*>())
        if (box->isVisible()) QCOMPARE(box->text(), QString());
    if (player.question) QCOMPARE(f.c("questionbox").caption(), QString::fromUtf8(player.question));
}

}  // namespace

// The end of a go on the timed forms, as the pupil meets it: opened by its
// menu button, the go's questions worked, the clock and the best cell under
// the another-go box, and then No back to the menu or Yes into a new go timed
// against the first; or the go left half way by Exit or the window's close button.
class TestEndOfGo : public ScreenTest {
    Q_OBJECT
private Q_SLOTS:
    void theLastQuestionEndsTheGo_data();
    void theLastQuestionEndsTheGo();
    void leavingMidGoStoresNothing_data();
    void leavingMidGoStoresNothing();

private:
    // Start clicked (or the go begun by Yes), the go's questions worked with the
    // clock ticking `seconds`, the another-go box answered `reply` with
    // `message`. `whileAsking` looks at the screen under that box.
    void playGo(Form& f, const Player& player, int seconds, int reply, const QString& message, bool clickStart,
                const std::function<void()>& whileAsking);
};

void TestEndOfGo::theLastQuestionEndsTheGo_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<CellValue>("best");  // in the form's best cell before the go
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("beaten");
    QTest::addColumn<int>("reply");
    QTest::addColumn<CellValue>("kept");  // in the best cell after it
    const auto row = [](const char* name, const char* form, CellValue best, int seconds, bool beaten, int reply,
                        CellValue kept) {
        QTest::newRow(name) << form << best << seconds << beaten << reply << kept;
    };
    using C = CellValue;

    row("ADD333 first go, Yes", "ADD333", C(), 15, false, vbYes, C::number(15));
    row("ADD333 a best of 0 counts as none, No", "ADD333", C::int16(0), 15, false, vbNo, C::number(15));
    row("ADD333 beats 20, Yes", "ADD333", C::number(20), 15, true, vbYes, C::number(15));
    row("ADD333 equals 15: no new best", "ADD333", C::number(15), 15, false, vbYes, C::number(15));
    row("ADD333 slower than 12, No", "ADD333", C::number(12), 15, false, vbNo, C::number(12));

    row("sub33b on the cell it shares with sub33, Yes", "sub33b", C(), 5, false, vbYes, C::number(5));

    for (const char* form : {"times2", "times", "t22", "t32"}) {
        QTest::addRow("%s first go, Yes", form) << form << C() << 15 << false << vbYes << C::number(15);
        QTest::addRow("%s beats 20, No", form) << form << C::number(20) << 15 << true << vbNo << C::number(15);
    }
    row("t32 equal to the best stores nothing, Yes", "t32", C::number(15), 15, false, vbYes, C::number(15));
    row("times2 a best of 0 after NEW counts as none, No", "times2", C::int16(0), 15, false, vbNo, C::number(15));

    for (const char* form : {"div1into3withremsum", "div1into3dec", "div1into3frac"}) {
        QTest::addRow("%s first go, Yes", form) << form << C() << 15 << false << vbYes << C::number(15);
        QTest::addRow("%s beats 20, No", form) << form << C::number(20) << 15 << true << vbNo << C::number(15);
        QTest::addRow("%s slower than 12, Yes", form) << form << C::number(12) << 15 << false << vbYes << C::number(12);
    }

    // The grid and lattice forms share their best with the written form of their size.
    row("grid21 in 12 s beats 40 from the written form", "grid21", C::number(40), 12, true, vbNo, C::number(12));
    row("italian32 in 25 s beats 26 from the written form", "italian32", C::number(26), 25, true, vbNo, C::number(25));
    row("italian21 in 45 s leaves 40 from the written form", "italian21", C::number(40), 45, false, vbNo, C::number(40));
    row("grid32 in 30 s, equal to the written form's 30, is not stored", "grid32", C::number(30), 30, false, vbNo,
        C::number(30));
    row("italian22 first go stores its time, nothing beaten", "italian22", C(), 50, false, vbNo, C::number(50));
    row("grid31 beats 0 without a word", "grid31", C::number(0), 9, false, vbNo, C::number(9));
    row("italian22 Yes starts a new go at once", "italian22", C(), 30, false, vbYes, C::number(30));

    row("add11 empty cell: the first time is stored, nothing said", "add11", C(), 40, false, vbNo, C::number(40));
    row("add11 0 from NEW behaves as empty", "add11", C::int16(0), 40, false, vbNo, C::number(40));
    row("add11 35 beats 40", "add11", C::number(40), 35, true, vbNo, C::number(35));
    row("add11 a tie of 40 is not a new best", "add11", C::number(40), 40, false, vbNo, C::number(40));
    row("add11 45 is slower than 40", "add11", C::number(40), 45, false, vbNo, C::number(40));
    row("add11 a best kept as the text 40 reads as 40", "add11", C::text(QStringLiteral("40")), 35, true, vbNo,
        C::number(35));
    row("add11 Yes starts a new go at once", "add11", C(), 30, false, vbYes, C::number(30));
}

void TestEndOfGo::playGo(Form& f, const Player& player, int seconds, int reply, const QString& message,
                         bool clickStart, const std::function<void()>& whileAsking) {
    ScriptedPlatform& p = platform();
    GoFrame& frame = dynamic_cast<GoFrame&>(f);
    const GoFrame::Go& go = frame.go();
    if (clickStart) {
        queue(p, player.draws);
        click(f.c(go.buttons.start));
    }
    for (int question = 1; question <= go.questions; ++question) {
        // A drill sets its next question as soon as an answer is right.
        if (question > 1 && go.buttons.next) {
            queue(p, player.draws);
            click(f.c(go.buttons.next));
        }
        if (question == 1)
            for (int tick = 0; tick < seconds; ++tick) f.c("Timer1").fireTimer();
        if (go.buttons.next) scriptPraise(p, question);  // the praise of a written method
        if (question == go.questions) {
            p.answer(reply, message);
            p.whileShown = [whileAsking](const ScriptedPlatform::Box& box) {
                if (box.buttons == Buttons::YesNo) whileAsking();
            };
            // Yes sets the new go's first question at once.
            if (reply == vbYes) queue(p, player.draws);
        }
        // The last entry of the go ends it in the box: the form may be gone after it.
        for (const QString& entry : entriesOf(f, player)) typeAtFocus(f, entry);
        if (QTest::currentTestFailed()) return;
        if (question < go.questions) QCOMPARE(f.c("score").caption(), QString::number(question));
    }
    p.whileShown = nullptr;
}

void TestEndOfGo::theLastQuestionEndsTheGo() {
    QFETCH(QString, form);
    QFETCH(CellValue, best);
    QFETCH(int, seconds);
    QFETCH(bool, beaten);
    QFETCH(int, reply);
    QFETCH(CellValue, kept);
    const Player& player = playerFor(form);
    ScriptedPlatform& p = platform();
    CellValue& cell = Module1.*player.best;
    const bool announced = best.num() > 0;
    Form& f = openWithBest(p, player, best);
    QCOMPARE(p.shown.size(), announced ? 1 : 0);
    if (announced) QCOMPARE(p.shown.first().buttons, Buttons::OK);
    const GoFrame::Go& go = dynamic_cast<GoFrame&>(f).go();
    QVERIFY(f.c(go.buttons.start).enabled());
    if (player.focusOnShow) QVERIFY(f.c(player.focusOnShow).hasFocus());

    // Under the another-go box: the clock stopped, the last question counted,
    // the best already stored, Next hidden and deaf, the praise still shown.
    bool asked = false;
    const auto underTheBox = [&] {
        asked = true;
        QCOMPARE(p.shown.last().title, ui::applicationTitle);
        QVERIFY(!f.c("Timer1").enabled());
        QCOMPARE(f.c("score").caption(), QString::number(go.questions));
        QCOMPARE(cell, kept);
        if (!go.buttons.next) return;
        QVERIFY(!f.c(go.buttons.next).visible());
        QVERIFY(!f.c("text17").caption().isEmpty());
        if (go.nextRule != GoFrame::NextRule::WhileScoreBelowGo) return;
        // A Next that slips in after the last question sets nothing.
        const QString praise = f.c("text17").caption();
        const QList<QLineEdit*> open = openBoxes(f);
        dynamic_cast<GoFrame&>(f).Next_Click();
        QCOMPARE(f.c("text17").caption(), praise);
        QVERIFY(openBoxes(f) == open);
        QVERIFY(!f.c(go.buttons.next).visible());
    };
    const QString message = completed(go.questions, seconds, beaten);
    playGo(f, player, seconds, reply, message, true, underTheBox);
    if (QTest::currentTestFailed()) return;
    QVERIFY(asked);
    QVERIFY(p.scriptUsed());
    QCOMPARE(cell, kept);
    QCOMPARE(Module1.msgtext, message);
    QCOMPARE(Module1.answer, CellValue::int32(reply));
    // Every right entry beeped once; the Enter that ended the go marked nothing more.
    const int entries = player.keys.isEmpty() ? 1 : int(player.keys.size());
    QCOMPARE(p.beeps, go.questions * entries);
    QCOMPARE(p.shown.size(), (announced ? 1 : 0) + 1);  // the best time is not announced again
    if (reply == vbNo) {
        QVERIFY(!f.loaded());
        QVERIFY(FormRuntime::get().form(QString::fromUtf8(go.menu))->active());
        return;
    }

    // Yes: a new go at once, its first question waiting in its first box.
    QVERIFY(f.loaded() && f.active());
    QCOMPARE(f.c("score").caption(), QStringLiteral("0"));
    QCOMPARE(f.c("time").caption(), QStringLiteral("0"));
    QVERIFY(f.c("Timer1").enabled());
    QVERIFY(!f.c(go.buttons.start).enabled());
    if (go.buttons.next) QVERIFY(!f.c(go.buttons.next).visible());
    if (player.prompt) QCOMPARE(f.c("text17").caption(), QString::fromUtf8(player.prompt));
    if (player.unseen) QVERIFY(!f.c(player.unseen).visible());
    firstQuestionWaits(f, player);
    if (QTest::currentTestFailed()) return;
    f.c("Timer1").fireTimer();
    QCOMPARE(f.c("time").caption(), QStringLiteral("1"));

    // The second go is timed against the first.
    const int faster = int(kept.num()) - 1;
    const QString again = completed(go.questions, faster, true);
    playGo(f, player, faster - 1, vbNo, again, false, [] {});
    if (QTest::currentTestFailed()) return;
    QCOMPARE(cell, CellValue::number(faster));
    QCOMPARE(Module1.msgtext, again);
    QVERIFY(!f.loaded());
}

void TestEndOfGo::leavingMidGoStoresNothing_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("closeButton");  // the window's close button, or Exit
    QTest::addColumn<int>("entries");        // the right entries before leaving
    QTest::addColumn<CellValue>("best");
    for (const char* form : {"ADD333", "ADD333b", "sub33", "sub33b"}) {
        QTest::addRow("%s Exit", form) << form << false << 0 << CellValue();
        QTest::addRow("%s window closed", form) << form << true << 0 << CellValue();
    }
    for (const char* form : {"times2", "times", "t22", "t32"}) {
        QTest::addRow("%s Exit", form) << form << false << 1 << CellValue();
        QTest::addRow("%s window closed", form) << form << true << 1 << CellValue();
    }
    for (const char* form : {"div1into3withremsum", "div1into3dec", "div1into3frac"}) {
        QTest::addRow("%s Exit", form) << form << false << 5 << CellValue();
        QTest::addRow("%s window closed", form) << form << true << 5 << CellValue();
    }
    QTest::newRow("add11 Exit mid-go stores nothing and stops the clock") << "add11" << false << 3 << CellValue::number(90);
    QTest::newRow("add11 the window's close button is Exit") << "add11" << true << 0 << CellValue();
}

void TestEndOfGo::leavingMidGoStoresNothing() {
    QFETCH(QString, form);
    QFETCH(bool, closeButton);
    QFETCH(int, entries);
    QFETCH(CellValue, best);
    const Player& player = playerFor(form);
    ScriptedPlatform& p = platform();
    CellValue& cell = Module1.*player.best;
    const bool announced = best.num() > 0;
    Form& f = openWithBest(p, player, best);
    const QStringList opened = boxesAsTheyStand(f);
    const GoFrame::Go& go = dynamic_cast<GoFrame&>(f).go();
    queue(p, player.draws);
    click(f.c(go.buttons.start));
    firstQuestionWaits(f, player);
    if (QTest::currentTestFailed()) return;
    f.c("Timer1").fireTimer();
    for (int n = 0; n < entries; ++n) {
        const QStringList keys = entriesOf(f, player);
        typeAtFocus(f, keys[n % keys.size()]);
    }
    if (QTest::currentTestFailed()) return;
    QCOMPARE(p.beeps, entries);
    QPointer<QTimer> clock = f.c("Timer1").qtimer();
    if (closeButton) f.window()->close();
    else click(f.c(go.buttons.exit));
    QVERIFY(!f.loaded());
    QVERIFY(!clock || !clock->isActive());
    QVERIFY(FormRuntime::get().form(QString::fromUtf8(go.menu))->active());
    QCOMPARE(cell, best);
    QCOMPARE(p.shown.size(), announced ? 1 : 0);
    QVERIFY(!FormRuntime::get().ended());

    // Shown again: the designed screen, nothing of the last go.
    if (announced) p.answerOk(bestTimeIs(best));
    f.Show();
    QVERIFY(f.c(go.buttons.start).enabled());
    QVERIFY(openBoxes(f).isEmpty());
    QCOMPARE(boxesAsTheyStand(f), opened);
    for (const char* label : {"score", "time"}) QCOMPARE(f.c(label).caption(), QString());
    if (!go.buttons.next) return;
    QVERIFY(!f.c(go.buttons.next).visible());
    QCOMPARE(f.c("text17").caption(), QString());
}

QTEST_MAIN(TestEndOfGo)
#include "tst_endofgo.moc"
