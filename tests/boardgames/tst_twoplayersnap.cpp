/*
 * Tests of the two-player snap screen, opened from the pair menu. Most tests open it through play,
 * which hands the menu button, the two names and the deck swaps to playSnap. Each test then drives
 * the form with key presses, timer ticks and message-box answers queued on platform() before the
 * action that shows them. It checks captions, scores, the deal position and which controls are
 * visible. Where answers or shuffles were queued, a test ends with scriptUsed(), so a message that
 * never appeared fails the test.
 */
#include "app/pairmenu.h"
#include "boardgames/twoplayersnap.h"
#include "snapplay.h"
#include "ui/widgets.h"

using namespace quillory;
using namespace quillory::ui;
using namespace quillory::test;

namespace {

// The message the form shows once a deal goes past the last card. It is answered Ok ahead of the
// tick that reaches it.
const QString allDealt = QStringLiteral("All the cards have been dealt. Shuffle and deal again.");

// Judges the two cards now on show with snap::isPair. Tests use it before a key press to know
// whether that call should count as right.
bool pairOnShow(const twoplayersnap& f) { return snap::isPair(f.cardnumber[0], f.cardnumber[1]); }

}  // namespace

// Each private slot is one test. ScreenTest supplies platform(), form<>() and the click, press and
// ticks helpers that the tests use.
class TestTwoPlayerSnap : public ScreenTest {
    Q_OBJECT
private Q_SLOTS:
    void eachMenuButtonPlaysItsLevel_data();
    void eachMenuButtonPlaysItsLevel();
    void names();
    void timeBarAndAMissedPair();
    void aGameWonAtFiveThenYesThenNo();
    void keysOutsidePlayDoNothing();
    void deckUsedUpIsShuffledAgain();
    void exitDuringPlay_data();
    void exitDuringPlay();

private:
    // Opened from the menu's snap button, named, and dealt from a deck
    // shuffled by the swaps given.
    twoplayersnap& play(int button, const QString& one = QStringLiteral("Ann"), const QString& two = QStringLiteral("Bob"),
                        const QList<QPair<int, int>>& swaps = {}) {
        return playSnap(platform(), button, one, two, swaps);
    }
};

// The menu's snap buttons are indexed from 0, so button 0 plays level 1 and button 2 plays level
// 3.
void TestTwoPlayerSnap::eachMenuButtonPlaysItsLevel_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("Level 1: cards of 4") << 0;
    QTest::newRow("Level 2: cards of 8") << 1;
    QTest::newRow("Level 3: cards of 12") << 2;
}

// For level 3, the deck must report level 3 and the first card's caption must read "1 x 12" (4 x
// 3).
void TestTwoPlayerSnap::eachMenuButtonPlaysItsLevel() {
    QFETCH(int, button);
    const int level = button + 1;
    twoplayersnap& f = play(button);
    QVERIFY(f.isVisible() && f.active());
    // Opening the game unloads the menu form.
    QVERIFY(!form<pairmenu>().loaded());
    QCOMPARE(Module1.snaplevel.num(), double(level));
    QCOMPARE(f.c("level").caption(), QString::number(level));
    QCOMPARE(f.deck().level(), level);
    // The deck in its first order: card 0 on the right, card 1 in the middle.
    QCOMPARE(f.c("cardcaption", 1).caption(), QStringLiteral("1 x ") + QString::number(4 * level));
    QCOMPARE(f.c("cardcaption", 0).caption(), QStringLiteral("2 x ") + QString::number(4 * level));
    QVERIFY(f.c("cardface", 0).visible() && f.c("cardface", 1).visible() && f.c("Shape2").visible());
    QVERIFY(f.c("controller").hasFocus());
    QCOMPARE(f.c("instruct").caption(), QStringLiteral("Press your key to call SNAP!"));
    QVERIFY(f.c("Timer1").enabled());
    // The deal timer runs with an interval of 40 while play is on.
    QCOMPARE(f.c("Timer1").interval(), 40);
    // Whatever playSnap queued, such as its opening answer, must have been used by this point.
    QVERIFY(platform().scriptUsed());
}

