#include "app/addmenu.h"
#include "app/divmenu.h"
#include "app/mainmenu.h"
#include "app/mulmenu.h"
#include "app/pairmenu.h"
#include "app/submenu.h"
#include "fixture.h"

#include <QSet>

using namespace quillory;
using namespace quillory::ui;

namespace {

// Stands in for a form another part of the program builds, so a test sees
// which form a menu opened whether or not the real one is built yet.
class standin : public Form {
public:
    explicit standin(const QString& name) : Form(name.toUtf8().constData()) {}
    // The design only needs enough to be shown, made visible and activated: a small client area
    // and one Exit button at tab position 0.
    FormDesign design() const override {
        return formDesign(name().toUtf8().constData()).client(3000, 2000).with({
            button("Exit").text("Exit").at(120, 120, 1500, 495).tab(0),
        });
    }
};

const QStringList targets = {
    "maketen", "makeany", "add11", "ADD333", "ADD333b", "search", "fourinarow",
    "maketensub", "makeanysub", "sub11", "sub33", "sub33b", "darts",
    "mul11", "maketentimes", "mentmul", "times2", "grid21", "italian21", "times", "grid31", "italian31",
    "t22", "grid22", "italian22", "t32", "grid32", "italian32", "perfection",
    "maketendiv", "div11", "div1into3withremsum", "div1into3dec", "div1into3frac", "factor",
    "search2", "dart", "doubledarts", "quaddarts", "twoplayerfourinarow", "twoplayersnap", "besttimes"};

// Gives the lowercase word used in the expected cell strings, for example Kind::Int16 gives
// "int16", which builds "addlevel int16 1".
QString kindName(CellValue::Kind kind) {
    switch (kind) {
    case CellValue::Kind::Empty: return QStringLiteral("empty");
    case CellValue::Kind::Int16: return QStringLiteral("int16");
    case CellValue::Kind::Int32: return QStringLiteral("int32");
    case CellValue::Kind::Double: return QStringLiteral("double");
    case CellValue::Kind::Text: return QStringLiteral("text");
    }
    // Reached only by a value outside the listed kinds, which then prints as an empty word.
    return {};
}

// Every option and choice cell that holds something, with its kind.
QString writtenCells() {
    QStringList out;
    // The order of this table fixes the order of the output, so expected strings must follow it:
    // addneg and adddec come before addlevel, which is why a row can write addTicks + ", addlevel
    // int16 1".
    const std::pair<const char*, const CellValue*> cells[] = {
        {"addneg", &Module1.addneg}, {"adddec", &Module1.adddec}, {"subneg", &Module1.subneg},
        {"subdec", &Module1.subdec}, {"mulneg", &Module1.mulneg}, {"divneg", &Module1.divneg},
        {"addlevel", &Module1.addlevel}, {"sublevel", &Module1.sublevel}, {"divlevel", &Module1.divlevel},
        {"fourrowkind", &Module1.fourrowkind}, {"fourrowlevel", &Module1.fourrowlevel},
        {"snaplevel", &Module1.snaplevel}};
    // Each non-empty cell prints as "name kind value"; an empty cell prints nothing, so a cell
    // that was never written cannot be confused with one holding zero.
    for (const auto& [name, cell] : cells)
        if (!cell->isEmpty()) out << QStringLiteral("%1 %2 %3").arg(QLatin1String(name), kindName(cell->kind()), cell->str());
    // searchkind is a plain number rather than a cell, so 0 is taken to mean not written and any
    // other value prints after the cells.
    if (Module1.searchkind != 0) out << QStringLiteral("searchkind %1").arg(Module1.searchkind);
    // With nothing written the join is an empty string, which is what rows for buttons that store
    // nothing expect.
    return out.join(QStringLiteral(", "));
}

// Dereferences whatever the runtime returns for the name, so callers pass only the menus' own
// names or names registered in init.
Form& menu(const QString& name) { return *FormRuntime::get().form(name); }

}  // namespace

