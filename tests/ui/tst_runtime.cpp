#include "fixture.h"
#include "ui/fonts.h"
#include "ui/qtplatform.h"

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QSet>
#include <QTimer>

using namespace quillory;
using namespace quillory::ui;

namespace {

// A small form with one of each control the runtime builds.
class probe : public Form {
public:
    static constexpr const char* formName = "probe";
    probe() : Form(formName) {}
    FormDesign design() const override {
        FormDesign d;
        d.caption = QStringLiteral("Probe");
        d.clientWidth = 6000;
        d.clientHeight = 4500;
        d.backColour = 0x00C000;
        d.controls = {
            label("Label1").text("start").at(120, 120, 2000, 400).back(0xFFC0FF),
            textBox("Text1").at(120, 600, 2000, 400).tab(1),
            button("Command1").text("Go").at(120, 1200, 2000, 400).tab(2),
            button("Command0").text("Off").at(2400, 1200, 2000, 400).tab(0).disabled(),
            button("Command2").text("Ask").at(2400, 1800, 1200, 400).tab(3),
            label("cell").idx(0).text("a").at(120, 1800, 600, 400),
            label("cell").idx(1).text("b").at(720, 1800, 600, 400),
            checkBox("Check1").text("Tick").at(120, 2400, 2000, 400).back(0x00FFFF),
            optionButton("Option1").text("Pick").at(2400, 2400, 2000, 400).back(0xFFFF00),
            timer("Timer1").every(1000).disabled(),
        };
        return d;
    }
    int loads = 0, activations = 0, ticks = 0, cellClicked = -1, afterUnload = 0;
    QList<int> keys;
    int keyResult = -1;  // -1 leaves the key alone
    bool unloadOnClick = false;
    bool unloadOnTick = false;
    bool askOnEnter = false;
    int windowAfterBox = -1;  // whether the window was still there when the box closed

protected:
    void wire() override {
        onClick("Command1", [this] {
            if (unloadOnClick) {
                Unload();
                ++afterUnload;  // the handler runs on to its end without touching controls
                return;
            }
            c("Label1").setCaption(QStringLiteral("clicked"));
        });
        onClick("Command2", [this] { ask(); });
        onClick("cell", [this](int index) { cellClicked = index; });
        onKeyPress("Text1", [this](int& key) {
            keys.append(key);
            if (key == 'x') c("Text1").setText(QString());
            if (keyResult >= 0) key = keyResult;
            if (key == 13 && askOnEnter) ask();
        });
        onTimer("Timer1", [this] {
            ++ticks;
            if (unloadOnTick) Unload();
        });
    }
    void Form_Load() override { ++loads; }
    void Form_Activate() override { ++activations; }

private:
    void ask() {
        QPointer<QWidget> w = window();
        MsgBox(QStringLiteral("Hello"));
        windowAfterBox = w ? 1 : 0;
    }
};

class board : public Form {
public:
    static constexpr const char* formName = "board";
    board() : Form(formName) {}
    FormDesign design() const override {
        FormDesign d;
        d.caption = QStringLiteral("Board");
        d.clientWidth = 3000;
        d.clientHeight = 3000;
        d.controls = {button("EXIT").text("EXIT").at(0, 0, 1000, 400).tab(0)};
        return d;
    }

protected:
    void wire() override { onClick("EXIT", [this] { Unload(); }); }
};

}  // namespace

class TestRuntime : public test::ScreenTest {
    Q_OBJECT
private Q_SLOTS:

    void unloadDiscardsControlsButKeepsTheForm();
    void unloadInsideItsOwnHandlerIsSafe();
    void unloadWhileItsHandlerWaitsOnABoxIsSafe_data();
    void unloadWhileItsHandlerWaitsOnABoxIsSafe();
    void unloadingAFormUnloadsTheOneShownOverIt();
    void activationIsOwnedByTheRuntime();
    void keyPressRunsBeforeTheKey_data();
    void keyPressRunsBeforeTheKey();
    void deleteIsNoKeyPress();
    void controlArraysPassTheirIndex();
    void timerTicksOnlyWhileEnabled();
    void firstFocusFollowsTabOrder();
    void closingTheFocusedControlLeavesTheFocusNowhere_data();
    void closingTheFocusedControlLeavesTheFocusNowhere();
    void backgroundDrawingSurvivesAFormShownOver();
    void checkAndOptionBoxesShowTheirBackColour();
    void aFormBelowAnotherTakesNoInput();
    void nothingRunsAfterTheProgramEnds();
    void windowCloseButtonUnloadsAndEndsWhenNothingIsLeft();
    void comicSansIsComicNeue();
    void freshDrawsNeverRepeatWithinOneTick();
};

void TestRuntime::unloadDiscardsControlsButKeepsTheForm() {
    probe& p = form<probe>();
    p.Show();
    QCOMPARE(p.loads, 1);
    test::click(p.c("Command1"));
    QCOMPARE(p.c("Label1").caption(), QStringLiteral("clicked"));
    p.c("Text1").setText(QStringLiteral("12"));
    p.Unload();
    QVERIFY(!p.loaded());
    QCOMPARE(&form<probe>(), &p);  // one default instance for the run
    p.Show();
    QCOMPARE(p.loads, 2);
    QCOMPARE(p.c("Label1").caption(), QStringLiteral("start"));
    QCOMPARE(p.c("Text1").text(), QString());
    QCOMPARE(p.c("Label1").backColour(), 0xFFC0FFu);
    QVERIFY(!p.c("Command0").enabled());
}

void TestRuntime::unloadInsideItsOwnHandlerIsSafe() {
    probe& p = form<probe>();
    p.Show();
    p.unloadOnClick = true;
    QPointer<QWidget> window = p.window();
    test::click(p.c("Command1"));
    QVERIFY(!p.loaded());
    QCOMPARE(p.afterUnload, 1);
    QVERIFY(window);  // still there until the handler has returned to the event loop
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
}

void TestRuntime::unloadWhileItsHandlerWaitsOnABoxIsSafe_data() {
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("button click") << false;
    QTest::newRow("Enter in a text box") << true;
}

// A tick handled in a message box's own event loop unloaded the form, and Qt
// deleted its window in that loop, under the handler still waiting on the box.
void TestRuntime::unloadWhileItsHandlerWaitsOnABoxIsSafe() {
    QFETCH(bool, byEnter);
    probe& p = form<probe>();
    p.Show();
    p.unloadOnTick = true;
    p.askOnEnter = true;
    p.c("Timer1").setEnabled(true);
    QPointer<QWidget> window = p.window();
    platform().whileShown = [&](const test::ScriptedPlatform::Box&) {
        p.c("Timer1").fireTimer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the box's loop turns
    };
    platform().answerOk(QStringLiteral("Hello"));
    if (byEnter) test::pressEnter(p.c("Text1"));
    else test::click(p.c("Command2"));
    QVERIFY(!p.loaded());
    QCOMPARE(p.windowAfterBox, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
}

// The board's window is a child of the probe's: deleted with it, it left the
// board counted as loaded with controls that were gone.
void TestRuntime::unloadingAFormUnloadsTheOneShownOverIt() {
    probe& p = form<probe>();
    p.Show();
    board& b = form<board>();
    b.ShowOver(p);
    p.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!b.loaded());
    p.Show();
    QVERIFY(!p.covered());
    b.ShowOver(p);
    test::click(b.c("EXIT"));
    QVERIFY(p.active());
}

void TestRuntime::activationIsOwnedByTheRuntime() {
    probe& p = form<probe>();
    p.Show();
    QCOMPARE(p.activations, 1);
    p.Show();  // already active
    QCOMPARE(p.activations, 1);

    platform().answerOk(QStringLiteral("Hello"));
    test::click(p.c("Command2"));
    QCOMPARE(p.activations, 1);  // a message box closing does not activate the form again

    board& b = form<board>();
    b.ShowOver(p);
    QVERIFY(b.active());
    QCOMPARE(p.activations, 1);
    test::click(b.c("EXIT"));
    QVERIFY(p.active());
    QCOMPARE(p.activations, 2);  // the form below is active again when the one over it closes
    QCOMPARE(platform().shown.at(0).title, QStringLiteral("quillory"));
}