// The naming steps are driven by hand here, without play, so each step can be checked on the way.
void TestTwoPlayerSnap::names() {
    pairmenu& menu = form<pairmenu>();
    menu.Show();
    click(menu.c("snap", 0));
    twoplayersnap& f = form<twoplayersnap>();
    // The name box stays disabled until start is clicked, and start disables itself once clicked.
    QVERIFY(!f.c("player1").enabled());
    click(f.c("start"));
    QVERIFY(!f.c("start").enabled());
    QCOMPARE(f.c("instruct").caption(), QStringLiteral("Player 1, enter your name."));
    QVERIFY(f.c("player1").hasFocus());

    // A name of spaces alone is refused without a message: the box stays shown and keeps the
    // focus.
    typeInto(f.c("player1"), QStringLiteral("  "));
    pressEnter(f.c("player1"));
    QVERIFY(f.c("player1").visible() && f.c("player1").hasFocus());

    // The box is emptied first so the typed text is the whole name. "Sixteen letters!" has 16
    // characters, one over the limit. The refusal's message is queued before Enter, and the
    // refusal empties the box.
    f.c("player1").setText(QString());
    typeInto(f.c("player1"), QStringLiteral("Sixteen letters!"));
    platform().answerOk(QStringLiteral("You must use less than 15 letters."));
    pressEnter(f.c("player1"));
    QCOMPARE(f.c("player1").text(), QString());

    // Counting the leading space and the tags, this name is exactly 15 characters, so it is
    // accepted. The label then reads "name : 0".
    typeInto(f.c("player1"), QStringLiteral(" <i>Fifteen</i>"));  // 15 letters, shown as typed
    pressEnter(f.c("player1"));
    QVERIFY(!f.c("player1").visible());
    QCOMPARE(f.c("player1label").caption(), QStringLiteral(" <i>Fifteen</i> : 0"));
    QCOMPARE(f.c("instruct").caption(), QStringLiteral("Player 2, enter your name."));
    QVERIFY(f.c("player2").hasFocus());

    // The second Enter starts the game, and the message it shows is answered Ok. The name is
    // accepted, but its full caption is wider than the label can show.
    const QString wide = QStringLiteral("WWWWWWWWWWWWWWW");  // 15 letters, wider than the label
    typeInto(f.c("player2"), wide);
    platform().answerOk(firstToFive);
    pressEnter(f.c("player2"));
    QCOMPARE(f.c("player2label").caption(), wide + QStringLiteral(" : 0"));
    // The games won stay in sight: the name gives way in the middle.
    const auto* label = qobject_cast<const LabelWidget*>(f.c("player2label").widget());
    QVERIFY(label);
    QVERIFY2(label->shownText().endsWith(QStringLiteral(" : 0")), qPrintable(label->shownText()));
    QVERIFY(label->fontMetrics().horizontalAdvance(label->shownText()) <= label->contentsRect().width());
    QCOMPARE(f.c("p1score").caption(), QStringLiteral("0"));
    QCOMPARE(f.c("p2score").caption(), QStringLiteral("0"));
    QVERIFY(platform().scriptUsed());
}

