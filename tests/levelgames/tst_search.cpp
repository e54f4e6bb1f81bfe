// The one-player Sum Search as the pupil meets it: opened from the menus,
// boards dealt from scripted draws, tiles dropped on the board.

#include "common/leveloffer.h"
#include "levelgames/search.h"
#include "searchplay.h"

#include <QPointer>
#include <QTimer>

using namespace quillory;
using namespace quillory::ui;
using namespace quillory::test;

// Lets CellValue be used as a column type in QTest data, as offersTheNextLevel_data does.
Q_DECLARE_METATYPE(quillory::CellValue)

namespace {

// START on a plain board of 1s, with the "You must find" message answered.
void startPlain(search& f, ScriptedPlatform& p, const QString& message = mustFind3) {
    // The board and the message reply are queued before START, because the click deals the board
    // and shows the message at once.
    dealPlainBoard(p);
    p.answerOk(message);
    click(f.c("Command1"));
}

// Gives the text1 index of a board cell as 100 × row + column. So (1, 1) is 101 and (7, 11) is
// 711.
int element(int r, int c) { return 100 * r + c; }

}  // namespace

// Each slot opens the search form from a menu, deals boards from scripted draws and drops tiles.
// It checks score, time, tile places and the level stored in Module1.
class TestSearch : public ScreenTest {
    Q_OBJECT
private Q_SLOTS:
    void opensFromEveryOperationMenu_data();
    void opensFromEveryOperationMenu();
    void offersTheNextLevel_data();
    void offersTheNextLevel();
    void startDealsAHiddenBoardThenCountsDown();
    void levelWonByLayingItsSums();
    void yesGoesOnToTheNextLevel();
    void topLevelIsReplayed();
    void levelsAboveFifteenPlayLikeTheOthers();
    void wrongSumSendsThePairBack();
    void refusedDropsLeaveTheTileAtThePile();
    void cancelTakesBackAHalfLaidPair();
    void levelLostOnTime();
    void tileHeldWhenTheLevelEndsIsNotLaid();
    void exitDuringPlayStoresNothing_data();
    void exitDuringPlayStoresNothing();
    void eitherWayRound_data();
    void eitherWayRound();
    void fifteenthSumAndBeyondAtLevel14();
    void aBoardFromUnscriptedDrawsPlays();
};

void TestSearch::opensFromEveryOperationMenu_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("sign");
    // The picture button on each operation menu opens the search with searchkind 1 to 4. The tiles
    // then carry that operation's sign.
    QTest::newRow("Add search") << "Command5" << "addmenu" << 1 << "+";
    QTest::newRow("Subtract search") << "Command6" << "submenu" << 2 << "-";
    QTest::newRow("Times search") << "Command7" << "mulmenu" << 3 << "x";
    // The sign of the divide tiles, the division mark.
    QTest::newRow("Divide search") << "Command8" << "divmenu" << 4 << QString(QChar(0x00F7));
}

void TestSearch::opensFromEveryOperationMenu() {
    QFETCH(QString, picture);
    QFETCH(QString, menu);
    QFETCH(int, kind);
    QFETCH(QString, sign);
    search& f = openSearch(qPrintable(picture), qPrintable(menu));
    QVERIFY(f.isVisible() && f.active());
    QCOMPARE(int(Module1.searchkind), kind);
    QCOMPARE(f.c("level").caption(), QStringLiteral("1"));
    QVERIFY(f.c("Command1").enabled());
    QVERIFY(f.c("time").caption().isEmpty());
    QVERIFY(f.c("text1", 101).caption().isEmpty());
    QCOMPARE(f.c("operation", 0).caption(), sign);
    QVERIFY(!f.c("operation", 0).visible());
    QVERIFY(platform().shown.isEmpty());  // an empty level cell offers nothing

    if (kind == 3) {  // a times board is dealt from 2 to 6
        // Each of the 81 draws is at the top of the range, so every dealt cell reads 6, such as
        // cell 303.
        for (int i = 0; i < 81; ++i) platform().draws({0.99999});
        platform().whileShown = [&f](const ScriptedPlatform::Box&) {
            // Runs while the message is up: cell 315 is still in the 16-point size at that moment.
            QCOMPARE(f.c("text1", 315).widget()->font().pixelSize(), 21);  // 16 points
        };
        platform().answerOk(mustFind3);
        click(f.c("Command1"));
        platform().whileShown = nullptr;
        QCOMPARE(f.c("text1", 303).caption(), QStringLiteral("6"));
        // Cell 711 is a plant built from the dealt 6s: 6 x 6 = 36, still below 100 and so still at
        // 16 points.
        QCOMPARE(f.c("text1", 711).caption(), QStringLiteral("36"));
        QCOMPARE(f.c("text1", 711).widget()->font().pixelSize(), 21);  // 16 points
        // The last plant builds on an earlier one: 6 x 36; from 100 up the type is smaller.
        QCOMPARE(f.c("text1", 315).caption(), QStringLiteral("216"));
        QCOMPARE(f.c("text1", 315).widget()->font().pixelSize(), 14);  // 10.5 points
    }
    // EXIT returns to the menu the form was opened from.
    click(f.c("exit"));
    QVERIFY(!f.loaded());
    QVERIFY(FormRuntime::get().form(menu)->isVisible());
}

