#include "drag.h"
#include "fixture.h"
#include "ui/drag.h"
#include "ui/fonts.h"
#include "ui/qtplatform.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSvgRenderer>
#include <QThread>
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
        return formDesign("Probe").client(6000, 4500).back(0x00C000).with({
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
        });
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
        return formDesign("Board").client(3000, 3000).with({button("EXIT").text("EXIT").at(0, 0, 1000, 400).tab(0)});
    }

protected:
    void wire() override { onClick("EXIT", [this] { Unload(); }); }
};

// A form with a picture in its top-left corner and room beside it.
class easel : public Form {
public:
    static constexpr const char* formName = "easel";
    easel() : Form(formName) {}
    FormDesign design() const override {
        return formDesign("Easel").client(6000, 4500).back(0x00C000).image(":/pictures/addition.svg", 3840, 3360);
    }
};

// A form whose background picture and its size a test chooses before showing it.
class gallery : public Form {
public:
    static constexpr const char* formName = "gallery";
    gallery() : Form(formName) {}
    FormDesign design() const override {
        return formDesign("Gallery").client(clientWidth, clientHeight).back(0x00C000).image(picture, pictureWidth, pictureHeight);
    }
    const char* picture = ":/pictures/title.svg";
    int pictureWidth = 12020, pictureHeight = 9500;
    int clientWidth = 13500, clientHeight = 10500;
};

// A throwing range: markers to drag, the swing of a scroll bar, and what a
// drop can land on. It stands away from the screen's corner, so the pointer's
// place on the screen is not its place on the form.
class range : public Form {
public:
    static constexpr const char* formName = "range";
    range() : Form(formName) {}
    FormDesign design() const override {
        ++designs;
        return formDesign("Range").at(1500, 1200).client(9000, 6000).back(0x008000).with({
            shape("Shape1").at(6000, 3600, 2400, 1800).fill(0xFFFF80),
            label("arrow").text("X").at(600, 600, 600, 450).back(0x00FFFF).bordered().dragAuto(),
            label("still").text("S").at(600, 1500, 600, 450).back(0x00FFFF),
            button("Command1").text("START").at(3000, 600, 1800, 600).tab(0),
            label("laid").text("=").at(3000, 2400, 1200, 600).back(0xC0C0C0).disabled(),
            label("cell").text("7").at(3000, 3600, 1200, 600).back(0xFFFFFF),
            hScrollBar("scroller").at(1200, 5100, 3495, 255).range(-10, 10).disabled(),
            timer("Timer1").every(50).disabled(),
        });
    }
    mutable int designs = 0;
    QStringList events;
    int wobblestep = 1;
    int unloadAtTick = -1, ticks = 0;
    bool cellTakesDrops = false;
    bool cellWatchesDrags = false;
    QString unloadOn;  // "over" or "drop": the form's handler unloads the form

protected:
    void wire() override {
        onClick("arrow", [this] { events << QStringLiteral("click arrow"); });
        onClick("still", [this] { events << QStringLiteral("click still"); });
        onClick("Command1", [this] { events << QStringLiteral("click START"); });
        onDragOver([this](Control& source, int x, int y, int state) {
            events << QStringLiteral("over %1 %2 %3 %4").arg(source.name()).arg(x).arg(y).arg(state);
            c("scroller").setEnabled(true);
            c("Timer1").setEnabled(true);
            if (unloadOn == QLatin1String("over")) Unload();
        });
        onDragDrop([this](Control& source, int x, int y) {
            events << QStringLiteral("drop %1 %2 %3 at %4").arg(source.name()).arg(x).arg(y).arg(c("scroller").value());
            c("Timer1").setEnabled(false);
            if (unloadOn == QLatin1String("drop")) Unload();
        });
        if (cellTakesDrops)
            onDragDrop("cell", [this](Control& source, int x, int y) {
                events << QStringLiteral("cell %1 %2 %3").arg(source.name()).arg(x).arg(y);
            });
        if (cellWatchesDrags)
            onDragOver("cell", [this](Control& source, int x, int y, int state) {
                events << QStringLiteral("cell over %1 %2 %3 %4").arg(source.name()).arg(x).arg(y).arg(state);
            });
        onTimer("Timer1", [this] {
            ++ticks;
            Control& bar = c("scroller");
            bar.setValue(bar.value() + 2 * wobblestep);
            if (bar.value() == -10 || bar.value() == 10) wobblestep = -wobblestep;
            if (ticks == unloadAtTick) Unload();
        });
    }
};

// The widgets of a form's window that belong to no control: a drag's outline.
QList<QWidget*> strangers(Form& f) {
    QList<QWidget*> out;
    for (QWidget* w : f.window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const std::vector<Control*> all = f.controls();
        if (std::none_of(all.begin(), all.end(), [w](Control* c) { return c->widget() == w; })) out << w;
    }
    return out;
}

// The events of one kind, in order.
QStringList only(const QStringList& events, const QString& kind) {
    QStringList out;
    for (const QString& e : events)
        if (e.startsWith(kind)) out << e;
    return out;
}

