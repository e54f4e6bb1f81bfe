/*
 * Drives every drill in turn from the main menu, the way a pupil reaches it. After a name is typed
 * and the menus are opened, each pass clicks a picture on the main menu to open an operation menu,
 * sets its option boxes and clicks the drill's button. It then plays one go of ten questions,
 * answers No, and checks the drill's best cell before leaving by EXIT. The scripted platform and
 * the Module1 best cells are shared and carry over from pass to pass, so the passes depend on the
 * table's order and the rising time.
 */
#include "app/cover.h"
#include "app/mainmenu.h"
#include "app/trainer.h"
#include "goplay.h"

using namespace quillory;
using namespace quillory::ui;
using namespace quillory::test;

namespace {

// One route to a drill and the best cell that its first go should fill.
struct Road {
    const char* picture;  // on the main menu
    const char* menu;
    const char* button;
    // Passed with `button` to `menu.c`; it is -1 in every row except the division drill's.
    int index;
    bool negatives, decimals;  // ticked on the menu first
    const char* drill;
    // Member pointer into Module1, read after the go to find the time it stored.
    CellValue Module1Cells::*best;
    // Whether the time is expected as text, such as "21", rather than as a number.
    bool asText;
};

using M = Module1Cells;

// Every drill, each reached by one of its menu's buttons with some option ticked.
const Road roads[] = {
    {"Command5", "addmenu", "Command6", -1, true, false, "add11", &M::bestadd3neg, false},         // "Addition 3"
    {"Command5", "addmenu", "Command1", -1, false, true, "maketen", &M::bestmaketendec, true},     // "MAKE 10"
    {"Command5", "addmenu", "Command3", -1, false, false, "makeany", &M::bestmakeany, true},       // "MAKE ?"
    {"Command6", "submenu", "Command12", -1, true, true, "sub11", &M::bestsub4negdec, false},      // "Subtraction 4"
    {"Command6", "submenu", "Command1", -1, true, false, "maketensub", &M::bestmaketensubneg, true},
    {"Command6", "submenu", "Command3", -1, false, true, "makeanysub", &M::bestmakeanysubdec, true},
    {"Command7", "mulmenu", "Command4", -1, true, false, "mul11", &M::besttables, false},          // "Times tables"
    {"Command7", "mulmenu", "Command3", -1, true, false, "maketentimes", &M::bestmaketentimesneg, true},
    {"Command7", "mulmenu", "Command11", -1, false, false, "mentmul", &M::bestmentmul, false},     // "Mental times"
    {"Command8", "divmenu", "Command3", 1, true, false, "div11", &M::bestdiv2neg, false},          // "Division 2"
    {"Command8", "divmenu", "Command4", -1, false, false, "maketendiv", &M::bestmaketendiv, false},
};

void tick(Form& menu, const char* box, bool on) {
    // Clicks only when the box exists and its value differs from 1 for ticked or 0 for unticked,
    // so a menu without the box is left alone and a box already set is not toggled back.
    if (Control* check = menu.find(QString::fromUtf8(box)); check && check->value() != (on ? 1 : 0)) click(*check);
}

}  // namespace

class TestDrillsFromMenus : public test::ScreenTest {
    Q_OBJECT
private Q_SLOTS:
    void everyDrillFromItsMenuButtonToTheEndAndBack();
};

void TestDrillsFromMenus::everyDrillFromItsMenuButtonToTheEndAndBack() {
    ScriptedPlatform& script = platform();
    openMenu();
    script.type(QStringLiteral("Ann Smith"));
    click(form<mainmenu>().c("Command2"));

    // Each drill takes one second longer than the one before (add11 20 s, maketen 21 s, through to
    // maketendiv 30 s), so a time stored in the wrong cell would not match.
    int seconds = 20;
    for (const Road& road : roads) {
        const QString name = QString::fromUtf8(road.drill);
        click(form<mainmenu>().c(road.picture));
        Form& menu = *FormRuntime::get().form(QString::fromUtf8(road.menu));
        QVERIFY2(menu.isVisible(), road.menu);
        tick(menu, "equationneg", road.negatives);
        tick(menu, "equationdec", road.decimals);
        click(menu.c(road.button, road.index));

        Form& f = drill(name);
        QVERIFY2(f.isVisible() && f.active(), road.drill);
        // The menu is unloaded while its drill runs and is shown again after No.
        QVERIFY(!menu.loaded());
        // The best cell starts empty, so the go's message reports no best beaten.
        playGo(script, f, seconds, vbNo, completed(10, seconds, false));

        QVERIFY2(!f.loaded(), road.drill);
        QVERIFY2(menu.isVisible() && menu.active(), road.menu);
        const CellValue stored = Module1.*road.best;
        QCOMPARE(stored, road.asText ? CellValue::text(QString::number(seconds)) : CellValue::number(seconds));
        click(menu.c("Command7"));  // EXIT back to the main menu
        QVERIFY(form<mainmenu>().isVisible());
        ++seconds;
    }
    QVERIFY(script.scriptUsed());
    // The mentmul route leaves negatives unticked, so its negatives cell must stay untouched.
    QVERIFY(Module1.bestmentmulneg.isEmpty());
}

QTEST_MAIN(TestDrillsFromMenus)
#include "tst_drillsfrommenus.moc"
