#include "goplay.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>

using namespace quillory;
using namespace quillory::ui;
using namespace quillory::test;

Q_DECLARE_METATYPE(quillory::CellValue)

namespace {

QString bestTimeIs(const CellValue& best) { return QStringLiteral("Your best time is  %1 seconds.").arg(best.num()); }

// The form opened by its menu button with `best` in its best cell, which it announces when above 0.
Form& openWithBest(ScriptedPlatform& p, const Player& player, const CellValue& best) {
    Module1.*player.best = best;
    if (best.num() > 0) p.answerOk(bestTimeIs(best));
    return openByMenu(player);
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
    for (const char* form : {"grid21", "grid31", "grid22", "grid32", "italian21", "italian31", "italian22", "italian32"})
        QTest::addRow("%s first go in 35 s, No", form) << form << C() << 35 << false << vbNo << C::number(35);

    row("add11 empty cell: the first time is stored, nothing said", "add11", C(), 40, false, vbNo, C::number(40));
    row("add11 0 from NEW behaves as empty", "add11", C::int16(0), 40, false, vbNo, C::number(40));
    row("add11 35 beats 40", "add11", C::number(40), 35, true, vbNo, C::number(35));
    row("add11 a tie of 40 is not a new best", "add11", C::number(40), 40, false, vbNo, C::number(40));
    row("add11 45 is slower than 40", "add11", C::number(40), 45, false, vbNo, C::number(40));
    row("add11 a best kept as the text 40 reads as 40", "add11", C::text(QStringLiteral("40")), 35, true, vbNo,
        C::number(35));
    row("add11 Yes starts a new go at once", "add11", C(), 30, false, vbYes, C::number(30));
    // Every other drill: the another-go box over the last answer, Yes into a new go.
    for (const char* form : {"sub11", "mul11", "mentmul", "div11", "maketen", "makeany", "maketensub", "makeanysub",
                             "maketentimes", "maketendiv"})
        QTest::addRow("%s Yes in 12 s", form) << form << C() << 12 << false << vbYes << bestOf(playerFor(form), 12);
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
    QVERIFY(openBoxes(f).isEmpty());
    if (player.focusOnShow) QVERIFY(f.c(player.focusOnShow).hasFocus());

    // Under the another-go box: the clock stopped, the last question counted,
    // the best already stored; on a drill the last answer still in its box;
    // on a written method Next hidden and deaf, the praise still shown.
    bool asked = false;
    const auto underTheBox = [&] {
        asked = true;
        QCOMPARE(p.shown.last().title, ui::applicationTitle);
        QVERIFY(!f.c("Timer1").enabled());
        QCOMPARE(f.c("score").caption(), QString::number(go.questions));
        QCOMPARE(cell, kept);
        if (!go.buttons.next) {
            Control& answer = f.c(player.first.name, player.first.index);
            QCOMPARE(answer.text(), solve(f));
            QCOMPARE(answer.enabled(), !player.answerClosedAtEnd);
            QCOMPARE(f.c("time").caption(), player.timeBlankAtEnd ? QString() : QString::number(seconds));
            return;
        }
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
    playGo(p, f, seconds, reply, message, true, underTheBox);
    if (QTest::currentTestFailed()) return;
    QVERIFY(asked);
    QVERIFY(p.scriptUsed());
    QCOMPARE(cell, kept);
    QCOMPARE(Module1.msgtext, message);
    QCOMPARE(Module1.answer, CellValue::int32(reply));
    // Every right entry beeped once; the Enter that ended the go marked nothing more.
    const int entries = player.moves.isEmpty() ? 1 : int(player.moves.size());
    QCOMPARE(p.beeps, go.questions * entries);
    QCOMPARE(p.shown.size(), (announced ? 1 : 0) + 1);  // the best time is not announced again
    if (reply == vbNo) {
        QVERIFY(!f.loaded());
        QVERIFY(FormRuntime::get().form(QString::fromUtf8(go.menu))->active());
        return;
    }

    // Yes: a new go at once, its first question waiting in its first box.
    QVERIFY(f.loaded() && f.active());
    if (player.prompt) QCOMPARE(f.c("text17").caption(), QString::fromUtf8(player.prompt));
    if (player.unseen) QVERIFY(!f.c(player.unseen).visible());
    firstQuestionWaits(f, player);
    if (QTest::currentTestFailed()) return;
    f.c("Timer1").fireTimer();
    QCOMPARE(f.c("time").caption(), QStringLiteral("1"));

    // The second go is timed against the first.
    const int faster = int(kept.num()) - 1;
    const QString again = completed(go.questions, faster, true);
    playGo(p, f, faster - 1, vbNo, again, false);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(cell, bestOf(player, faster));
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