void TestSearch::offersTheNextLevel_data() {
    QTest::addColumn<CellValue>("stored");
    QTest::addColumn<int>("reply");  // 0: nothing asked
    QTest::addColumn<QString>("level");
    // A stored 3 with Yes plays level 4, and with No plays level 1. A stored 15 offers level 16.
    QTest::newRow("3 stored, Yes: level 4") << CellValue::text(QStringLiteral("3")) << vbYes << "4";
    QTest::newRow("3 stored, No: level 1") << CellValue::text(QStringLiteral("3")) << vbNo << "1";
    QTest::newRow("15 stored, Yes: level 16") << CellValue::text(QStringLiteral("15")) << vbYes << "16";
    // An int16 0 and a fractional level ask nothing, so the form opens at level 1.
    QTest::newRow("0 of a new record: nothing asked") << CellValue::int16(0) << 0 << "1";
    QTest::newRow("2.5 from a foreign file: nothing asked") << CellValue::number(2.5) << 0 << "1";
}

void TestSearch::offersTheNextLevel() {
    QFETCH(CellValue, stored);
    QFETCH(int, reply);
    QFETCH(QString, level);
    Module1.levelsubsearch = stored;
    // The box text must match the offer levelToOffer makes for the stored value.
    if (reply) platform().answer(reply, levelOfferText(*levelToOffer(stored)));
    search& f = openSearch("Command6", "submenu");
    QCOMPARE(f.c("level").caption(), level);
    QVERIFY(f.c("Command1").enabled());
    QVERIFY(f.c("text1", 707).caption().isEmpty());  // the level starts only on START
    QVERIFY(platform().scriptUsed());
    // The reply to the offer is kept in Module1.answer.
    if (reply) QCOMPARE(Module1.answer, CellValue::int32(reply));
    // Opening the form never changes the stored level.
    QCOMPARE(Module1.levelsubsearch, stored);
}

void TestSearch::startDealsAHiddenBoardThenCountsDown() {
    search& f = openSearch("Command5", "addmenu");
    platform().whileShown = [&f](const ScriptedPlatform::Box& box) {
        // Only the START message is checked; any other box is passed over.
        if (box.text != mustFind3) return;
        // While the message is open the numbers are red on red and the clock stands.
        QCOMPARE(f.c("text1", 101).foreColour(), Colour(0x0000FF));
        QCOMPARE(f.c("text1", 101).caption(), QStringLiteral("2"));
        QVERIFY(!f.c("Timer1").enabled());
        QVERIFY(!f.c("operation", 0).visible());
        QVERIFY(!f.c("Command1").enabled());
    };
    startPlain(f, platform());
    QVERIFY(platform().scriptUsed());
    // After OK, the numbers turn black, the clock shows 120 and the score 0. The first operation
    // tile is shown and can be dragged, while its equals tile stays hidden.
    QCOMPARE(f.c("text1", 101).foreColour(), Colour(0x000000));
    QCOMPARE(f.c("time").caption(), QStringLiteral("120"));
    QCOMPARE(f.c("score").caption(), QStringLiteral("0"));
    QVERIFY(f.c("Timer1").enabled());
    QVERIFY(f.c("operation", 0).visible() && f.c("operation", 0).enabled());
    QVERIFY(!f.c("equals", 0).visible());
    // One tick counts the clock down from 120 to 119.
    f.c("Timer1").fireTimer();
    QCOMPARE(f.c("time").caption(), QStringLiteral("119"));
}

