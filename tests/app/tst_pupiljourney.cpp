// One pupil's run across the families: results written by the level games and
// kept by the timed exercises and darts show on the best-times board, survive
// EXIT, save, a new run and LOAD with their kinds, and each game offers its
// level or its best again on the next visit, all through the real buttons.
#include "app/addmenu.h"
#include "app/cover.h"
#include "app/divmenu.h"
#include "app/mainmenu.h"
#include "app/mulmenu.h"
#include "app/submenu.h"
#include "app/trainer.h"
#include "fixture.h"
#include "app/pairmenu.h"
#include "boardgames/fourinarow.h"
#include "boardgames/twoplayerfourinarow.h"
#include "darts/darts.h"
#include "grid/gridforms.h"
#include "levelgames/factor.h"
#include "levelgames/perfection.h"
#include "levelgames/search.h"
#include "record/besttimes.h"
#include "record/filesave.h"
#include "record/filesystem.h"
#include "record/pupilfile.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QTemporaryDir>

using namespace quillory;
using namespace quillory::ui;

namespace {

const QString offerOf2 = QStringLiteral("You have reached level  2 before, would you like to go straight to this level now?");

void doubleClick(Control& list, const QString& caption) {
    auto* widget = static_cast<QListWidget*>(list.widget());
    const QList<QListWidgetItem*> items = widget->findItems(caption, Qt::MatchExactly);
    QVERIFY2(items.size() == 1, qPrintable(caption + QStringLiteral(" is not in the file list")));
    const QPoint at = widget->visualItemRect(items.front()).center();
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// What every value box of the board shows, by record name.
QMap<QString, QString> boardShown(besttimes& board) {
    QMap<QString, QString> shown;
    for (const RecordCell& cell : recordCells)
        if (cell.block != Block::None) shown[QString::fromLatin1(cell.name)] = board.box(cell).caption();
    shown[QStringLiteral("namebox")] = board.c("namebox").caption();
    return shown;
}

bool onlyLoaded(const char* name) {
    const auto loaded = FormRuntime::get().loadedForms();
    return loaded.size() == 1 && loaded.front()->name() == QLatin1String(name);
}

}  // namespace

class TestPupilJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void resultsOfEveryFamilyComeBackAfterSaveAndLoad();
    void aNameLongerThanItsBoxReadsFromItsStart();

private:
    template <class Menu>
    Menu& toMenu(const char* picture) {
        test::click(form<mainmenu>().c(picture));
        return form<Menu>();
    }
    QMap<QString, QString> readBoard(Form& menu) {
        test::click(menu.c("Command10"));
        besttimes& board = form<besttimes>();
        const QMap<QString, QString> shown = boardShown(board);
        test::click(board.c("Command1"));
        return shown;
    }
    test::ScriptedPlatform& platform() { return screens_->platform(); }

    std::unique_ptr<test::Screens> screens_;
    std::unique_ptr<QTemporaryDir> dir_;
    QString oldCurrent_;
};

void TestPupilJourney::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    oldCurrent_ = QDir::currentPath();
    QDir::setCurrent(dir_->path());
    screens_ = std::make_unique<test::Screens>();
}

void TestPupilJourney::cleanup() {
    if (screens_) QVERIFY2(platform().scriptUsed(), "a scripted box was never shown");
    screens_.reset();
    QDir::setCurrent(oldCurrent_);
    dir_.reset();
}

