/*
 * Drives the program's load and save dialogs with real widget events in a scratch working folder,
 * then checks three things: the files on disk, the boxes the scripted platform showed, and the
 * pupil's fields in Module1. Before each test, init makes a fresh temporary folder, makes it the
 * current directory and builds a new test::Screens. After each test, cleanup checks that every
 * queued box answer was used, then tears things down in reverse order. Tests queue answers with
 * answerOk or answer before the action that raises a box, and read platform().shown afterwards.
 * The helpers in the anonymous namespace find list rows by trimmed caption and click them through
 * the viewport, so the dialogs' own handlers run.
 */
#include "menus.h"
#include "record/filesave.h"
#include "record/filesystem.h"
#include "record/pupilfile.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextDocument>

using namespace quillory;
using namespace quillory::ui;

namespace {

// Compared exactly against the box texts the dialogs show, so any change of wording in the dialogs
// fails these tests.
const QString alreadyThere = QStringLiteral("There is already a file with this name. Use a different filename.");
const QString selectFirst = QStringLiteral("You must first select a file!");

// Gives an empty array when the file cannot be opened, so a missing file and an empty file compare
// alike.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY only returns from this helper on failure; the failure is recorded but the calling test
// carries on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A record another run saved: a name and a few results of each kind.
PupilRecord bobsRecord() {
    // Mixes text, number and int16 cells, so a round trip must keep each value's kind as well as
    // its content; every other cell keeps its default.
    PupilRecord record;
    record[0] = CellValue::text(QStringLiteral("Bob"));
    record[1] = CellValue::text(QStringLiteral("41"));
    record[3] = CellValue::number(27);
    record[74] = CellValue::text(QStringLiteral("Final"));
    record[76] = CellValue::int16(3);
    return record;
}

// Both sides are trimmed, so row indentation and stray spaces in the caption do not matter; gives
// the first matching row, or null when none matches.
QListWidgetItem* itemOf(Control& list, const QString& caption) {
    // Folder rows are indented by their depth.
    auto* widget = static_cast<QListWidget*>(list.widget());
    for (int row = 0; row < widget->count(); ++row)
        if (widget->item(row)->text().trimmed() == caption.trimmed()) return widget->item(row);
    return nullptr;
}

// A click on a row of a list, as the pupil makes it.
void choose(Control& list, const QString& caption) {
    // QVERIFY2 returns early when the row is absent, so no click is made at a null item's rect.
    QListWidgetItem* item = itemOf(list, caption);
    QVERIFY2(item, qPrintable(caption + QStringLiteral(" is not in ") + list.name()));
    auto* widget = static_cast<QListWidget*>(list.widget());
    // Clicks the row's centre inside the viewport, so the list's own selection and signal handling
    // runs as for a real click, instead of setting the current row directly.
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier, widget->visualItemRect(item).center());
}

void doubleClick(Control& list, const QString& caption) {
    // Same lookup and early return as choose.
    QListWidgetItem* item = itemOf(list, caption);
    QVERIFY2(item, qPrintable(caption + QStringLiteral(" is not in ") + list.name()));
    auto* widget = static_cast<QListWidget*>(list.widget());
    const QPoint at = widget->visualItemRect(item).center();
    // A single click comes first so the row is already current when the double click arrives, as
    // with a real mouse.
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

}  // namespace

// Each private slot is one QtTest test; a slot ending in _data supplies the rows for the slot of
// the same name.
class TestFileDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void bothDialogsOpenOnTheWorkingFolder();
    void loadOpensWithNoFileChosen();
    void saveOpensWithNoFileChosen();
    void theFolderLabelKeepsALongPathOnOneLine();
    void aFolderNamedLikeMarkupIsShownAsWritten();
    void theNameRulesDecideTheSavedName_data();
    void theNameRulesDecideTheSavedName();
    void anExistingFileIsNotReplacedWithoutALoad();
    void aLinkByTheNameIsNeverFollowedOutOfTheFolder();
    void savedRecordComesBackInANewRun();
    void afterLoadExitSavesBackToTheLoadedFile();
    void afterLoadOnlyTheLoadedFileIsReplaced();
    void aFailedSaveKeepsTheProgramAndTheRecord();
    void aFileThatIsNoPupilFileChangesNothing_data();
    void aFileThatIsNoPupilFileChangesNothing();
    void loadOpensOnlyTheFileChosenInTheList();
    void doubleClickingAFileLoadsIt();
    void theFolderListMovesTheFileList();
    void anUnreadableDriveGivesDriveError();
    void cancelAndTheCloseButtonLeaveTheRecord();