// Counts the events of one kind an object receives: the paints of a widget by default.
class EventCounter : public QObject {
public:
    explicit EventCounter(QObject* o, QEvent::Type type = QEvent::Paint) : QObject(o), type_(type) {
        o->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == type_) ++count;
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type type_;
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
    void aBoxThatCannotBeTypedIntoShowsItsTextFromTheStart();
    void deleteIsNoKeyPress();
    void controlArraysPassTheirIndex();
    void timerTicksOnlyWhileEnabled();
    void firstFocusFollowsTabOrder();
    void closingTheFocusedControlLeavesTheFocusNowhere_data();
    void closingTheFocusedControlLeavesTheFocusNowhere();
    void backgroundDrawingSurvivesAFormShownOver();
    void backgroundFollowsEveryChangeOfTheDrawing();
    void keptBackgroundTakesANewBackColour();
    void pictureLiesUnderTheDrawingAndOutlastsCls();
    void aBackgroundPictureShowsAsItsDrawingRenders_data();
    void aBackgroundPictureShowsAsItsDrawingRenders();
    void aPictureIsKeptForOneScaleWhileItsScreenIsOpen();
    void checkAndOptionBoxesShowTheirBackColour();
    void aSingleBorderIsBlackWhateverTheText_data();
    void aSingleBorderIsBlackWhateverTheText();
    void aBorderRecoloursOnlyItsOwnPixels_data();
    void aBorderRecoloursOnlyItsOwnPixels();
    void aFormBelowAnotherTakesNoInput();
    void nothingRunsAfterTheProgramEnds();
    void windowCloseButtonUnloadsAndEndsWhenNothingIsLeft();
    void comicSansIsComicNeue();
    void freshDrawsNeverRepeatWithinOneTick();

