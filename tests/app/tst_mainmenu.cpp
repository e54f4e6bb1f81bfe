/*
 * Drives the title screen and the main menu of the trainer through the ScreenTest fixture: it
 * starts the trainer, clicks controls by their design names and checks which forms are loaded, the
 * Module1 record cells and what the scripted platform showed. Replies to message boxes and name
 * prompts are queued with type, answer, dismiss or answerOk before the click that raises the box,
 * and scriptUsed tells whether a queued box appeared. Picture tests render the SVG design
 * themselves and compare it pixel by pixel with what the cover paints, counting Backdrop paints
 * per scale. The folder tests call enterPupilFolder, which changes the process's working folder on
 * success and on refusal shows a box and writes to the stream it is given.
 */
#include "app/cover.h"
#include "app/mainmenu.h"
#include "app/trainer.h"
#include "fixture.h"
#include "ui/backdrop.h"
#include "ui/preparedpicture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <system_error>

using namespace quillory;
using namespace quillory::ui;

class TestMainMenu : public test::ScreenTest {
    Q_OBJECT
private Q_SLOTS:

    void startShowsCoverAloneAndItsButtonOpensTheMenu();
    void theTitlePictureFitsTheWindow();
    void theTitleScreenShowsItsPictureAsDrawn_data();
    void theTitleScreenShowsItsPictureAsDrawn();
    void newWithANameOpensTheRecord_data();
    void newWithANameOpensTheRecord();
    void newResetsExactlyTheListedCells();
    void exitWithoutARecordEndsAtOnce();
    void exitWithARecordAsksToSave();
    void closingTheSaveQuestionIsNoAnswer();
    void menuComingBackDisablesNewAndLoadAgain();
    void thePicturesOpenTheTopicMenus_data();
    void thePicturesOpenTheTopicMenus();
    void closingTheMenuWindowIsExit();
    void everyWindowCarriesTheProgramsIcon();
    void aPupilFolderThatCannotBeUsedIsRefusedWithABox_data();
    void aPupilFolderThatCannotBeUsedIsRefusedWithABox();
    void thePupilFolderBecomesTheWorkingFolder();
};

void TestMainMenu::startShowsCoverAloneAndItsButtonOpensTheMenu() {
    startTrainer();
    auto loaded = FormRuntime::get().loadedForms();
    // startTrainer loads the cover alone; the menu is not loaded until the cover's button is
    // clicked.
    QCOMPARE(loaded.size(), std::size_t(1));
    QCOMPARE(loaded.front()->name(), QStringLiteral("cover"));
    QCOMPARE(form<cover>().window()->windowTitle(), QStringLiteral("QUILLORY"));
    test::click(form<cover>().c("Command1"));
    // The cover is unloaded, not merely hidden, once its button opens the menu.
    QVERIFY(!form<cover>().loaded());
    mainmenu& menu = form<mainmenu>();
    QVERIFY(menu.isVisible() && menu.active());
    // With no record yet, EXIT, NEW and LOAD all start enabled; opening a record later disables
    // NEW and LOAD.
    for (const char* name : {"Command1", "Command2", "Command3"}) QVERIFY(menu.c(name).enabled());
    QCOMPARE(menu.window()->size(), QSize(px(11910), px(8520)));
}

// The title picture's box is larger than the window; the quill at its right
// edge was cut off. Beyond the window's client area there is only sky.
void TestMainMenu::theTitlePictureFitsTheWindow() {
    const FormDesign design = form<cover>().design();
    // The picture is drawn at its full box size on white, so every pixel beyond the client area
    // can be checked.
    QImage picture(px(design.pictureWidth), px(design.pictureHeight), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QSvgRenderer(design.picture).render(&painter, QRectF(picture.rect()));
    painter.end();
    const QSize client(px(design.clientWidth), px(design.clientHeight));
    // If the picture were not larger both ways, the loop below would check no pixel outside the
    // client area.
    QVERIFY(picture.width() > client.width() && picture.height() > client.height());
    // The sky changes only from top to bottom, so each row beyond the client
    // area is the colour of its own first pixel.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = y < client.height() ? client.width() : 0; x < picture.width(); ++x)
            QVERIFY2(picture.pixel(x, y) == picture.pixel(0, y), qPrintable(QStringLiteral("drawing at %1, %2").arg(x).arg(y)));
}

// The title screen copies its picture as the build rendered it; a changed
// drawing, Qt or renderer must not leave it showing anything else, and a
// larger screen scale draws the picture at its own resolution, once while
// the screen is open.
void TestMainMenu::theTitleScreenShowsItsPictureAsDrawn_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("200 %") << 2.0;
}

