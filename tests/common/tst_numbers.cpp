/*
 * Pins down the number conversions every screen relies on. numval reads the number at the start of
 * a text, and plaintext and numtext write a double back. The conversions are checked to stay the
 * same under a comma-decimal C locale. wholeof and wholeof32 round halves to even and refuse
 * values out of range, and truncof and floorof are compared below zero. CellValue equality is
 * shown to include its kind, and plainEntry accepts only entries written in one plain form.
 */
#include "common/answerentry.h"
#include "common/cellvalue.h"
#include "common/numbers.h"

#include <QProcess>
#include <QTest>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <limits>
#include <optional>

using namespace quillory;

class TestNumbers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numvalReadsTheLeadingNumber_data();
    void numvalReadsTheLeadingNumber();
    void plaintextAndNumtext_data();
    void plaintextAndNumtext();
    void conversionsIgnoreTheMachineLocale();
    void wholeofRoundsHalvesToEven_data();
    void wholeofRoundsHalvesToEven();
    void truncAndFloorDifferOnlyBelowZero();
    void cellValueKeepsItsKind();
    void plainEntryRule_data();
    void plainEntryRule();
};

void TestNumbers::numvalReadsTheLeadingNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "12" << 12.0;
    QTest::newRow("leading blanks") << "   7" << 7.0;
    QTest::newRow("leading zero") << "007" << 7.0;
    QTest::newRow("negative") << "-3" << -3.0;
    QTest::newRow("plus sign") << "+3" << 3.0;
    QTest::newRow("decimal") << "0.7" << 0.7;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("trailing point") << "3." << 3.0;
    // Reading stops at the first character that cannot continue the number. That is a second
    // point, a letter, an 'e' (no exponent is read) or a comma, and only what came before it
    // counts.
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("letters stop") << "12a" << 12.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("lone sign") << "-" << 0.0;
    QTest::newRow("minus zero is zero") << "-0" << 0.0;
    QTest::newRow("exponent is not read") << "1e3" << 1.0;
    QTest::newRow("comma is not a point") << "2,5" << 2.0;
    QTest::newRow("tab, sign, then point") << "\t-.5" << -0.5;
    // A sign must be followed directly by a digit or a point. A second sign or a blank after it
    // leaves no number, so the result is 0.
    QTest::newRow("two signs") << "--3" << 0.0;
    QTest::newRow("blank after the sign") << "- 3" << 0.0;
    // Overflow gives infinity and underflow gives 0 rather than an error: a 1 followed by 400
    // zeros reads as infinity.
    QTest::newRow("too large for a double") << QStringLiteral("1").append(QString(400, u'0'))
                                            << std::numeric_limits<double>::infinity();
    QTest::newRow("too small for a double") << QStringLiteral("0.").append(QString(400, u'0')).append(u'1') << 0.0;
}

void TestNumbers::numvalReadsTheLeadingNumber() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(numval(text), value);
    // An equality test cannot tell -0.0 from 0.0, so signbit checks that "-0" reads as plus zero.
    // Only rows expecting a negative value may give a set sign bit.
    QVERIFY(!std::signbit(numval(text)) || value < 0);
}

void TestNumbers::plaintextAndNumtext_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("message");
    // plaintext writes bare digits. numtext puts a blank in front of non-negative values and a
    // minus in front of negative ones: 34 gives " 34", and -3 gives "-3" both ways.
    QTest::newRow("whole") << 34.0 << "34" << " 34";
    QTest::newRow("zero") << 0.0 << "0" << " 0";
    // Minus zero is written like zero, with the blank and no minus.
    QTest::newRow("minus zero") << -0.0 << "0" << " 0";
    QTest::newRow("negative") << -3.0 << "-3" << "-3";
    QTest::newRow("below one") << 0.3 << "0.3" << " 0.3";
    QTest::newRow("negative below one") << -0.7 << "-0.7" << "-0.7";
    // As a double, 0.1 + 0.2 is not exactly 0.3, yet both forms write "0.3".
    QTest::newRow("sum of tenths") << (0.1 + 0.2) << "0.3" << " 0.3";
    QTest::newRow("one point eight") << 1.8 << "1.8" << " 1.8";
    // Large whole numbers are written in full digits, never in exponent form.
    QTest::newRow("large whole in full") << 1e20 << "100000000000000000000" << " 100000000000000000000";
    // 12345678901234567 has no exact double. The nearest one, 12345678901234568, is what gets
    // written.
    QTest::newRow("seventeen digits whole") << 12345678901234567.0 << "12345678901234568" << " 12345678901234568";
    QTest::newRow("small fraction") << 0.000125 << "0.000125" << " 0.000125";
}