    void dragToTheFormSurfaceGivesOverThenDrop();
    void dropLandsOnTheControlUnderThePointer_data();
    void dropLandsOnTheControlUnderThePointer();
    void dragOverFollowsThePointerAcrossControls();
    void aDraggedControlFiresNoClick();
    void dragModeIsSetAtRunTime();
    void timersTickDuringADrag();
    void aDragEndsWhenItsFormUnloads();
    void aFormCancelsItsDrag();
    void unloadingInADragHandlerIsSafe_data();
    void unloadingInADragHandlerIsSafe();
    void aMessageBoxEndsADrag();
    void aDragEndsWhenItsControlIsHiddenOrDisabled_data();
    void aDragEndsWhenItsControlIsHiddenOrDisabled();
    void scrollBarSwingsAndIsPaintedAtEachTick();
    void refreshPaintsAtOnce();
    void pauseShowsWhatWasSetBeforeIt();
    void pauseTakesNoInput();
    void pauseKeepsTheWindowPainted();
    void inputDuringAPauseWaitsForItsEnd_data();
    void inputDuringAPauseWaitsForItsEnd();
    void timersDuringAPauseTickOnceLate_data();
    void timersDuringAPauseTickOnceLate();
    void wrongControlNameFailsOneTest();
    void wrongControlNameStopsTheRealProgram();
    void designIsReadOncePerLoad();
    void enablingARunningTimerDoesNotRestartIt();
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

// A text wider than its box: a display-only box shows its first words, a box
// open for typing its cursor after the text, so the pupil's keys follow it.
void TestRuntime::aBoxThatCannotBeTypedIntoShowsItsTextFromTheStart() {
    probe& p = form<probe>();
    p.Show();
    Control& box = p.c("Text1");
    auto* edit = static_cast<QLineEdit*>(box.widget());
    const QString wide = QStringLiteral("Choose a number from the left, followed by a number from the right.");
    box.setEnabled(false);
    box.setText(wide);
    QVERIFY(edit->fontMetrics().horizontalAdvance(wide) > edit->contentsRect().width());
    QCOMPARE(edit->cursorPosition(), 0);
    box.setEnabled(true);
    QCOMPARE(edit->cursorPosition(), int(wide.size()));
    test::typeInto(box, QStringLiteral("!"));
    QCOMPARE(box.text(), wide + u'!');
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

// The window keeps its background as a picture between repaints: each change of
// the drawing must show at the next repaint, and a form loaded again starts bare.
void TestRuntime::backgroundFollowsEveryChangeOfTheDrawing() {
    probe& p = form<probe>();
    p.Show();
    const QColor darkGreen(0, 0xC0, 0);
    auto at = [&p](int x, int y) { return p.image().pixelColor(px(x), px(y)); };
    QCOMPARE(at(3000, 3500), darkGreen);
    p.drawCircle(3000, 3500, 300, 0x000000, 0x0000FF);
    QCOMPARE(at(3000, 3500), QColor(Qt::red));
    p.drawRect(4000, 3000, 5000, 4000, 0x000000, 0xFF0000);
    QCOMPARE(at(4500, 3500), QColor(Qt::blue));
    QCOMPARE(at(3000, 3500), QColor(Qt::red));
    p.drawLine(600, 4200, 5400, 4200, 0x00FFFF, 3);
    QCOMPARE(at(3000, 4200), QColor(Qt::yellow));
    p.drawPie(3000, 3500, 300, 0, 3.14159 / 2, 0x000000, 0x00FF00);
    QCOMPARE(at(3100, 3400), QColor(Qt::green));  // the quarter up and right
    QCOMPARE(at(2900, 3600), QColor(Qt::red));    // the circle below it
    p.Cls();
    QCOMPARE(at(3000, 3500), darkGreen);
    QCOMPARE(at(4500, 3500), darkGreen);
    p.drawCircle(3000, 3500, 300, 0x000000, 0x0000FF);
    QCOMPARE(at(3000, 3500), QColor(Qt::red));
    p.Unload();
    p.Show();
    QCOMPARE(at(3000, 3500), darkGreen);
}

// A game colours its screen through the window's palette while a drawing is
// on it. Guards against the kept picture showing the old colour around it.
void TestRuntime::keptBackgroundTakesANewBackColour() {
    probe& p = form<probe>();
    p.Show();
    auto at = [&p](int x, int y) { return p.image().pixelColor(px(x), px(y)); };
    p.drawCircle(3000, 3500, 300, 0x000000, 0x0000FF);
    QCOMPARE(at(4500, 3500), QColor(0, 0xC0, 0));
    QPalette palette = p.window()->palette();
    palette.setColor(QPalette::Window, Qt::yellow);
    p.window()->setPalette(palette);
    QCOMPARE(at(4500, 3500), QColor(Qt::yellow));
    QCOMPARE(at(3000, 3500), QColor(Qt::red));
    p.Cls();
    QCOMPARE(at(3000, 3500), QColor(Qt::yellow));
}

// The form's picture is painted with nothing drawn, under the drawing while
// there is some, and again once Cls has cleared it; the back colour shows beyond it.
void TestRuntime::pictureLiesUnderTheDrawingAndOutlastsCls() {
    easel& e = form<easel>();
    e.Show();
    auto at = [&e](int x, int y) { return e.image().pixelColor(px(x), px(y)); };
    const QColor paper(0xFF, 0xF6, 0xB0), darkGreen(0, 0xC0, 0);
    QCOMPARE(at(300, 300), paper);
    QCOMPARE(at(4500, 1500), darkGreen);
    e.drawRect(0, 0, 600, 600, 0x000000, 0xFF0000);
    QCOMPARE(at(300, 300), QColor(Qt::blue));
    QCOMPARE(at(1500, 75), paper);
    QCOMPARE(at(4500, 1500), darkGreen);
    e.Cls();
    QCOMPARE(at(300, 300), paper);
    QCOMPARE(at(4500, 1500), darkGreen);
}

// A screen's picture is copied from the build's rendering only where that is
// pixel for pixel what its drawing renders; anywhere else the drawing is drawn.
// At another screen scale a picture that covers its window, painted from the
// window's corner, is rendered once and copied at each repaint. The pixels
// are the same whichever way, so the way is read from the runtime's count of each.
void TestRuntime::aBackgroundPictureShowsAsItsDrawingRenders_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");    // twips
    QTest::addColumn<QSize>("window");  // twips
    QTest::addColumn<bool>("drawing");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("way");  // "prepared", "kept" (rendered once for the scale) or "rendered"
    const QString title = QStringLiteral(":/pictures/title.svg");
    const QSize own(12020, 9500), smaller(9000, 7110), large(13500, 10500), covered(11880, 8490);
    QTest::newRow("title at its own size") << title << own << large << false << QPointF() << 1.0 << "prepared";
    QTest::newRow("title at its own size, painted at an offset") << title << own << large << false << QPointF(7, 3) << 1.0 << "prepared";
    QTest::newRow("title at its own size, painted half a pixel over") << title << own << large << false << QPointF(0.5, 0) << 1.0 << "rendered";
    QTest::newRow("title at its own size, under a drawing") << title << own << large << true << QPointF() << 1.0 << "prepared";
    QTest::newRow("title smaller than it was prepared") << title << smaller << large << false << QPointF() << 1.0 << "rendered";
    QTest::newRow("title smaller, under a drawing") << title << smaller << large << true << QPointF() << 1.0 << "rendered";
    QTest::newRow("a picture with no prepared copy") << QStringLiteral(":/pictures/addition.svg") << QSize(3840, 3360) << large << false << QPointF() << 1.0 << "rendered";
    QTest::newRow("title covering its window at 150 %") << title << own << covered << false << QPointF() << 1.5 << "kept";
    QTest::newRow("title covering its window at 200 %") << title << own << covered << false << QPointF() << 2.0 << "kept";
    // 793 by 567 pixels: 991.25 by 708.75 device pixels, the last column and row in part.
    QTest::newRow("title covering its window at 125 %, its device size not whole") << title << own << QSize(11895, 8505) << false << QPointF() << 1.25 << "kept";
    QTest::newRow("title covering its window at 150 %, at an offset of whole device pixels") << title << own << covered << false << QPointF(2, 4) << 1.5 << "rendered";
    QTest::newRow("title covering its window at 150 %, at an offset of half a device pixel") << title << own << covered << false << QPointF(1, 0) << 1.5 << "rendered";
    QTest::newRow("title on a window larger than it at 150 %") << title << own << large << false << QPointF() << 1.5 << "rendered";
    QTest::newRow("title smaller than it was prepared at 150 %") << title << smaller << QSize(8000, 6000) << false << QPointF() << 1.5 << "rendered";
}

void TestRuntime::aBackgroundPictureShowsAsItsDrawingRenders() {
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    QFETCH(QSize, window);
    QFETCH(bool, drawing);
    QFETCH(QPointF, offset);
    QFETCH(double, scale);
    QFETCH(QString, way);
    gallery& g = form<gallery>();
    const QByteArray resource = picture.toUtf8();
    g.picture = resource.constData();
    g.pictureWidth = size.width();
    g.pictureHeight = size.height();
    g.clientWidth = window.width();
    g.clientHeight = window.height();
    g.Show();
    if (drawing) g.drawRect(12600, 9900, 13200, 10200, 0x000000, 0xFF0000);  // beside the picture
    QWidget* shownWindow = g.window();
    auto canvas = [&] {
        QImage image((shownWindow->size() + QSize(8, 8)) * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(QColor(0, 0xC0, 0));
        return image;
    };
    const Backdrop::Paints before = Backdrop::paints();
    QImage shown = canvas();
    for (int repaint = 0; repaint < 2; ++repaint) {
        QPainter painter(&shown);
        painter.translate(offset);
        shownWindow->render(&painter);
    }
    const Backdrop::Paints after = Backdrop::paints();
    const int prepared = after.prepared - before.prepared, rendered = after.rendered - before.rendered,
              kept = after.kept - before.kept;
    if (way == "prepared") QVERIFY(prepared > 0 && rendered == 0 && kept == 0);
    if (way == "rendered") QVERIFY(prepared == 0 && rendered > 0 && kept == 0);
    if (way == "kept") QVERIFY(prepared == 0 && rendered == 1 && kept == 2);

    const QRect area(0, 0, px(size.width()), px(size.height()));
    QImage drawn = canvas();
    {
        QPainter painter(&drawn);
        painter.translate(offset);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(picture).render(&painter, QRectF(area));
    }
    // Where the window shows the picture, short of the edge, which at half a
    // pixel over blends with what lies beyond it.
    const QRectF showing(offset, QSizeF(area.size().boundedTo(shownWindow->size())));
    const QRect inside = QRectF(showing.topLeft() * scale, showing.size() * scale).toRect().adjusted(1, 1, -1, -1);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (shown.pixel(x, y) != drawn.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("the picture differs from its drawing at %1, %2").arg(x).arg(y)));
}

// What a screen keeps for its scale is one rendering, for the scale it was
// last painted at, and goes with the screen when it unloads.
void TestRuntime::aPictureIsKeptForOneScaleWhileItsScreenIsOpen() {
    gallery& g = form<gallery>();
    g.picture = ":/pictures/title.svg";
    g.pictureWidth = 12020;
    g.pictureHeight = 9500;
    g.clientWidth = 11880;
    g.clientHeight = 8490;
    g.Show();
    auto renders = [&g](double scale) {
        QImage image(g.window()->size() * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        const int before = Backdrop::paints().rendered;
        g.window()->render(&image);
        return Backdrop::paints().rendered - before;
    };
    QCOMPARE(renders(1.5), 1);
    QCOMPARE(renders(1.5), 0);
    QCOMPARE(renders(2.0), 1);
    QCOMPARE(renders(1.5), 1);
    QCOMPARE(renders(1.0), 0);
    QCOMPARE(renders(1.5), 0);
    g.Unload();
    g.Show();
    QCOMPARE(renders(1.5), 1);
}

void TestRuntime::checkAndOptionBoxesShowTheirBackColour() {
    // Qt fills these boxes from the button role, which left them grey whatever their design said.
    probe& p = form<probe>();
    p.Show();
    const QImage image = p.image();
    QCOMPARE(image.pixelColor(px(1900), px(2600)), QColor(Qt::yellow));
    QCOMPARE(image.pixelColor(px(4200), px(2600)), QColor(Qt::cyan));
}

void TestRuntime::aSingleBorderIsBlackWhateverTheText_data() {
    QTest::addColumn<uint>("fore");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("red text") << uint(0x0000FF) << true;
    QTest::newRow("red text, disabled") << uint(0x0000FF) << false;
    QTest::newRow("white text") << uint(0xFFFFFF) << true;
    QTest::newRow("black text") << uint(0x000000) << true;
}

// A bordered label's border took its text colour: red markers lost their edge on red.
void TestRuntime::aSingleBorderIsBlackWhateverTheText() {
    QFETCH(uint, fore);
    QFETCH(bool, enabled);
    range& r = form<range>();
    r.Show();
    Control& marker = r.c("arrow");  // yellow, bordered, "X"
    marker.setForeColour(fore);
    marker.setEnabled(enabled);
    const QImage image = marker.widget()->grab().toImage();
    const int w = image.width(), h = image.height();
    for (int x = 0; x < w; ++x) {
        QCOMPARE(image.pixelColor(x, 0), QColor(Qt::black));
        QCOMPARE(image.pixelColor(x, h - 1), QColor(Qt::black));
    }
    for (int y = 0; y < h; ++y) {
        QCOMPARE(image.pixelColor(0, y), QColor(Qt::black));
        QCOMPARE(image.pixelColor(w - 1, y), QColor(Qt::black));
    }
    QCOMPARE(image.pixelColor(w - 2, h - 2), QColor(Qt::yellow));  // one pixel wide, the back within
    // The caption keeps its own colour.
    const QColor text = toQColor(fore);
    bool lettered = false;
    for (int y = 1; y < h - 1 && !lettered; ++y)
        for (int x = 1; x < w - 1 && !lettered; ++x) {
            const QColor c = image.pixelColor(x, y);
            lettered = std::abs(c.red() - text.red()) + std::abs(c.green() - text.green()) + std::abs(c.blue() - text.blue()) < 96;
        }
    QVERIFY(lettered);
}

void TestRuntime::aBorderRecoloursOnlyItsOwnPixels_data() {
    QTest::addColumn<QString>("scale");  // empty: the screen this test runs on
    QTest::newRow("screen as it is") << QString();
    QTest::newRow("screen at 150 %") << QStringLiteral("1.5");
    QTest::newRow("screen at 200 %") << QStringLiteral("2");
}

// The black border moved every bordered caption up out of the place the frame gave it, and
// on a scaled screen left the border's right and bottom edges unpainted.
void TestRuntime::aBorderRecoloursOnlyItsOwnPixels() {
    QFETCH(QString, scale);
    if (!scale.isEmpty()) {
        // A screen's scale is fixed when the program starts: the case runs again in a program of its own.
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("aBorderRecoloursOnlyItsOwnPixels:screen as it is")});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray said = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, said.constData());
        return;
    }
    range& r = form<range>();
    r.Show();
    Control& marker = r.c("arrow");
    marker.setForeColour(0x0000FF);
    auto* bordered = qobject_cast<QLabel*>(marker.widget());
    QVERIFY(bordered);
    // The same label with Qt's plain frame, which takes the text colour.
    QLabel framed;
    framed.setFont(bordered->font());
    framed.setPalette(bordered->palette());
    framed.setAutoFillBackground(true);
    framed.setTextFormat(Qt::PlainText);
    framed.setWordWrap(bordered->wordWrap());
    framed.setAlignment(bordered->alignment());
    framed.setText(bordered->text());
    framed.setFrameStyle(QFrame::Box | QFrame::Plain);
    framed.setLineWidth(1);
    framed.resize(bordered->size());
    const QImage ours = bordered->grab().toImage(), theirs = framed.grab().toImage();
    framed.setText(QString());
    const QImage frame = framed.grab().toImage();
    QCOMPARE(ours.size(), frame.size());
    const QColor back = frame.pixelColor(frame.width() / 2, frame.height() / 2);
    QCOMPARE(frame.pixelColor(frame.width() - 1, frame.height() - 1), QColor(Qt::red));
    // Black where the frame lies; elsewhere pixel for pixel the framed label, caption included.
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x)
            QCOMPARE(ours.pixelColor(x, y), frame.pixelColor(x, y) != back ? QColor(Qt::black) : theirs.pixelColor(x, y));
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