void TestMainMenu::theTitleScreenShowsItsPictureAsDrawn() {
    QFETCH(double, scale);
    const FormDesign design = form<cover>().design();
    const QSize pictureSize(px(design.pictureWidth), px(design.pictureHeight));
    // The image has size times scale physical pixels but paints in logical units; at 1.5, an 800
    // by 600 picture becomes 1200 by 900. Black shows any pixel left unpainted.
    auto canvas = [scale](QSize size) {
        QImage image(size * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::black);
        return image;
    };
    QImage drawn = canvas(pictureSize);
    {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        // The reference is rendered fresh with antialiasing, at the logical picture size.
        QSvgRenderer(design.picture).render(&painter, QRectF(QPointF(0, 0), QSizeF(pictureSize)));
    }
    // Only the 100 % screen paints from the prepared copy, so only there must that copy match the
    // fresh rendering exactly.
    if (scale == 1.0) {
        QFile file(QStringLiteral(":/pictures/title.prepared"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const PreparedPicture prepared = PreparedPicture::read(file.readAll());
        // The prepared copy must carry the picture's own size, or it could not stand in for it.
        QCOMPARE(prepared.size(), pictureSize);
        QImage copied = canvas(pictureSize);
        {
            QPainter painter(&copied);
            prepared.draw(painter);
        }
        QCOMPARE(copied, drawn);
    }

    // The screen itself, opened as the pupil opens it, painted twice: from
    // the prepared copy at 100 %, else rendered once for the scale and kept.
    startTrainer();
    QWidget* window = form<cover>().window();
    QImage shown = canvas(window->size());
    // The paint counters are cumulative, so only the differences across the two renders are
    // checked.
    const Backdrop::Paints before = Backdrop::paints();
    window->render(&shown);
    window->render(&shown);
    const Backdrop::Paints after = Backdrop::paints();
    // At 100 % each of the two renders draws the prepared copy; at other scales the first render
    // renders the picture once and both renders draw the kept image.
    QCOMPARE(after.prepared - before.prepared, scale == 1.0 ? 2 : 0);
    QCOMPARE(after.rendered - before.rendered, scale == 1.0 ? 0 : 1);
    QCOMPARE(after.kept - before.kept, scale == 1.0 ? 0 : 2);
    const QRect button = form<cover>().c("Command1").widget()->geometry();
    // The button's rectangle is scaled to physical pixels and grown past its inclusive
    // bottom-right corner; at scale 2 a button from (10, 20) to (109, 49) covers (20, 40) to (220,
    // 100).
    const QRect beside(button.topLeft() * scale, button.bottomRight() * scale + QPoint(scale, scale));
    // Everything outside the button must equal the reference, pixel for pixel.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (!beside.contains(x, y) && shown.pixel(x, y) != drawn.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("the title screen differs from its picture at %1, %2").arg(x).arg(y)));
}

void TestMainMenu::newWithANameOpensTheRecord_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("opens");
    QTest::newRow("a name") << "Ann Smith" << true;
    QTest::newRow("three blanks are a name") << "   " << true;
    QTest::newRow("empty name") << "" << false;  // also what Cancel returns
    // Three hundred letters are cut to mainmenu::maxNameLength before they reach the record.
    QTest::newRow("a name too long for the pupil file") << QString(300, u'n') << true;
}

void TestMainMenu::newWithANameOpensTheRecord() {
    QFETCH(QString, typed);
    QFETCH(bool, opens);
    mainmenu& menu = test::openMenu();
    Module1.bestadd1 = CellValue::number(40);
    platform().type(typed, QStringLiteral("Please enter your full name."));
    test::click(menu.c("Command2"));
    // The name is stored even when it is empty and no record opens.
    QCOMPARE(Module1.pupilname, CellValue::text(typed.left(mainmenu::maxNameLength)));
    // An opened record disables NEW and LOAD, so the two enabled states are the opposite of opens.
    QCOMPARE(int(Module1.pupilactive), opens ? 1 : 0);
    QCOMPARE(menu.c("Command2").enabled(), !opens);
    QCOMPARE(menu.c("Command3").enabled(), !opens);
    // Opening a record fills bestmaketen, while an empty name leaves it empty.
    QCOMPARE(Module1.bestmaketen.isEmpty(), !opens);
    QCOMPARE(Module1.bestadd1, CellValue::number(40));
}

void TestMainMenu::newResetsExactlyTheListedCells() {
    mainmenu& menu = test::openMenu();
    // Results earned before NEW, every cell of the record holding a double 7.
    for (const RecordCell& cell : recordCells) Module1.*cell.cell = CellValue::number(7);
    platform().type(QStringLiteral("Ann"));
    test::click(menu.c("Command2"));
    const QStringList reset = {
        QStringLiteral("bestmaketen"), QStringLiteral("bestmakeany"), QStringLiteral("bestmaketensub"),
        QStringLiteral("bestmakeanysub"), QStringLiteral("bestsub33"), QStringLiteral("besttables"),
        QStringLiteral("best2x1"), QStringLiteral("best3x1"), QStringLiteral("best2x2"), QStringLiteral("best3x2"),
        QStringLiteral("bestmaketendiv"), QStringLiteral("leveladdsearch"), QStringLiteral("levelsubsearch"),
        QStringLiteral("leveltimessearch"), QStringLiteral("leveldivsearch"), QStringLiteral("levelperfection"),
        QStringLiteral("levelfactor")};
    // The count guards the list itself, so a dropped or duplicated name cannot weaken the check.
    QCOMPARE(reset.size(), 17);
    for (const RecordCell& cell : recordCells) {
        const QString name = QString::fromUtf8(cell.name);
        const CellValue& value = Module1.*cell.cell;
        // After NEW the name is the text typed, bestdarts is empty text, the 17 listed cells are
        // the 16-bit integer 0 and every other cell keeps its 7.
        if (name == u"pupilname") QCOMPARE(value, CellValue::text(QStringLiteral("Ann")));
        else if (name == u"bestdarts") QCOMPARE(value, CellValue::text(QString()));
        else if (reset.contains(name)) QCOMPARE(value, CellValue::int16(0));
        else QCOMPARE(value, CellValue::number(7));
    }
}

void TestMainMenu::exitWithoutARecordEndsAtOnce() {
    mainmenu& menu = test::openMenu();
    // Results alone do not make EXIT ask to save; only an opened record does.
    Module1.bestadd1 = CellValue::number(30);  // results earned without a record
    test::click(menu.c("Command1"));
    // No box is shown at all, and the program quits and the form runtime ends straight away.
    QVERIFY(platform().shown.isEmpty());
    QVERIFY(platform().quitCalled);
    QVERIFY(FormRuntime::get().ended());
}

void TestMainMenu::exitWithARecordAsksToSave() {
    mainmenu& menu = test::openMenu();
    platform().type(QStringLiteral("Ann"));
    test::click(menu.c("Command2"));
    platform().answer(vbNo, QStringLiteral("Do you want to save?"));
    test::click(menu.c("Command1"));
    // The save question offers Yes and No under the title "quillory"; No still quits.
    QCOMPARE(platform().shown.last().buttons, Buttons::YesNo);
    QCOMPARE(platform().shown.last().title, QStringLiteral("quillory"));
    QVERIFY(platform().quitCalled);
}

// Closing "Do you want to save?" (its close button or Escape) counted as No and
// ended the program with the record unsaved.
void TestMainMenu::closingTheSaveQuestionIsNoAnswer() {
    mainmenu& menu = test::openMenu();
    platform().type(QStringLiteral("Ann"));
    test::click(menu.c("Command2"));
    platform().dismiss(QStringLiteral("Do you want to save?"));
    platform().dismiss(QStringLiteral("Do you want to save?"));
    platform().answer(vbYes, QStringLiteral("Do you want to save?"));
    test::click(menu.c("Command1"));
    // Both dismissals are refused, so the question stays up until Yes answers it.
    QCOMPARE(platform().refusedDismissals, 2);
    QCOMPARE(platform().shown.size(), 2);  // the name, then the one question that stayed up
    // Yes opens the Filesave form instead of quitting.
    QVERIFY(!platform().quitCalled);
    QVERIFY(FormRuntime::get().form(QStringLiteral("Filesave"))->isVisible());
}

void TestMainMenu::menuComingBackDisablesNewAndLoadAgain() {
    mainmenu& menu = test::openMenu();
    platform().type(QStringLiteral("Ann"));
    test::click(menu.c("Command2"));
    menu.Unload();
    // Reloading from the design would enable NEW and LOAD again; activating the menu disables them
    // once more while a record is open, and Command9 stays enabled.
    menu.Show();  // rebuilt from the design with NEW and LOAD enabled; activation disables them
    QVERIFY(!menu.c("Command2").enabled());
    QVERIFY(!menu.c("Command3").enabled());
    QVERIFY(menu.c("Command9").enabled());
}

void TestMainMenu::thePicturesOpenTheTopicMenus_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("opens");
    QTest::addColumn<bool>("withRecord");
    QTest::newRow("plus, no record") << "Command5" << "addmenu" << false;
    QTest::newRow("minus, with a record") << "Command6" << "submenu" << true;
    QTest::newRow("times, no record") << "Command7" << "mulmenu" << false;
    QTest::newRow("divide, with a record") << "Command8" << "divmenu" << true;
    QTest::newRow("two players, no record") << "Command9" << "pairmenu" << false;
}