private:
    // The name is queued on the platform before Command2 is clicked, so it is ready when that
    // command takes its input.
    mainmenu& newPupil(const QString& name) {
        mainmenu& menu = test::openMenu();
        platform().type(name);
        test::click(menu.c("Command2"));
        return menu;
    }
    // Clearing first makes the typed text replace whatever an earlier step left; typing key by key
    // runs the box's key handling.
    void typeName(Filesave& dialog, const QString& name) {
        dialog.c("txtfilename").setText(QString());
        test::typeInto(dialog.c("txtfilename"), name);
    }
    // Every refusal is a box with OK only, no icon and no title of its own.
    void lastBoxIsARefusal(const QString& text) {
        // Fails before last() is called on an empty list.
        QVERIFY(!platform().shown.isEmpty());
        const test::ScriptedPlatform::Box& box = platform().shown.last();
        QCOMPARE(box.text, text);
        QCOMPARE(box.buttons, Buttons::OK);
        QCOMPARE(box.icon, Icon::None);
        QCOMPARE(box.title, applicationTitle);
    }
    // A key pressed where the focus fell in the dialog, as the pupil presses it.
    void pressAtFocus(Form& dialog, Qt::Key key) {
        // Checking the focus widget's window keeps the key from going to some other window that
        // happens to hold the focus.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && focus->window() == dialog.window());
        QTest::keyClick(focus, key);
    }
    // The dialog's window takes the focus, as on the pupil's desktop.
    void cameUp(Form& dialog) { QVERIFY(QTest::qWaitForWindowActive(dialog.window())); }
    // No row of the file list chosen and nothing in the name box.
    void nothingChosen(Form& dialog) {
        QCOMPARE(dialog.c("txtfilename").text(), QString());
        // -1 means no current row; the selection check separately catches a selected row without a
        // current index.
        QCOMPARE(dialog.c("filfiles").listIndex(), -1);
        QVERIFY(static_cast<QListWidget*>(dialog.c("filfiles").widget())->selectedItems().isEmpty());
    }
    // Builds paths under the scratch folder rather than the current directory, which several tests
    // move.
    QString tmp(const QString& name) const { return QDir(dir_->path()).filePath(name); }
    test::ScriptedPlatform& platform() { return screens_->platform(); }

    // Destroyed in cleanup before the current directory is restored and before dir_ is removed.
    std::unique_ptr<test::Screens> screens_;
    std::unique_ptr<QTemporaryDir> dir_;
    // The directory that was current before init, put back in cleanup.
    QString oldCurrent_;
};

void TestFileDialogs::init() {
    screens_.reset();  // a failed cleanup left the last run behind
    dir_ = std::make_unique<QTemporaryDir>();
    oldCurrent_ = QDir::currentPath();
    QDir::setCurrent(dir_->path());
    // Created only after the current directory is set, so the program starts in the scratch
    // folder.
    screens_ = std::make_unique<test::Screens>();
}

void TestFileDialogs::cleanup() {
    // Guarded because platform() dereferences screens_, which a failed init may have left empty.
    if (screens_) QVERIFY2(platform().scriptUsed(), "a scripted box was never shown");
    screens_.reset();
    // Restored before dir_ is destroyed, since some systems cannot remove a folder that is still
    // the current directory.
    QDir::setCurrent(oldCurrent_);
    dir_.reset();
}

void TestFileDialogs::bothDialogsOpenOnTheWorkingFolder() {
    // Different letter cases, a .txt file and a subfolder, so the listing shows exactly which
    // entries the *.DAT filter keeps.
    writeFile(tmp(QStringLiteral("TOM.DAT")), "x");
    writeFile(tmp(QStringLiteral("ann.dat")), "x");
    writeFile(tmp(QStringLiteral("notes.txt")), "x");
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("sub")));
    mainmenu& menu = test::openMenu();
    Filesystem& loader = test::openLoader(menu);
    QVERIFY(loader.active());
    QCOMPARE(loader.window()->windowTitle(), QStringLiteral("LOAD"));
    QCOMPARE(loader.window()->size(), QSize(px(7770), px(3615)));
    QVERIFY(!loader.c("txtfilename").enabled());
    QCOMPARE(loader.c("cbofiletype").items(), QStringList{QStringLiteral("wrenfield files (*.DAT)")});
    QCOMPARE(loader.c("cbofiletype").listIndex(), 0);
    QVERIFY(!static_cast<QComboBox*>(loader.c("cbofiletype").widget())->isEditable());
    // The pattern matches whatever the letter case.
    QCOMPARE(loader.c("filfiles").items(), (QStringList{QStringLiteral("ann.dat"), QStringLiteral("TOM.DAT")}));
    QCOMPARE(loader.c("lbldirname").caption(), QDir::toNativeSeparators(QDir::currentPath()));
    // The subfolder is the last row of the folder list, below the chain that ends at the current
    // folder; it is trimmed because rows are indented.
    QCOMPARE(loader.c("dirdirectory").items().last().trimmed(), QStringLiteral("sub"));
    QCOMPARE(loader.c("drvdrive").caption(), QDir::toNativeSeparators(QDir::rootPath()));
    QVERIFY(loader.c("cmdOK").isDefault());
    // Cancelling returns to the menu with nothing loaded, so the save dialog below is reached for
    // a new pupil.
    test::click(loader.c("cmdcancel"));

    platform().type(QStringLiteral("Ann"));
    test::click(menu.c("Command2"));
    Filesave& saver = test::exitAndSave(platform(), menu);
    QCOMPARE(saver.window()->windowTitle(), QStringLiteral("SAVE"));
    QVERIFY(saver.c("txtfilename").enabled());
    QCOMPARE(saver.c("filfiles").items(), (QStringList{QStringLiteral("ann.dat"), QStringLiteral("TOM.DAT")}));
    QCOMPARE(saver.fileFolder(), QDir::currentPath());
    // Opening and closing both dialogs must leave the current directory where init put it.
    QCOMPARE(QDir::currentPath(), QDir(dir_->path()).absolutePath());
}