// Each test starts from the state init builds, so no test depends on cells or registrations left
// by another.
class TestTopicMenus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test function, so registrations removed by one test are back for the next.
    void init();
    // Destroys the Screens made in init, so the next test starts from a new one.
    void cleanup() { screens_.reset(); }

    void everyButtonOpensItsFormAndWritesItsCells_data();
    void everyButtonOpensItsFormAndWritesItsCells();
    void ticksRoundTripThroughTheOptionCells_data();
    void ticksRoundTripThroughTheOptionCells();
    void pairmenuShowsTheLevelFourInARowWillPlay();
    void fourInARowWithoutALevelAsksForOne();
    void aFormNotBuiltOpensNothingAndTheMenuStays();
    void theBoardOverAMenuKeepsItsClicks();
    void closingTheWindowIsExit_data();
    void closingTheWindowIsExit();
    void paintedBackgroundsComeBackAfterTheBoard_data();
    void paintedBackgroundsComeBackAfterTheBoard();
    void thePuzzlesHeadingCannotBeTypedInto();
    void everyControlOfADesignHasItsOwnName();

private:
    // Returns the shown form so the test can go on to click its controls.
    Form& show(const QString& name) {
        Form& f = menu(name);
        f.Show();
        return f;
    }
    // Created in init and reset in cleanup; its platform() holds the scripted answers to message
    // boxes and records the boxes shown.
    std::unique_ptr<test::Screens> screens_;
};

void TestTopicMenus::init() {
    screens_ = std::make_unique<test::Screens>();
    for (const QString& name : targets)
        FormRuntime::get().registerForm(name, [name] { return std::make_unique<standin>(name); });
}

