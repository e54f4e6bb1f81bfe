/*
 * Checks the pupil-file codec and its file handling without a screen. A record is 77 values in a
 * row, each a two-byte little-endian tag followed by its data: tag 0 has no data, 2 is a 16-bit
 * integer, 3 a 32-bit integer, 5 a double, and 8 a text stored as a two-byte length and that many
 * code-page-1252 bytes. writePupilFile and readPupilFile work on bytes in memory, while
 * savePupilFile, loadPupilFile and fileexists work on paths in temporary folders, whose contents
 * show what a save leaves behind. The worked example from pupilbytes.h, the record after NEW with
 * Ann, is shared with the screen test.
 */
#include "pupilbytes.h"
#include "record/pupilfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace quillory;

// Lets CellValue be a column of the data-driven tests below.
Q_DECLARE_METATYPE(quillory::CellValue)

namespace {

using test::annAfterNew;
using test::hex;

// Puts the value in the first cell, the one the tests call the name; the other cells stay as a
// fresh record has them, and are written as two zero bytes each.
PupilRecord recordWithName(const CellValue& name) {
    PupilRecord record;
    record[0] = name;
    return record;
}

// QVERIFY returns from this helper only, so a failed open lets the calling test go on and fail at
// its later checks.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// An unreadable path gives empty bytes, so a comparison fails instead of the test stopping here.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// The pupil-file codec and its file handling, without a screen.
class TestPupilFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachKindIsWrittenAsItsTagAndData_data();
    void eachKindIsWrittenAsItsTagAndData();
    void everyKindRoundTripsWithItsKind();
    void aCharacterTheCodePageLacksIsWrittenAsQuestionMark();
    void everyByteOfATextSurvivesALoadAndASave();
    void aShortFileIsRefusedAtEveryLength();
    void anUnknownTagIsRefused_data();
    void anUnknownTagIsRefused();
    void bytesAfterTheLastValueAreIgnored();
    void fileexistsOnlyForAFileThatOpens();
    void aSaveReplacesTheWholeFile();
    void aFailedSaveLeavesWhatWasThere();
    void loadSaysWhyItRefuses();
    void theKindsTheProgramWritesInACell_data();
    void theKindsTheProgramWritesInACell();
};

// Each row is one value for the first cell and the exact bytes the file must start with.
void TestPupilFile::eachKindIsWrittenAsItsTagAndData_data() {
    QTest::addColumn<CellValue>("value");
    QTest::addColumn<QByteArray>("bytes");
    // Tag 8, length 3, then the bytes for A, n and n.
    QTest::newRow("the name Ann") << CellValue::text(QStringLiteral("Ann")) << hex("08000300416E6E");
    QTest::newRow("16-bit 0") << CellValue::int16(0) << hex("02000000");
    // -2 as a 16-bit two's complement is 0xFFFE, stored low byte first.
    QTest::newRow("16-bit -2") << CellValue::int16(-2) << hex("0200FEFF");
    QTest::newRow("empty") << CellValue() << hex("0000");
    // 34.0 is 0x4041000000000000 as an IEEE double; stored little-endian it ends in 41 40.
    QTest::newRow("best time 34 as a double") << CellValue::number(34) << hex("05000000000000004140");
    // The same best time as a text is tag 8 with two digit bytes, so the kind, not only the
    // number, decides the bytes.
    QTest::newRow("best time 34 as the text 34") << CellValue::text(QStringLiteral("34")) << hex("080002003334");
    QTest::newRow("empty text") << CellValue::text(QString()) << hex("08000000");
    // 70000 is 0x00011170, stored as 70 11 01 00.
    QTest::newRow("32-bit 70000") << CellValue::int32(70000) << hex("030070110100");
    // In code page 1252, é is E9 and € is 80, one byte each, so the length is 2.
    QTest::newRow("e acute and euro in 1252") << CellValue::text(QStringLiteral(u"é€")) << hex("08000200E980");
}

void TestPupilFile::eachKindIsWrittenAsItsTagAndData() {
    QFETCH(CellValue, value);
    QFETCH(QByteArray, bytes);
    const QByteArray file = writePupilFile(recordWithName(value));
    QCOMPARE(file.left(bytes.size()).toHex(' '), bytes.toHex(' '));
    // The 76 cells after the first are empty at two bytes each, so only the first value may change
    // the size.
    QCOMPARE(file.size(), bytes.size() + 76 * 2);
}

