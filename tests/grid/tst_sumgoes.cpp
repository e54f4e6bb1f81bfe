#include "app/cover.h"
#include "app/mainmenu.h"
#include "app/mulmenu.h"
#include "app/trainer.h"
#include "common/bestrule.h"
#include "common/praise.h"
#include "grid/gridforms.h"
#include "grid/latticeforms.h"
#include "multiply/mulform.h"
#include "record/besttimes.h"
#include "sumplay.h"

#include <QDir>

using namespace quillory;
using namespace quillory::ui;
using namespace quillory::test;

namespace {

using M = Module1Cells;

// One question of each form worked without a slip.
struct Quick {
    const char* form;
    CellValue Module1Cells::*best;
    int first, second;
    QStringList moves;
};
const Quick quick[] = {
    {"grid21", &M::best2x1, 34, 7,
     {"question1=30", "question2=4", "question10=7", "answers11=210", "answers12=28", "answerbox=238 finished"}},
    {"grid31", &M::best3x1, 347, 6,
     {"question1=300", "question2=40", "question3=7", "question10=6", "answers11=1800", "answers12=240", "answers13=42",
      "answerbox=2082 finished"}},
    {"grid22", &M::best2x2, 34, 27,
     {"question1=20", "question2=7", "question10=30", "question20=4", "answers11=600", "answers12=210", "answers21=80",
      "answers22=28", "answerbox=918 finished"}},
    {"grid32", &M::best3x2, 347, 26,
     {"question1=300", "question2=40", "question3=7", "question10=20", "question20=6", "answers11=6000",
      "answers12=800", "answers13=140", "answers21=1800", "answers22=240", "answers23=42", "answerbox=9022 finished"}},
    {"italian21", &M::best2x1, 39, 9,
     {"question2=3", "question3=9", "question20=9", "answers2=2", "answers3=7", "answers4=8", "answers5=1",
      "answerbox0=1", "answerbox2=5", "answerbox3=1", "answerbox4=3 finished"}},
    {"italian31", &M::best3x1, 156, 7,
     {"question1=1", "question2=5", "question3=6", "question20=7", "answers0=0", "answers1=7", "answers2=3",
      "answers3=5", "answers4=4", "answers5=2", "answerbox0=2", "answerbox2=9", "answerbox4=0", "answerbox5=1",
      "answerbox6=1 finished"}},
    {"italian22", &M::best2x2, 29, 39,
     {"question2=3", "question3=9", "question10=2", "question20=9", "answers2=0", "answers3=6", "answers4=1",
      "answers5=8", "answers8=2", "answers9=7", "answers10=8", "answers11=1", "answerbox0=1", "answerbox2=3",
      "answerbox3=2", "answerbox4=1", "answerbox5=1", "answerbox6=1 finished"}},
    {"italian32", &M::best3x2, 234, 56,
     {"question1=2", "question2=3", "question3=4", "question10=5", "question20=6", "answers0=1", "answers1=0",
      "answers2=1", "answers3=5", "answers4=2", "answers5=0", "answers6=1", "answers7=2", "answers8=1", "answers9=8",
      "answers10=2", "answers11=4", "answerbox0=4", "answerbox2=0", "answerbox3=1", "answerbox4=1", "answerbox5=1",
      "answerbox6=3", "answerbox8=1 finished"}},
};

const Quick& quickFor(const QString& form) {
    for (const Quick& q : quick)
        if (form == QLatin1String(q.form)) return q;
    return quick[0];
}

// A go of five questions taking `seconds` on the clock; the end-of-go box is answered `reply`.
void playGo(Form& f, ScriptedPlatform& p, int seconds, const QString& message, int reply) {
    const Quick& q = quickFor(f.name());
    p.answer(reply, message);
    click(f.c("Command1"));
    for (int n = 1; n <= 5; ++n) {
        if (n > 1) click(f.c("Command10"));
        setQuestion(f, operands(q.first, q.second));
        if (n == 1)
            for (int s = 0; s < seconds; ++s) f.c("Timer1").fireTimer();
        if (n < 5) {
            play(f, p, q.moves);
        } else {
            // The last entry of the go ends it in the box, before anything can be seen of the question.
            QStringList moves = q.moves;
            const QString last = moves.takeLast();
            play(f, p, moves);
            Control& box = control(f, last.section(u'=', 0, 0));
            typeInto(box, last.section(u'=', 1).section(u' ', 0, 0));
            pressEnter(box);
        }
        if (QTest::currentTestFailed()) return;
    }
}

QColor pixel(const QImage& image, int xTwips, int yTwips) { return image.pixelColor(xTwips / 15, yTwips / 15); }

const QColor yellow(255, 255, 0), base(255, 192, 128), pink(255, 128, 255);

// Points well inside a lattice cell's tens and units triangles, clear of its boxes and lines.
struct CellPoints {
    int tensX, tensY, unitsX, unitsY;
};
CellPoints inside(int cell, int rows) {
    const int left = 3850 + 1080 * ((cell - 1) % 3);
    const int top = rows == 1 ? 2925 : (cell <= 3 ? 2325 : 3330);
    return {left + 60, top + 700, left + 1000, top + 300};
}

// A plain white form to paint on, with no control over the painting.
class painttest final : public Form {
public:
    explicit painttest(const char* name) : Form(name) {}
    FormDesign design() const override { return formDesign("Paint test").at(0, 0).client(11880, 8490).back(0xFFFFFF); }
};

Form& paintForm(const char* name) {
    FormRuntime::get().registerForm(QString::fromUtf8(name), [name] { return std::make_unique<painttest>(name); });
    Form& f = *FormRuntime::get().form(QString::fromUtf8(name));
    f.Load();
    return f;
}

}  // namespace