// One row per menu button: control and index pick the control (index -1 for a single control,
// otherwise the element of a control array), opens is the form that must become active (empty when
// nothing opens), unloads says whether the menu unloads, and cells is the expected writtenCells
// text after the click.
void TestTopicMenus::everyButtonOpensItsFormAndWritesItsCells_data() {
    QTest::addColumn<QString>("menuName");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("opens");
    QTest::addColumn<bool>("unloads");
    QTest::addColumn<QString>("cells");
    // Before each click "Negatives" is ticked and "Decimals" is not, so a row
    // that stores the ticks shows neg 1 and dec 0, and one that does not shows neither.
    const QString addTicks = "addneg int16 1, adddec int16 0";
    const QString subTicks = "subneg int16 1, subdec int16 0";
    // cells is taken by value so the rows can pass a string built on the spot, such as addTicks
    // plus a level.
    auto row = [](const char* name, const char* m, const char* c, int i, const char* opens, bool unloads, QString cells) {
        QTest::newRow(name) << m << c << i << opens << unloads << cells;
    };
    row("addmenu MAKE 10 stores the ticks", "addmenu", "Command1", -1, "maketen", true, addTicks);
    row("addmenu MAKE ? stores the ticks", "addmenu", "Command3", -1, "makeany", true, addTicks);
    row("addmenu Addition 1 is addlevel 1", "addmenu", "Command4", -1, "add11", true, addTicks + ", addlevel int16 1");
    row("addmenu Addition 2 is addlevel 2", "addmenu", "Command11", -1, "add11", true, addTicks + ", addlevel int16 2");
    row("addmenu Addition 3 is addlevel 3", "addmenu", "Command6", -1, "add11", true, addTicks + ", addlevel int16 3");
    row("addmenu Addition 4 is addlevel 4", "addmenu", "Command5", -1, "add11", true, addTicks + ", addlevel int16 4");
    row("addmenu Carry method stores nothing", "addmenu", "Command2", -1, "ADD333", true, "");
    row("addmenu HTU method stores nothing", "addmenu", "Command9", -1, "ADD333b", true, "");
    row("addmenu Add search is searchkind 1", "addmenu", "Command8", -1, "search", true, "searchkind 1");
    row("addmenu 4-in a row stores nothing", "addmenu", "fourinrow", -1, "fourinarow", true, "");
    // Achievements opens besttimes over the menu instead of replacing it, so the menu stays loaded
    // and unloads is false.
    row("addmenu Achievements over the menu", "addmenu", "Command10", -1, "besttimes", false, "");
    row("addmenu EXIT", "addmenu", "Command7", -1, "mainmenu", true, "");

    row("submenu MAKE 10 stores the ticks", "submenu", "Command1", -1, "maketensub", true, subTicks);
    row("submenu MAKE ? stores the ticks", "submenu", "Command3", -1, "makeanysub", true, subTicks);
    row("submenu Subtraction 1 is sublevel 1", "submenu", "Command4", -1, "sub11", true, subTicks + ", sublevel int16 1");
    row("submenu Subtraction 2 is sublevel 2", "submenu", "Command11", -1, "sub11", true, subTicks + ", sublevel int16 2");
    row("submenu Subtraction 3 is sublevel 3", "submenu", "Command5", -1, "sub11", true, subTicks + ", sublevel int16 3");
    row("submenu Subtraction 4 is sublevel 4", "submenu", "Command12", -1, "sub11", true, subTicks + ", sublevel int16 4");
    // Unlike the HTU button below it, the Borrow button stores the ticks as well as opening its
    // form.
    row("submenu Borrow method stores the ticks", "submenu", "Command6", -1, "sub33", true, subTicks);
    row("submenu HTU method stores nothing", "submenu", "Command13", -1, "sub33b", true, "");
    row("submenu Subtract search is searchkind 2", "submenu", "Command8", -1, "search", true, "searchkind 2");
    row("submenu Darts stores nothing", "submenu", "Command9", -1, "darts", true, "");
    row("submenu Achievements over the menu", "submenu", "Command10", -1, "besttimes", false, "");
    row("submenu EXIT", "submenu", "Command7", -1, "mainmenu", true, "");

    const QString mulTicks = "mulneg int16 1";
    row("mulmenu Times tables stores mulneg", "mulmenu", "Command4", -1, "mul11", true, mulTicks);
    row("mulmenu MAKE ? stores mulneg", "mulmenu", "Command3", -1, "maketentimes", true, mulTicks);
    row("mulmenu Mental times stores mulneg", "mulmenu", "Command11", -1, "mentmul", true, mulTicks);
    row("mulmenu Long 2x1", "mulmenu", "Command5", -1, "times2", true, "");
    row("mulmenu Grid 2x1", "mulmenu", "Command12", -1, "grid21", true, "");
    row("mulmenu Italian 2x1", "mulmenu", "Command16", -1, "italian21", true, "");
    row("mulmenu Long 3x1", "mulmenu", "Command6", -1, "times", true, "");
    row("mulmenu Grid 3x1", "mulmenu", "Command13", -1, "grid31", true, "");
    row("mulmenu Italian 3x1", "mulmenu", "Command19", -1, "italian31", true, "");
    row("mulmenu Long 2x2", "mulmenu", "Command1", -1, "t22", true, "");
    row("mulmenu Grid 2x2", "mulmenu", "Command14", -1, "grid22", true, "");
    row("mulmenu Italian 2x2", "mulmenu", "Command18", -1, "italian22", true, "");
    row("mulmenu Long 3x2", "mulmenu", "Command2", -1, "t32", true, "");
    row("mulmenu Grid 3x2", "mulmenu", "Command15", -1, "grid32", true, "");
    row("mulmenu Italian 3x2", "mulmenu", "Command17", -1, "italian32", true, "");
    row("mulmenu Times search is searchkind 3", "mulmenu", "Command8", -1, "search", true, "searchkind 3");
    row("mulmenu Perfection", "mulmenu", "Command9", -1, "perfection", true, "");
    row("mulmenu Achievements over the menu", "mulmenu", "Command10", -1, "besttimes", false, "");
    row("mulmenu EXIT", "mulmenu", "Command7", -1, "mainmenu", true, "");

    const QString divTicks = "divneg int16 1";
    row("divmenu MAKE ? stores divneg", "divmenu", "Command4", -1, "maketendiv", true, divTicks);
    // Division levels are the index of the clicked array element, so Division 1 stores 0 and
    // Division 2 stores 1, unlike the addition and subtraction levels, which run from 1 to 4.
    row("divmenu Division 1 is divlevel 0, its index", "divmenu", "Command3", 0, "div11", true, divTicks + ", divlevel int16 0");
    row("divmenu Division 2 is divlevel 1, its index", "divmenu", "Command3", 1, "div11", true, divTicks + ", divlevel int16 1");
    row("divmenu Long division 1", "divmenu", "Command2", -1, "div1into3withremsum", true, "");
    row("divmenu Long division 2", "divmenu", "Command5", -1, "div1into3dec", true, "");
    row("divmenu Long division 3", "divmenu", "Command6", -1, "div1into3frac", true, "");
    row("divmenu Divide search is searchkind 4", "divmenu", "Command8", -1, "search", true, "searchkind 4");
    row("divmenu Factor racing", "divmenu", "Command9", -1, "factor", true, "");
    row("divmenu Achievements over the menu", "divmenu", "Command10", -1, "besttimes", false, "");
    row("divmenu EXIT", "divmenu", "Command7", -1, "mainmenu", true, "");

    row("pairmenu Add search is searchkind 1", "pairmenu", "Command1", -1, "search2", true, "searchkind 1");
    row("pairmenu Subtract search is searchkind 2", "pairmenu", "Command2", -1, "search2", true, "searchkind 2");
    row("pairmenu Times search is searchkind 3", "pairmenu", "Command3", -1, "search2", true, "searchkind 3");
    row("pairmenu Divide search is searchkind 4", "pairmenu", "Command4", -1, "search2", true, "searchkind 4");
    row("pairmenu Trebles", "pairmenu", "Command8", -1, "dart", true, "");
    row("pairmenu Doubles", "pairmenu", "Command9", -1, "doubledarts", true, "");
    row("pairmenu Quads", "pairmenu", "Command11", -1, "quaddarts", true, "");
    // The level buttons only choose a level: nothing opens, the menu stays, and the chosen index
    // (0 to 2) is written straight to fourrowlevel.
    row("pairmenu LEVEL 1 is fourrowlevel 0, menu stays", "pairmenu", "fourlev", 0, "", false, "fourrowlevel int16 0");
    row("pairmenu LEVEL 2 is fourrowlevel 1, menu stays", "pairmenu", "fourlev", 1, "", false, "fourrowlevel int16 1");
    row("pairmenu LEVEL 3 is fourrowlevel 2, menu stays", "pairmenu", "fourlev", 2, "", false, "fourrowlevel int16 2");
    // The index of the clicked four-in-a-row button (0 for +, 1 for -, 2 for x) is stored as
    // fourrowkind before the game opens.
    row("pairmenu + is fourrowkind 0", "pairmenu", "fourinrow", 0, "twoplayerfourinarow", true, "fourrowkind int16 0");
    row("pairmenu - is fourrowkind 1", "pairmenu", "fourinrow", 1, "twoplayerfourinarow", true, "fourrowkind int16 1");
    row("pairmenu x is fourrowkind 2", "pairmenu", "fourinrow", 2, "twoplayerfourinarow", true, "fourrowkind int16 2");
    // Snap levels are the index plus one: index 0 stores snaplevel 1 and index 2 stores snaplevel
    // 3.
    row("pairmenu snap Level 1 is snaplevel 1", "pairmenu", "snap", 0, "twoplayersnap", true, "snaplevel int16 1");
    row("pairmenu snap Level 2 is snaplevel 2", "pairmenu", "snap", 1, "twoplayersnap", true, "snaplevel int16 2");
    row("pairmenu snap Level 3 is snaplevel 3", "pairmenu", "snap", 2, "twoplayersnap", true, "snaplevel int16 3");
    row("pairmenu Achievements over the menu", "pairmenu", "Command10", -1, "besttimes", false, "");
    row("pairmenu EXIT", "pairmenu", "Command7", -1, "mainmenu", true, "");
}