void TestPupilJourney::resultsOfEveryFamilyComeBackAfterSaveAndLoad() {
    mainmenu& menu = test::openMenu();
    platform().type(QStringLiteral("Ann Lee"));
    test::click(menu.c("Command2"));

    // Level games: each passes level 1 and the pupil declines the next.
    mulmenu& times = toMenu<mulmenu>("Command7");
    test::click(times.c("Command8"));  // Times search
    platform().answer(vbNo);
    form<search>().wonlevel();
    QVERIFY(onlyLoaded("mulmenu"));
    test::click(form<mulmenu>().c("Command9"));  // Perfection
    perfection& grid = form<perfection>();
    grid.c("score").setCaption(QStringLiteral("25"));
    platform().answer(vbNo, QStringLiteral("You scored  100% on level 1. Do you want to try the next level?"));
    grid.endround();
    QVERIFY(onlyLoaded("mulmenu"));
    test::click(form<mulmenu>().c("Command7"));
    divmenu& division = toMenu<divmenu>("Command8");
    test::click(division.c("Command9"));  // Factor racing
    platform().answer(vbNo, QStringLiteral("Well done, you have won level  1. Do you want to try the next level ?"));
    form<factor>().wonlevel();
    QVERIFY(onlyLoaded("divmenu"));
    QCOMPARE(Module1.leveltimessearch, CellValue::text(QStringLiteral("1")));
    QCOMPARE(Module1.levelperfection, CellValue::number(1));
    QCOMPARE(Module1.levelfactor, CellValue::text(QStringLiteral("1")));
    // Kept as their own screens keep them: a make-ten time as its caption's
    // text, a grid time as a double, the darts round reached as its name.
    Module1.bestmaketen = CellValue::text(QStringLiteral("34"));
    Module1.best2x1 = CellValue::number(51);
    Module1.bestdarts = CellValue::text(QStringLiteral("Second"));

    const QMap<QString, QString> before = readBoard(form<divmenu>());
    QCOMPARE(before.value("namebox"), QStringLiteral("Ann Lee"));
    QCOMPARE(before.value("leveltimessearch"), QStringLiteral("level 1"));
    QCOMPARE(before.value("levelperfection"), QStringLiteral("level 1"));
    QCOMPARE(before.value("levelfactor"), QStringLiteral("level 1"));
    QCOMPARE(before.value("bestmaketen"), QStringLiteral(" 34"));
    QCOMPARE(before.value("best2x1"), QStringLiteral(" 51"));
    QCOMPARE(before.value("bestdarts"), QStringLiteral("Second"));
    QCOMPARE(before.value("leveladdsearch"), QString());  // 0 after NEW
    QVERIFY(onlyLoaded("divmenu"));

    const PupilRecord saved = currentRecord();
    test::click(form<divmenu>().c("Command7"));
    platform().answer(vbYes, QStringLiteral("Do you want to save?"));
    test::click(form<mainmenu>().c("Command1"));
    Filesave& dialog = form<Filesave>();
    test::typeInto(dialog.c("txtfilename"), QStringLiteral("annlee"));
    test::pressEnter(dialog.c("txtfilename"));
    QVERIFY(platform().quitCalled);

    screens_->restart();
    test::click(test::openMenu().c("Command3"));
    doubleClick(form<Filesystem>().c("filfiles"), QStringLiteral("annlee.DAT"));
    QVERIFY(!form<Filesystem>().loaded());
    QVERIFY(currentRecord() == saved);  // every cell with its kind
    QCOMPARE(readBoard(toMenu<mulmenu>("Command7")), before);

    // The next visit offers each game's next level and shows each best.
    platform().answer(vbNo, offerOf2);
    test::click(form<mulmenu>().c("Command8"));
    QCOMPARE(form<search>().c("level").caption(), QStringLiteral("1"));
    test::click(form<search>().c("exit"));
    platform().answer(vbNo, offerOf2);
    test::click(form<mulmenu>().c("Command9"));
    QCOMPARE(form<perfection>().c("level").caption(), QStringLiteral("1"));
    test::click(form<perfection>().c("Command13"));
    platform().answerOk(QStringLiteral("Your best time is  51 seconds."));
    test::click(form<mulmenu>().c("Command12"));  // Grid, 2 digit x 1 digit
    test::click(form<grid21>().c("Command13"));
    QVERIFY(onlyLoaded("mulmenu"));
    test::click(form<mulmenu>().c("Command7"));
    platform().answer(vbYes, offerOf2);
    test::click(toMenu<divmenu>("Command8").c("Command9"));
    QCOMPARE(form<factor>().c("level").caption(), QStringLiteral("2"));
    test::click(form<factor>().c("exit"));
    test::click(form<divmenu>().c("Command7"));
    platform().answerOk(QStringLiteral("Your best performance was to get past the Second round"));
    test::click(toMenu<submenu>("Command6").c("Command9"));
    test::click(form<darts>().c("Command14"));
    QVERIFY(onlyLoaded("submenu"));
}

// The four-in-a-row prompt is wider than its box: it showed its last words,
// "...m the left, followed by a number from the right.", cut at the front.
void TestPupilJourney::aNameLongerThanItsBoxReadsFromItsStart() {
    test::openMenu();
    test::click(toMenu<pairmenu>("Command9").c("fourinrow", 0));
    twoplayerfourinarow& game = form<twoplayerfourinarow>();
    test::click(game.c("Command1"));
    // Fifteen wide letters fill more than the name box once it is closed.
    const QString name = QStringLiteral("WWWWWWWWWWWWWWW");
    test::typeInto(game.c("player1"), name);
    test::pressEnter(game.c("player1"));
    auto* box = static_cast<QLineEdit*>(game.c("player1").widget());
    QVERIFY(!box->isEnabled());
    QCOMPARE(box->text(), name);
    QVERIFY(box->fontMetrics().horizontalAdvance(name) > box->contentsRect().width());
    QCOMPARE(box->cursorPosition(), 0);
    test::click(game.c("exit"));
    QVERIFY(onlyLoaded("pairmenu"));
}

QTEST_MAIN(TestPupilJourney)
#include "tst_pupiljourney.moc"