class TestSumGoes : public ScreenTest {
    Q_OBJECT
private Q_SLOTS:
    void writtenAndGridFormsShareTheirBest();
    void everyFormFromItsMenuButtonAndBack();
    void aGoAsThePupilTypesIt_data();
    void aGoAsThePupilTypesIt();
    void latticePaintingAfterCoverAndUncover();
    void latticeBaseAfterLoad_data();
    void latticeBaseAfterLoad();
    void onePerPixelRowPaintsAsEveryLine();
    void midQuestion_data();
    void midQuestion();
};

namespace {

// A go on a written form of a size, from its mulmenu button, each question set
// directly; the end-of-go box is answered No, back to the menu.
struct WrittenQuick {
    const char* form;
    const char* button;
    int first, second;
    const char* moves;  // box=digit, each right
};
const WrittenQuick times2Quick{"times2", "Command5", 20, 4, "Text11=0 Text12=8"};
const WrittenQuick t22Quick{"t22", "Command1", 41, 31,
                            "Text11=1 Text12=4 text10=0 text4=3 text1=2 Text14=1 text20=1 text19=7 text18=2 Text21=1"};

void writtenGo(ScriptedPlatform& p, const WrittenQuick& w, int seconds, const QString& message) {
    click(form<mulmenu>().c(w.button));
    Form& f = *FormRuntime::get().form(QString::fromUtf8(w.form));
    QVERIFY(f.isVisible());
    click(f.c("Command11"));
    const MulQuestion q = MulQuestion::of(w.first, w.second);
    for (int n = 1; n <= 5; ++n) {
        if (n > 1) click(f.c("Command10"));
        if (auto* s = dynamic_cast<ShortForm*>(&f)) s->ask(q);
        else dynamic_cast<LongForm&>(f).ask(q);
        if (n == 1)
            for (int s = 0; s < seconds; ++s) f.c("Timer1").fireTimer();
        if (n == 5) p.answer(vbNo, message);
        for (const QString& move : QString::fromUtf8(w.moves).split(u' ')) {
            Control& box = f.c(move.section(u'=', 0, 0));
            typeInto(box, move.section(u'=', 1));
            pressEnter(box);
        }
    }
    QVERIFY(!f.loaded());
}

// The same from the grid or lattice form's own mulmenu button.
void sumGoFromMenu(ScriptedPlatform& p, const char* button, const char* name, int seconds, const QString& message) {
    click(form<mulmenu>().c(button));
    Form& f = *FormRuntime::get().form(QString::fromUtf8(name));
    QVERIFY(f.isVisible());
    playGo(f, p, seconds, message, vbNo);
    QVERIFY(!f.loaded());
}

}  // namespace