void TestTopicMenus::everyButtonOpensItsFormAndWritesItsCells() {
    QFETCH(QString, menuName);
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, opens);
    QFETCH(bool, unloads);
    QFETCH(QString, cells);
    Form& m = show(menuName);
    // Only menus with a Negatives box have this control; find's pointer is tested, so on the pair
    // menu the tick step is skipped and no ticks can appear in its expected cells.
    if (Control* negatives = m.find(QStringLiteral("equationneg"))) test::click(*negatives);
    // Confirms the cells are written by the button, not by the tick, so the next comparison shows
    // exactly what the button stores.
    QCOMPARE(writtenCells(), QString());  // a tick alone stores nothing
    // Index -1 picks a single control; any other index picks that element of a control array.
    test::click(m.c(control, index));
    QCOMPARE(writtenCells(), cells);
    // A button that opens a new form unloads the menu; Achievements and the pair menu's level
    // buttons leave it loaded.
    QCOMPARE(m.loaded(), !unloads);
    // When nothing opens, the menu must still be the active form and the only loaded form.
    if (opens.isEmpty()) {
        QVERIFY(m.active());
        QCOMPARE(FormRuntime::get().loadedForms().size(), std::size_t(1));
        return;
    }
    Form& target = *FormRuntime::get().form(opens);
    QVERIFY(target.isVisible());
    QVERIFY(target.active());
    // Only checked when the menu stays loaded; an unloaded menu is not expected to stay visible.
    if (!unloads) QVERIFY(m.isVisible());  // the board stands over the menu, which stays
}

