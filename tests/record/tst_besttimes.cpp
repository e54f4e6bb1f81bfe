/*
 * Tests the best-times board: every record cell shows in its own box in its own format, Print
 * hands the board's image to the platform or reports why it could not, and Exit or the close
 * button go back to the menu. The places table pairs each cell with its box and, for box arrays,
 * an element. valueBoxes reads captions in that same table order, so position i of its result
 * always belongs to places[i]. cellNamed finds a cell of Module1 through the recordCells member
 * pointers so that tests can set values. init gives each test a fresh Screens, and cleanup
 * requires the scripted platform's answers to have been used.
 */
#include "app/cover.h"
#include "app/mainmenu.h"
#include "app/trainer.h"
#include "fixture.h"
#include "record/besttimes.h"
#include "ui/qtplatform.h"

#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>

using namespace quillory;
using namespace quillory::ui;

// Registered so QTest data columns and QFETCH can carry these types.
Q_DECLARE_METATYPE(quillory::CellValue)
Q_DECLARE_METATYPE(quillory::ui::PrintResult)

namespace {

// Chooses the format a test expects: Time as a space before the number, Level as "level N", Darts
// as the text unchanged.
enum Shown { Time, Level, Darts };

// Where the board shows each cell, as its description lays it out.
struct Place {
    const char* cell;
    const char* box;
    // Element of the box array, or -1 for a single box.
    int index;  // -1: a single box
    Shown shown;
};

// Exactly 76 entries, and eachCellShowsInItsOwnBoxOnly_data checks that count. The table order
// sets the row index each test uses.
const Place places[] = {
    {"bestmaketen", "Label37", 0, Time}, {"bestmaketenneg", "Label37", 1, Time},
    {"bestmaketendec", "Label37", 2, Time}, {"bestmaketennegdec", "Label37", 3, Time},
    {"bestmakeany", "Label38", 0, Time}, {"bestmakeanyneg", "Label38", 1, Time},
    {"bestmakeanydec", "Label38", 2, Time}, {"bestmakeanynegdec", "Label38", 3, Time},
    {"bestadd1", "Label39", 0, Time}, {"bestadd1neg", "Label39", 1, Time},
    {"bestadd1dec", "Label39", 2, Time}, {"bestadd1negdec", "Label39", 3, Time},
    {"bestadd2", "Label40", 0, Time}, {"bestadd2neg", "Label40", 1, Time},
    {"bestadd2dec", "Label40", 2, Time}, {"bestadd2negdec", "Label40", 3, Time},
    {"bestadd3", "Label41", 0, Time}, {"bestadd3neg", "Label41", 1, Time},
    {"bestadd3dec", "Label41", 2, Time}, {"bestadd3negdec", "Label41", 3, Time},
    {"bestadd4", "Label69", 0, Time}, {"bestadd4neg", "Label69", 1, Time},
    {"bestadd4dec", "Label69", 2, Time}, {"bestadd4negdec", "Label69", 3, Time},
    {"bestadd333", "Label43", -1, Time}, {"leveladdsearch", "Label44", -1, Level},
    {"levelfourinarow", "Label71", -1, Level},
    {"bestmaketensub", "Label53", 0, Time}, {"bestmaketensubneg", "Label53", 1, Time},
    {"bestmaketensubdec", "Label53", 2, Time}, {"bestmaketensubnegdec", "Label53", 3, Time},
    {"bestmakeanysub", "Label54", 0, Time}, {"bestmakeanysubneg", "Label54", 1, Time},
    {"bestmakeanysubdec", "Label54", 2, Time}, {"bestmakeanysubnegdec", "Label54", 3, Time},
    {"bestsub1", "Label55", 0, Time}, {"bestsub1neg", "Label55", 1, Time},
    {"bestsub1dec", "Label55", 2, Time}, {"bestsub1negdec", "Label55", 3, Time},
    {"bestsub2", "Label56", 0, Time}, {"bestsub2neg", "Label56", 1, Time},
    {"bestsub2dec", "Label56", 2, Time}, {"bestsub2negdec", "Label56", 3, Time},
    {"bestsub3", "Label73", 0, Time}, {"bestsub3neg", "Label73", 1, Time},
    {"bestsub3dec", "Label73", 2, Time}, {"bestsub3negdec", "Label73", 3, Time},
    {"bestsub4", "Label57", 0, Time}, {"bestsub4neg", "Label57", 1, Time},
    {"bestsub4dec", "Label57", 2, Time}, {"bestsub4negdec", "Label57", 3, Time},
    {"bestsub33", "Label58", -1, Time}, {"levelsubsearch", "Label59", -1, Level},
    {"bestdarts", "Label60", -1, Darts},
    {"besttables", "Label45", -1, Time},
    {"bestmaketentimes", "Label46", 0, Time}, {"bestmaketentimesneg", "Label46", 1, Time},
    {"bestmentmul", "Label47", 0, Time}, {"bestmentmulneg", "Label47", 1, Time},
    {"best2x1", "Label48", -1, Time}, {"best3x1", "Label49", -1, Time},
    {"best2x2", "Label50", -1, Time}, {"best3x2", "Label51", -1, Time},
    {"leveltimessearch", "Label52", -1, Level}, {"levelperfection", "Label77", -1, Level},
    {"bestmaketendiv", "Label61", 0, Time}, {"bestmaketendivneg", "Label61", 1, Time},
    {"bestdiv1", "Label62", 0, Time}, {"bestdiv1neg", "Label62", 1, Time},
    {"bestdiv2", "Label63", 0, Time}, {"bestdiv2neg", "Label63", 1, Time},
    {"bestlongdiv1", "Label64", -1, Time}, {"bestlongdiv2", "Label65", -1, Time},
    {"bestlongdiv3", "Label66", -1, Time}, {"leveldivsearch", "Label67", -1, Level},
    {"levelfactor", "Label68", -1, Level},
};

// A linear search by name that returns a reference into Module1 for assignment. qFatal ends the
// run on an unknown name, so a misspelt test cell fails loudly instead of returning something.
CellValue& cellNamed(const QString& name) {
    for (const RecordCell& cell : recordCells)
        if (name == QLatin1String(cell.name)) return Module1.*cell.cell;
    qFatal("no record cell %s", qPrintable(name));
}

// Captions come in places order, with box arrays read at their index.
QStringList valueBoxes(besttimes& board) {
    QStringList captions;
    for (const Place& place : places) captions << board.c(place.box, place.index).caption();
    return captions;
}

}  // namespace