// The file list chose its first file as it took the focus on opening, so Enter
// loaded whichever pupil sorted first.
void TestFileDialogs::loadOpensWithNoFileChosen() {
    // savePupilFile returns an empty string on success; ann.DAT sorts first, so it is the file the
    // old behaviour would have loaded.
    QCOMPARE(savePupilFile(tmp(QStringLiteral("ann.DAT")), bobsRecord()), QString());
    writeFile(tmp(QStringLiteral("zoe.DAT")), "x");
    mainmenu& menu = test::openMenu();
    Filesystem& loader = test::openLoader(menu);
    cameUp(loader);
    QVERIFY(loader.c("filfiles").hasFocus());  // the name box is disabled: the list is first
    nothingChosen(loader);
    // The answer is queued before the key, because the refusal box appears during the key press.
    platform().answerOk(selectFirst);
    pressAtFocus(loader, Qt::Key_Return);
    lastBoxIsARefusal(selectFirst);
    QVERIFY(loader.isVisible());
    QVERIFY(Module1.pupilname.isEmpty());
    // Zero here means no pupil has been taken on.
    QCOMPARE(int(Module1.pupilactive), 0);
    // A key moving through the list is a choice.
    pressAtFocus(loader, Qt::Key_Down);
    // Down from no current row lands on the first row, which also copies its name into the box.
    QCOMPARE(loader.c("txtfilename").text(), QStringLiteral("ann.DAT"));
    pressAtFocus(loader, Qt::Key_Return);
    // The load dialog is unloaded once the file has been read into Module1.
    QVERIFY(!loader.loaded());
    QCOMPARE(Module1.pupilname, CellValue::text(QStringLiteral("Bob")));
}

void TestFileDialogs::saveOpensWithNoFileChosen() {
    // Arbitrary content, checked at the end to prove that no refusal wrote the file.
    writeFile(tmp(QStringLiteral("ann.DAT")), "somebody's file");
    mainmenu& menu = newPupil(QStringLiteral("Ann"));
    Filesave& saver = test::exitAndSave(platform(), menu);
    cameUp(saver);
    // In the save dialog the name box is enabled, so it, not the list as in the load dialog, takes
    // the first focus.
    QVERIFY(saver.c("txtfilename").hasFocus());
    nothingChosen(saver);
    platform().answerOk(QStringLiteral("File not selected!"));
    pressAtFocus(saver, Qt::Key_Return);
    lastBoxIsARefusal(QStringLiteral("File not selected!"));
    // Tabbing into the list chooses nothing either.
    pressAtFocus(saver, Qt::Key_Tab);
    QVERIFY(saver.c("filfiles").hasFocus());
    nothingChosen(saver);
    platform().answerOk(QStringLiteral("File not selected!"));
    pressAtFocus(saver, Qt::Key_Return);
    // A refusal leaves the dialog up, the program running and the existing file as it was.
    QVERIFY(saver.isVisible());
    QVERIFY(!platform().quitCalled);
    QCOMPARE(readFile(tmp(QStringLiteral("ann.DAT"))), QByteArray("somebody's file"));
    // Down still chooses a row after the refusals, which fills in the box.
    pressAtFocus(saver, Qt::Key_Down);
    QCOMPARE(saver.c("txtfilename").text(), QStringLiteral("ann.DAT"));
}

// The path wrapped at its separators and the label showed only its first folder.
void TestFileDialogs::theFolderLabelKeepsALongPathOnOneLine() {
    // A path long enough to need shortening in the label, with spaces in it.
    const QString deep = tmp(QStringLiteral("Pupils of class four/Spring term"));
    QVERIFY(QDir().mkpath(deep));
    QDir::setCurrent(deep);
    mainmenu& menu = test::openMenu();
    Filesystem& loader = test::openLoader(menu);
    const QString path = QDir::toNativeSeparators(deep);
    auto* label = static_cast<LabelWidget*>(loader.c("lbldirname").widget());
    QCOMPARE(loader.c("lbldirname").caption(), path);
    QCOMPARE(label->toolTip(), path);
    QVERIFY(!label->wordWrap());
    const QString shown = label->shownText();
    // U+2026 is the ellipsis character; the text before it must be the start of the path and the
    // text after it the end, so the path is cut in its middle.
    const qsizetype cut = shown.indexOf(QChar(0x2026));
    QVERIFY2(cut > 0, qPrintable(shown));
    QVERIFY(path.startsWith(shown.left(cut)));
    QVERIFY(path.endsWith(shown.mid(cut + 1)));
    // The shortened text must fit the label's width on one line.
    QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width());
    // A short path is shown whole.
    loader.c("lbldirname").setCaption(QStringLiteral("/"));
    QCOMPARE(label->shownText(), QStringLiteral("/"));
    QCOMPARE(label->toolTip(), QStringLiteral("/"));
}