// One best for the three forms of a size: the written form's best is beaten by
// a faster grid go, and a lattice best by a faster written go, which the grid
// form of the size then shows.
void TestSumGoes::writtenAndGridFormsShareTheirBest() {
    ScriptedPlatform& p = platform();
    const QString again = QStringLiteral("Do you want another go ?");
    const QString beaten = QStringLiteral(" You have beaten your best time!!! ");
    form<mulmenu>().Show();
    writtenGo(p, times2Quick, 40, "You completed 5 questions in 40 seconds." + again);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(Module1.best2x1.num(), 40.0);
    p.answerOk(QStringLiteral("Your best time is  40 seconds."));
    sumGoFromMenu(p, "Command12", "grid21", 12, "You completed 5 questions in 12 seconds." + beaten + again);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(Module1.best2x1.num(), 12.0);
    p.answerOk(QStringLiteral("Your best time is  12 seconds."));
    click(form<mulmenu>().c("Command5"));  // times2 shows the grid's best
    QVERIFY(p.scriptUsed());
    click(FormRuntime::get().form(QStringLiteral("times2"))->c("Command22"));

    sumGoFromMenu(p, "Command18", "italian22", 30, "You completed 5 questions in 30 seconds." + again);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(Module1.best2x2.num(), 30.0);
    p.answerOk(QStringLiteral("Your best time is  30 seconds."));
    writtenGo(p, t22Quick, 25, "You completed 5 questions in 25 seconds." + beaten + again);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(Module1.best2x2.num(), 25.0);
    QVERIFY(Module1.best2x2.kind() == CellValue::Kind::Double);
    p.answerOk(QStringLiteral("Your best time is  25 seconds."));
    click(form<mulmenu>().c("Command14"));
    QVERIFY(FormRuntime::get().form(QStringLiteral("grid22"))->isVisible());
    QVERIFY(p.scriptUsed());
}

void TestSumGoes::everyFormFromItsMenuButtonAndBack() {
    openMenu();
    click(form<mainmenu>().c("Command7"));
    const std::pair<const char*, const char*> buttons[] = {
        {"Command12", "grid21"},    {"Command13", "grid31"},    {"Command14", "grid22"},    {"Command15", "grid32"},
        {"Command16", "italian21"}, {"Command19", "italian31"}, {"Command18", "italian22"}, {"Command17", "italian32"},
    };
    for (const auto& [button, name] : buttons) {
        Form& menu = form<mulmenu>();
        QVERIFY(menu.isVisible());
        QCOMPARE(menu.c(button).caption(), QString::fromUtf8(name).startsWith(u'g') ? QStringLiteral("Grid") : QStringLiteral("Italian"));
        click(menu.c(button));
        QVERIFY2(!menu.loaded(), name);
        Form& f = *FormRuntime::get().form(QString::fromUtf8(name));
        QVERIFY(f.isVisible());
        QCOMPARE(FormRuntime::get().activeForm(), &f);
        QCOMPARE(f.window()->windowTitle(), QStringLiteral("Grid multiplication"));
        QVERIFY(f.c("Command1").enabled());  // activation enabled START
        // A question worked through the boxes, from the focus where START leaves it.
        const Quick& q = quickFor(QString::fromUtf8(name));
        click(f.c("Command1"));
        setQuestion(f, operands(q.first, q.second));
        play(f, platform(), q.moves);
        QCOMPARE(f.c("score").caption(), QStringLiteral("1"));
        click(f.c("Command13"));
        QVERIFY(!f.loaded());
    }
    QVERIFY(form<mulmenu>().isVisible());
}