void TestNumbers::plaintextAndNumtext() {
    QFETCH(double, value);
    QFETCH(QString, plain);
    QFETCH(QString, message);
    QCOMPARE(plaintext(value), plain);
    QCOMPARE(numtext(value), message);
}

namespace {
// True only when the name is non-empty, setlocale accepts it for LC_NUMERIC and that locale's
// decimal point is ",". The empty guard matters because `locale -a` output split on newlines ends
// with an empty name, and setlocale with "" takes the locale from the environment instead.
bool useLocaleWithComma(const QByteArray& name) {
    return !name.isEmpty() && std::setlocale(LC_NUMERIC, name.constData()) &&
           std::localeconv()->decimal_point == std::string(",");
}

// Sets LC_NUMERIC to a locale that writes a decimal comma: de_DE.UTF-8, which
// the set-up generates, else the first such locale `locale -a` lists.
bool useCommaLocale() {
    if (useLocaleWithComma("de_DE.UTF-8")) return true;
    QProcess list;
    list.start(QStringLiteral("locale"), {QStringLiteral("-a")});
    // If the locale command cannot run or does not finish in time, no comma locale is found.
    if (!list.waitForFinished()) return false;
    QList<QByteArray> names = list.readAllStandardOutput().split('\n');
    // Sorting makes the pick the same on every run whatever order the list came in. any_of stops
    // at the first name that passes and leaves that locale set.
    std::sort(names.begin(), names.end());
    return std::any_of(names.begin(), names.end(), useLocaleWithComma);
}
}  // namespace

// With LANG=de_DE the C library reads "0.7" as 0 and writes 0,3: the
// conversions must give the same on every pupil's machine. CI must prove it,
// so there a missing locale fails the test.
void TestNumbers::conversionsIgnoreTheMachineLocale() {
    // The name is copied into a std::string because the next setlocale call may overwrite the text
    // the returned pointer shows.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (!useCommaLocale()) {
        std::setlocale(LC_NUMERIC, before.c_str());
        // On CI the test fails; elsewhere it is skipped.
        if (qEnvironmentVariable("CI") == u"true")
            QFAIL("no locale with a decimal comma: generate de_DE.UTF-8 (bash scripts/quillory.sh test does)");
        QSKIP("no locale with a decimal comma: generate de_DE.UTF-8 (bash scripts/quillory.sh test does)");
    }
    // All conversions run while the comma locale is set. The locale is restored before any
    // QCOMPARE, because a failing compare returns from the slot and would otherwise leave the
    // comma locale in place.
    const double read = numval(QStringLiteral("0.7"));
    const QString written = plaintext(0.3) + u'|' + numtext(1234.5) + u'|' + plaintext(1e20);
    std::setlocale(LC_NUMERIC, before.c_str());
    QCOMPARE(read, 0.7);
    QCOMPARE(written, QStringLiteral("0.3| 1234.5|100000000000000000000"));
}

void TestNumbers::wholeofRoundsHalvesToEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("whole");  // 99999 where it does not fit 16 bits
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4, -2.5 to -2.
    QTest::newRow("2.5 to 2") << 2.5 << 2;
    QTest::newRow("3.5 to 4") << 3.5 << 4;
    QTest::newRow("-2.5 to -2") << -2.5 << -2;
    QTest::newRow("2.6 to 3") << 2.6 << 3;
    QTest::newRow("32767 fits") << 32767.0 << 32767;
    QTest::newRow("-32768 fits") << -32768.0 << -32768;
    QTest::newRow("32768 does not fit") << 32768.0 << 99999;
    // 32767.5 rounds to the even 32768, which is out of 16-bit range, so no value comes back.
    QTest::newRow("32767.5 rounds out") << 32767.5 << 99999;
}