// storing names a button that writes the ticks and opens a form; keeping names one that opens a
// form without writing them. "name#index" picks an element of a control array, as with Command3#1
// for Division 2. Only the addition and subtraction menus have a Decimals box, hence hasDecimals.
void TestTopicMenus::ticksRoundTripThroughTheOptionCells_data() {
    QTest::addColumn<QString>("menuName");
    QTest::addColumn<QString>("storing");
    QTest::addColumn<QString>("opens");
    QTest::addColumn<QString>("keeping");
    QTest::addColumn<bool>("hasDecimals");
    QTest::newRow("addmenu Addition 1, then Carry method") << "addmenu" << "Command4" << "add11" << "Command2" << true;
    QTest::newRow("submenu Borrow method, then HTU method") << "submenu" << "Command6" << "sub33" << "Command13" << true;
    QTest::newRow("mulmenu Times tables, then Long 2x1") << "mulmenu" << "Command4" << "mul11" << "Command5" << false;
    QTest::newRow("divmenu Division 2, then Factor racing") << "divmenu" << "Command3#1" << "div11" << "Command9" << false;
}

void TestTopicMenus::ticksRoundTripThroughTheOptionCells() {
    QFETCH(QString, menuName);
    QFETCH(QString, storing);
    QFETCH(QString, opens);
    QFETCH(QString, keeping);
    QFETCH(bool, hasDecimals);
    // Splits "Command3#1" into name Command3 and index 1; a name without '#' gets index -1.
    auto button = [](Form& m, const QString& name) -> Control& {
        const QStringList parts = name.split(u'#');
        return m.c(parts[0], parts.size() > 1 ? parts[1].toInt() : -1);
    };
    // switchTo goes back from the opened form to the menu by name, so the menu is loaded again and
    // shows its boxes from the stored cells.
    auto comeBack = [&](const QString& from) {
        QVERIFY(switchTo(menuName, *FormRuntime::get().form(from)));
    };
    Form& m = show(menuName);
    // One click leaves Negatives ticked and Decimals not, as the first test's rows expect.
    test::click(m.c("equationneg"));
    test::click(button(m, storing));
    QVERIFY(!m.loaded());
    comeBack(opens);
    // After coming back, the box values come from the cells the storing button wrote: neg 1 and
    // dec 0.
    QCOMPARE(m.c("equationneg").value(), 1);
    if (hasDecimals) QCOMPARE(m.c("equationdec").value(), 0);

    // Ticks changed and then left by a button that does not store them are lost.
    test::click(m.c("equationneg"));
    // Both boxes are flipped away from their stored values, so a button that wrongly stored them
    // would show up below.
    if (hasDecimals) test::click(m.c("equationdec"));
    test::click(button(m, keeping));
    QVERIFY(!m.loaded());
    // The keeping button's form is the only one loaded, so its name is read from the runtime
    // rather than passed as a column.
    const auto loaded = FormRuntime::get().loadedForms();
    QCOMPARE(loaded.size(), std::size_t(1));
    comeBack(loaded.front()->name());
    // The values changed before leaving were not stored, so the menu shows the earlier 1 and 0
    // again.
    QCOMPARE(m.c("equationneg").value(), 1);
    if (hasDecimals) QCOMPARE(m.c("equationdec").value(), 0);
}

