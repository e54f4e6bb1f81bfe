// Writes the screenshots of docs/screens/: each screen played through its
// real widgets to a state worth showing, then its image saved as <name>.png in
// the folder given. Usage: screens <folder> [QtTest options]

#include "app/cover.h"
#include "app/trainer.h"
#include "drillplay.h"
#include "dartplay.h"
#include "fourplay.h"
#include "levelplay.h"
#include "menus.h"
#include "midquestion.h"
#include "record/besttimes.h"
#include "record/module1.h"
#include "searchplay.h"
#include "snapplay.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace quillory;
using namespace quillory::ui;
using namespace quillory::test;

class Screenshots : public ScreenTest {
    Q_OBJECT
public:
    explicit Screenshots(const QString& folder) : folder_(folder) {}

private Q_SLOTS:
    void titleAndMainMenu();
    void topicMenus();
    void drills();
    void stepScreens_data();
    void stepScreens();
    void fourInARow();
    void twoPlayerFourInARow();
    void snap();
    void tournament();
    void dartBoards_data();
    void dartBoards();
    void factorRace();
    void perfectionSquare();
    void sumSearch();
    void sumSearchForTwo();
    void bestTimes();
    void fileDialogs();

private:
    void save(Form& f, const QString& name) {
        QVERIFY(f.image().save(QDir(folder_).filePath(name + QStringLiteral(".png"))));
    }
    QString folder_;
};

void Screenshots::titleAndMainMenu() {
    startTrainer();
    save(form<cover>(), QStringLiteral("cover"));
    click(form<cover>().c("Command1"));
    save(form<mainmenu>(), QStringLiteral("mainmenu"));
}

// Each menu as it first appears.
void Screenshots::topicMenus() {
    for (const char* name : {"addmenu", "submenu", "mulmenu", "divmenu", "pairmenu"}) {
        Form& m = *FormRuntime::get().form(QString::fromUtf8(name));
        m.Show();
        save(m, QString::fromUtf8(name));
        m.Unload();
    }
}

// Each drill in the middle of a go, a wrong answer half typed.
void Screenshots::drills() {
    setMenuCells(QStringLiteral("addlevel=2 sublevel=4 divlevel=1 addneg=1 subdec=1 mulneg=1 divneg=1"));
    for (const char* name : {"add11", "sub11", "mul11", "mentmul", "div11", "maketen", "makeany", "maketensub",
                             "makeanysub", "maketentimes", "maketendiv"}) {
        Form& f = drill(QString::fromUtf8(name));
        f.Show();
        click(f.c("Command11"));
        tick(f, 3);
        enter(f, solve(f));
        tick(f, 4);
        typeInto(answerBox(f), QStringLiteral("-18"));
        save(f, QString::fromUtf8(name));
        f.Unload();
    }
}

void Screenshots::stepScreens_data() {
    QTest::addColumn<QString>("form");
    for (const MidQuestion& m : midQuestions()) QTest::newRow(m.form) << QString::fromUtf8(m.form);
}

// Each screen worked box by box, half way through a question.
void Screenshots::stepScreens() {
    QFETCH(QString, form);
    save(playMidQuestion(platform(), midQuestion(form)), form);
}

// Three counters each, the pupil's next two numbers picked.
void Screenshots::fourInARow() {
    fourinarow& f = startAgainstComputer(platform());
    for (int cell : {505, 809, 804}) {
        claim(f, cell);
        think(f);
    }
    pickNumbers(f, 6, 5);
    save(f, QStringLiteral("fourinarow"));
}

void Screenshots::twoPlayerFourInARow() {
    twoplayerfourinarow& f = namedPairGame(QStringLiteral("Ann"), QStringLiteral("Bob"));
    for (int cell : {505, 506, 606, 405, 707}) claim(f, cell);
    pickNumbers(f, 6, 5);
    save(f, QStringLiteral("twoplayerfourinarow"));
}

// Level 2 under way, a card just claimed.
void Screenshots::snap() {
    twoplayersnap& f = playSnap(platform(), 1, QStringLiteral("Ann"), QStringLiteral("Bob"), {{1, 4}, {7, 20}, {13, 30}});
    ticks(f, 90 * 5 + 40);
    press(f, QStringLiteral("l"));
    ticks(f, 20);
    save(f, QStringLiteral("twoplayersnap"));
}

// The second turn of a round, the new score being typed.
void Screenshots::tournament() {
    ScriptedPlatform& p = platform();
    darts& f = openTournament();
    click(f.c("Command1"));
    pupilDart(p, f, 0, treble20, QStringLiteral("241"));
    pupilDart(p, f, 1, treble20, QStringLiteral("181"));
    pupilDart(p, f, 2, treble20, QStringLiteral("121"), onTarget);
    pupilDart(p, f, 0, treble20, QStringLiteral("61"));
    throwDart(p, f, 1, treble11, 3, dartplay::tournamentScatter);
    typeInto(f.c("newtarget"), QStringLiteral("28"));
    save(f, QStringLiteral("darts"));
}

void Screenshots::dartBoards_data() {
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("dart") << QByteArray("Command8") << QByteArray("dart");
    QTest::newRow("doubledarts") << QByteArray("Command9") << QByteArray("doubledarts");
    QTest::newRow("quaddarts") << QByteArray("Command11") << QByteArray("quaddarts");
}

