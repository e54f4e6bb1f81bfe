/*
 * Checks the snap deck. build(level, draws) makes card texts of the form "a op b" and shuffles
 * their order, cardValue gives each card's value, and isPair compares two cards. evaluate reads a
 * text back with its own regular expression, so values are checked apart from the deck's own
 * arithmetic. builtDeck seeds a Sweep with the level, so each level's deck comes out the same
 * every time.
 */
#include "boardgames/snapdeck.h"
#include "drawscript.h"
#include "sweep.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <numeric>

using namespace quillory;
using namespace quillory::snap;
using quillory::test::ScriptedDraws;
using quillory::test::Sweep;

namespace {

// Reads "a op b" back as a number: our own reading of the card, not the deck's arithmetic.
int evaluate(const QString& text, bool* ok) {
    // Two whole numbers around one of x, +, - or ÷, separated by single spaces.
    static const QRegularExpression form(QStringLiteral("^(\\d+) (x|\\+|-|\u00F7) (\\d+)$"));
    const auto m = form.match(text);
    *ok = m.hasMatch();
    if (!*ok) return 0;
    const int a = m.captured(1).toInt(), b = m.captured(3).toInt();
    const QString op = m.captured(2);
    if (op == u"x") return a * b;
    if (op == u"+") return a + b;
    if (op == u"-") return a - b;
    *ok = b != 0 && a % b == 0;
    return *ok ? a / b : 0;
}

Deck builtDeck(int level) {
    Sweep sweep(level);
    Deck deck;
    deck.build(level, sweep);
    return deck;
}

}  // namespace

class TestSnapDeck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyCard_data();
    void everyCard();
    void oneDeckPerLevel_data();
    void oneDeckPerLevel();
    void valueRowsAsPrinted();
    void shuffleIsAPermutation();
    void buildResetsTheOrderFirst();
    void pairs_data();
    void pairs();
};

void TestSnapDeck::everyCard_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("value");
    // A card's value is 4 x level x (card mod 4 + 1), so level 2 card 5 is 16.
    for (int level = 1; level <= 3; ++level)
        for (int card = 0; card < cards; ++card)
            QTest::addRow("level %d card %d", level, card) << level << card << 4 * level * (card % 4 + 1);
}

void TestSnapDeck::everyCard() {
    QFETCH(int, level);
    QFETCH(int, card);
    QFETCH(int, value);
    const Deck deck = builtDeck(level);
    const QString text = deck.text(card);
    bool ok = false;
    QCOMPARE(evaluate(text, &ok), value);
    QVERIFY2(ok, qPrintable(text));
    // cardValue must agree with the printed text. card / 4 picks the form, so cards 40 to 43 use ÷
    // at every level.
    QCOMPARE(cardValue(level, card), value);
    // The form is card div 4: the same operator and second number for every value.
    QCOMPARE(text.section(u' ', 1, 1), buildexpressions(1, 4).at(card / 4).section(u' ', 1, 1));
}

void TestSnapDeck::oneDeckPerLevel_data() {
    QTest::addColumn<int>("level");
    QTest::newRow("Level 1: 4 8 12 16") << 1;
    QTest::newRow("Level 2: 8 16 24 32") << 2;
    QTest::newRow("Level 3: 12 24 36 48") << 3;
}

void TestSnapDeck::oneDeckPerLevel() {
    QFETCH(int, level);
    const Deck deck = builtDeck(level);
    QSet<QString> texts;
    QMap<int, int> perValue;
    for (int card = 0; card < cards; ++card) {
        texts.insert(deck.text(card));
        QVERIFY2(deck.text(card).contains(u' '), "a card never shows its value as a plain number");
        ++perValue[cardValue(level, card)];
    }
    // No two cards show the same text, and each of the four values appears on forms cards.
    QCOMPARE(texts.size(), cards);
    QCOMPARE(perValue.keys(), (QList<int>{4 * level, 8 * level, 12 * level, 16 * level}));
    for (int n : perValue) QCOMPARE(n, forms);
    QCOMPARE(deck.level(), level);
}

