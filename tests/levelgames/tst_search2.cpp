// The two-player Sum Search as the players meet it: names, turns on time and
// on each attempt, a game won and another begun.

#include "levelgames/search2.h"
#include "searchplay.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

using namespace quillory;
using namespace quillory::ui;
using namespace quillory::test;

namespace {

// The score box of the player to move is expected in yellow and the other player's box in green;
// the tests below check this pairing against `mover`.
constexpr Colour yellow = 0x00FFFF;
constexpr Colour green = 0x00FF00;

// START with the first player drawn from `first` (below 0.5: player 1) on a plain board.
void startGame(search2& f, ScriptedPlatform& p, double first, const QString& name) {
    // Queue the first-player draw, the board and the start message before clicking START, so the
    // click's handler finds them in that order. The message text must match exactly, so `name` has
    // to be the drawn player's name: "Ann" goes with 0.2 and "Bob" with 0.7 or 0.9.
    p.draws({first});
    dealPlainBoard(p);
    p.answerOk(name + QStringLiteral(" to go first, you need 4 sums to win."));
    // Clicking START comes last, so it uses all the scripted steps above. Callers then check
    // `scriptUsed()` to confirm each one was consumed.
    click(f.c("Command1"));
}

}  // namespace

class TestSearch2 : public ScreenTest {
    Q_OBJECT
private Q_SLOTS:
    void namesAskedUntilValid();
    void namesShownAsPlainText();
    void noNameAskedOnceTheProgramHasEnded();
    // Each `_data` slot fills a table of rows for the slot of the same name without the suffix,
    // and QTest runs that slot once per row.
    void operationsFromPairMenu_data();
    void operationsFromPairMenu();
    void startDrawsTheFirstPlayer();
    void turnRunsOutWithTileAtThePile();
    void turnRunsOutAfterTheOperationTileWasLaid();
    void tileHeldWhenTheTurnEndsIsNotLaid();
    void rightSumScoresAndPassesTheTurn();
    void wrongSumOnlyPassesTheTurn();
    void gameWonAndAnotherBegun();
    void exitAsksBothNamesAgain_data();
    void exitAsksBothNamesAgain();
    void aBoardFromUnscriptedDrawsPlays();
};

// The scripted answers are used in order. A Cancel and a nine-letter name are refused at the first
// prompt before "Eightabc" (eight letters) is taken. "Bartholomew" is refused at the second prompt
// before "Bo" is taken.
void TestSearch2::namesAskedUntilValid() {
    toPairMenu();
    platform().type(QString(), prompt1);                         // Cancel
    platform().type(QStringLiteral("Ninelette"), prompt1);        // 9 letters
    platform().type(QStringLiteral("Eightabc"), prompt1);         // 8 letters
    platform().type(QStringLiteral("Bartholomew"), prompt2);
    platform().type(QStringLiteral("Bo"), prompt2);
    click(FormRuntime::get().form(QStringLiteral("pairmenu"))->c("Command1"));
    search2& f = form<search2>();
    QVERIFY(platform().scriptUsed());
    QCOMPARE(f.player1name, QStringLiteral("Eightabc"));
    // `Label2` and `scorelabel` show the name, a colon, two spaces and the number of games won.
    // That number starts at 0; after a win in `gameWonAndAnotherBegun`, `Label2` reads "Ann:  1".
    QCOMPARE(f.c("Label2").caption(), QStringLiteral("Eightabc:  0"));
    QCOMPARE(f.c("scorelabel").caption(), QStringLiteral("Bo:  0"));
    QCOMPARE(f.sumstowin, 4);
    // Before START, only the START button is live: the score boxes are blank and the clock is
    // stopped.
    QVERIFY(f.c("Command1").enabled());
    QVERIFY(f.c("pl1score").caption().isEmpty());
    QVERIFY(!f.c("Timer1").enabled());
}

void TestSearch2::namesShownAsPlainText() {
    // The names contain markup and an entity. The captions must keep the text literally, and the
    // label's PlainText format keeps "<i>A</i>" from showing in italics and "&amp;" from showing
    // as "&".
    search2& f = openSearch2(platform(), "Command1", QStringLiteral("<i>A</i>"), QStringLiteral("&amp;"));
    QCOMPARE(f.c("Label2").caption(), QStringLiteral("<i>A</i>:  0"));
    auto* label = qobject_cast<QLabel*>(f.c("Label2").widget());
    QVERIFY(label && label->textFormat() == Qt::PlainText);
    startGame(f, platform(), 0.2, QStringLiteral("<i>A</i>"));
    QVERIFY(platform().scriptUsed());
}