// Each match board mid-match: a dart in the treble 20 and its sum typed.
void Screenshots::dartBoards() {
    QFETCH(QByteArray, button);
    QFETCH(QByteArray, name);
    Form& f = openDartMatch(button.constData(), name.constData());
    startMatch(platform(), f);
    throwDart(platform(), f, 0, treble20, 2);
    const int scored = f.c("text3").caption().toInt() * (f.c("text4").caption() == u"Treble" ? 3 : 1);
    typeInto(f.c("newtargetcom"), QString::number(301 - scored));
    save(f, QString::fromLatin1(name));
}

// 24's factors found, 18's under way with a wrong one among them.
void Screenshots::factorRace() {
    factor& f = openFactor();
    start(f, platform(), 24);
    for (const char* v : {"1", "2", "3", "4", "6", "8", "12", "24"}) {
        if (QByteArray(v) == "24") nextNumber(platform(), 18);
        answer(f, QString::fromUtf8(v));
    }
    answer(f, QStringLiteral("9"));
    answer(f, QStringLiteral("2"));
    f.c("factorbox", 3).setText(QStringLiteral("6"));
    tick(f, 20);
    save(f, QStringLiteral("factor"));
}

// A shuffled square part filled, two cells run out of time, a product typed.
void Screenshots::perfectionSquare() {
    perfection& f = openPerfection();
    click(f.c("Command1"));
    for (int k = 0; k < 13; ++k) {
        if (k == 4 || k == 9) {
            for (int t = 0; t < 10; ++t) f.c("Timer1").fireTimer();
        } else {
            answerCell(f, true);
        }
    }
    f.c("Timer1").fireTimer();
    f.c("Timer1").fireTimer();
    typeInto(f.c("answers", f.curcell), QString::number(product(f)));
    save(f, QStringLiteral("perfection"));
}

// Two sums laid and a third begun.
void Screenshots::sumSearch() {
    search& f = searchOnAnUnscriptedBoard(platform());
    QVERIFY(layTwoAndBeginAThird(f, 1).size() >= 3);
    save(f, QStringLiteral("search"));
}

void Screenshots::sumSearchForTwo() {
    search2& f = search2OnAnUnscriptedBoard(platform());
    const auto twelveTicks = [&f] {
        for (int i = 0; i < 12; ++i) f.c("Timer1").fireTimer();
    };
    QVERIFY(layTwoAndBeginAThird(f, 2, twelveTicks).size() >= 3);
    save(f, QStringLiteral("search2"));
}

// The board filled from a sample record: times, levels and a darts round.
void Screenshots::bestTimes() {
    Module1.pupilname = CellValue::text(QStringLiteral("Ann Smith"));
    int seconds = 18;
    for (const RecordCell& cell : recordCells) {
        if (cell.format == BoardFormat::Time && seconds % 3 != 0) Module1.*cell.cell = CellValue::number(seconds);
        seconds += 7;
        if (seconds > 95) seconds -= 70;
    }
    Module1.bestmaketen = CellValue::text(QStringLiteral("34"));
    Module1.leveladdsearch = CellValue::text(QStringLiteral("4"));
    Module1.levelsubsearch = CellValue::text(QStringLiteral("2"));
    Module1.leveltimessearch = CellValue::text(QStringLiteral("3"));
    Module1.levelperfection = CellValue::number(6);
    Module1.levelfactor = CellValue::text(QStringLiteral("5"));
    Module1.bestdarts = CellValue::text(QStringLiteral("Semi-final"));
    form<besttimes>().Show();
    save(form<besttimes>(), QStringLiteral("besttimes"));
}

// Both dialogs as they open over a long folder of pupil files.
void Screenshots::fileDialogs() {
    QTemporaryDir dir;
    const QString deep = QDir(dir.path()).filePath(QStringLiteral("Pupils of class four/Spring term"));
    QVERIFY(QDir().mkpath(deep + QStringLiteral("/older")));
    for (const char* name : {"TOM.DAT", "ann.dat", "Bob.Dat", "notes.txt"}) {
        QFile file(QDir(deep).filePath(QString::fromUtf8(name)));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("x") == 1);
    }
    const QString before = QDir::currentPath();
    QDir::setCurrent(deep);
    mainmenu& menu = openMenu();
    Filesystem& loader = openLoader(menu);
    save(loader, QStringLiteral("Filesystem"));
    click(loader.c("cmdcancel"));
    platform().type(QStringLiteral("Ann"));
    click(menu.c("Command2"));
    save(exitAndSave(platform(), menu), QStringLiteral("Filesave"));
    QDir::setCurrent(before);
}

int main(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') {
        std::fputs("usage: screens <folder> [QtTest options]\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QStringList arguments = app.arguments();
    const QString folder = QDir(arguments.takeAt(1)).absolutePath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "screens: cannot make %s\n", qPrintable(folder));
        return 2;
    }
    // The fonts the trainer shows, also for screens reached without its start.
    installFontSubstitutions();
    Screenshots shots(folder);
    return QTest::qExec(&shots, arguments);
}

#include "screens.moc"