void TestPupilFile::everyKindRoundTripsWithItsKind() {
    PupilRecord record;
    const CellValue kinds[] = {
        CellValue::text(QStringLiteral("Zoë O’Brien")), CellValue::text(QStringLiteral("34")), CellValue::number(34),
        CellValue::text(QString()), CellValue(), CellValue::int16(-32768), CellValue::int32(-2147483647 - 1),
        CellValue::number(12.75), CellValue::text(QStringLiteral("Champion.")), CellValue::int16(0),
    };
    // The 10 kinds repeat over all cells, cell i taking kind i mod 10, and include the lowest
    // value of both integer sizes; INT32_MIN is spelled -2147483647 - 1 because 2147483648 does
    // not fit an int literal.
    for (std::size_t i = 0; i < record.size(); ++i) record[i] = kinds[i % std::size(kinds)];
    const QByteArray bytes = writePupilFile(record);
    const PupilFileRead read = readPupilFile(bytes);
    QVERIFY(read.record);
    // Reading must stop exactly at the end of what was written.
    QCOMPARE(read.consumed, bytes.size());
    for (std::size_t i = 0; i < record.size(); ++i) {
        // The kind is checked on its own, so a value that comes back as another kind fails here.
        QCOMPARE(int((*read.record)[i].kind()), int(record[i].kind()));
        QCOMPARE((*read.record)[i], record[i]);
    }
}

void TestPupilFile::aCharacterTheCodePageLacksIsWrittenAsQuestionMark() {
    // A letter outside the code page and one outside the basic plane are one "?" each.
    const QByteArray bytes = writePupilFile(recordWithName(CellValue::text(QStringLiteral(u"Ann ā😀"))));
    // Length 6: "Ann " plus one 3F for ā and one for the emoji's whole surrogate pair.
    QCOMPARE(bytes.left(10).toHex(' '), hex("08000600416E6E203F3F").toHex(' '));
    // The question marks are real bytes, so they read back as text, not as the lost letters.
    QCOMPARE((*readPupilFile(bytes).record)[0], CellValue::text(QStringLiteral("Ann ??")));
}

void TestPupilFile::everyByteOfATextSurvivesALoadAndASave() {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(char(b));
    // Length 00 01, low byte first, is 256: every byte value once, in order.
    QByteArray file = hex("08000001") + all;
    // Cells 2 to 77 are empty, which completes the record.
    for (int i = 1; i < 77; ++i) file += hex("0000");
    const PupilFileRead read = readPupilFile(file);
    QVERIFY(read.record);
    QCOMPARE((*read.record)[0].asText().size(), 256);
    // Writing the read record gives back the same bytes, so no byte is lost or changed in either
    // direction of the text conversion.
    QCOMPARE(writePupilFile(*read.record).toHex(), file.toHex());
}

void TestPupilFile::aShortFileIsRefusedAtEveryLength() {
    const QByteArray whole = annAfterNew();
    // Every prefix, from 0 bytes up to one short of the whole example, must be refused with Short,
    // so no cut point reads as a record.
    for (qsizetype length = 0; length < whole.size(); ++length) {
        const PupilFileRead read = readPupilFile(whole.left(length));
        QVERIFY2(!read.record, qPrintable(QStringLiteral("%1 bytes read as a record").arg(length)));
        QCOMPARE(int(read.fault), int(PupilFileFault::Short));
    }
    // A text whose length runs past the end of the file.
    QCOMPARE(int(readPupilFile(hex("0800FFFF414243")).fault), int(PupilFileFault::Short));
}

// Each row names the 1-based cell to overwrite and the two tag bytes put there.
void TestPupilFile::anUnknownTagIsRefused_data() {
    QTest::addColumn<int>("record");
    QTest::addColumn<QByteArray>("tag");
    QTest::newRow("tag 1 in the name") << 1 << hex("0100");
    QTest::newRow("tag 4 in record 2") << 2 << hex("0400");
    QTest::newRow("tag 7 in record 40") << 40 << hex("0700");
    QTest::newRow("tag 9 in record 77") << 77 << hex("0900");
    // The bytes 00 08, read low byte first, are 0x0800, not the text tag 8, so byte order matters.
    QTest::newRow("tag 0x0800 (text tag big-endian)") << 10 << hex("0008");
    QTest::newRow("tag 0xFFFF") << 76 << hex("FFFF");
}

void TestPupilFile::anUnknownTagIsRefused() {
    QFETCH(int, record);
    QFETCH(QByteArray, tag);
    // Every value empty, so record n starts at byte 2 * (n - 1).
    QByteArray file(2 * 77, '\0');
    // For cell 77 this is byte 152, the last two of the 154.
    file.replace(2 * (record - 1), 2, tag);
    const PupilFileRead read = readPupilFile(file);
    QVERIFY(!read.record);
    QCOMPARE(int(read.fault), int(PupilFileFault::UnknownTag));
}

void TestPupilFile::bytesAfterTheLastValueAreIgnored() {
    // A file written over a longer one without cutting it keeps the longer
    // file's tail: the record ends at its last value.
    const QByteArray file = annAfterNew() + hex("0500DEADBEEF08000900");
    const PupilFileRead read = readPupilFile(file);
    QVERIFY(read.record);
    // 195 is the length of the worked example; the appended tag 5 and tag 8 are never read.
    QCOMPARE(read.consumed, 195);
    QCOMPARE((*read.record)[0], CellValue::text(QStringLiteral("Ann")));
}