void TestSumGoes::aGoAsThePupilTypesIt_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("question");  // every draw at its lowest
    QTest::addColumn<QString>("keys");      // each typed where the focus is, then Enter
    QTest::newRow("grid21") << "Command12" << "grid21" << "33x1" << "30 3 1 30 3 33";
    QTest::newRow("grid31") << "Command13" << "grid31" << "111x3" << "100 10 1 3 300 30 3 333";
    QTest::newRow("grid22") << "Command14" << "grid22" << "21x11" << "20 1 10 1 200 10 20 1 231";
    QTest::newRow("grid32") << "Command15" << "grid32" << "111x11" << "100 10 1 10 1 1000 100 10 100 10 1 1221";
    QTest::newRow("italian21") << "Command16" << "italian21" << "31x3" << "3 1 3 0 9 0 3 3 9";
    QTest::newRow("italian31") << "Command19" << "italian31" << "111x1" << "1 1 1 1 0 1 0 1 0 1 1 1 1";
    QTest::newRow("italian22") << "Command18" << "italian22" << "11x11" << "1 1 1 1 0 1 0 1 0 1 0 1 1 2 1";
    QTest::newRow("italian32") << "Command17" << "italian32" << "111x11" << "1 1 1 1 1 0 1 0 1 0 1 0 1 0 1 0 1 1 2 2 1";
}

// A whole go as the pupil plays it: the form opened by its menu button, START
// drawing each question, every entry typed wherever the focus has gone and
// sent with Enter, NEXT taken with Enter, and the end of the go answered No.
void TestSumGoes::aGoAsThePupilTypesIt() {
    QFETCH(QString, button);
    QFETCH(QString, form);
    QFETCH(QString, question);
    QFETCH(QString, keys);
    ScriptedPlatform& p = platform();
    quillory::ui::form<mulmenu>().Show();
    click(quillory::ui::form<mulmenu>().c(button));
    Form& f = *FormRuntime::get().form(form);
    const std::size_t drawn = sumTable(f).draws.size();
    const QStringList entries = keys.split(u' ');
    for (int n = 1; n <= 5; ++n) {
        for (std::size_t d = 0; d < drawn; ++d) p.draws({0});
        p.draws({0.3});  // the praise
        if (n == 1) {
            click(f.c("Command1"));
        } else {
            QVERIFY(f.c("Command10").hasFocus());
            QTest::keyClick(f.c("Command10").widget(), Qt::Key_Return);
        }
        QCOMPARE(f.c("questionbox").caption(), question);
        for (int tick = 0; tick < 7; ++tick) f.c("Timer1").fireTimer();
        if (n == 5) p.answer(vbNo, QStringLiteral("You completed 5 questions in 35 seconds.Do you want another go ?"));
        for (const QString& entry : entries) {
            QWidget* typing = f.window()->focusWidget();
            QVERIFY2(typing, qPrintable(entry));
            QTest::keyClicks(typing, entry);
            QTest::keyClick(typing, Qt::Key_Return);
        }
        if (n < 5) {
            QCOMPARE(f.c("score").caption(), QString::number(n));
            QCOMPARE(f.c("text17").caption(), quillory::praise(3));
        }
    }
    QCOMPARE(p.beeps, 5 * int(entries.size()));
    QVERIFY(p.scriptUsed());
    QCOMPARE(Module1.*quickFor(form).best, CellValue::number(35));
    QVERIFY(!f.loaded());
    QVERIFY(quillory::ui::form<mulmenu>().isVisible());
}