void TestSearch2::noNameAskedOnceTheProgramHasEnded() {
    toPairMenu();
    // The hook ends the program while the first name box is still showing. Without that, the
    // scripted Cancel would bring the prompt back, as it does in `namesAskedUntilValid`.
    platform().whileShown = [](const ScriptedPlatform::Box&) { FormRuntime::get().endProgram(); };
    platform().type(QString(), prompt1);
    click(FormRuntime::get().form(QStringLiteral("pairmenu"))->c("Command1"));
    platform().whileShown = nullptr;
    QCOMPARE(platform().shown.size(), 1);  // the box was not asked again and again
    QVERIFY(platform().quitCalled);
}

void TestSearch2::operationsFromPairMenu_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<int>("back");
    QTest::newRow("Add search") << "Command1" << "+" << 0xC0C000;
    QTest::newRow("Subtract search") << "Command2" << "-" << 0xFF8080;
    QTest::newRow("Times search") << "Command3" << "x" << 0x00C000;
    QTest::newRow("Divide search") << "Command4" << QString(QChar(0x00F7)) << 0x00C0C0;
}

void TestSearch2::operationsFromPairMenu() {
    QFETCH(QString, button);
    QFETCH(QString, sign);
    QFETCH(int, back);
    // Reads the pixel 4 px in from the bottom-left corner, outside the board, and masks away alpha
    // so that only RGB is compared.
    auto corner = [](search2& screen) { const QImage image = screen.image(); return image.pixelColor(4, image.height() - 4).rgb() & 0xFFFFFF; };
    // While the names are asked the screen is still light cyan: the operation's colour comes after them.
    QList<QRgb> whileAsked;
    // The hook records the corner colour each time a name box is up. The comparison below expects
    // exactly two entries, one per prompt.
    platform().whileShown = [&](const ScriptedPlatform::Box&) { whileAsked << corner(form<search2>()); };
    search2& f = openSearch2(platform(), qPrintable(button));
    platform().whileShown = nullptr;
    QCOMPARE(whileAsked, (QList<QRgb>{QColor(0xC0, 0xFF, 0xFF).rgb() & 0xFFFFFF, QColor(0xC0, 0xFF, 0xFF).rgb() & 0xFFFFFF}));
    QVERIFY(f.isVisible() && f.active());
    // Each of the 15 operation tiles shows the chosen sign.
    for (int i = 0; i < 15; ++i) QCOMPARE(f.c("operation", i).caption(), sign);
    // Around the light-blue board the screen takes the operation's colour.
    const QImage image = f.image();
    // `back` keeps red in its low byte. For example, 0xFF8080 becomes QColor(0x80, 0x80, 0xFF),
    // and 0xC0C000 becomes QColor(0x00, 0xC0, 0xC0).
    QCOMPARE(corner(f), QColor(back & 0xFF, (back >> 8) & 0xFF, (back >> 16) & 0xFF).rgb() & 0xFFFFFF);
    // A point inside the board stays light blue whichever operation is chosen.
    QCOMPARE(image.pixelColor(67, 70).rgb() & 0xFFFFFF, QColor(0xC0, 0xC0, 0xFF).rgb() & 0xFFFFFF);
}

void TestSearch2::startDrawsTheFirstPlayer() {
    search2& f = openSearch2(platform());
    // The hook runs while the start message is up, before the deal takes place.
    platform().whileShown = [&f](const ScriptedPlatform::Box&) {
        // The board is dealt only after the message; the clock stands.
        QVERIFY(f.c("text1", 101).caption().isEmpty());
        QVERIFY(!f.c("Timer1").enabled());
    };
    startGame(f, platform(), 0.7, QStringLiteral("Bob"));
    platform().whileShown = nullptr;
    QVERIFY(platform().scriptUsed());
    QVERIFY(!f.c("Command1").enabled());
    // The draw of 0.7 is not below 0.5, so player 2 moves first and `pl2score` is the box shown in
    // yellow.
    QCOMPARE(f.mover, 2);
    QCOMPARE(f.c("pl1score").caption(), QStringLiteral("0"));
    QCOMPARE(f.c("pl2score").caption(), QStringLiteral("0"));
    QCOMPARE(f.c("pl2score").backColour(), yellow);
    QCOMPARE(f.c("pl1score").backColour(), green);
    QCOMPARE(f.c("text1", 101).caption(), QStringLiteral("2"));
    QCOMPARE(f.c("text1", 101).foreColour(), Colour(0x000000));
    // The clock starts at 30, and each tick takes one second off the displayed time.
    QCOMPARE(f.c("time").caption(), QStringLiteral("30"));
    f.c("Timer1").fireTimer();
    QCOMPARE(f.c("time").caption(), QStringLiteral("29"));
}