void TestSnapDeck::valueRowsAsPrinted() {
    const QString div = QStringLiteral("\u00F7");
    // Every text in the first list is worth 4 and every text in the second is worth 48, in the
    // same order of forms.
    const auto four = buildexpressions(1, 4);
    QCOMPARE(QStringList(four.begin(), four.end()).join(QStringLiteral("; ")),
             QStringLiteral("1 x 4; 2 x 2; 4 x 1; 3 + 1; 5 - 1; 6 - 2; 7 - 3; 14 - 10; 8 ÷ 2; 12 ÷ 3; 40 ÷ 10; 9 - 5"));
    const auto top = buildexpressions(4, 12);
    QCOMPARE(QStringList(top.begin(), top.end()).join(QStringLiteral("; ")),
             QStringLiteral("4 x 12; 8 x 6; 16 x 3; 47 + 1; 49 - 1; 50 - 2; 51 - 3; 58 - 10; 96 ÷ 2; 144 ÷ 3; 480 ÷ 10; 53 - 5"));
    QCOMPARE(builtDeck(1).text(0), QStringLiteral("1 x 4"));
    // Card 47 is form 11, the n - 5 form, with value 16, hence 21 - 5. Card 41 at level 3 is form
    // 10 with value 24.
    QCOMPARE(builtDeck(1).text(47), QStringLiteral("21 - 5"));
    QCOMPARE(builtDeck(2).text(5), QStringLiteral("4 x 4"));
    QCOMPARE(builtDeck(3).text(41), QStringLiteral("240 ") + div + QStringLiteral(" 10"));
}

void TestSnapDeck::shuffleIsAPermutation() {
    Deck deck;
    ScriptedDraws none{QString()};
    deck.build(1, none);  // no draws left: every swap exchanges position 0 with itself
    std::array<int, cards> identity{};
    std::iota(identity.begin(), identity.end(), 0);
    QCOMPARE(deck.order(), identity);

    // The draws 0/48 47/48 swap positions 0 and 47, and 5/48 5/48 swaps position 5 with itself.
    // The shuffle logs 120 draws, the first four taken from the script.
    ScriptedDraws one(QStringLiteral("0/48 47/48 5/48 5/48"));
    deck.shuffle(one);
    QCOMPARE(deck.cardAt(0), 47);
    QCOMPARE(deck.cardAt(47), 0);
    QCOMPARE(deck.cardAt(5), 5);
    QCOMPARE(one.log.left(4), QStringLiteral("FFFF"));
    QCOMPARE(one.log.size(), 120);

    Sweep sweep(99);
    for (int round = 0; round < 50; ++round) {
        deck.shuffle(sweep);
        auto sorted = deck.order();
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, identity);
    }
    // Fifty shuffles each keep a permutation of the card numbers and leave the order away from the
    // identity.
    QVERIFY(deck.order() != identity);
}

void TestSnapDeck::buildResetsTheOrderFirst() {
    Deck deck;
    Sweep sweep(3);
    deck.build(2, sweep);
    // Position 0 swapped with 1 once: the order was 0..47 before the shuffle.
    ScriptedDraws draws(QStringLiteral("0/48 1/48"));
    deck.build(2, draws);
    QCOMPARE(deck.cardAt(0), 1);
    QCOMPARE(deck.cardAt(1), 0);
    QCOMPARE(deck.cardAt(2), 2);
}

void TestSnapDeck::pairs_data() {
    QTest::addColumn<int>("middle");
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("pair");
    // Cards pair when they share card mod 4. Cards 5 and 9 both give 1, 5 and 6 give 1 and 2, and
    // 3 and 47 both give 3.
    QTest::newRow("5 and 9: 4 x 2 and 8 x 1") << 5 << 9 << true;
    QTest::newRow("5 and 6: 8 and 12") << 5 << 6 << false;
    QTest::newRow("4 and 8: 2 x 2 and 4 x 1") << 4 << 8 << true;
    QTest::newRow("0 and 47") << 0 << 47 << false;
    QTest::newRow("3 and 47") << 3 << 47 << true;
}

void TestSnapDeck::pairs() {
    QFETCH(int, middle);
    QFETCH(int, right);
    QFETCH(bool, pair);
    QCOMPARE(isPair(middle, right), pair);
    // Level only scales a card's value, so a pair at one level is a pair at every level.
    for (int level = 1; level <= 3; ++level) QCOMPARE(cardValue(level, middle) == cardValue(level, right), pair);
}

QTEST_APPLESS_MAIN(TestSnapDeck)
#include "tst_snapdeck.moc"
