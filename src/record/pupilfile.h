#pragma once
// The pupil file: the 77 values of the pupil record in record order, each a
// 2-byte little-endian kind tag and its data, with no header. Texts are one
// byte a character in the Windows-1252 code page.

#include "common/cellvalue.h"
#include "record/module1.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>

namespace quillory {

// The pupil record in file order: index 0 is pupilname, 1 to 76 the result cells.
using PupilRecord = std::array<CellValue, recordCount>;

// The record as Module1 holds it now, and Module1 set from a whole record.
PupilRecord currentRecord();
void restoreRecord(const PupilRecord& record);

// The kind tags of the file.
enum class PupilTag : quint16 { Empty = 0, Int16 = 2, Int32 = 3, Double = 5, Text = 8 };

// The longest text a value can hold: its length is kept in two bytes.
inline constexpr int maxTextLength = 0xFFFF;
// The most bytes 77 values can take; nothing after them is ever read.
inline constexpr qsizetype maxPupilFileSize = qsizetype(recordCount) * (4 + maxTextLength);

enum class PupilFileFault {
    None,
    Short,       // the bytes end before the 77th value does
    UnknownTag,  // a tag that is none of the five kinds
};

struct PupilFileRead {
    std::optional<PupilRecord> record;  // set only when all 77 values were read
    PupilFileFault fault = PupilFileFault::None;
    qsizetype consumed = 0;  // the bytes of the 77 values; what follows them is ignored
};

// Reads a whole record from the bytes of a file, or says why it cannot.
PupilFileRead readPupilFile(QByteArrayView bytes);

// The bytes of a record. A character the code page cannot hold is written as
// "?", and a text is cut at maxTextLength characters.
QByteArray writePupilFile(const PupilRecord& record);

// Texts in the Windows-1252 code page. Every byte decodes to a character of its
// own, so decoding and encoding again gives back the same bytes.
QString fromWindows1252(QByteArrayView bytes);
QByteArray toWindows1252(const QString& text);

// Replaces the file at `path` with the record, through a temporary file beside
// it that is renamed over it only when completely written: a failed save leaves
// the old file as it was. Returns the reason on failure, empty on success.
QString savePupilFile(const QString& path, const PupilRecord& record);

enum class PupilFileLoad { Loaded, CannotOpen, NotAPupilFile };
struct PupilFileLoaded {
    PupilFileLoad outcome = PupilFileLoad::CannotOpen;
    std::optional<PupilRecord> record;
};

// Opens the file read-only and reads it whole before anything is decided.
PupilFileLoaded loadPupilFile(const QString& path);

}  // namespace quillory