void TestSearch::levelWonByLayingItsSums() {
    search& f = openSearch("Command5", "addmenu");
    startPlain(f, platform());
    // Sixty-three ticks leave 57 seconds, which the win message quotes.
    for (int i = 0; i < 63; ++i) f.c("Timer1").fireTimer();

    // 1 + 1 = 2 read from right to left along row 1.
    dropOn(f, f.c("operation", 0), {1, 4});
    // A laid tile snaps to its cell, with its left and top 240 short of the cell's.
    QCOMPARE(f.c("operation", 0).left(), cellLeft(4) - 240);
    QCOMPARE(f.c("operation", 0).top(), cellTop(1) - 240);
    // Once laid, the operation tile is locked and its equals tile appears.
    QVERIFY(!f.c("operation", 0).enabled());
    QVERIFY(f.c("equals", 0).visible());
    dropOn(f, f.c("equals", 0), {1, 2});
    // A right sum beeps, scores 1 and moves on to tile pair 1, whose operation tile appears.
    QCOMPARE(platform().beeps, 1);
    QCOMPARE(f.c("score").caption(), QStringLiteral("1"));
    QCOMPARE(f.tilepair(), 1);
    QVERIFY(f.c("operation", 1).visible());
    // The equals tile just laid stays on the board, visible and locked at column 2.
    QVERIFY(!f.c("equals", 0).enabled() && f.c("equals", 0).visible());
    QCOMPARE(f.c("equals", 0).left(), cellLeft(2) - 240);

    laySum(f, {3, 4}, {3, 6});   // 1 + 1 = 2 along row 3
    QCOMPARE(f.c("score").caption(), QStringLiteral("2"));
    // The third sum completes level 1, which asks for 3 sums. The queued reply of No is used by
    // that win.
    platform().answer(vbNo, QStringLiteral("Well Done, you have completed this level with 57 seconds to spare. Do you want to try the next level?"));
    laySum(f, {8, 3}, {10, 3});  // 1 + 1 = 2 down column 3
    QVERIFY(platform().scriptUsed());
    QCOMPARE(platform().beeps, 3);
    // The passed level is stored as the text "1", and the No reply is kept.
    QCOMPARE(Module1.leveladdsearch, CellValue::text(QStringLiteral("1")));
    QCOMPARE(Module1.answer, CellValue::int32(vbNo));
    // No closes the form and shows the add menu again.
    QVERIFY(!f.loaded());
    QVERIFY(FormRuntime::get().form(QStringLiteral("addmenu"))->isVisible());
}

void TestSearch::yesGoesOnToTheNextLevel() {
    search& f = openSearch("Command5", "addmenu");
    startPlain(f, platform());
    laySum(f, {1, 4}, {1, 2});
    laySum(f, {3, 4}, {3, 6});
    // Yes deals the next board inside the last sum, so its draws and its message are queued before
    // that sum is laid.
    platform().answer(vbYes, QStringLiteral("Well Done, you have completed this level with 120 seconds to spare. Do you want to try the next level?"));
    dealPlainBoard(platform());
    // Level 2 asks for 4 sums, one more than level 1.
    platform().answerOk(QStringLiteral("You must find  4 sums in 120 seconds."));
    laySum(f, {8, 3}, {10, 3});
    QVERIFY(platform().scriptUsed());
    // Level 1 is stored as passed, and play goes on at level 2 with the score, clock and tile pair
    // reset.
    QCOMPARE(Module1.leveladdsearch, CellValue::text(QStringLiteral("1")));
    QCOMPARE(f.c("level").caption(), QStringLiteral("2"));
    QCOMPARE(f.c("score").caption(), QStringLiteral("0"));
    QCOMPARE(f.c("time").caption(), QStringLiteral("120"));
    QCOMPARE(f.tilepair(), 0);
    QVERIFY(f.c("Timer1").enabled());
    // The tiles of the last level's sums are back at the pile, hidden.
    QVERIFY(!f.c("equals", 1).visible());
    QCOMPARE(f.c("operation", 2).left(), pileLeft - 240);
    QVERIFY(!f.c("operation", 2).visible());
    QVERIFY(f.c("operation", 0).visible() && f.c("operation", 0).enabled());
}