void TestSearch2::turnRunsOutWithTileAtThePile() {
    search2& f = openSearch2(platform());
    startGame(f, platform(), 0.2, QStringLiteral("Ann"));
    // Twenty-nine ticks leave 1 on the clock with no beep. The thirtieth tick ends the turn: one
    // beep, the other player moves, the clock resets to 30 and keeps running, and the colours
    // swap.
    for (int i = 0; i < 29; ++i) f.c("Timer1").fireTimer();
    QCOMPARE(f.c("time").caption(), QStringLiteral("1"));
    QCOMPARE(platform().beeps, 0);
    f.c("Timer1").fireTimer();
    QCOMPARE(platform().beeps, 1);
    QCOMPARE(f.mover, 2);
    QCOMPARE(f.c("time").caption(), QStringLiteral("30"));
    QCOMPARE(f.c("pl2score").backColour(), yellow);
    QCOMPARE(f.c("pl1score").backColour(), green);
    // The unused operation tile stays at the pile. Every tile position check here uses the same
    // -240 offset.
    QCOMPARE(f.c("operation", 0).left(), pileLeft - 240);
    QVERIFY(f.c("Timer1").enabled());
    QCOMPARE(f.turnclock().turnseconds(), 0);
}

void TestSearch2::turnRunsOutAfterTheOperationTileWasLaid() {
    search2& f = openSearch2(platform());
    startGame(f, platform(), 0.2, QStringLiteral("Ann"));
    // Ann lays only the operation tile before her time runs out. The tile then goes back to the
    // pile and stays enabled for Bob.
    dropOn(f, f.c("operation", 0), {1, 4});
    for (int i = 0; i < 30; ++i) f.c("Timer1").fireTimer();
    QCOMPARE(f.mover, 2);
    Control& op = f.c("operation", 0);
    QVERIFY(op.visible() && op.enabled());
    QCOMPARE(op.left(), pileLeft - 240);
    QVERIFY(f.c("equals", 0).visible());  // still shown, under the operation tile
    // The equals tile cannot be laid before the operation tile this turn.
    dropOn(f, f.c("equals", 0), {1, 2});
    QCOMPARE(f.c("equals", 0).left(), pileLeft - 240);
    // Bob can then lay the whole sum on the same cells and score with it.
    laySum(f, {1, 4}, {1, 2});
    QCOMPARE(f.c("pl2score").caption(), QStringLiteral("1"));
}

void TestSearch2::tileHeldWhenTheTurnEndsIsNotLaid() {
    search2& f = openSearch2(platform());
    startGame(f, platform(), 0.2, QStringLiteral("Ann"));
    // The tile is held over cell {1,4}, at the same -240 offset used for the pile. It is still
    // held, and not yet dropped, when the thirty ticks end Ann's turn.
    Drag held(f.c("operation", 0));
    const QPointF over = cellMiddle({1, 4});
    held.moveTo(f, QPoint(qRound(over.x()) - 240, qRound(over.y()) - 240));
    for (int i = 0; i < 30; ++i) f.c("Timer1").fireTimer();
    held.release();  // Ann's time is up: the drop is not hers to make
    QCOMPARE(f.mover, 2);
    QCOMPARE(f.c("operation", 0).left(), pileLeft - 240);
    QVERIFY(f.c("operation", 0).enabled());
    QVERIFY(!f.c("equals", 0).visible());
    // The late release left no trace on the board, so Bob lays the sum himself and Ann's score
    // stays 0.
    laySum(f, {1, 4}, {1, 2});
    QCOMPARE(f.c("pl2score").caption(), QStringLiteral("1"));
    QCOMPARE(f.c("pl1score").caption(), QStringLiteral("0"));
}