class TestBestTimes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { screens_ = std::make_unique<test::Screens>(); }
    void cleanup() {
        // Fails the test when a message answer scripted on the platform was never consumed by a
        // shown box.
        QVERIFY2(platform().scriptUsed(), "a scripted box was never shown");
        screens_.reset();
    }

    void eachCellShowsInItsOwnBoxOnly_data();
    void eachCellShowsInItsOwnBoxOnly();
    void aCellShowsInItsFormat_data();
    void aCellShowsInItsFormat();
    void anEmptyRecordLeavesTheBoardEmpty();
    void printPrintsTheBoardAsShown();
    void printWithoutAPrinterOrFailingSaysSo_data();
    void printWithoutAPrinterOrFailingSaysSo();
    void exitAndTheCloseButtonReturnToTheMenu();

private:
    // Unloading before Show makes each call build the board afresh, so cells changed after an
    // earlier show are read again, which anEmptyRecordLeavesTheBoardEmpty relies on for namebox.
    besttimes& showBoard() {
        besttimes& board = form<besttimes>();
        board.Unload();
        board.Show();
        return board;
    }
    test::ScriptedPlatform& platform() { return screens_->platform(); }
    std::unique_ptr<test::Screens> screens_;
};

// One row per place, named like "bestadd1 in Label39(0)" for an array element or "bestadd333 in
// Label43" for a single box.
void TestBestTimes::eachCellShowsInItsOwnBoxOnly_data() {
    QTest::addColumn<int>("place");
    QCOMPARE(std::size(places), std::size_t(76));
    for (int i = 0; i < 76; ++i) {
        const Place& p = places[i];
        const QString where = p.index < 0 ? QString::fromUtf8(p.box) : QStringLiteral("%1(%2)").arg(p.box).arg(p.index);
        QTest::newRow(qPrintable(QStringLiteral("%1 in %2").arg(p.cell, where))) << i;
    }
}

// Gives one cell a value that no other row uses. bestadd1 at place 8 gets the number 108 and must
// show " 108". Once its own caption is removed, every other box must join to the empty string, so
// the value leaks nowhere else.
void TestBestTimes::eachCellShowsInItsOwnBoxOnly() {
    QFETCH(int, place);
    const Place& p = places[place];
    const QString cell = QString::fromUtf8(p.cell);
    switch (p.shown) {
    case Time: cellNamed(cell) = CellValue::number(100 + place); break;
    case Level: cellNamed(cell) = CellValue::text(QString::number(place)); break;
    case Darts: cellNamed(cell) = CellValue::text(QStringLiteral("Champion.")); break;
    }
    const QString expected = p.shown == Time    ? QStringLiteral(" %1").arg(100 + place)
                             : p.shown == Level ? QStringLiteral("level %1").arg(place)
                                                : QStringLiteral("Champion.");
    QStringList boxes = valueBoxes(showBoard());
    QCOMPARE(boxes.at(place), expected);
    boxes.removeAt(place);
    QCOMPARE(boxes.join(QString()), QString());
}