void TestRuntime::dragToTheFormSurfaceGivesOverThenDrop() {
    range& r = form<range>();
    r.Show();
    QVERIFY(r.window()->mapToGlobal(QPoint(0, 0)) != QPoint(0, 0));
    test::Drag d(r.c("arrow"));
    QVERIFY(ui::DragTracker::get().active());
    d.moveTo(r, {4500, 4200});
    // The outline, grabbed in its middle, is centred on the pointer.
    QCOMPARE(strangers(r).size(), 1);
    QWidget* outline = strangers(r).first();
    QVERIFY(outline->isVisible());
    QCOMPARE(outline->size(), r.c("arrow").widget()->size());
    QCOMPARE(outline->geometry().center(), QPoint(px(4500), px(4200)));
    const QStringList overs = only(r.events, QStringLiteral("over"));
    QVERIFY(!overs.isEmpty());
    QCOMPARE(overs.first().section(u' ', -1), QStringLiteral("0"));  // entered the surface
    QCOMPARE(overs.last(), QStringLiteral("over arrow 4500 4200 2"));
    QVERIFY(only(r.events, QStringLiteral("drop")).isEmpty());
    d.release();
    QCOMPARE(only(r.events, QStringLiteral("drop")), QStringList{QStringLiteral("drop arrow 4500 4200 at 0")});
    QVERIFY(!ui::DragTracker::get().active());
    QVERIFY(strangers(r).isEmpty());
    // The marker stays where it was: only the drop handler moves it.
    QCOMPARE(r.c("arrow").left(), 600);
}