void TestSearch2::rightSumScoresAndPassesTheTurn() {
    search2& f = openSearch2(platform());
    startGame(f, platform(), 0.2, QStringLiteral("Ann"));
    // One tick first, so the 30 checked afterwards shows that the end of the turn resets the
    // clock.
    f.c("Timer1").fireTimer();
    laySum(f, {1, 4}, {1, 2});
    QCOMPARE(platform().beeps, 2);  // the sum's and the turn's
    QCOMPARE(f.c("pl1score").caption(), QStringLiteral("1"));
    QCOMPARE(f.c("pl2score").caption(), QStringLiteral("0"));
    QCOMPARE(f.mover, 2);
    QCOMPARE(f.c("time").caption(), QStringLiteral("30"));
    // A right sum moves on to tile pair 1 and shows it. Pair 0 stays where it was laid and is
    // disabled.
    QCOMPARE(f.tilepair(), 1);
    QVERIFY(f.c("operation", 1).visible());
    QVERIFY(!f.c("operation", 0).enabled());
}

void TestSearch2::wrongSumOnlyPassesTheTurn() {
    search2& f = openSearch2(platform());
    startGame(f, platform(), 0.7, QStringLiteral("Bob"));
    laySum(f, {1, 2}, {1, 4});  // 2 + 1 = 1
    QCOMPARE(platform().beeps, 1);  // the turn's only
    QCOMPARE(f.c("pl1score").caption(), QStringLiteral("0"));
    QCOMPARE(f.c("pl2score").caption(), QStringLiteral("0"));
    QCOMPARE(f.mover, 1);
    // A wrong sum keeps pair 0, so the same tiles go back to the pile, live, for player 1.
    QCOMPARE(f.tilepair(), 0);
    QVERIFY(!f.c("equals", 0).visible());
    QVERIFY(f.c("operation", 0).visible() && f.c("operation", 0).enabled());
}

void TestSearch2::gameWonAndAnotherBegun() {
    search2& f = openSearch2(platform());
    startGame(f, platform(), 0.2, QStringLiteral("Ann"));
    // Turns alternate with every sum. The wrong sum at {9,2} still passes the turn, so Ann lays
    // the next one.
    laySum(f, {1, 4}, {1, 2});    // Ann 1
    laySum(f, {3, 4}, {3, 6});    // Bob 1
    laySum(f, {7, 2}, {7, 4});    // Ann 2
    laySum(f, {9, 2}, {9, 4});    // Bob: 1 + 1 = 1, wrong
    laySum(f, {9, 8}, {9, 10});   // Ann 3
    laySum(f, {13, 6}, {13, 8});  // Bob 2
    QCOMPARE(f.c("pl1score").caption(), QStringLiteral("3"));
    QCOMPARE(f.c("pl2score").caption(), QStringLiteral("2"));
    // While the win box is up, the clock is stopped and the fourth point is shown. `Label2` still
    // counts 0, so the games-won count is updated only after the box.
    platform().whileShown = [&f](const ScriptedPlatform::Box& box) {
        if (!box.text.contains(QStringLiteral("wins!"))) return;
        QVERIFY(!f.c("Timer1").enabled());
        QCOMPARE(f.mover, 1);
        QCOMPARE(f.c("pl1score").caption(), QStringLiteral("4"));
        QCOMPARE(f.c("Label2").caption(), QStringLiteral("Ann:  0"));
    };
    // Scripted in order: answer Yes to the win box, then a draw of 0.9 so Bob goes first, then a
    // new board and its start message.
    platform().answer(vbYes, QStringLiteral("Ann wins! Do you want another game?"));
    platform().draws({0.9});
    dealPlainBoard(platform());
    platform().answerOk(QStringLiteral("Bob to go first, you need 4 sums to win."));
    // The winning sum is expected to add just one beep, not the two a normal right sum gives.
    const int beeps = platform().beeps;
    laySum(f, {5, 10}, {5, 12});  // Ann 4
    platform().whileShown = nullptr;
    QVERIFY(platform().scriptUsed());
    QCOMPARE(platform().beeps, beeps + 1);
    // The new game begins with Ann's win counted, both scores at 0, pair 0, a full clock and Bob
    // to move.
    QCOMPARE(f.c("Label2").caption(), QStringLiteral("Ann:  1"));
    QCOMPARE(f.c("scorelabel").caption(), QStringLiteral("Bob:  0"));
    QCOMPARE(f.c("pl1score").caption(), QStringLiteral("0"));
    QCOMPARE(f.c("pl2score").caption(), QStringLiteral("0"));
    QCOMPARE(f.mover, 2);
    QCOMPARE(f.tilepair(), 0);
    QCOMPARE(f.c("time").caption(), QStringLiteral("30"));

    platform().answer(vbNo, QStringLiteral("Bob wins! Do you want another game?"));
    // Bob's caption is set to 3 so that his next right sum makes 4. This relies on the win check
    // reading the caption.
    f.c("pl2score").setCaption(QStringLiteral("3"));
    // Bob wins, and the scripted No unloads the screen and shows the pair menu again.
    laySum(f, {1, 4}, {1, 2});
    QVERIFY(!f.loaded());
    QVERIFY(FormRuntime::get().form(QStringLiteral("pairmenu"))->isVisible());
}