// Zero in any stored form shows nothing, whether a 16-bit 0 or the text "0", and this holds for
// levels too. Numbers stored as text, double or 32-bit all show the same way.
void TestBestTimes::aCellShowsInItsFormat_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<CellValue>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("best time as the text 34") << "bestmaketen" << CellValue::text(QStringLiteral("34")) << " 34";
    QTest::newRow("best time as the double 34") << "bestadd1" << CellValue::number(34) << " 34";
    QTest::newRow("best time as a 32-bit 7") << "bestsub2" << CellValue::int32(7) << " 7";
    QTest::newRow("16-bit 0 after NEW shows nothing") << "besttables" << CellValue::int16(0) << "";
    QTest::newRow("the text 0 shows nothing") << "bestmaketen" << CellValue::text(QStringLiteral("0")) << "";
    QTest::newRow("levelfactor as the text 2") << "levelfactor" << CellValue::text(QStringLiteral("2")) << "level 2";
    QTest::newRow("levelperfection as the double 5") << "levelperfection" << CellValue::number(5) << "level 5";
    QTest::newRow("level 0 shows nothing") << "leveladdsearch" << CellValue::int16(0) << "";
    QTest::newRow("darts round unchanged") << "bestdarts" << CellValue::text(QStringLiteral("Second")) << "Second";
    QTest::newRow("darts empty text after NEW") << "bestdarts" << CellValue::text(QString()) << "";
    QTest::newRow("bestmentmulneg from a loaded file") << "bestmentmulneg" << CellValue::number(61) << " 61";
}

// Every place of the named cell is compared, so a cell listed in two boxes would need both to
// match.
void TestBestTimes::aCellShowsInItsFormat() {
    QFETCH(QString, cell);
    QFETCH(CellValue, value);
    QFETCH(QString, shown);
    cellNamed(cell) = value;
    besttimes& board = showBoard();
    for (const Place& p : places)
        if (cell == QLatin1String(p.cell)) QCOMPARE(board.c(p.box, p.index).caption(), shown);
}

// A board shown with no record set must have its title, all 76 value boxes and namebox empty, and
// it must pick up pupilname when shown again.
void TestBestTimes::anEmptyRecordLeavesTheBoardEmpty() {
    besttimes& board = showBoard();
    QCOMPARE(board.window()->windowTitle(), QStringLiteral("Best times"));
    QCOMPARE(valueBoxes(board).join(QString()), QString());
    QCOMPARE(board.c("namebox").caption(), QString());
    Module1.pupilname = CellValue::text(QStringLiteral("Ann Smith"));
    QCOMPARE(showBoard().c("namebox").caption(), QStringLiteral("Ann Smith"));
}

// Command2 must print exactly once, an image equal to the board's own, without any message and
// with the board left open.
void TestBestTimes::printPrintsTheBoardAsShown() {
    Module1.pupilname = CellValue::text(QStringLiteral("Ann"));
    Module1.bestadd1 = CellValue::number(34);
    besttimes& board = showBoard();
    test::click(board.c("Command2"));
    QCOMPARE(platform().printed.size(), 1);
    const QImage printed = platform().printed.front();
    QCOMPARE(printed, board.image());
    QVERIFY(platform().shown.isEmpty());
    QVERIFY(board.isVisible());

    // The page a printer would get, printed to a file.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("board.pdf"));
    {
        // The writer lives in its own block so that it is destroyed, and the file finished, before
        // the file is opened and read.
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        QVERIFY(printOnPage(writer, printed));
    }
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    // Beyond the "%PDF-" header, only a size above 10000 bytes is required.
    QVERIFY(file.size() > 10000);
}

void TestBestTimes::printWithoutAPrinterOrFailingSaysSo_data() {
    QTest::addColumn<PrintResult>("result");
    QTest::addColumn<QString>("message");
    QTest::newRow("no printer") << PrintResult::NoPrinter << "No printer is available.";
    QTest::newRow("print fails") << PrintResult::Failed << "The best times could not be printed.";
    // A cancelled print dialog expects no message at all.
    QTest::newRow("print dialog cancelled") << PrintResult::Cancelled << "";
}

void TestBestTimes::printWithoutAPrinterOrFailingSaysSo() {
    QFETCH(PrintResult, result);
    QFETCH(QString, message);
    Module1.bestadd1 = CellValue::number(34);
    besttimes& board = showBoard();
    platform().printResult = result;
    // The OK answer is scripted before the click so the message box the failure raises can be
    // answered. Its count is then checked as 0 or 1, and bestadd1 must come through unchanged.
    if (!message.isEmpty()) platform().answerOk(message);
    test::click(board.c("Command2"));
    QCOMPARE(platform().shown.size(), message.isEmpty() ? 0 : 1);
    QVERIFY(board.isVisible());
    QCOMPARE(Module1.bestadd1, CellValue::number(34));
}

// Both Command1 and closing the window must unload the board and make the menu active again, and
// neither may ask the platform to quit.
void TestBestTimes::exitAndTheCloseButtonReturnToTheMenu() {
    test::openMenu();
    mainmenu& menu = form<mainmenu>();
    besttimes& board = form<besttimes>();
    board.ShowOver(menu);
    QVERIFY(board.active());
    test::click(board.c("Command1"));
    QVERIFY(!board.loaded());
    QVERIFY(menu.active());
    board.ShowOver(menu);
    board.window()->close();
    QVERIFY(!board.loaded());
    QVERIFY(menu.active());
    QVERIFY(!platform().quitCalled);
}

QTEST_MAIN(TestBestTimes)
#include "tst_besttimes.moc"