void TestSumGoes::latticePaintingAfterCoverAndUncover() {
    // 47x83 with 47 on top, up to the tens half of cell 3.
    Form& f = begin(QStringLiteral("italian22"), operands(47, 83));
    play(f, platform(),
         QStringList{"question2=4", "question3=7", "question10=8", "question20=3", "answers2=3", "answers3=2"});
    auto check = [&](const char* when) {
        const QImage image = f.image();
        const CellPoints lit = inside(3, 2), cell2 = inside(2, 2), cell6 = inside(6, 2);
        QVERIFY2(pixel(image, lit.tensX, lit.tensY) == yellow, when);
        QVERIFY2(pixel(image, lit.unitsX, lit.unitsY) == base, when);
        QVERIFY2(pixel(image, cell2.tensX, cell2.tensY) == base, when);
        QVERIFY2(pixel(image, cell6.unitsX, cell6.unitsY) == base, when);
        QVERIFY2(pixel(image, 1000, 2600) == pink, when);       // inside the frame, off the lattice
        QVERIFY2(pixel(image, 4200, 2800) == pink, when);       // no hundreds column: background only
        QVERIFY2(pixel(image, 10000, 6000) == QColor(128, 128, 255), when);  // the form outside the frame
    };
    check("as painted");
    f.window()->hide();
    f.window()->show();
    check("hidden and shown again");
    form<besttimes>().ShowOver(f);
    click(form<besttimes>().c("Command1"));
    check("after the best times over it");
    // The rest of the lattice: after the last half no triangle is yellow.
    play(f, platform(),
         QStringList{"answers4=5", "answers5=6", "answers8=1", "answers9=2", "answers10=2", "answers11=1"});
    const QImage done = f.image();
    for (int cell : {2, 3, 5, 6}) {
        const CellPoints at = inside(cell, 2);
        QCOMPARE(pixel(done, at.tensX, at.tensY), base);
        QCOMPARE(pixel(done, at.unitsX, at.unitsY), base);
    }
}

void TestSumGoes::latticeBaseAfterLoad_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QList<int>>("cells");
    QTest::addColumn<int>("rows");
    QTest::newRow("italian21") << "italian21" << QList<int>{2, 3} << 1;
    QTest::newRow("italian31") << "italian31" << QList<int>{1, 2, 3} << 1;
    QTest::newRow("italian32") << "italian32" << QList<int>{1, 2, 3, 4, 5, 6} << 2;
}

void TestSumGoes::latticeBaseAfterLoad() {
    QFETCH(QString, form);
    QFETCH(QList<int>, cells);
    QFETCH(int, rows);
    Form& f = *FormRuntime::get().form(form);
    f.Show();
    const QImage image = f.image();
    for (int cell : cells) {
        const CellPoints at = inside(cell, rows);
        QCOMPARE(pixel(image, at.tensX, at.tensY), base);
        QCOMPARE(pixel(image, at.unitsX, at.unitsY), base);
    }
    if (!cells.contains(1)) QCOMPARE(pixel(image, inside(1, rows).tensX, inside(1, rows).tensY), pink);
    QCOMPARE(pixel(image, 1000, 2600), pink);
    // Marking and unmarking every triangle gives back the very same screen.
    auto& lattice = static_cast<LatticeScreen&>(f);
    for (int cell : cells)
        for (Half half : {Half::tens, Half::units}) {
            lattice.markTriangle({cell, half});
            QVERIFY(f.image() != image);
            lattice.unmarkTriangle({cell, half});
        }
    QCOMPARE(f.image(), image);
}