void TestNumbers::wholeofRoundsHalvesToEven() {
    QFETCH(double, value);
    QFETCH(int, whole);
    const std::optional<std::int16_t> got = wholeof(value);
    if (whole == 99999) QVERIFY(!got.has_value());
    else QCOMPARE(int(*got), whole);
    // wholeof32 uses the same half-to-even rounding over a wider range: 70000.5 gives 70000.
    QCOMPARE(wholeof32(70000.5).value(), 70000);
}

void TestNumbers::truncAndFloorDifferOnlyBelowZero() {
    QCOMPARE(truncof(2.7), 2.0);
    QCOMPARE(floorof(2.7), 2.0);
    QCOMPARE(truncof(-2.7), -2.0);
    // truncof goes toward zero and floorof toward minus infinity, so -2.7 gives -2 and -3.
    QCOMPARE(floorof(-2.7), -3.0);
}

void TestNumbers::cellValueKeepsItsKind() {
    // num() reads the number in a value whatever its kind: an empty value gives 0 and text "34"
    // gives 34.
    QCOMPARE(CellValue().num(), 0.0);
    QCOMPARE(CellValue::text(QStringLiteral("34")).num(), 34.0);
    // Equality compares the kind as well as the value. So text "34" differs from number 34, a
    // 16-bit 0 from a 32-bit 0, and empty text from an empty value.
    QVERIFY(CellValue::text(QStringLiteral("34")) != CellValue::number(34));
    QVERIFY(CellValue::int16(0) != CellValue::int32(0));
    QVERIFY(CellValue::text(QString()) != CellValue());
    QCOMPARE(CellValue().str(), QString());
    QCOMPARE(CellValue::text(QStringLiteral("Final")).str(), QStringLiteral("Final"));
    QCOMPARE(CellValue::text(QStringLiteral("34")).kind(), CellValue::Kind::Text);
}

void TestNumbers::plainEntryRule_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("drill");    // every non-zero number tested
    QTest::addColumn<bool>("written");  // only numbers above 0 tested
    QTest::newRow("7") << "7" << true << true;
    QTest::newRow("0") << "0" << true << true;
    QTest::newRow("0.7") << "0.7" << true << true;
    QTest::newRow("-3") << "-3" << true << true;
    QTest::newRow("07") << "07" << false << false;
    QTest::newRow("blank then 7") << " 7" << false << false;
    QTest::newRow("7 then blank") << "7 " << false << false;
    // plainEntry takes only one written form of a number. Minus zero, trailing zeros, a bare
    // trailing point, a plus sign, a leading zero, blanks and letters are all refused under both
    // rules.
    QTest::newRow("-0") << "-0" << false << false;
    QTest::newRow("0.0") << "0.0" << false << false;
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("12a") << "12a" << false << false;
    QTest::newRow("+3") << "+3" << false << false;
    QTest::newRow("1.50") << "1.50" << false << false;
    QTest::newRow("3.") << "3." << false << false;
    // With AboveZeroOnly a negative entry is not held to the leading-zero rule, so "-03" passes;
    // with All it is refused like "07".
    QTest::newRow("-03 passes where negatives are not tested") << "-03" << false << true;
    QTest::newRow("5x") << "5x" << false << false;
}

void TestNumbers::plainEntryRule() {
    QFETCH(QString, text);
    QFETCH(bool, drill);
    QFETCH(bool, written);
    // Every row is checked under both rules, so a change to one rule shows up against the other.
    QCOMPARE(plainEntry(text, SignsTested::All), drill);
    QCOMPARE(plainEntry(text, SignsTested::AboveZeroOnly), written);
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
