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
#include "goplay.h"
#include "midquestion.h"
#include "sumplay.h"
#include "ui/widgets.h"

using namespace quillory;
using namespace quillory::ui;
using namespace quillory::test;

namespace {

QColor pixel(const QImage& image, int xTwips, int yTwips) { return image.pixelColor(xTwips / 15, yTwips / 15); }

const QColor yellow(255, 255, 0), base(255, 192, 128), lightMagenta(255, 128, 255);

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
    void latticePaintingAfterCoverAndUncover();
    void latticeBaseAfterLoad_data();
    void latticeBaseAfterLoad();
    void onePerPixelRowPaintsAsEveryLine();
    void midQuestion_data();
    void midQuestion();
};

namespace {

// The form opened by its button on mulmenu and a go played on it in `seconds`,
// the end-of-go box answered No, back to the menu.
void goFromMenu(ScriptedPlatform& p, const char* name, int seconds, const QString& message) {
    Form& f = openByMenu(playerFor(QString::fromUtf8(name)));
    QVERIFY(f.isVisible());
    playGo(p, f, seconds, vbNo, message);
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
    goFromMenu(p, "times2", 40, "You completed 5 questions in 40 seconds." + again);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(Module1.best2x1.num(), 40.0);
    p.answerOk(QStringLiteral("Your best time is  40 seconds."));
    goFromMenu(p, "grid21", 12, "You completed 5 questions in 12 seconds." + beaten + again);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(Module1.best2x1.num(), 12.0);
    p.answerOk(QStringLiteral("Your best time is  12 seconds."));
    click(form<mulmenu>().c("Command5"));  // times2 shows the grid's best
    QVERIFY(p.scriptUsed());
    click(FormRuntime::get().form(QStringLiteral("times2"))->c("Command22"));

    goFromMenu(p, "italian22", 30, "You completed 5 questions in 30 seconds." + again);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(Module1.best2x2.num(), 30.0);
    p.answerOk(QStringLiteral("Your best time is  30 seconds."));
    goFromMenu(p, "t22", 25, "You completed 5 questions in 25 seconds." + beaten + again);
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
        const Player& player = playerFor(QString::fromUtf8(name));
        queue(platform(), player.draws);
        click(f.c("Command1"));
        play(f, platform(), player.moves);
        QCOMPARE(f.c("score").caption(), QStringLiteral("1"));
        click(f.c("Command13"));
        QVERIFY(!f.loaded());
    }
    QVERIFY(form<mulmenu>().isVisible());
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
        QVERIFY2(pixel(image, 1000, 2600) == lightMagenta, when);  // inside the frame, off the lattice
        QVERIFY2(pixel(image, 4200, 2800) == lightMagenta, when);  // no hundreds column: background only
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
    if (!cells.contains(1)) QCOMPARE(pixel(image, inside(1, rows).tensX, inside(1, rows).tensY), lightMagenta);
    QCOMPARE(pixel(image, 1000, 2600), lightMagenta);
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
    for (const char* form : {"grid21", "grid31", "grid22", "grid32", "italian21", "italian31", "italian22", "italian32"})
        QTest::newRow(form) << form;
}

// Each form mid-question: the box to fill is painted in its lit colour (a head
// pink, any other box yellow) where the design puts it.
void TestSumGoes::midQuestion() {
    QFETCH(QString, form);
    const MidQuestion& m = test::midQuestion(form);
    Form& f = playMidQuestion(platform(), m);
    const QString open = QString::fromUtf8(m.open);
    const StepBoxes& boxes = dynamic_cast<GridScreen*>(&f) ? static_cast<GridScreen&>(f).stepBoxes()
                                                           : dynamic_cast<LatticeScreen&>(f).stepBoxes();
    const QColor lit = toQColor(stepBox(boxes, open).lit);
    QCOMPARE(lit, open.startsWith(u'q') ? QColor(255, 128, 128) : yellow);
    checkOpenBox(f, control(f, open), lit, 3);
}

QTEST_MAIN(TestSumGoes)
#include "tst_sumgoes.moc"