void TestRuntime::dropLandsOnTheControlUnderThePointer_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("cellTakesDrops");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("enabled button: nowhere, no click") << "Command1" << false << QStringList{};
    QTest::newRow("enabled label without a drop handler: nowhere") << "cell" << false << QStringList{};
    QTest::newRow("enabled label with a drop handler: that label only, its own twips")
        << "cell" << true << QStringList{QStringLiteral("cell arrow 600 300")};
    QTest::newRow("disabled label: through to the form")
        << "laid" << false << QStringList{QStringLiteral("drop arrow 3600 2700 at 0")};
    QTest::newRow("shape: through to the form")
        << "Shape1" << false << QStringList{QStringLiteral("drop arrow 7200 4500 at 0")};
}

void TestRuntime::dropLandsOnTheControlUnderThePointer() {
    QFETCH(QString, target);
    QFETCH(bool, cellTakesDrops);
    QFETCH(QStringList, expected);
    range& r = form<range>();
    r.cellTakesDrops = cellTakesDrops;
    r.Show();
    Control& t = r.c(target);
    test::drag(r.c("arrow"), r, {t.left() + t.width() / 2, t.top() + t.height() / 2});
    QStringList landed = only(r.events, QStringLiteral("drop")) + only(r.events, QStringLiteral("cell"));
    QCOMPARE(landed, expected);
    QVERIFY(only(r.events, QStringLiteral("click")).isEmpty());
}

// A control's DragOver is told when the pointer enters, moves over and leaves
// it; the form hears nothing meanwhile and is entered again afterwards.
void TestRuntime::dragOverFollowsThePointerAcrossControls() {
    range& r = form<range>();
    r.cellWatchesDrags = true;
    r.Show();
    test::Drag d(r.c("arrow"));
    d.moveTo(r, {3300, 3900});
    d.moveTo(r, {4500, 4200});
    d.release();
    const QStringList cell = only(r.events, QStringLiteral("cell over"));
    QCOMPARE(cell.first(), QStringLiteral("cell over arrow 300 300 0"));  // entered at (3300, 3900): its own twips
    QVERIFY(r.events.contains(QStringLiteral("over arrow 3300 3900 1")));  // the form's surface was left there
    QCOMPARE(cell.last().section(u' ', -1), QStringLiteral("1"));
    const qsizetype left = r.events.indexOf(cell.last());
    QVERIFY(r.events.at(left + 1).startsWith(QStringLiteral("over arrow")));
    QVERIFY(r.events.at(left + 1).endsWith(QStringLiteral(" 0")));  // the form's surface is entered again
    QCOMPARE(r.events.last(), QStringLiteral("drop arrow 4500 4200 at 0"));
}

void TestRuntime::aDraggedControlFiresNoClick() {
    range& r = form<range>();
    r.Show();
    test::drag(r.c("arrow"), r, {4500, 4200});
    test::dragOnto(r.c("arrow"), r.c("arrow"));  // let go where it was picked up
    QVERIFY(only(r.events, QStringLiteral("click")).isEmpty());
    test::click(r.c("still"));  // a control not in drag mode still clicks
    QCOMPARE(only(r.events, QStringLiteral("click")), QStringList{QStringLiteral("click still")});
}