void TestMainMenu::thePicturesOpenTheTopicMenus() {
    QFETCH(QString, picture);
    QFETCH(QString, opens);
    QFETCH(bool, withRecord);
    mainmenu& menu = test::openMenu();
    if (withRecord) {
        platform().type(QStringLiteral("Ann"));
        test::click(menu.c("Command2"));
    }
    test::click(menu.c(picture));
    // Each picture unloads the menu, so the topic menu is the only form left loaded, with or
    // without a record.
    QVERIFY(!menu.loaded());
    Form& topic = *FormRuntime::get().form(opens);
    QVERIFY(topic.isVisible() && topic.active());
    QCOMPARE(FormRuntime::get().loadedForms().size(), std::size_t(1));
}

void TestMainMenu::closingTheMenuWindowIsExit() {
    mainmenu& menu = test::openMenu();
    platform().type(QStringLiteral("Ann"));
    test::click(menu.c("Command2"));
    platform().answer(vbNo, QStringLiteral("Do you want to save?"));
    // Closing the window takes the EXIT path: the save question is asked and No quits.
    menu.window()->close();
    QVERIFY(platform().quitCalled);
}

// The title screen, the menu opened by its button, and the load dialog over
// it: each window shows the program's own drawing as its icon.
void TestMainMenu::everyWindowCarriesTheProgramsIcon() {
    QSvgRenderer drawing(QStringLiteral(":/quillory.svg"));
    QVERIFY(drawing.isValid());
    // The drawing is rendered at 48 by 48 on a transparent ground, in the same format the icon's
    // pixmap is converted to.
    QImage drawn(48, 48, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    drawing.render(&painter);
    painter.end();
    auto carriesOurs = [&drawn](const Form& shown) {
        QVERIFY(shown.isVisible());
        const QIcon icon = shown.window()->windowIcon();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.pixmap(48).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn);
    };
    // dressApplication sets the application icon, whose sizes are listed below.
    dressApplication();
    // Each size goes to the display with every window: none beyond what menus show.
    QList<int> sides;
    for (const QSize& size : QApplication::windowIcon().availableSizes()) sides << size.width();
    // The icon carries exactly these five sizes, in this order.
    QCOMPARE(sides, (QList<int>{16, 24, 32, 48, 64}));
    startTrainer();
    carriesOurs(form<cover>());
    test::click(form<cover>().c("Command1"));
    mainmenu& menu = form<mainmenu>();
    carriesOurs(menu);
    // LOAD opens the Filesystem form, whose window must carry the same icon.
    test::click(menu.c("Command3"));
    carriesOurs(*FormRuntime::get().form(QStringLiteral("Filesystem")));
}