// Drawing one line per pixel row must cover exactly the pixels of every line.
// The fewer lines paint on screen exactly the pixels that the triangles' lines
// cover: the pixel row of their y and every column from one end to the other.
void TestSumGoes::onePerPixelRowPaintsAsEveryLine() {
    Form& f = paintForm("painttest");
    QImage want(f.image().size(), QImage::Format_RGB32);
    want.fill(Qt::white);
    for (int cell = 1; cell <= 6; ++cell)
        for (Half half : {Half::tens, Half::units}) {
            const Colour colour = half == Half::units ? 0x00FFFF : 0x80C0FF;
            const QColor qcolour = half == Half::units ? yellow : base;
            const std::vector<PaintLine> lines = triangleLines({cell, half}, 2);
            for (const PaintLine& l : lines) {
                const int y = int(std::lround(l.y1)) / 15;
                const int a = int(std::lround(std::min(l.x1, l.x2))) / 15, b = int(std::lround(std::max(l.x1, l.x2))) / 15;
                for (int x = a; x <= b; ++x) want.setPixelColor(x, y, qcolour);
            }
            const std::vector<PaintLine> fewer = onePerPixelRow(lines, 15);
            QVERIFY(fewer.size() * 10 < lines.size());
            for (const PaintLine& l : fewer) f.drawLine(int(l.x1), int(l.y1), int(l.x2), int(l.y2), colour);
        }
    QCOMPARE(f.image().convertToFormat(QImage::Format_RGB32), want);
}

void TestSumGoes::midQuestion_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QString>("open");
    QTest::newRow("grid21") << "grid21" << 34 << 7
                            << QStringList{"question1=30", "question2=4", "question10=7", "answers11=210"}
                            << "answers12";
    QTest::newRow("grid31") << "grid31" << 347 << 6
                            << QStringList{"question1=300", "question2=40", "question3=7", "question10=6"}
                            << "answers11";
    QTest::newRow("grid22") << "grid22" << 34 << 27 << QStringList{"question1=20", "question2=7", "question10=30"}
                            << "question20";
    QTest::newRow("grid32") << "grid32" << 347 << 26
                            << QStringList{"question1=300", "question2=40",   "question3=7",   "question10=20",
                                           "question20=6",  "answers11=6000", "answers12=800", "answers13=140"}
                            << "answers21";
    QTest::newRow("italian21") << "italian21" << 39 << 9
                               << QStringList{"question2=3", "question3=9", "question20=9", "answers2=2", "answers3=7"}
                               << "answers4";
    QTest::newRow("italian31") << "italian31" << 789 << 9
                               << QStringList{"question1=7", "question2=8", "question3=9",  "question20=9",
                                              "answers0=6",  "answers1=3",  "answers2=7",   "answers3=2",
                                              "answers4=8",  "answers5=1",  "answerbox0=1", "answerbox2=0"}
                               << "answerbox3";
    QTest::newRow("italian22") << "italian22" << 47 << 83
                               << QStringList{"question2=8", "question3=3", "question10=4", "question20=7",
                                              "answers2=3",  "answers3=2",  "answers4=1"}
                               << "answers5";
    QTest::newRow("italian32") << "italian32" << 234 << 56
                               << QStringList{"question1=2",  "question2=3", "question3=4", "question10=5",
                                              "question20=6", "answers0=1",  "answers1=0",  "answers2=1",
                                              "answers3=5",   "answers4=2",  "answers5=0",  "answers6=1",
                                              "answers7=2",   "answers8=1"}
                               << "answers9";
}

// Each form mid-question: the box to fill is yellow (a head light red) where
// the design puts it. With QUILLORY_SCREENS set to a folder, the images are saved there.
void TestSumGoes::midQuestion() {
    QFETCH(QString, form);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QStringList, moves);
    QFETCH(QString, open);
    Form& f = begin(form, operands(first, second));
    for (int tick = 0; tick < 23; ++tick) f.c("Timer1").fireTimer();
    play(f, platform(), moves);
    Control& box = control(f, open);
    QVERIFY(box.enabled());
    const QImage image = f.image();
    const QColor lit = open.startsWith(u'q') ? QColor(255, 128, 128) : yellow;
    QCOMPARE(image.pixelColor(px(box.left()) + 3, px(box.top() + box.height()) - 3), lit);
    const QString folder = qEnvironmentVariable("QUILLORY_SCREENS");
    if (!folder.isEmpty()) QVERIFY(image.save(QDir(folder).filePath(form + QStringLiteral(".png"))));
}

QTEST_MAIN(TestSumGoes)
#include "tst_sumgoes.moc"