void TestRuntime::dragModeIsSetAtRunTime() {
    range& r = form<range>();
    r.Show();
    r.c("arrow").setDragAuto(false);
    test::click(r.c("arrow"));
    QCOMPARE(r.events, QStringList{QStringLiteral("click arrow")});
    r.c("still").setDragAuto(true);
    test::drag(r.c("still"), r, {4500, 4200});
    QCOMPARE(only(r.events, QStringLiteral("drop")), QStringList{QStringLiteral("drop still 4500 4200 at 0")});
    r.c("arrow").setDragAuto(true);
    r.c("arrow").setEnabled(false);  // a disabled control cannot be dragged
    test::drag(r.c("arrow"), r, {4500, 4200});
    QCOMPARE(only(r.events, QStringLiteral("drop")).size(), 1);
}

// The swing runs on the event loop's own timer while the button is held, and
// the drop reads the value the last tick set.
void TestRuntime::timersTickDuringADrag() {
    range& r = form<range>();
    r.Show();
    r.c("Timer1").setInterval(1);
    test::Drag d(r.c("arrow"));
    d.moveTo(r, {4500, 4200});
    QVERIFY(r.c("Timer1").enabled());
    QVERIFY(QTest::qWaitFor([&] { return r.ticks >= 3; }, 2000));
    r.c("Timer1").setEnabled(false);
    const int v = r.c("scroller").value();
    QVERIFY(v != 0);
    d.release();
    QCOMPARE(only(r.events, QStringLiteral("drop")), QStringList{QStringLiteral("drop arrow 4500 4200 at %1").arg(v)});
}