void TestSearch::topLevelIsReplayed() {
    // A stored 14 offers level 15, and Yes plays it.
    Module1.leveladdsearch = CellValue::text(QStringLiteral("14"));
    platform().answer(vbYes, levelOfferText(15));
    search& f = openSearch("Command5", "addmenu");
    QCOMPARE(f.c("level").caption(), QStringLiteral("15"));
    // Level 15 asks for 17 sums, the level plus two.
    startPlain(f, platform(), QStringLiteral("You must find  17 sums in 120 seconds."));
    // 108 ticks leave the 12 seconds that the win message quotes.
    for (int i = 0; i < 108; ++i) f.c("Timer1").fireTimer();
    // Setting the score to 16 means a single sum completes the level.
    f.c("score").setCaption(QStringLiteral("16"));  // sixteen sums found already
    // At level 15 the message speaks of the top level, and Yes plays level 15 again instead of
    // moving on.
    platform().answer(vbYes, QStringLiteral("Well Done, you have completed the top level with 12 seconds to spare. Do you want another go?"));
    dealPlainBoard(platform());
    platform().answerOk(QStringLiteral("You must find  17 sums in 120 seconds."));
    laySum(f, {1, 4}, {1, 2});
    QVERIFY(platform().scriptUsed());
    // Passing the top level stores 15.
    QCOMPARE(Module1.leveladdsearch, CellValue::text(QStringLiteral("15")));
    QCOMPARE(f.c("level").caption(), QStringLiteral("15"));
    QCOMPARE(f.c("score").caption(), QStringLiteral("0"));
}

void TestSearch::levelsAboveFifteenPlayLikeTheOthers() {
    // A stored 15 offers 16, which asks for 18 sums.
    Module1.leveladdsearch = CellValue::text(QStringLiteral("15"));
    platform().answer(vbYes, levelOfferText(16));
    search& f = openSearch("Command5", "addmenu");
    startPlain(f, platform(), QStringLiteral("You must find  18 sums in 120 seconds."));
    f.c("score").setCaption(QStringLiteral("17"));
    // Passing level 16 still offers the next level, and Yes moves on to level 17 with 19 sums.
    // Only level 15 is replayed as the top level.
    platform().answer(vbYes, QStringLiteral("Well Done, you have completed this level with 120 seconds to spare. Do you want to try the next level?"));
    dealPlainBoard(platform());
    platform().answerOk(QStringLiteral("You must find  19 sums in 120 seconds."));
    laySum(f, {1, 4}, {1, 2});
    QVERIFY(platform().scriptUsed());
    // Level 16 is stored as passed and play moves on to 17.
    QCOMPARE(Module1.leveladdsearch, CellValue::text(QStringLiteral("16")));
    QCOMPARE(f.c("level").caption(), QStringLiteral("17"));
}

void TestSearch::wrongSumSendsThePairBack() {
    search& f = openSearch("Command5", "addmenu");
    startPlain(f, platform());
    f.c("Timer1").fireTimer();
    laySum(f, {1, 2}, {1, 4});  // 2 + 1 = 1
    // A wrong sum does not beep or score, the clock runs on, and the pair index stays at 0.
    QCOMPARE(platform().beeps, 0);
    QCOMPARE(f.c("score").caption(), QStringLiteral("0"));
    QCOMPARE(f.c("time").caption(), QStringLiteral("119"));
    QCOMPARE(f.tilepair(), 0);
    Control& op = f.c("operation", 0);
    Control& eq = f.c("equals", 0);
    // The pair goes back to the pile: the operation tile is shown and free, and the equals tile is
    // hidden there.
    QVERIFY(op.visible() && op.enabled());
    QCOMPARE(op.left(), pileLeft - 240);
    QCOMPARE(op.top(), pileTop - 240);
    QVERIFY(!eq.visible() && eq.enabled());
    QCOMPARE(eq.left(), pileLeft - 240);
    // The same pair is laid again, now the right way.
    laySum(f, {1, 4}, {1, 2});
    QCOMPARE(f.c("score").caption(), QStringLiteral("1"));
}