// A folder's name is anybody's text: its tooltip shows it as written, like the label.
void TestFileDialogs::aFolderNamedLikeMarkupIsShownAsWritten() {
    // A folder name that Qt would take for rich text if it were put into the tooltip unescaped.
    const QString odd = tmp(QStringLiteral("<b>class</b> <img src=x>"));
    QVERIFY(QDir().mkpath(odd));
    QDir::setCurrent(odd);
    mainmenu& menu = test::openMenu();
    Filesystem& loader = test::openLoader(menu);
    const QString path = QDir::toNativeSeparators(odd);
    const QString tip = loader.c("lbldirname").widget()->toolTip();
    QTextDocument shown;
    // Reads the tooltip the way Qt shows it, so the check holds whether the tooltip is plain text
    // or escaped rich text.
    if (Qt::mightBeRichText(tip)) shown.setHtml(tip);
    else shown.setPlainText(tip);
    QCOMPARE(shown.toPlainText(), path);
}

void TestFileDialogs::theNameRulesDecideTheSavedName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("savedAs");  // empty: refused
    QTest::addColumn<QString>("message");
    const QString invalid = QStringLiteral("Invalid filename");
    // Taken together the rows say: a name without an extension gets .DAT, a .dat of any case is
    // kept as typed, the part before it is at most eight characters, there is at most one dot, and
    // no spaces, path or reserved characters are allowed.
    QTest::newRow("tom gets .DAT") << "tom" << "tom.DAT" << "";
    QTest::newRow("tom.dat as typed") << "tom.dat" << "tom.dat" << "";
    QTest::newRow("Tom.Dat as typed") << "Tom.Dat" << "Tom.Dat" << "";
    QTest::newRow("TOM.DAT as typed") << "TOM.DAT" << "TOM.DAT" << "";
    QTest::newRow("8 letters accepted") << "abcdefgh" << "abcdefgh.DAT" << "";
    QTest::newRow("9 letters refused") << "abcdefghi" << "" << invalid;
    QTest::newRow("8 letters .dat accepted") << "abcdefgh.dat" << "abcdefgh.dat" << "";
    QTest::newRow("9 letters .dat refused") << "abcdefghi.dat" << "" << invalid;
    QTest::newRow("to.m refused") << "to.m" << "" << invalid;
    QTest::newRow("a.b.dat refused") << "a.b.dat" << "" << invalid;
    // An empty part before .dat is accepted.
    QTest::newRow(".dat alone accepted") << ".dat" << ".dat" << "";
    QTest::newRow("my name refused after .DAT") << "my name" << "" << invalid;
    QTest::newRow("slash refused") << "my/pupil" << "" << invalid;
    QTest::newRow("backslash refused") << "my\\pupil" << "" << invalid;
    QTest::newRow("colon refused") << "c:tom" << "" << invalid;
    QTest::newRow("star refused") << "tom*" << "" << invalid;
    QTest::newRow("question mark refused") << "tom?" << "" << invalid;
    QTest::newRow("double quote refused") << "\"tom\"" << "" << invalid;
    QTest::newRow("angle brackets refused") << "<tom>" << "" << invalid;
    QTest::newRow("bar refused") << "to|m" << "" << invalid;
    QTest::newRow("control character refused") << "to\x01m" << "" << invalid;
    // An empty box gives its own box text rather than the invalid-name one.
    QTest::newRow("empty box") << "" << "" << "File not selected!";
}

