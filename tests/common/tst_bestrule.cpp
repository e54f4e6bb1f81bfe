/*
 * Checks the best-time rule as plain functions. Each completeGo row gives a stored best, the
 * seconds shown and how a new best is stored, then states the message expected back and what the
 * best must hold afterwards. bestTimeMessage is checked on its own for an empty, a zero and a set
 * best.
 */
#include "common/bestrule.h"

#include <QTest>

using namespace quillory;

// These declarations let QTest::addColumn and QFETCH carry CellValue and StoreAs through the data
// rows.
Q_DECLARE_METATYPE(quillory::CellValue)
Q_DECLARE_METATYPE(quillory::StoreAs)

// The best-time rule without a screen: the message of a finished go and when
// its time is kept.
class TestBestRule : public QObject {
    Q_OBJECT
private Q_SLOTS:

    void completeGo_data() {
        QTest::addColumn<CellValue>("before");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<StoreAs>("storeAs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<CellValue>("after");
        const QString done = QStringLiteral("You completed 5 questions in %1 seconds.");
        const QString beaten = QStringLiteral(" You have beaten your best time!!! ");
        // A default CellValue means no best yet, so 40 is kept although nothing was beaten, and
        // the message has no beaten sentence.
        QTest::newRow("first go is kept without beating") << CellValue() << "40" << StoreAs::Double << done.arg(40)
                                                          << CellValue::number(40);
        QTest::newRow("a stored 0 counts as none") << CellValue::number(0) << "40" << StoreAs::Double << done.arg(40)
                                                   << CellValue::number(40);
        QTest::newRow("31 beats 34") << CellValue::number(34) << "31" << StoreAs::Double << done.arg(31) + beaten
                                     << CellValue::number(31);
        QTest::newRow("34 equal to 34 is not kept") << CellValue::number(34) << "34" << StoreAs::Double << done.arg(34)
                                                    << CellValue::number(34);
        QTest::newRow("40 slower than 34 is not kept") << CellValue::number(34) << "40" << StoreAs::Double
                                                       << done.arg(40) << CellValue::number(34);
        // With StoreAs::Text the new best replaces the text "34" as text "9", not as a number,
        // which the kind() comparison below proves.
        QTest::newRow("kept as the caption's text") << CellValue::text(QStringLiteral("34")) << "9" << StoreAs::Text
                                                    << done.arg(9) + beaten << CellValue::text(QStringLiteral("9"));
    }
    void completeGo() {
        QFETCH(CellValue, before);
        QFETCH(QString, shown);
        QFETCH(StoreAs, storeAs);
        QFETCH(QString, message);
        QFETCH(CellValue, after);
        // Copied because completeGo changes the best it is given. Comparing num() and kind()
        // checks both the value kept and the form it was kept in.
        CellValue best = before;
        QCOMPARE(quillory::completeGo(5, shown, best, storeAs), message);
        QCOMPARE(best.num(), after.num());
        QCOMPARE(best.kind(), after.kind());
    }

    void bestTimeMessage() {
        QCOMPARE(quillory::bestTimeMessage(CellValue()), QString());
        QCOMPARE(quillory::bestTimeMessage(CellValue::number(0)), QString());
        // The double blank comes from numtext, which writes 34 as " 34" with a blank in the sign's
        // place.
        QCOMPARE(quillory::bestTimeMessage(CellValue::number(34)), QStringLiteral("Your best time is  34 seconds."));
    }
};

QTEST_APPLESS_MAIN(TestBestRule)
#include "tst_bestrule.moc"