void TestSearch2::exitAsksBothNamesAgain_data() {
    QTest::addColumn<bool>("closeButton");
    QTest::newRow("EXIT") << false;
    QTest::newRow("the window's close button") << true;
}

void TestSearch2::exitAsksBothNamesAgain() {
    QFETCH(bool, closeButton);
    search2& f = openSearch2(platform());
    startGame(f, platform(), 0.2, QStringLiteral("Ann"));
    // A `QPointer` is used because unloading may delete the timer. The check passes if the timer
    // is gone or has stopped.
    QPointer<QTimer> clock = f.c("Timer1").qtimer();
    if (closeButton) f.window()->close();
    else click(f.c("exit"));
    QVERIFY(!f.loaded());
    QVERIFY(!clock || !clock->isActive());
    QVERIFY(FormRuntime::get().form(QStringLiteral("pairmenu"))->active());
    // Both names are cleared, so reopening the screen from the pair menu (`Command4`) asks for
    // them again.
    QVERIFY(f.player1name.isEmpty() && f.player2name.isEmpty());
    platform().type(QStringLiteral("Cy"), prompt1);
    platform().type(QStringLiteral("Di"), prompt2);
    click(FormRuntime::get().form(QStringLiteral("pairmenu"))->c("Command4"));
    QVERIFY(platform().scriptUsed());
    QCOMPARE(f.c("Label2").caption(), QStringLiteral("Cy:  0"));
    click(f.c("Command3"));  // CANCEL before START changes nothing
    QVERIFY(!f.c("operation", 0).visible());
    QVERIFY(f.c("text1", 101).caption().isEmpty());
}

// The subtraction board the screenshot shows, dealt from the platform's
// spread of unscripted draws: it holds three sums or more, each player lays
// one and scores, the third's tile lies where it was dropped, and the picture
// is the window's.
void TestSearch2::aBoardFromUnscriptedDrawsPlays() {
    // The lambda uses up 12 seconds of the current turn; the clock reading 18 afterwards confirms
    // it. Two scored sums mean player 1 moves next and pair 2 is in play.
    search2& f = search2OnAnUnscriptedBoard(platform());
    const auto sums = layTwoAndBeginAThird(f, 2, [&f] {
        for (int i = 0; i < 12; ++i) f.c("Timer1").fireTimer();
    });
    QVERIFY(sums.size() >= 3);
    QVERIFY(platform().scriptUsed());
    QCOMPARE(f.c("pl1score").caption(), QStringLiteral("1"));
    QCOMPARE(f.c("pl2score").caption(), QStringLiteral("1"));
    QCOMPARE(f.mover, 1);
    QCOMPARE(f.c("time").caption(), QStringLiteral("18"));
    QCOMPARE(f.tilepair(), 2);
    Control& third = f.c("operation", 2);
    QVERIFY(!third.enabled());
    // The third operation tile is disabled where it was dropped, on the first cell of the last sum
    // found, at the usual -240 offset.
    QCOMPARE(third.left(), cellLeft(sums.last().first.col) - 240);
    QCOMPARE(third.top(), cellTop(sums.last().first.row) - 240);
    // The captured image has the same size as the window, so it shows the window itself.
    QCOMPARE(f.image().size(), f.window()->size());
}

QTEST_MAIN(TestSearch2)
#include "tst_search2.moc"