void TestSearch::refusedDropsLeaveTheTileAtThePile() {
    search& f = openSearch("Command5", "addmenu");
    startPlain(f, platform());
    Control& op = f.c("operation", 0);
    // At the pile, a tile's left and top are pileLeft and pileTop less 240, and it is free to drag
    // again.
    auto atPile = [&op] { return op.left() == pileLeft - 240 && op.top() == pileTop - 240 && op.enabled(); };
    dropOn(f, op, {1, 1});                // on a number
    QVERIFY(atPile());
    dropAt(f, op, {1440, 700});           // the band above the top row
    QVERIFY(atPile());
    dropAt(f, op, {500, 1800});           // left of the first column
    QVERIFY(atPile());
    dropAt(f, op, {8100, 1800});          // inside the frame, right of column 15
    QVERIFY(atPile());
    dropOn(f, f.c("equals", 0), {1, 4});  // the equals tile is not ready yet
    QVERIFY(!f.c("equals", 0).visible());
    QCOMPARE(f.c("equals", 0).left(), pileLeft - 240);
    dropOn(f, f.c("operation", 1), {1, 4});  // a waiting pair
    QCOMPARE(f.c("operation", 1).left(), pileLeft - 240);

    // The pointer decides: released in the middle of (1, 2) it snaps there.
    dropAt(f, op, {1200 + 240, 1560 + 240});
    // Released at 1440, 1800, the tile lands at 960, 1320, short of its cell by the same 240 as
    // every laid tile.
    QCOMPARE(op.left(), 1200 - 240);
    QCOMPARE(op.top(), 1560 - 240);
    Control& eq = f.c("equals", 0);
    dropOn(f, eq, {3, 2});  // in the operation tile's column, not its row
    dropOn(f, eq, {1, 3});  // a number
    dropOn(f, eq, {1, 0});  // off the board
    // After all three refused drops, the equals tile is back at the pile, still visible and free.
    QCOMPARE(eq.left(), pileLeft - 240);
    QVERIFY(eq.visible() && eq.enabled());
    QCOMPARE(platform().beeps, 0);
    QVERIFY(platform().shown.size() == 1);  // no message but START's
}

void TestSearch::cancelTakesBackAHalfLaidPair() {
    search& f = openSearch("Command5", "addmenu");
    click(f.c("Command3"));  // before START: nothing to see
    QVERIFY(!f.c("operation", 0).visible());
    QVERIFY(!f.c("equals", 0).visible());
    startPlain(f, platform());
    f.c("Timer1").fireTimer();
    dropOn(f, f.c("operation", 0), {1, 4});
    // CANCEL (Command3) takes back the half-laid operation tile and hides its equals tile. It
    // costs no time and no score.
    click(f.c("Command3"));
    Control& op = f.c("operation", 0);
    QVERIFY(op.visible() && op.enabled());
    QCOMPARE(op.left(), pileLeft - 240);
    QVERIFY(!f.c("equals", 0).visible());
    QCOMPARE(f.c("time").caption(), QStringLiteral("119"));
    QCOMPARE(f.c("score").caption(), QStringLiteral("0"));
    // A found sum is not taken back.
    laySum(f, {1, 4}, {1, 2});
    // After a sum is found, CANCEL leaves its tiles locked where they were laid.
    click(f.c("Command3"));
    QVERIFY(!f.c("operation", 0).enabled());
    QCOMPARE(f.c("operation", 0).left(), cellLeft(4) - 240);
    QCOMPARE(f.c("score").caption(), QStringLiteral("1"));
}