void TestPupilFile::fileexistsOnlyForAFileThatOpens() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tom.DAT"));
    writeFile(file, "x");
    // A path counts only if it opens as a file: a folder and a missing name both give false.
    QVERIFY(fileexists(file));
    QVERIFY(!fileexists(dir.path()));
    QVERIFY(!fileexists(dir.filePath(QStringLiteral("nobody.DAT"))));
}

void TestPupilFile::aSaveReplacesTheWholeFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tom.DAT"));
    writeFile(path, QByteArray(4000, 'x'));
    PupilRecord record = recordWithName(CellValue::text(QStringLiteral("Al")));
    // An empty message means the save succeeded.
    QCOMPARE(savePupilFile(path, record), QString());
    // No old tail is left after a shorter record.
    QCOMPARE(readFile(path), writePupilFile(record));
    const PupilFileLoaded loaded = loadPupilFile(path);
    QCOMPARE(int(loaded.outcome), int(PupilFileLoad::Loaded));
    QCOMPARE(*loaded.record, record);
    // The save leaves no other file in the folder beside the pupil file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("tom.DAT")});
}

void TestPupilFile::aFailedSaveLeavesWhatWasThere() {
    QTemporaryDir dir;
    const PupilRecord record = recordWithName(CellValue::text(QStringLiteral("Al")));
    // A folder that does not exist makes the save fail with a message.
    QVERIFY(!savePupilFile(dir.filePath(QStringLiteral("gone/tom.DAT")), record).isEmpty());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("tom.DAT")));
    // A folder standing where the file should go also fails the save and is left in place.
    QVERIFY(!savePupilFile(dir.filePath(QStringLiteral("tom.DAT")), record).isEmpty());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("tom.DAT"))).isDir());
    // Hidden entries are listed too, so a leftover temporary file would show here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("tom.DAT")});
}

void TestPupilFile::loadSaysWhyItRefuses() {
    QTemporaryDir dir;
    // A missing path and a folder both come back as CannotOpen.
    QCOMPARE(int(loadPupilFile(dir.filePath(QStringLiteral("missing.DAT"))).outcome), int(PupilFileLoad::CannotOpen));
    QCOMPARE(int(loadPupilFile(dir.path()).outcome), int(PupilFileLoad::CannotOpen));
    const QString foreign = dir.filePath(QStringLiteral("notes.DAT"));
    writeFile(foreign, "Dear diary, today I did sums.");
    const PupilFileLoaded loaded = loadPupilFile(foreign);
    // A file that opens but does not decode as a record is NotAPupilFile, and no record is given.
    QCOMPARE(int(loaded.outcome), int(PupilFileLoad::NotAPupilFile));
    QVERIFY(!loaded.record);
}

// Each row names a record cell, a kind, and whether the program ever stores that kind in that
// cell.
void TestPupilFile::theKindsTheProgramWritesInACell_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("written");
    using K = CellValue::Kind;
    QTest::addRow("bestadd1 empty") << "bestadd1" << int(K::Empty) << true;
    QTest::addRow("bestadd1 a double from add11") << "bestadd1" << int(K::Double) << true;
    QTest::addRow("bestadd1 never 16-bit: NEW keeps it") << "bestadd1" << int(K::Int16) << false;
    QTest::addRow("bestadd1 never a text") << "bestadd1" << int(K::Text) << false;
    QTest::addRow("bestmaketen a text from maketen") << "bestmaketen" << int(K::Text) << true;
    QTest::addRow("bestmaketen 16-bit 0 from NEW") << "bestmaketen" << int(K::Int16) << true;
    QTest::addRow("bestmaketen never a double") << "bestmaketen" << int(K::Double) << false;
    QTest::addRow("bestsub33 a double or NEW's 0") << "bestsub33" << int(K::Int16) << true;
    QTest::addRow("levelfactor a text from factor") << "levelfactor" << int(K::Text) << true;
    QTest::addRow("levelperfection a double from perfection") << "levelperfection" << int(K::Double) << true;
    QTest::addRow("bestdarts the empty text from NEW") << "bestdarts" << int(K::Text) << true;
    QTest::addRow("pupilname the typed name") << "pupilname" << int(K::Text) << true;
    QTest::addRow("bestmentmulneg nothing writes it") << "bestmentmulneg" << int(K::Double) << false;
    QTest::addRow("levelfourinarow nothing writes it") << "levelfourinarow" << int(K::Int16) << false;
    QTest::addRow("no cell is ever 32-bit") << "besttables" << int(K::Int32) << false;
}

void TestPupilFile::theKindsTheProgramWritesInACell() {
    QFETCH(QString, cell);
    QFETCH(int, kind);
    QFETCH(bool, written);
    // The cell is looked up by its name in recordCells; a name that is not there fails the test
    // before kindWritten is asked.
    const auto row = std::find_if(recordCells.begin(), recordCells.end(),
                                  [&](const RecordCell& r) { return cell == QLatin1String(r.name); });
    QVERIFY(row != recordCells.end());
    QCOMPARE(kindWritten(*row, CellValue::Kind(kind)), written);
}

QTEST_GUILESS_MAIN(TestPupilFile)
#include "tst_pupilcodec.moc"