void TestRuntime::aDragEndsWhenItsFormUnloads() {
    range& r = form<range>();
    r.Show();
    r.unloadAtTick = 1;
    test::Drag d(r.c("arrow"));
    d.moveTo(r, {4500, 4200});
    r.c("Timer1").fireTimer();  // the tick unloads the form under the drag
    QVERIFY(!r.loaded());
    QVERIFY(!ui::DragTracker::get().active());
    d.release();
    QVERIFY(only(r.events, QStringLiteral("drop")).isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    r.Show();  // a new load drags afresh
    r.unloadAtTick = -1;
    test::drag(r.c("arrow"), r, {4500, 4200});
    QCOMPARE(only(r.events, QStringLiteral("drop")).size(), 1);
}

void TestRuntime::aFormCancelsItsDrag() {
    range& r = form<range>();
    r.Show();
    test::Drag d(r.c("arrow"));
    d.moveTo(r, {4500, 4200});
    QCOMPARE(strangers(r).size(), 1);
    r.cancelDrag();
    QVERIFY(!ui::DragTracker::get().active());
    QVERIFY(strangers(r).isEmpty());  // the outline is gone
    d.release();
    QVERIFY(only(r.events, QStringLiteral("drop")).isEmpty());
    QVERIFY(only(r.events, QStringLiteral("click")).isEmpty());
}

void TestRuntime::unloadingInADragHandlerIsSafe_data() {
    QTest::addColumn<QString>("handler");
    QTest::newRow("DragOver") << "over";
    QTest::newRow("DragDrop") << "drop";
}

void TestRuntime::unloadingInADragHandlerIsSafe() {
    QFETCH(QString, handler);
    range& r = form<range>();
    r.unloadOn = handler;
    r.Show();
    QPointer<QWidget> window = r.window();
    test::drag(r.c("arrow"), r, {4500, 4200});
    QVERIFY(!r.loaded());
    QVERIFY(!ui::DragTracker::get().active());
    QCOMPARE(only(r.events, QStringLiteral("drop")).size(), handler == QLatin1String("drop") ? 1 : 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
}

void TestRuntime::aMessageBoxEndsADrag() {
    range& r = form<range>();
    r.Show();
    test::Drag d(r.c("arrow"));
    d.moveTo(r, {4500, 4200});
    platform().answerOk();
    MsgBox(QStringLiteral("Time is up"));
    QVERIFY(!ui::DragTracker::get().active());
    // The box took the release; the next drag of the marker is whole.
    QTest::mouseRelease(r.window(), Qt::LeftButton);
    QVERIFY(only(r.events, QStringLiteral("drop")).isEmpty());
    test::drag(r.c("arrow"), r, {4500, 4200});
    QCOMPARE(only(r.events, QStringLiteral("drop")), QStringList{QStringLiteral("drop arrow 4500 4200 at 0")});
    QVERIFY(!ui::DragTracker::get().active());
}

void TestRuntime::aDragEndsWhenItsControlIsHiddenOrDisabled_data() {
    QTest::addColumn<bool>("hide");
    QTest::newRow("hidden") << true;
    QTest::newRow("disabled") << false;
}

// A tick may hide or disable the control being dragged (a tile taken back when
// the time is up): it loses the mouse, the release never reaches it, and the
// drag must not be left open with its outline on the form.
void TestRuntime::aDragEndsWhenItsControlIsHiddenOrDisabled() {
    QFETCH(bool, hide);
    range& r = form<range>();
    r.Show();
    test::Drag d(r.c("arrow"));
    d.moveTo(r, {4500, 4200});
    if (hide) r.c("arrow").setVisible(false);
    else r.c("arrow").setEnabled(false);
    QTest::mouseRelease(r.window(), Qt::LeftButton, Qt::NoModifier, QPoint(px(4500), px(4200)));
    QVERIFY(!ui::DragTracker::get().active());
    QVERIFY(strangers(r).isEmpty());
    QVERIFY(only(r.events, QStringLiteral("drop")).isEmpty());
    // Back again, it drags and drops as before.
    r.c("arrow").setVisible(true);
    r.c("arrow").setEnabled(true);
    test::drag(r.c("arrow"), r, {4500, 4200});
    QCOMPARE(only(r.events, QStringLiteral("drop")), QStringList{QStringLiteral("drop arrow 4500 4200 at 0")});
}

// Each tick of the swing is on the screen at once: the bar is painted within
// the tick, and what it shows follows the value.
void TestRuntime::scrollBarSwingsAndIsPaintedAtEachTick() {
    range& r = form<range>();
    r.Show();
    QCoreApplication::processEvents();
    Control& bar = r.c("scroller");
    QCOMPARE(bar.scrollMin(), -10);
    QCOMPARE(bar.scrollMax(), 10);
    QCOMPARE(bar.value(), 0);
    QVERIFY(!bar.widget()->isEnabled());
    int changes = 0;
    r.events.clear();
    bar.onChange = [&](int) { ++changes; };
    bar.setEnabled(true);
    r.c("Timer1").setEnabled(true);
    auto* counter = new EventCounter(bar.widget());
    const QRect area(bar.widget()->geometry());
    QHash<int, QImage> seen;
    QList<int> values;
    for (int tick = 0; tick < 12; ++tick) {
        const int before = counter->count;
        r.c("Timer1").fireTimer();
        QVERIFY2(counter->count > before, "the tick did not paint the bar");
        values << bar.value();
        const QImage shown = r.image().copy(area);
        if (seen.contains(bar.value())) QCOMPARE(shown, seen.value(bar.value()));
        seen.insert(bar.value(), shown);
    }
    QCOMPARE(values, (QList<int>{2, 4, 6, 8, 10, 8, 6, 4, 2, 0, -2, -4}));
    QCOMPARE(changes, 12);
    QVERIFY(seen.value(10) != seen.value(-4));
    QVERIFY(seen.value(2) != seen.value(4));

    // By hand: the arrow at the right end moves it by the small change.
    r.c("Timer1").setEnabled(false);
    bar.setSmallChange(1);
    bar.setLargeChange(5);
    QCOMPARE(static_cast<QScrollBar*>(bar.widget())->pageStep(), 5);
    QTest::mouseClick(bar.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(bar.widget()->width() - 3, bar.widget()->height() / 2));
    QCOMPARE(bar.value(), -3);
    QCOMPARE(changes, 13);
}

void TestRuntime::refreshPaintsAtOnce() {
    probe& p = form<probe>();
    p.Show();
    QCoreApplication::processEvents();
    auto* counter = new EventCounter(p.c("Label1").widget());
    p.c("Label1").setCaption(QStringLiteral("thinking"));
    QCOMPARE(counter->count, 0);
    p.Refresh();
    QCOMPARE(counter->count, 1);
}

namespace {
// What the screen shows of a window, as against what the window would paint now.
QImage onScreen(QWidget* window) { return window->screen()->grabWindow(window->winId()).toImage(); }
QImage painted(QWidget* window) { return window->grab().toImage(); }
}  // namespace

void TestRuntime::pauseShowsWhatWasSetBeforeIt() {
    probe& p = form<probe>();
    p.Show();
    QCoreApplication::processEvents();
    QtPlatform machine;
    QCOMPARE(onScreen(p.window()), painted(p.window()));
    p.c("Label1").setCaption(QStringLiteral("Computer's turn"));
    QVERIFY(onScreen(p.window()) != painted(p.window()));  // not on the screen yet
    machine.pause(0.001);
    QCOMPARE(onScreen(p.window()), painted(p.window()));
}

void TestRuntime::pauseTakesNoInput() {
    probe& p = form<probe>();
    p.Show();
    QCoreApplication::processEvents();
    p.c("Timer1").setInterval(1);
    p.c("Timer1").setEnabled(true);
    QCoreApplication::postEvent(p.c("Text1").widget(), new QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7")));
    QtPlatform machine;
    machine.pause(0.01);
    QCOMPARE(p.c("Text1").text(), QString());
    QCOMPARE(p.ticks, 0);
    QCoreApplication::processEvents();  // afterwards, the key is typed
    QCOMPARE(p.c("Text1").text(), QStringLiteral("7"));
}

// The computer's darts turn pauses for most of a second at a time: meanwhile
// the window is still painted when the window system asks.
void TestRuntime::pauseKeepsTheWindowPainted() {
    probe& p = form<probe>();
    p.Show();
    QCoreApplication::processEvents();
    QWindow* window = p.window()->windowHandle();
    QVERIFY(window);
    auto* exposes = new EventCounter(window, QEvent::Expose);
    QCoreApplication::postEvent(window, new QExposeEvent(QRegion(QRect(QPoint(), window->size()))));
    // Midway, part of the window needs painting again, as when a window over it moves away.
    QWidget* label = p.c("Label1").widget();
    auto* paints = new EventCounter(label);
    int paintsBefore = -1;
    QTimer::singleShot(0, label, [&] {
        paintsBefore = paints->count;
        label->update();
    });
    QtPlatform machine;
    machine.pause(0.03);
    QCOMPARE(exposes->count, 1);
    QVERIFY(paintsBefore >= 0);
    QVERIFY(paints->count > paintsBefore);
}

void TestRuntime::inputDuringAPauseWaitsForItsEnd_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("dropped");  // the caller drops what came during the pause
    for (const char* input : {"key", "click", "close"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 acts after the pause").arg(input))) << input << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 dropped after the pause").arg(input))) << input << true;
    }
}