void TestSearch::levelLostOnTime() {
    search& f = openSearch("Command5", "addmenu");
    startPlain(f, platform());
    laySum(f, {1, 4}, {1, 2});
    // A second pair is half laid when the time runs out.
    dropOn(f, f.c("operation", 1), {3, 4});
    // 119 ticks leave 1 second, and no message has been shown yet.
    for (int i = 0; i < 119; ++i) f.c("Timer1").fireTimer();
    QCOMPARE(f.c("time").caption(), QStringLiteral("1"));
    QVERIFY(platform().scriptUsed());
    // The 120th tick loses the level. Yes deals level 1 again from the queued draws and asks OK to
    // the START message.
    platform().answer(vbYes, QStringLiteral("Your time has run out!! Do you want to try again ?"));
    dealPlainBoard(platform());
    platform().answerOk(mustFind3);
    f.c("Timer1").fireTimer();
    QVERIFY(platform().scriptUsed());
    QCOMPARE(f.c("level").caption(), QStringLiteral("1"));
    QCOMPARE(f.c("score").caption(), QStringLiteral("0"));
    QCOMPARE(f.c("time").caption(), QStringLiteral("120"));
    // The half-laid pair 1 goes back to the pile hidden.
    QVERIFY(!f.c("equals", 1).visible());
    QCOMPARE(f.c("operation", 1).left(), pileLeft - 240);

    platform().answer(vbNo, QStringLiteral("Your time has run out!! Do you want to try again ?"));
    // The fresh 120 seconds run out as well, and this time No closes the form.
    for (int i = 0; i < 120; ++i) f.c("Timer1").fireTimer();
    QVERIFY(platform().scriptUsed());
    QVERIFY(!f.loaded());
    QVERIFY(FormRuntime::get().form(QStringLiteral("addmenu"))->isVisible());
    // A lost level stores nothing.
    QVERIFY(Module1.leveladdsearch.isEmpty());
    QVERIFY(Module1.answer.isEmpty());  // the reply to a lost level is not kept
}

void TestSearch::tileHeldWhenTheLevelEndsIsNotLaid() {
    search& f = openSearch("Command5", "addmenu");
    startPlain(f, platform());
    // Drag picks up the operation tile and holds it without letting go.
    Drag held(f.c("operation", 0));
    const QPointF over = cellMiddle({1, 4});
    // The tile's corner is held 240 left and up of the middle of cell (1, 4), so it hangs over
    // that cell.
    held.moveTo(f, QPoint(qRound(over.x()) - 240, qRound(over.y()) - 240));
    const QString timeUp = QStringLiteral("Your time has run out!! Do you want to try again ?");
    // Let go while the pupil is asked: the level is over, so the tile must not be laid.
    bool laidWhileAsked = true;
    // Runs while the time-up box is shown. The tile is let go there, and laidWhileAsked records
    // whether the tile left the pile or was locked.
    platform().whileShown = [&](const ScriptedPlatform::Box& box) {
        if (box.text != timeUp) return;
        held.release();
        laidWhileAsked = f.c("operation", 0).left() != pileLeft - 240 || !f.c("operation", 0).enabled();
    };
    platform().answer(vbYes, timeUp);
    dealPlainBoard(platform());
    platform().answerOk(mustFind3);
    // The 120th tick runs the time out while the tile is still held.
    for (int i = 0; i < 120; ++i) f.c("Timer1").fireTimer();
    platform().whileShown = nullptr;
    QVERIFY(platform().scriptUsed());
    QVERIFY(!laidWhileAsked);
    // After the re-deal, the tile is at the pile, free, with its equals tile hidden and no score.
    QCOMPARE(f.c("operation", 0).left(), pileLeft - 240);
    QVERIFY(f.c("operation", 0).enabled());
    QVERIFY(!f.c("equals", 0).visible());
    QCOMPARE(f.c("score").caption(), QStringLiteral("0"));
}

void TestSearch::exitDuringPlayStoresNothing_data() {
    QTest::addColumn<bool>("closeButton");
    QTest::newRow("EXIT") << false;
    QTest::newRow("the window's close button") << true;
}

void TestSearch::exitDuringPlayStoresNothing() {
    QFETCH(bool, closeButton);
    // A stored 2 for division offers level 3, and No plays level 1.
    Module1.leveldivsearch = CellValue::text(QStringLiteral("2"));
    platform().answer(vbNo, levelOfferText(3));
    search& f = openSearch("Command8", "divmenu");
    dealPlainBoard(platform());
    platform().answerOk(mustFind3);
    click(f.c("Command1"));
    // The QPointer reads null once the timer is deleted, so the check below never touches a freed
    // timer.
    QPointer<QTimer> clock = f.c("Timer1").qtimer();
    if (closeButton) f.window()->close();
    else click(f.c("exit"));
    QVERIFY(!f.loaded());
    QVERIFY(!clock || !clock->isActive());
    QVERIFY(FormRuntime::get().form(QStringLiteral("divmenu"))->active());
    // Leaving during play keeps the stored level as it was.
    QCOMPARE(Module1.leveldivsearch, CellValue::text(QStringLiteral("2")));
}