void TestRuntime::keyPressRunsBeforeTheKey_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("after");
    QTest::newRow("typed as usual") << "1" << "2" << -1 << "12";
    QTest::newRow("handler clears, key still typed") << "5" << "x" << -1 << "x";
    QTest::newRow("code 0 swallows the key") << "5" << "7" << 0 << "5";
    QTest::newRow("changed code types the new key") << "5" << "7" << int('9') << "59";
}

void TestRuntime::keyPressRunsBeforeTheKey() {
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(int, result);
    QFETCH(QString, after);
    probe& p = form<probe>();
    p.Show();
    p.keyResult = result;
    p.c("Text1").setText(before);
    test::typeInto(p.c("Text1"), keys);
    QCOMPARE(p.c("Text1").text(), after);
    QCOMPARE(p.keys.last(), int(keys.back().unicode()));
}

// Delete comes with the character 127 under X11; the form's key handler took
// it for a typed key (and could swallow it), so Delete did not delete.
void TestRuntime::deleteIsNoKeyPress() {
    probe& p = form<probe>();
    p.Show();
    p.keyResult = 0;
    p.c("Text1").setText(QStringLiteral("56"));
    QTest::keyClick(p.c("Text1").widget(), Qt::Key_Home);
    QTest::sendKeyEvent(QTest::Click, p.c("Text1").widget(), Qt::Key_Delete, QString(QChar(127)), Qt::NoModifier);
    QCOMPARE(p.c("Text1").text(), QStringLiteral("6"));
    QVERIFY(p.keys.isEmpty());
}

void TestRuntime::controlArraysPassTheirIndex() {
    probe& p = form<probe>();
    p.Show();
    test::pressEnter(p.c("Text1"));
    QCOMPARE(p.keys, QList<int>{13});
    QCOMPARE(p.array(QStringLiteral("cell")).size(), std::size_t(2));
    test::click(p.c("cell", 1));
    QCOMPARE(p.cellClicked, 1);
}

void TestRuntime::timerTicksOnlyWhileEnabled() {
    probe& p = form<probe>();
    p.Show();
    Control& t = p.c("Timer1");
    t.fireTimer();
    QCOMPARE(p.ticks, 0);
    t.setEnabled(true);
    QVERIFY(t.qtimer()->isActive());
    QCOMPARE(t.qtimer()->interval(), 1000);
    QCOMPARE(t.qtimer()->timerType(), Qt::PreciseTimer);
    t.fireTimer();
    QCOMPARE(p.ticks, 1);
    p.Unload();
    QVERIFY(!t.qtimer()->isActive());  // unloading stops the clock
}

void TestRuntime::firstFocusFollowsTabOrder() {
    probe& p = form<probe>();
    p.Show();
    // Command0 has tab 0 but is disabled; Text1 comes next.
    QVERIFY(p.c("Text1").hasFocus());
}

void TestRuntime::closingTheFocusedControlLeavesTheFocusNowhere_data() {
    QTest::addColumn<bool>("hide");
    QTest::newRow("disabled") << false;
    QTest::newRow("hidden") << true;
}

// Qt would pass the focus on to Command1, and the next Enter would click it.
void TestRuntime::closingTheFocusedControlLeavesTheFocusNowhere() {
    QFETCH(bool, hide);
    probe& p = form<probe>();
    p.Show();
    QApplication::setActiveWindow(p.window());
    QVERIFY(p.c("Text1").hasFocus());
    if (hide) p.c("Text1").setVisible(false);
    else p.c("Text1").setEnabled(false);
    QCOMPARE(p.window()->focusWidget(), nullptr);
    QCOMPARE(QApplication::focusWidget(), nullptr);
    p.c("Text1").setVisible(true);
    p.c("Text1").setEnabled(true);
    p.c("Text1").setFocus();
    QVERIFY(p.c("Text1").hasFocus());
}