void TestFileDialogs::theNameRulesDecideTheSavedName() {
    QFETCH(QString, typed);
    QFETCH(QString, savedAs);
    QFETCH(QString, message);
    mainmenu& menu = newPupil(QStringLiteral("Ann"));
    Filesave& dialog = test::exitAndSave(platform(), menu);
    // Only refused rows queue an answer; an accepted row shows no box, and an unused answer would
    // fail cleanup.
    if (!message.isEmpty()) platform().answerOk(message);
    // Control characters cannot be typed; they come in by pasting.
    if (typed.contains(QChar(1))) dialog.c("txtfilename").setText(typed);
    else typeName(dialog, typed);
    // Confirms the box holds exactly the typed text, so the refusal comes from the dialog's rules
    // and not from the box filtering keys.
    QCOMPARE(dialog.c("txtfilename").text(), typed);
    test::pressEnter(dialog.c("txtfilename"));  // Enter is OK
    // Hidden is included so that ".dat", a hidden name on Unix, still shows up as written.
    const QStringList written = QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (savedAs.isEmpty()) {
        lastBoxIsARefusal(message);
        QVERIFY(written.isEmpty());
        QVERIFY(!platform().quitCalled);
        QVERIFY(dialog.isVisible());
        // After a refusal the box is emptied for a fresh try.
        QCOMPARE(dialog.c("txtfilename").text(), QString());
    } else {
        QCOMPARE(written, QStringList{savedAs});
        // The file must hold exactly the serialised current record.
        QCOMPARE(readFile(tmp(savedAs)), writePupilFile(currentRecord()));
        QVERIFY(platform().quitCalled);
        QVERIFY(FormRuntime::get().ended());
    }
}

void TestFileDialogs::anExistingFileIsNotReplacedWithoutALoad() {
    writeFile(tmp(QStringLiteral("tom.DAT")), "somebody else's file");
    mainmenu& menu = newPupil(QStringLiteral("Ann"));
    Filesave& dialog = test::exitAndSave(platform(), menu);
    platform().answerOk(alreadyThere);
    // "tom" becomes tom.DAT, which matches the existing file, so it is refused as already there.
    typeName(dialog, QStringLiteral("tom"));
    test::click(dialog.c("cmdOK"));
    lastBoxIsARefusal(alreadyThere);
    QCOMPARE(dialog.c("txtfilename").text(), QString());
    // Double-clicking the file in the list is choosing it and pressing OK.
    platform().answerOk(alreadyThere);
    // The second queued answer is for the same refusal, reached this time through the list.
    doubleClick(dialog.c("filfiles"), QStringLiteral("tom.DAT"));
    QCOMPARE(readFile(tmp(QStringLiteral("tom.DAT"))), QByteArray("somebody else's file"));
    QVERIFY(!platform().quitCalled);
}

void TestFileDialogs::aLinkByTheNameIsNeverFollowedOutOfTheFolder() {
    // A link left in the folder under the name, pointing at a file that does
    // not exist yet somewhere else: the save must not create that file.
    QTemporaryDir elsewhere;
    const QString target = QDir(elsewhere.path()).filePath(QStringLiteral("planted.DAT"));
    // Creates a link named tom.DAT that points at a file not yet created; on Unix QFile::link
    // makes a symbolic link.
    QVERIFY(QFile::link(target, tmp(QStringLiteral("tom.DAT"))));
    mainmenu& menu = newPupil(QStringLiteral("Ann"));
    Filesave& dialog = test::exitAndSave(platform(), menu);
    // The dangling link counts as an existing file, so the save is refused with the same box as
    // for a real file.
    platform().answerOk(alreadyThere);
    typeName(dialog, QStringLiteral("tom"));
    test::click(dialog.c("cmdOK"));
    QVERIFY(!QFileInfo::exists(target));
    // The link itself must remain, not be replaced by a regular file.
    QVERIFY(QFileInfo(tmp(QStringLiteral("tom.DAT"))).isSymLink());
    QVERIFY(!platform().quitCalled);
    QVERIFY(dialog.isVisible());
}

void TestFileDialogs::savedRecordComesBackInANewRun() {
    mainmenu& menu = newPupil(QStringLiteral("Ann"));
    // Number and text values in different cells, so the reload must keep each kind.
    Module1.bestadd1 = CellValue::number(34);
    Module1.bestmaketen = CellValue::text(QStringLiteral("34"));
    Module1.bestdarts = CellValue::text(QStringLiteral("Champion."));
    Module1.levelfactor = CellValue::text(QStringLiteral("2"));
    // Taken after the changes, just before saving, to compare with what the new run reads back.
    const PupilRecord saved = currentRecord();
    Filesave& dialog = test::exitAndSave(platform(), menu);
    typeName(dialog, QStringLiteral("ann"));
    test::pressEnter(dialog.c("txtfilename"));
    QVERIFY(platform().quitCalled);

    // A new run: Module1 starts empty, as the next line checks.
    screens_->restart();
    QCOMPARE(Module1.pupilname, CellValue());
    mainmenu& again = test::openMenu();
    Filesystem& loader = test::openLoader(again);
    choose(loader.c("filfiles"), QStringLiteral("ann.DAT"));
    QCOMPARE(loader.c("txtfilename").text(), QStringLiteral("ann.DAT"));
    test::click(loader.c("cmdOK"));
    QVERIFY(!loader.loaded());
    QVERIFY(currentRecord() == saved);
    QCOMPARE(Module1.bestmaketen, CellValue::text(QStringLiteral("34")));
    QCOMPARE(Module1.bestadd1, CellValue::number(34));
    QCOMPARE(int(Module1.pupilactive), 1);
    // After a load fileloaded is an int16 one and currentfile holds the bare file name.
    QCOMPARE(Module1.fileloaded, CellValue::int16(1));
    QCOMPARE(Module1.currentfile, CellValue::text(QStringLiteral("ann.DAT")));
    QVERIFY(again.active());
    // With a pupil loaded, the commands that start or load a pupil are disabled.
    QVERIFY(!again.c("Command2").enabled());
    QVERIFY(!again.c("Command3").enabled());
}