// The bar starts at width 3600 and loses 40 a tick: after 45 ticks it is 3600 - 45 x 40 = 1800.
// The 90th tick ends the turn.
void TestTwoPlayerSnap::timeBarAndAMissedPair() {
    // Positions 1 and 4 swapped: the first two cards are 0 and 4, a pair.
    twoplayersnap& f = play(0, QStringLiteral("Ann"), QStringLiteral("Bob"), {{1, 4}});
    QVERIFY(pairOnShow(f));
    QCOMPARE(f.c("time").width(), 3600);
    ticks(f, 45);
    QCOMPARE(f.c("time").width(), 1800);
    // The beep count and the middle caption are saved before the turn ends so the deal can be
    // checked against them.
    const int beeps = platform().beeps;
    const QString middle = f.c("cardcaption", 0).caption();
    ticks(f, 44);
    // After 89 ticks nothing has moved yet: the first card still shows.
    QCOMPARE(f.c("cardcaption", 1).caption(), QStringLiteral("1 x 4"));
    ticks(f, 1);  // the 90th tick: the pair was missed
    // A pair left uncalled costs one beep and no points. The middle card moves across, the bar
    // refills and dealpos moves from 1 to 2.
    QCOMPARE(platform().beeps, beeps + 1);
    QCOMPARE(f.c("p1score").caption(), QStringLiteral("0"));
    QCOMPARE(f.c("p2score").caption(), QStringLiteral("0"));
    QCOMPARE(f.c("cardcaption", 1).caption(), middle);
    QCOMPARE(f.c("time").width(), 3600);
    QCOMPARE(f.dealpos, 2);
    QCOMPARE(f.c("cardface", 1).left(), 8520 - 4);
}

// Ann's key is a and Bob's is l, in either case. A right call scores for the caller and beeps. A
// wrong call scores for the other player without a beep. Every call deals the next card.
void TestTwoPlayerSnap::aGameWonAtFiveThenYesThenNo() {
    // In order: (0, 4) a pair, (4, 2), (2, 3), (3, 1), (1, 5) a pair, (5, 6).
    twoplayersnap& f = play(0, QStringLiteral("Ann"), QStringLiteral("Bob"), {{1, 4}});
    const QString annWon = QStringLiteral("Ann has won! Do you want another game?");
    int beeps = platform().beeps;
    press(f, QStringLiteral("a"));  // right: Ann 1
    QCOMPARE(platform().beeps, ++beeps);
    QCOMPARE(f.c("p1score").caption(), QStringLiteral("1"));
    QCOMPARE(f.c("time").width(), 3600);
    QVERIFY(!pairOnShow(f));
    press(f, QStringLiteral("l"));  // Bob calls two different values: Ann 2
    QCOMPARE(f.c("p1score").caption(), QStringLiteral("2"));
    QCOMPARE(platform().beeps, beeps);
    press(f, QStringLiteral("A"));  // Ann wrong: Bob 1
    QCOMPARE(f.c("p2score").caption(), QStringLiteral("1"));
    press(f, QStringLiteral("L"));  // Ann 3
    QVERIFY(pairOnShow(f));
    press(f, QStringLiteral("a"));  // Ann 4
    QCOMPARE(f.c("p1score").caption(), QStringLiteral("4"));
    QVERIFY(!pairOnShow(f));
    // Ann's fifth point triggers, in order, two shuffles, the replay question (answered Yes) and
    // the new game's opening message. All of them are queued before the key that reaches five.
    scriptShuffle(platform());  // the winner's reshuffle
    scriptShuffle(platform());  // the new game's deck
    platform().answer(vbYes, annWon);
    platform().answerOk(firstToFive);
    press(f, QStringLiteral("l"));  // Bob wrong: Ann reaches 5
    QCOMPARE(Module1.answer.num(), double(vbYes));
    // Games won go on the name labels. The scores and dealpos start again at 0 and 1 for the new
    // game.
    QCOMPARE(f.c("player1label").caption(), QStringLiteral("Ann : 1"));
    QCOMPARE(f.c("player2label").caption(), QStringLiteral("Bob : 0"));
    QCOMPARE(f.c("p1score").caption(), QStringLiteral("0"));
    QCOMPARE(f.c("p2score").caption(), QStringLiteral("0"));
    QCOMPARE(f.dealpos, 1);
    QVERIFY(f.c("Timer1").enabled());

    // The new deck is in its first order, without pairs: five wrong calls of Ann win for Bob.
    platform().answer(vbNo, QStringLiteral("Bob has won! Do you want another game?"));
    for (int call = 0; call < 5; ++call) {
        QVERIFY(!pairOnShow(f));
        press(f, QStringLiteral("a"));
    }
    QVERIFY(!f.loaded());
    QVERIFY(form<pairmenu>().isVisible());
    QCOMPARE(Module1.answer.num(), double(vbNo));
    QVERIFY(platform().scriptUsed());
}