void TestRuntime::backgroundDrawingSurvivesAFormShownOver() {
    probe& p = form<probe>();
    p.Show();
    p.drawRect(3000, 3000, 4500, 4000, 0x000000, 0x0000FF);
    p.drawPie(5000, 3500, 600, 0, 3.14159 / 2, 0x000000, 0xFF0000);
    board& b = form<board>();
    b.ShowOver(p);
    test::click(b.c("EXIT"));
    const QImage image = p.image();
    QCOMPARE(image.pixelColor(px(3750), px(3500)), QColor(Qt::red));        // the filled rectangle
    QCOMPARE(image.pixelColor(px(5200), px(3300)), QColor(Qt::blue));       // inside the quarter pie
    QCOMPARE(image.pixelColor(px(4800), px(3700)), QColor(0, 0xC0, 0));     // outside it: the form's green
    QCOMPARE(image.pixelColor(px(600), px(300)), QColor(0xFF, 0xC0, 0xFF));  // the label stays above
}

void TestRuntime::checkAndOptionBoxesShowTheirBackColour() {
    // Qt fills these boxes from the button role, which left them grey whatever their design said.
    probe& p = form<probe>();
    p.Show();
    const QImage image = p.image();
    QCOMPARE(image.pixelColor(px(1900), px(2600)), QColor(Qt::yellow));
    QCOMPARE(image.pixelColor(px(4200), px(2600)), QColor(Qt::cyan));
}

void TestRuntime::aFormBelowAnotherTakesNoInput() {
    probe& p = form<probe>();
    p.Show();
    board& b = form<board>();
    b.ShowOver(p);
    QVERIFY(p.covered());
    test::click(p.c("Command1"));
    test::typeInto(p.c("Text1"), QStringLiteral("7"));
    p.window()->close();
    QCOMPARE(p.c("Label1").caption(), QStringLiteral("start"));
    QVERIFY(p.keys.isEmpty());
    QCOMPARE(p.c("Text1").text(), QString());
    QVERIFY(p.loaded());
    test::click(b.c("EXIT"));
    QVERIFY(!p.covered());
    test::click(p.c("Command1"));
    QCOMPARE(p.c("Label1").caption(), QStringLiteral("clicked"));
}

void TestRuntime::nothingRunsAfterTheProgramEnds() {
    probe& p = form<probe>();
    p.Show();
    FormRuntime::get().endProgram();
    QVERIFY(platform().quitCalled);
    QVERIFY(!p.loaded());
    p.Show();
    QVERIFY(!p.loaded());
    QCOMPARE(p.activations, 1);
    // A handler that runs on after the end still finds its controls, on a form never shown.
    p.c("Label1").setCaption(QStringLiteral("late"));
    QVERIFY(!p.isVisible());
    QCOMPARE(p.loads, 1);
}

void TestRuntime::windowCloseButtonUnloadsAndEndsWhenNothingIsLeft() {
    probe& p = form<probe>();
    p.Show();
    p.window()->close();
    QVERIFY(!p.loaded());
    QVERIFY(platform().quitCalled);
}

void TestRuntime::comicSansIsComicNeue() {
    installFontSubstitutions();
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Comic Sans MS"))).family(), QStringLiteral("Comic Neue"));
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
}

void TestRuntime::freshDrawsNeverRepeatWithinOneTick() {
    QtPlatform platform;
    QSet<double> seen;
    for (int i = 0; i < 1000; ++i) {
        const double r = platform.freshRandom();
        QVERIFY(r >= 0.0 && r < 1.0);
        seen.insert(r);
    }
    QCOMPARE(seen.size(), 1000);
}

QTEST_MAIN(TestRuntime)
#include "tst_runtime.moc"