void TestFileDialogs::afterLoadExitSavesBackToTheLoadedFile() {
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("class")));
    const QString loaded = tmp(QStringLiteral("class/TOM.DAT"));
    QCOMPARE(savePupilFile(loaded, bobsRecord()), QString());
    // A file of the same name in the working folder, which saving back must leave alone; the save
    // goes to the loaded file's full path.
    writeFile(tmp(QStringLiteral("TOM.DAT")), "a same-named file in the working folder");
    mainmenu& menu = test::openMenu();
    Filesystem& loader = test::openLoader(menu);
    doubleClick(loader.c("dirdirectory"), QStringLiteral("class"));
    choose(loader.c("filfiles"), QStringLiteral("TOM.DAT"));
    test::click(loader.c("cmdOK"));
    QCOMPARE(Module1.pupilname, CellValue::text(QStringLiteral("Bob")));

    // A shorter record than the file holds: no old bytes may stay behind it.
    Module1.bestdarts = CellValue::text(QString());
    Module1.bestmaketen = CellValue();
    const qint64 before = QFileInfo(loaded).size();
    test::exitAndSave(platform(), menu);  // saves at once, with no name to type
    QVERIFY(platform().quitCalled);
    QCOMPARE(readFile(loaded), writePupilFile(currentRecord()));
    // Exactly nine bytes shorter, proving the file was truncated to the new record and not only
    // overwritten over its start.
    QCOMPARE(QFileInfo(loaded).size(), before - 9);
    QCOMPARE(readFile(tmp(QStringLiteral("TOM.DAT"))), QByteArray("a same-named file in the working folder"));
}

void TestFileDialogs::afterLoadOnlyTheLoadedFileIsReplaced() {
    // A loaded name the rules refuse: the dialog stays for a new name.
    QCOMPARE(savePupilFile(tmp(QStringLiteral("longname12.dat")), bobsRecord()), QString());
    writeFile(tmp(QStringLiteral("other.DAT")), "another pupil");
    mainmenu& menu = test::openMenu();
    Filesystem& loader = test::openLoader(menu);
    choose(loader.c("filfiles"), QStringLiteral("longname12.dat"));
    test::click(loader.c("cmdOK"));

    // Answers are queued in the order the boxes appear: the save question first, then the refusal
    // of the loaded name.
    platform().answer(vbYes, QStringLiteral("Do you want to save?"));
    platform().answerOk(QStringLiteral("Invalid filename"));
    test::click(menu.c("Command1"));
    Filesave& dialog = form<Filesave>();
    // The refused loaded name is not offered in the box.
    QCOMPARE(dialog.c("txtfilename").text(), QString());
    platform().answerOk(alreadyThere);
    typeName(dialog, QStringLiteral("other"));
    test::click(dialog.c("cmdOK"));
    // other.DAT exists, so it is refused and its content stays.
    QCOMPARE(readFile(tmp(QStringLiteral("other.DAT"))), QByteArray("another pupil"));
    typeName(dialog, QStringLiteral("bob"));
    test::click(dialog.c("cmdOK"));
    QVERIFY(platform().quitCalled);
    // The accepted new name receives the loaded record, unchanged.
    QCOMPARE(readFile(tmp(QStringLiteral("bob.DAT"))), writePupilFile(bobsRecord()));
}