void TestSearch::eitherWayRound_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QList<int>>("row");
    QTest::newRow("3 - 8 = 5, then 5 - 8 = 3") << "Command6" << "submenu" << QList<int>{3, 8, 5};
    QTest::newRow("3 / 12 = 4, then 4 / 12 = 3") << "Command8" << "divmenu" << QList<int>{3, 12, 4};
}

void TestSearch::eitherWayRound() {
    QFETCH(QString, picture);
    QFETCH(QString, menu);
    QFETCH(QList<int>, row);
    search& f = openSearch(qPrintable(picture), qPrintable(menu));
    // Row 1 is dealt with the three given numbers, the middle one in column 3, which the caption
    // check below confirms.
    dealRowOne(platform(), row);
    platform().answerOk(mustFind3);
    click(f.c("Command1"));
    QCOMPARE(f.c("text1", element(1, 3)).caption(), QString::number(row[1]));
    // The first sum uses tiles at columns 2 and 4.
    laySum(f, {1, 2}, {1, 4});
    QCOMPARE(f.c("score").caption(), QStringLiteral("1"));
    // The next pair across the same numbers the other way, on the cells of the first pair's tiles.
    laySum(f, {1, 4}, {1, 2});
    QCOMPARE(f.c("score").caption(), QStringLiteral("2"));
    // Both orders score and beep, once each.
    QCOMPARE(platform().beeps, 2);
}

void TestSearch::fifteenthSumAndBeyondAtLevel14() {
    // Level 14 asks for 16 sums: more than 15 tile pairs, so the screen has a
    // pair for every tile cell and never runs past its last one.
    Module1.leveladdsearch = CellValue::text(QStringLiteral("13"));
    platform().answer(vbYes, levelOfferText(14));
    search& f = openSearch("Command5", "addmenu");
    // The form needs at least 16 operation tiles so a pair is ready for each of the 16 sums.
    QVERIFY(f.array(QStringLiteral("operation")).size() >= 16);
    startPlain(f, platform(), QStringLiteral("You must find  16 sums in 120 seconds."));
    // Lists the sums found on the dealt board, which must hold at least 16 for this level.
    const auto sums = findSums(f.board(), 1);
    QVERIFY2(sums.size() >= 16, qPrintable(QString::number(sums.size())));
    for (int i = 0; i < 15; ++i) laySum(f, sums[i].first, sums[i].second);
    QCOMPARE(f.c("score").caption(), QStringLiteral("15"));
    // After 15 sums the pair index is 15, and the sixteenth pair's operation tile is showing.
    QCOMPARE(f.tilepair(), 15);
    QVERIFY(f.c("operation", 15).visible());
    platform().answer(vbNo, QStringLiteral("Well Done, you have completed this level with 120 seconds to spare. Do you want to try the next level?"));
    // The sixteenth sum completes level 14, which is then stored as "14".
    laySum(f, sums[15].first, sums[15].second);
    QVERIFY(platform().scriptUsed());
    QCOMPARE(Module1.leveladdsearch, CellValue::text(QStringLiteral("14")));
}

// The board the screenshot shows, dealt from the platform's spread of
// unscripted draws: it holds three sums or more, the two laid score, the
// third's tile lies where it was dropped, and the picture is the window's.
void TestSearch::aBoardFromUnscriptedDrawsPlays() {
    search& f = searchOnAnUnscriptedBoard(platform());
    const auto sums = layTwoAndBeginAThird(f, 1);
    QVERIFY(sums.size() >= 3);
    QVERIFY(platform().scriptUsed());
    QCOMPARE(f.c("score").caption(), QStringLiteral("2"));
    QCOMPARE(f.c("time").caption(), QStringLiteral("83"));
    QCOMPARE(f.tilepair(), 2);
    Control& third = f.c("operation", 2);
    // The third operation tile is laid and locked at its cell, 240 short of the cell's corner, and
    // its equals tile is showing.
    QVERIFY(!third.enabled());
    QCOMPARE(third.left(), cellLeft(sums.last().first.col) - 240);
    QCOMPARE(third.top(), cellTop(sums.last().first.row) - 240);
    QVERIFY(f.c("equals", 2).visible());
    // The captured picture has the window's size.
    QCOMPARE(f.image().size(), f.window()->size());
}

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