void TestMainMenu::aPupilFolderThatCannotBeUsedIsRefusedWithABox_data() {
    QTest::addColumn<QString>("folder");  // under the test's own folder, or absolute
    QTest::addColumn<QString>("sentence");  // %1 is the system's words for `cause`
    QTest::addColumn<int>("cause");
    QTest::addColumn<FolderChoice>("choice");
    QTest::newRow("a file named as the folder")
        << "a file" << "is not a folder; name a folder, or move the file away." << 0 << FolderChoice::Named;
    // Regression: the system's words were expected in English.
    QTest::newRow("a folder under a file")
        << "a file/pupils" << "cannot be made (%1); name another folder." << ENOTDIR << FolderChoice::Named;
    QTest::newRow("a folder that takes no files")
        << "/proc/self" << "cannot be written; name a folder you can write in." << 0 << FolderChoice::Named;
    QTest::newRow("the default folder, from the menu, a file")
        << "a file"
        << "is not a folder; move the file away, or name a folder by starting quillory FOLDER from a terminal." << 0
        << FolderChoice::Default;
}

void TestMainMenu::aPupilFolderThatCannotBeUsedIsRefusedWithABox() {
    QFETCH(QString, folder);
    QFETCH(QString, sentence);
    QFETCH(int, cause);
    QFETCH(FolderChoice, choice);
    // The system words its causes in the machine's language.
    if (cause) sentence = sentence.arg(QString::fromLocal8Bit(std::generic_category().message(cause)));
    QTemporaryDir work;
    QFile file(work.filePath(QStringLiteral("a file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Absolute rows are used as they are; the others lie under the test's temporary folder.
    const QString path = folder.startsWith(u'/') ? folder : work.filePath(folder);
    const QString before = QDir::currentPath();
    // The box starts with a capital "The", while the error stream gets a "quillory: " prefix and a
    // lowercase "the".
    platform().answerOk(QStringLiteral("The pupil folder ") + path + u' ' + sentence);
    QTemporaryFile errors;
    QVERIFY(errors.open());
    // A second handle opened by name takes the error text, which is then read back through the
    // temporary file.
    std::FILE* stream = std::fopen(QFile::encodeName(errors.fileName()).constData(), "w");
    QVERIFY(stream);
    // A refused folder makes enterPupilFolder return false.
    QVERIFY(!enterPupilFolder(path, choice, stream));
    std::fclose(stream);
    QVERIFY(platform().scriptUsed());
    QCOMPARE(platform().shown.front().icon, Icon::Critical);
    // The stream gets the same sentence as the box, ending in one newline.
    QCOMPARE(QString::fromLocal8Bit(errors.readAll()), QStringLiteral("quillory: the pupil folder ") + path + u' ' +
                                                            sentence + u'\n');
    // A refusal leaves the working folder and the loaded forms as they were.
    QCOMPARE(QDir::currentPath(), before);
    QVERIFY(FormRuntime::get().loadedForms().empty());
}

void TestMainMenu::thePupilFolderBecomesTheWorkingFolder() {
    QTemporaryDir work;
    const QString before = QDir::currentPath();
    // Both the folder with a leading dash and its "pupils" folder inside it are missing, so both
    // must be made.
    const QString path = work.filePath(QStringLiteral("-class 4b/pupils"));
    QVERIFY(enterPupilFolder(path, FolderChoice::Named, stderr));
    const QString entered = QDir::currentPath();
    // The old working folder is restored before comparing, since a failed QCOMPARE returns at once
    // and would leave the process in the temporary folder.
    QDir::setCurrent(before);
    QCOMPARE(entered, path);
    QVERIFY(platform().shown.isEmpty());
}

// The forms are widgets, so this test needs a full GUI application.
QTEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