void TestFileDialogs::aFailedSaveKeepsTheProgramAndTheRecord() {
    // The loaded file's folder is gone by the time the pupil leaves (a stick pulled out).
    QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("stick/class")));
    QCOMPARE(savePupilFile(tmp(QStringLiteral("stick/class/BOB.DAT")), bobsRecord()), QString());
    mainmenu& menu = test::openMenu();
    Filesystem& loader = test::openLoader(menu);
    doubleClick(loader.c("dirdirectory"), QStringLiteral("stick"));
    doubleClick(loader.c("dirdirectory"), QStringLiteral("class"));
    choose(loader.c("filfiles"), QStringLiteral("BOB.DAT"));
    test::click(loader.c("cmdOK"));
    // Removed after the load, so saving back to the loaded path has to fail.
    QVERIFY(QDir(tmp(QStringLiteral("stick"))).removeRecursively());

    platform().answer(vbYes, QStringLiteral("Do you want to save?"));
    // An answer with no text takes whatever box comes next; the text is then checked only by its
    // start.
    platform().answerOk();
    test::click(menu.c("Command1"));
    QVERIFY(platform().shown.last().text.startsWith(QStringLiteral("The file could not be saved")));
    Filesave& dialog = form<Filesave>();
    QVERIFY(dialog.isVisible());
    QVERIFY(!platform().quitCalled);
    // The failure must not end the form runtime nor change the record in memory.
    QVERIFY(!FormRuntime::get().ended());
    QVERIFY(currentRecord() == bobsRecord());

    // A folder where the file should go: the save fails and the pupil can try again.
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("tom.DAT")));
    dialog.c("txtfilename").setText(QString());
    // Returns the dialog to the scratch folder through its row in the folder list, after clearing
    // the box.
    doubleClick(dialog.c("dirdirectory"), QDir(dir_->path()).dirName());
    platform().answerOk();
    typeName(dialog, QStringLiteral("tom"));
    // A folder by the name is not taken as an existing file; the write itself fails and the
    // failure box is shown.
    test::click(dialog.c("cmdOK"));
    QVERIFY(platform().shown.last().text.startsWith(QStringLiteral("The file could not be saved")));
    QVERIFY(QFileInfo(tmp(QStringLiteral("tom.DAT"))).isDir());
    QVERIFY(!platform().quitCalled);
    // Cancel after the failures returns to the menu with the record still in memory.
    test::click(dialog.c("cmdcancel"));
    QVERIFY(menu.active());
    QVERIFY(currentRecord() == bobsRecord());
}

void TestFileDialogs::aFileThatIsNoPupilFileChangesNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QByteArray whole = writePupilFile(bobsRecord());
    QTest::newRow("truncated after 40 values") << whole.left(100);
    QTest::newRow("an empty file") << QByteArray();
    QByteArray badTag = whole;
    // The byte is set to 7, a value the loader must not accept.
    badTag[badTag.size() - 4] = 7;  // levelfactor's tag
    QTest::newRow("an unknown tag in the last value") << badTag;
    QTest::newRow("a text file") << QByteArray("Dear diary, today I did sums.\n");
}

void TestFileDialogs::aFileThatIsNoPupilFileChangesNothing() {
    QFETCH(QByteArray, bytes);
    writeFile(tmp(QStringLiteral("odd.DAT")), bytes);
    mainmenu& menu = test::openMenu();
    // Set before the snapshot, so the check below also proves a failed load does not wipe this
    // run's results.
    Module1.bestadd1 = CellValue::number(30);  // a result earned without a record
    const PupilRecord before = currentRecord();
    Filesystem& loader = test::openLoader(menu);
    choose(loader.c("filfiles"), QStringLiteral("odd.DAT"));
    platform().answerOk(QStringLiteral("This is not a pupil file."));
    test::click(loader.c("cmdOK"));
    QVERIFY(currentRecord() == before);
    QCOMPARE(int(Module1.pupilactive), 0);
    QVERIFY(Module1.fileloaded.isEmpty());
    QVERIFY(Module1.currentfile.isEmpty());
    QVERIFY(loader.isVisible());
    // A rejected file is only read, never rewritten.
    QCOMPARE(readFile(tmp(QStringLiteral("odd.DAT"))), bytes);
}

void TestFileDialogs::loadOpensOnlyTheFileChosenInTheList() {
    QCOMPARE(savePupilFile(tmp(QStringLiteral("BOB.DAT")), bobsRecord()), QString());
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("empty")));
    mainmenu& menu = test::openMenu();
    Filesystem& loader = test::openLoader(menu);
    // OK with no row chosen and nothing in the box.
    platform().answerOk(selectFirst);
    test::click(loader.c("cmdOK"));
    lastBoxIsARefusal(selectFirst);
    // The name stays in the box after moving to another folder, where no such file is chosen.
    choose(loader.c("filfiles"), QStringLiteral("BOB.DAT"));
    doubleClick(loader.c("dirdirectory"), QStringLiteral("empty"));
    QCOMPARE(loader.c("txtfilename").text(), QStringLiteral("BOB.DAT"));
    // The box still holds BOB.DAT, but the empty folder has no such row chosen, so OK is refused
    // again.
    platform().answerOk(selectFirst);
    test::click(loader.c("cmdOK"));
    QVERIFY(Module1.pupilname.isEmpty());
    QCOMPARE(int(Module1.pupilactive), 0);
    QVERIFY(loader.isVisible());
}

void TestFileDialogs::doubleClickingAFileLoadsIt() {
    QCOMPARE(savePupilFile(tmp(QStringLiteral("BOB.DAT")), bobsRecord()), QString());
    mainmenu& menu = test::openMenu();
    // Results of this run are replaced by the file's, kinds and all.
    for (const RecordCell& cell : recordCells) Module1.*cell.cell = CellValue::number(9);
    doubleClick(test::openLoader(menu).c("filfiles"), QStringLiteral("BOB.DAT"));
    QVERIFY(!form<Filesystem>().loaded());
    QVERIFY(currentRecord() == bobsRecord());
    // currentpath holds the full path, not just the name.
    QCOMPARE(Module1.currentpath, tmp(QStringLiteral("BOB.DAT")));
}