// Clicks, keys and the window's close button reach no handler during a pause:
// they act once it is over, unless the caller drops them then.
void TestRuntime::inputDuringAPauseWaitsForItsEnd() {
    QFETCH(QString, input);
    QFETCH(bool, dropped);
    probe& p = form<probe>();
    p.Show();
    QCoreApplication::processEvents();
    auto acted = [&] {
        if (input == u"key") return p.c("Text1").text() == u"7";
        if (input == u"click") return p.c("Label1").caption() == u"clicked";
        return !p.loaded();
    };
    if (input == u"key") {
        QCoreApplication::postEvent(p.c("Text1").widget(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7")));
    } else if (input == u"click") {
        QWidget* button = p.c("Command1").widget();
        const QPointF at(10, 10);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(button, new QMouseEvent(type, at, button->mapToGlobal(at), Qt::LeftButton,
                                                                type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                                 : Qt::NoButton,
                                                                Qt::NoModifier));
    } else {
        QCoreApplication::postEvent(p.window(), new QCloseEvent);
    }
    QtPlatform machine;
    machine.pause(0.02);
    QVERIFY(!acted());
    if (dropped) dropPendingInput();
    QCoreApplication::processEvents();
    QCOMPARE(acted(), !dropped);
}

void TestRuntime::timersDuringAPauseTickOnceLate_data() {
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("afterPause");  // what the handler does to the timer before events are handled
    QTest::addColumn<int>("lateTicks");
    QTest::newRow("due several times during the pause") << 5 << QString() << 1;
    QTest::newRow("not due before the pause ends") << 1000 << QString() << 0;
    // A timer stopped or restarted loses the tick it was owed, as a slept thread's would.
    QTest::newRow("due, then stopped and started again") << 5 << QStringLiteral("restart") << 0;
    QTest::newRow("due, then given its interval again") << 5 << QStringLiteral("interval") << 0;
}

// No form timer ticks during a pause. One that fell due ticks once, late, when
// events are next handled, as a timer of a thread that slept would.
void TestRuntime::timersDuringAPauseTickOnceLate() {
    QFETCH(int, interval);
    QFETCH(QString, afterPause);
    QFETCH(int, lateTicks);
    probe& p = form<probe>();
    p.Show();
    QCoreApplication::processEvents();
    Control& timer = p.c("Timer1");
    timer.setInterval(interval);
    timer.setEnabled(true);
    QtPlatform machine;
    machine.pause(0.03);
    QCOMPARE(p.ticks, 0);
    // Restarted a second long, so that no tick of its own falls due before the check.
    if (afterPause == u"restart") {
        timer.setEnabled(false);
        timer.qtimer()->setInterval(1000);
        timer.setEnabled(true);
    } else if (afterPause == u"interval") {
        timer.setInterval(1000);
    }
    QCoreApplication::processEvents();
    QCOMPARE(p.ticks, lateTicks);
    QVERIFY(p.c("Timer1").qtimer()->isActive());
}

// A name the form lacks fails the test function it happens in and nothing
// more: the run goes on, and the handler carries on with a stand-in that
// changes nothing. Were it let pass, the expected failure would turn into a
// failure of its own (XPASS).
void TestRuntime::wrongControlNameFailsOneTest() {
    probe& p = form<probe>();
    p.Show();
    QEXPECT_FAIL("", "a wrong control name fails the test", Continue);
    Control& nothing = p.c("Label9");
    nothing.setCaption(QStringLiteral("lost"));
    nothing.setVisible(true);
    QVERIFY(!p.find(QStringLiteral("Label9")));
    QCOMPARE(p.c("Label1").caption(), QStringLiteral("start"));
    const std::vector<Control*> all = p.controls();
    QVERIFY(std::find(all.begin(), all.end(), &nothing) == all.end());
}

// With the real platform a wrong name ends the program with its message: it
// can never pass unseen. Run in a child process of this test.
void TestRuntime::wrongControlNameStopsTheRealProgram() {
    if (qEnvironmentVariableIsSet("QUILLORY_WRONG_NAME")) {
        QtPlatform machine;
        FormRuntime::get().setPlatform(&machine);
        form<probe>().c("Label9").setCaption(QStringLiteral("lost"));
        std::_Exit(0);  // only when the wrong name passed
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUILLORY_WRONG_NAME"), QStringLiteral("1"));
    env.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
    env.insert(QStringLiteral("QTEST_DISABLE_CORE_DUMP"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("wrongControlNameStopsTheRealProgram")});
    QVERIFY(child.waitForFinished(60000));
    QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
    QVERIFY(child.readAll().contains("form probe has no control Label9"));
}

void TestRuntime::designIsReadOncePerLoad() {
    range& r = form<range>();
    r.Show();
    QCOMPARE(r.designs, 1);
    r.c("arrow").setFontSize(20);
    r.c("cell").setFontBold(true);
    r.c("still").setFontSize(10.5);
    probe& p = form<probe>();
    p.Show();
    r.ShowOver(p);  // placed from the place kept at its load
    QCOMPARE(r.designs, 1);
    QCOMPARE(r.c("cell").widget()->font().family(), QStringLiteral("MS Sans Serif"));
    QVERIFY(r.c("cell").widget()->font().bold());
    QCOMPARE(r.c("arrow").widget()->font().pixelSize(), qRound(20 * 96.0 / 72.0));
    r.Unload();
    r.Show();
    QCOMPARE(r.designs, 2);
}

// The darts' drag-over enables the swing's timer again and again; each time
// must leave the running timer alone, or it would never tick during a drag.
void TestRuntime::enablingARunningTimerDoesNotRestartIt() {
    probe& p = form<probe>();
    p.Show();
    Control& t = p.c("Timer1");
    t.setEnabled(true);
    const int before = t.qtimer()->remainingTime();
    QThread::msleep(20);
    t.setEnabled(true);
    QVERIFY(t.qtimer()->isActive());
    QVERIFY2(t.qtimer()->remainingTime() < before, "enabling the timer again restarted it");
}

QTEST_MAIN(TestRuntime)
#include "tst_runtime.moc"