// The level buttons act as a group: one shows 1 and the others 0, and the level is written only
// when a game opens.
void TestTopicMenus::pairmenuShowsTheLevelFourInARowWillPlay() {
    Form& m = show(QStringLiteral("pairmenu"));
    QCOMPARE(m.c("fourlev", 0).value(), 1);  // nothing clicked yet: LEVEL 1
    QVERIFY(Module1.fourrowlevel.isEmpty());  // showing a level does not store it
    // Picking LEVEL 3 clears LEVEL 1, so only one level is chosen at a time.
    test::click(m.c("fourlev", 2));
    QCOMPARE(m.c("fourlev", 0).value(), 0);
    test::click(m.c("fourinrow", 0));
    QVERIFY(switchTo(QStringLiteral("pairmenu"), *FormRuntime::get().form(QStringLiteral("twoplayerfourinarow"))));
    // After returning from the game, the menu shows the level read back from fourrowlevel, index
    // 2, rather than the LEVEL 1 it starts with.
    QCOMPARE(m.c("fourlev", 2).value(), 1);
    QCOMPARE(m.c("fourlev", 0).value(), 0);
    QCOMPARE(Module1.fourrowlevel, CellValue::int16(2));
    QCOMPARE(Module1.fourrowkind, CellValue::int16(0));
}

void TestTopicMenus::fourInARowWithoutALevelAsksForOne() {
    Form& m = show(QStringLiteral("pairmenu"));
    // All three are cleared through setValue instead of clicks, leaving no level chosen, which no
    // click can do.
    for (int i = 0; i < 3; ++i) m.c("fourlev", i).setValue(0);
    // The scripted box must be a "Choose a level." box answered with OK; scriptUsed then confirms
    // it appeared.
    screens_->platform().answerOk(QStringLiteral("Choose a level."));
    test::click(m.c("fourinrow", 1));
    QVERIFY(screens_->platform().scriptUsed());
    QCOMPARE(screens_->platform().shown.last().buttons, Buttons::OK);
    QVERIFY(m.active());
    // Refusing to start means the kind is not stored either.
    QVERIFY(Module1.fourrowkind.isEmpty());
}

void TestTopicMenus::aFormNotBuiltOpensNothingAndTheMenuStays() {
    // With no factory for add11, Addition 1 has nothing to open; init registers it again before
    // the next test.
    FormRuntime::get().unregisterForm(QStringLiteral("add11"));
    Form& m = show(QStringLiteral("addmenu"));
    test::click(m.c("Command4"));
    // The menu neither unloads nor loses activation when its target cannot be built.
    QVERIFY(m.loaded() && m.active());
    QCOMPARE(FormRuntime::get().loadedForms().size(), std::size_t(1));
    // The same holds for a button that would open a form over the menu.
    FormRuntime::get().unregisterForm(QStringLiteral("besttimes"));
    test::click(m.c("Command10"));
    QVERIFY(m.active());
}

void TestTopicMenus::theBoardOverAMenuKeepsItsClicks() {
    // The board is window-modal: while it is open the menu below can neither be
    // left nor open an exercise that would be re-activated when the board closes.
    Form& m = show(QStringLiteral("submenu"));
    test::click(m.c("Command10"));
    Form& board = *FormRuntime::get().form(QStringLiteral("besttimes"));
    QVERIFY(board.active());
    // Both clicks go to the menu while the board is open; neither may open darts or unload the
    // menu.
    test::click(m.c("Command9"));
    test::click(m.c("Command7"));
    QVERIFY(m.loaded());
    QVERIFY(board.active());
    QVERIFY(!FormRuntime::get().form(QStringLiteral("darts"))->loaded());
    // Closing the board hands activation back to the menu below.
    board.Unload();
    QVERIFY(m.active());
}

void TestTopicMenus::closingTheWindowIsExit_data() {
    QTest::addColumn<QString>("menuName");
    for (const char* name : {"addmenu", "submenu", "mulmenu", "divmenu", "pairmenu"}) QTest::newRow(name) << name;
}

void TestTopicMenus::closingTheWindowIsExit() {
    QFETCH(QString, menuName);
    Form& m = show(menuName);
    // Closing the window through Qt rather than the EXIT button must also unload the menu and show
    // the main menu.
    m.window()->close();
    QVERIFY(!m.loaded());
    QVERIFY(form<mainmenu>().active());
    // Returning to the main menu must not end the program.
    QVERIFY(!FormRuntime::get().ended());
}