void TestFileDialogs::theFolderListMovesTheFileList() {
    QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("a/b")));
    writeFile(tmp(QStringLiteral("a/b/deep.DAT")), "x");
    mainmenu& menu = test::openMenu();
    Filesystem& loader = test::openLoader(menu);
    Control& folders = loader.c("dirdirectory");
    doubleClick(folders, QStringLiteral("a"));
    doubleClick(folders, QStringLiteral("b"));
    QCOMPARE(loader.c("filfiles").items(), QStringList{QStringLiteral("deep.DAT")});
    QCOMPARE(loader.c("lbldirname").caption(), QDir::toNativeSeparators(tmp(QStringLiteral("a/b"))));
    // The chain from the root down, the folder itself chosen.
    QCOMPARE(folders.items().first(), QDir::toNativeSeparators(QDir::rootPath()));
    QCOMPARE(folders.caption().trimmed(), QStringLiteral("b"));
    // Back up to the working folder through its row in the chain.
    doubleClick(folders, folders.items().at(folders.listIndex() - 2));
    QCOMPARE(loader.fileFolder(), QDir(dir_->path()).absolutePath());
    // Empty because the working folder itself has no .DAT files.
    QVERIFY(loader.c("filfiles").items().isEmpty());
    // Browsing the folder list does not change the process's current directory.
    QCOMPARE(QDir::currentPath(), QDir(dir_->path()).absolutePath());
}

void TestFileDialogs::anUnreadableDriveGivesDriveError() {
    mainmenu& menu = test::openMenu();
    Filesystem& loader = test::openLoader(menu);
    Control& drives = loader.c("drvdrive");
    // A drive with no disk in it.
    drives.setItems({QDir::toNativeSeparators(QDir::rootPath()), QStringLiteral("/no-such-drive")});
    drives.setListIndex(1);
    platform().answerOk(QStringLiteral("Drive error!"));
    // fireClick runs the drive list's click handler as a pupil's choice would.
    drives.fireClick();
    QCOMPARE(platform().shown.last().title, QStringLiteral("Error"));
    QCOMPARE(platform().shown.last().icon, Icon::Exclamation);
    // After the error the drive list goes back to the drive the folders are on, and the folder
    // stays.
    QCOMPARE(drives.listIndex(), 0);
    QCOMPARE(loader.fileFolder(), QDir(dir_->path()).absolutePath());
    // Choosing the drive the folder list is on again leaves it in its folder.
    drives.fireClick();
    QCOMPARE(loader.fileFolder(), QDir(dir_->path()).absolutePath());
    // A drive that can be read (a stick, mounted here): the folder list moves to its root.
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("stick")));
    const QString stick = QDir(dir_->path()).absoluteFilePath(QStringLiteral("stick"));
    drives.setItems({QDir::toNativeSeparators(QDir::rootPath()), QDir::toNativeSeparators(stick)});
    // The second entry now names a readable folder.
    drives.setListIndex(1);
    drives.fireClick();
    QCOMPARE(loader.fileFolder(), stick);
    QCOMPARE(loader.c("lbldirname").caption(), QDir::toNativeSeparators(stick));
}

void TestFileDialogs::cancelAndTheCloseButtonLeaveTheRecord() {
    QCOMPARE(savePupilFile(tmp(QStringLiteral("BOB.DAT")), bobsRecord()), QString());
    mainmenu& menu = newPupil(QStringLiteral("Ann"));
    const PupilRecord before = currentRecord();
    Filesave& saver = test::exitAndSave(platform(), menu);
    typeName(saver, QStringLiteral("ann"));
    // Cancel with a typed name must not save under it.
    test::click(saver.c("cmdcancel"));
    QVERIFY(!saver.loaded());
    QVERIFY(menu.active());
    QVERIFY(currentRecord() == before);
    // Shown again to test the window's close button, which must not save or quit either.
    saver.Show();
    saver.window()->close();
    QVERIFY(!saver.loaded());
    QVERIFY(!platform().quitCalled);
    // Neither way out wrote any file starting with ann.
    QVERIFY(QDir(dir_->path()).entryList({QStringLiteral("ann*")}, QDir::Files).isEmpty());

    screens_->restart();
    mainmenu& again = test::openMenu();
    Filesystem& loader = test::openLoader(again);
    choose(loader.c("filfiles"), QStringLiteral("BOB.DAT"));
    // Closing the load dialog with a row chosen must not load it.
    loader.window()->close();
    QVERIFY(!loader.loaded());
    QVERIFY(again.active());
    QVERIFY(Module1.pupilname.isEmpty());
    QVERIFY(Module1.fileloaded.isEmpty());
    QVERIFY(Module1.currentfile.isEmpty());
}

// QTEST_MAIN builds the QApplication and runs the slots; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