// Here the form is only opened, not started, so a key on the controller must leave the score and
// card captions empty.
void TestTwoPlayerSnap::keysOutsidePlayDoNothing() {
    pairmenu& menu = form<pairmenu>();
    menu.Show();
    click(menu.c("snap", 2));
    twoplayersnap& f = form<twoplayersnap>();
    f.c("controller").setFocus();
    press(f, QStringLiteral("a"));
    QCOMPARE(f.c("p2score").caption(), QString());
    QCOMPARE(f.c("cardcaption", 0).caption(), QString());

    // Once play is on, keys that belong to neither player (x, z, 1 and space) deal nothing and
    // score nothing.
    twoplayersnap& g = play(2);
    const QString middle = g.c("cardcaption", 0).caption();
    press(g, QStringLiteral("xz1 "));
    QCOMPARE(g.c("cardcaption", 0).caption(), middle);
    QCOMPARE(g.c("p1score").caption(), QStringLiteral("0"));
    QCOMPARE(g.c("p2score").caption(), QStringLiteral("0"));
}

// The first call deals and moves dealpos from 1 to 2. Each run of 90 ticks deals one more card, so
// 45 runs bring it to 2 + 45 = 47.
void TestTwoPlayerSnap::deckUsedUpIsShuffledAgain() {
    twoplayersnap& f = play(1);
    press(f, QStringLiteral("a"));  // not a pair: Bob 1
    ticks(f, 90 * 45);
    QCOMPARE(f.dealpos, 47);
    QVERIFY(!f.c("Image1").visible());
    QVERIFY(f.c("cardfront", 47).visible());
    // The next deal runs out of cards. The reshuffle is scripted to swap positions 0 and 47, and
    // the "all dealt" message is answered Ok.
    scriptShuffle(platform(), {{0, 47}});
    platform().answerOk(allDealt);
    ticks(f, 90);
    QVERIFY(platform().scriptUsed());
    // Dealing restarts at 1 while the score stays at Bob 1. The card put first by the swap is the
    // one found in cardnumber[1].
    QCOMPARE(f.dealpos, 1);
    QCOMPARE(f.c("p2score").caption(), QStringLiteral("1"));
    QCOMPARE(f.cardnumber[1], 47);
    QVERIFY(f.c("Image1").visible());
    // After the redeal, the backs of cards 47 and 46 are hidden while card 45 still shows its
    // back.
    QVERIFY(!f.c("cardback", 47).visible() && !f.c("cardback", 46).visible() && f.c("cardback", 45).visible());
    QCOMPARE(f.c("cardface", 1).left(), 8520);
    QVERIFY(f.c("Timer1").enabled());
}

// Play can end through the exit button or by closing the window. Each row takes one way.
void TestTwoPlayerSnap::exitDuringPlay_data() {
    QTest::addColumn<bool>("closeButton");
    QTest::newRow("EXIT") << false;
    QTest::newRow("window closed") << true;
}

// Either way out must unload only the game, not end the runtime, and hand back to the menu.
// Reopening the game must then show a fresh form: start enabled and no name on the label.
void TestTwoPlayerSnap::exitDuringPlay() {
    QFETCH(bool, closeButton);
    twoplayersnap& f = play(0);
    ticks(f, 10);
    if (closeButton) f.window()->close();
    else click(f.c("exit"));
    QVERIFY(!f.loaded());
    QVERIFY(!FormRuntime::get().ended());
    QVERIFY(form<pairmenu>().isVisible());
    click(form<pairmenu>().c("snap", 0));
    QVERIFY(f.c("start").enabled());
    QCOMPARE(f.c("player1label").caption(), QString());
}

// The tests run with a full application object because they show real widgets.
QTEST_MAIN(TestTwoPlayerSnap)
#include "tst_twoplayersnap.moc"
