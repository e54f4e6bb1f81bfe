#pragma once
// What the division screen tests share: draws that set a chosen question,
// the forms opened from their menu buttons, and entries typed into the real boxes.

#include "divisionforms.h"
#include "screenwalk.h"


namespace quillory::test {

// Queues the draws that set dividend ÷ divisor as the form's next question.
inline void scriptDivision(ScriptedPlatform& p, const QString& form, int dividend, int divisor) {
    const int h = dividend / 100, t = dividend / 10 % 10, u = dividend % 10;
    const auto of = [](int index, int n) { return (index + 0.5) / n; };
    if (!isDecimals(form)) {
        p.draws({of(h - 1, 9), of(t, 10), of(u, 10), of(divisor - 2, 8)});
        return;
    }
    const int index = divisor == 2 ? 0 : divisor == 4 ? 1 : divisor == 5 ? 2 : divisor == 6 ? 3 : 4;
    p.draws({of(index, 5), of(h - 1, 9), of(t - 1, 9)});
    if (divisor == 6) p.draws({of(u / 3 - ((h + t) % 3 == 0 ? 1 : 0), 3)});
    else if (divisor == 8) p.draws({of(u / 2, 5)});
    else p.draws({of(u, 10)});
}

// The seconds shown by the clock.
inline int seconds(ui::Form& f) { return f.c("time").caption().toInt(); }

// Types `text` key by key into `box`, which must be the open box with the
// focus, then presses Enter there.
inline void enterAt(ui::Form& f, const QString& box, const QString& text) {
    ui::Control& c = f.c(box);
    QVERIFY2(c.enabled() && c.hasFocus(), qPrintable(box + " is not the box to fill"));
    // What an entry left unmarked still holds is rubbed out first.
    for (qsizetype i = c.text().size(); i > 0; --i) QTest::keyClick(c.widget(), Qt::Key_Backspace);
    QTest::keyClicks(c.widget(), text);
    QTest::keyClick(c.widget(), Qt::Key_Return);
}

// Works the moves through the real boxes: "Text11=0" is a right entry (a beep,
// the text stays); "Text11=3 wrong" is emptied with two seconds added;
// "text20=0 not marked" stays in its box and costs nothing.
inline void work(ui::Form& f, const QStringList& moves, ScriptedPlatform& p) {
    for (const QString& move : moves) {
        const QString entry = move.section(u' ', 0, 0);
        const QString how = move.section(u' ', 1);
        const QString box = entry.section(u'=', 0, 0), text = entry.section(u'=', 1);
        const int beeps = p.beeps, time = seconds(f);
        enterAt(f, box, text);
        QCOMPARE(p.beeps, beeps + (how.isEmpty() ? 1 : 0));
        QCOMPARE(seconds(f), time + (how == u"wrong" ? 2 : 0));
        QCOMPARE(f.c(box).text(), how == u"wrong" ? QString() : text);
    }
}

// What the screen walker (screenwalk.h) checks on a division form working
// dividend ÷ divisor: the prompt of each box. Boxes stand on screen before they
// are asked (the set-out boxes, an empty tenths or denominator box), so that is
// checked by the tests, not the walker.
inline ScreenWalk divisionWalk(const DivisionFrame& f, int dividend, int divisor) {
    ScreenWalk w{.praise = 7};
    const QString setOut = QStringLiteral("Enter this sum :  %1 %2 %3 divided by  %4.")
                               .arg(dividend / 100).arg(dividend / 10 % 10).arg(dividend % 10).arg(divisor);
    const Finish finish = f.machine().finish();
    w.prompt = [setOut, finish](const QString& box) -> QString {
        if (box == u"text2" || box == u"text1" || box == u"text3" || box == u"Text5") return setOut;
        if (box == u"Text11") return QStringLiteral("Enter the hundreds.");
        if (box == u"Text12") return QStringLiteral("Enter the tens.");
        if (box == u"Text13") return QStringLiteral("Enter the units.");
        if (box == u"Text15" || box == u"Text16") return QStringLiteral("Enter the number left over.");
        if (box == u"Text24" || box == u"Text23") return QStringLiteral("Enter the number to carry.");
        if (box == u"text20")
            return finish == Finish::Fraction ? QStringLiteral("Enter the denominator.") : QStringLiteral("Enter the hundredths.");
        return finish == Finish::Remainder  ? QStringLiteral("Enter the remainder.")
               : finish == Finish::Fraction ? QStringLiteral("Enter the numerator.")
                                            : QStringLiteral("Enter the tenths.");
    };
    return w;
}

}  // namespace quillory::test