void TestTopicMenus::paintedBackgroundsComeBackAfterTheBoard_data() {
    QTest::addColumn<QString>("menuName");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    // Expected colours as RGB: pure red for the dartboard centre, and light green and light yellow
    // for the panels.
    const QColor bull(0xFF, 0, 0), lightGreen(0x80, 0xFF, 0x80), lightYellow(0xFF, 0xFF, 0x80);
    // Points are in form units and are turned into image pixels by px() in the test.
    QTest::newRow("submenu dartboard centre") << "submenu" << QPoint(6000, 5000) << bull;
    QTest::newRow("submenu middle column") << "submenu" << QPoint(4100, 3500) << lightGreen;
    QTest::newRow("submenu darts panel") << "submenu" << QPoint(4700, 4200) << lightYellow;
    QTest::newRow("divmenu middle column") << "divmenu" << QPoint(4000, 3500) << lightGreen;
    QTest::newRow("divmenu racing panel") << "divmenu" << QPoint(4700, 3950) << lightYellow;
    QTest::newRow("divmenu the road") << "divmenu" << QPoint(5600, 5000) << QColor(Qt::black);
    QTest::newRow("divmenu road mark over the road") << "divmenu" << QPoint(5940, 5000) << QColor(Qt::white);
    QTest::newRow("pairmenu dartboard centre") << "pairmenu" << QPoint(8000, 1440) << bull;
    QTest::newRow("pairmenu darts quarter") << "pairmenu" << QPoint(11450, 1000) << QColor(0xFF, 0xC0, 0xC0);
    QTest::newRow("pairmenu darts panel") << "pairmenu" << QPoint(6800, 500) << QColor(0xFF, 0xC0, 0xFF);
}

void TestTopicMenus::paintedBackgroundsComeBackAfterTheBoard() {
    QFETCH(QString, menuName);
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    Form& m = show(menuName);
    // The number of drawing items the menu makes when first shown; it must be the same after the
    // board closes.
    const std::size_t painted = m.drawing().size();
    QVERIFY(painted > 0);
    // Opening and closing the board over the menu makes the menu paint its background again.
    test::click(m.c("Command10"));
    FormRuntime::get().form(QStringLiteral("besttimes"))->Unload();
    QVERIFY(m.active());
    // A repaint that appended to the old drawing would grow this count on every visit.
    QCOMPARE(m.drawing().size(), painted);  // painted afresh, not piled up
    const QImage image = m.image();
    // The colour at one point of the painted background proves the painting itself came back, not
    // only its item count.
    QCOMPARE(image.pixelColor(px(at.x()), px(at.y())), colour);
    // The controls stay above the painting: the middle of the EXIT button is not painted over.
    const Control& exit = m.c("Command7");
    QVERIFY(image.pixelColor(px(exit.left() + 60), px(exit.top() + 60)) != colour);
}

void TestTopicMenus::thePuzzlesHeadingCannotBeTypedInto() {
    const std::pair<const char*, const char*> headings[] = {
        {"addmenu", "Text4"}, {"submenu", "Text2"}, {"mulmenu", "Text4"}, {"divmenu", "Text4"}};
    // Each heading is checked on its own menu, which is unloaded at the end of the turn so only
    // one menu is loaded at a time.
    for (const auto& [name, heading] : headings) {
        Form& m = show(QString::fromUtf8(name));
        Control& box = m.c(heading);
        test::click(box);
        // The heading must not take focus from a click; the menu name is given in the failure
        // message.
        QVERIFY2(!box.hasFocus(), name);
        // Backspace and typing both go to the heading's widget; neither may change its text.
        QTest::keyClick(box.widget(), Qt::Key_Backspace);
        test::typeInto(box, QStringLiteral("x"));
        QCOMPARE(box.text(), QStringLiteral("PUZZLES"));
        m.Unload();
    }
}

void TestTopicMenus::everyControlOfADesignHasItsOwnName() {
    for (const char* name : {"addmenu", "submenu", "mulmenu", "divmenu", "pairmenu"}) {
        QSet<QString> seen;
        // The design is read without showing the menu; control arrays share a name, so the index
        // is part of the key.
        for (const ControlDesign& row : menu(QString::fromUtf8(name)).design().controls) {
            const QString key = row.name + u'#' + QString::number(row.index);
            // A repeated name#index pair fails with the menu name and the key.
            QVERIFY2(!seen.contains(key), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name), key)));
            seen.insert(key);
        }
    }
}

// Q_OBJECT is declared in this source file, so the generated moc file is included at its end.
QTEST_MAIN(TestTopicMenus)
#include "tst_topicmenus.moc"
