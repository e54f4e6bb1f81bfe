/*
 * Moves the pupil record between Module1 and the bytes of a pupil file. currentRecord and
 * restoreRecord copy cells through the member pointers of recordCells, so index i of a record is
 * cell i of that table. Saving encodes each value as its tag and data with writeValue and hands
 * the bytes to a QSaveFile. Loading reads the file into memory first, then readValue walks it with
 * a Reader cursor until 77 values are read or a fault stops it. Texts pass through the code-page
 * converters in both directions.
 */
#include "record/pupilfile.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <cstring>

namespace quillory {

PupilRecord currentRecord() {
    PupilRecord record;
    for (std::size_t i = 0; i < recordCells.size(); ++i) record[i] = Module1.*recordCells[i].cell;
    return record;
}

void restoreRecord(const PupilRecord& record) {
    for (std::size_t i = 0; i < recordCells.size(); ++i) Module1.*recordCells[i].cell = record[i];
}

namespace {

// 0x80 to 0x9F. The five bytes the code page leaves undefined stand for the
// control characters of the same number, so every byte survives a load and a save.
constexpr char16_t high1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char to1252(char32_t c) {
    // Code points below 0x80 and from 0xA0 to 0xFF are the same byte in the code page: U+00E9 is
    // written as byte 0xE9.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (high1252[i] == c) return static_cast<char>(0x80 + i);
    // Any other code point that the table does not list becomes a single question mark.
    return '?';
}

class Reader {
public:
    explicit Reader(QByteArrayView bytes) : bytes_(bytes) {}
    // Counts the bytes left; take and takeBytes do no check of their own, so every read must be
    // preceded by has.
    bool has(qsizetype n) const { return bytes_.size() - at_ >= n; }
    template <typename T>
    T take() {
        T value;
        std::memcpy(&value, bytes_.data() + at_, sizeof value);
        at_ += sizeof value;
        return qFromLittleEndian(value);
    }
    QByteArrayView takeBytes(qsizetype n) {
        const QByteArrayView out = bytes_.sliced(at_, n);
        at_ += n;
        return out;
    }
    qsizetype at() const { return at_; }

private:
    QByteArrayView bytes_;
    qsizetype at_ = 0;
};

// One value, or the fault that stops the read.
PupilFileFault readValue(Reader& in, CellValue& out) {
    if (!in.has(2)) return PupilFileFault::Short;
    // The tag's two bytes are taken before the tag is checked, so an unknown tag leaves the cursor
    // after it and consumed counts it.
    switch (static_cast<PupilTag>(in.take<quint16>())) {
    case PupilTag::Empty: out = CellValue(); return PupilFileFault::None;
    case PupilTag::Int16:
        if (!in.has(2)) return PupilFileFault::Short;
        out = CellValue::int16(in.take<qint16>());
        return PupilFileFault::None;
    case PupilTag::Int32:
        if (!in.has(4)) return PupilFileFault::Short;
        out = CellValue::int32(in.take<qint32>());
        return PupilFileFault::None;
    case PupilTag::Double: {
        if (!in.has(8)) return PupilFileFault::Short;
        // The double is carried as its 64-bit pattern so that the byte swap works on an integer,
        // then copied into a double unchanged.
        const quint64 bits = in.take<quint64>();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        out = CellValue::number(value);
        return PupilFileFault::None;
    }
    case PupilTag::Text: {
        if (!in.has(2)) return PupilFileFault::Short;
        const quint16 length = in.take<quint16>();
        // The length can reach 65535, the same bound that writeValue cuts texts to.
        if (!in.has(length)) return PupilFileFault::Short;
        out = CellValue::text(fromWindows1252(in.takeBytes(length)));
        return PupilFileFault::None;
    }
    }
    return PupilFileFault::UnknownTag;
}

template <typename T>
void put(QByteArray& out, T value) {
    const T le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

void writeValue(QByteArray& out, const CellValue& value) {
    switch (value.kind()) {
    case CellValue::Kind::Empty: put(out, quint16(PupilTag::Empty)); break;
    case CellValue::Kind::Int16:
        put(out, quint16(PupilTag::Int16));
        put(out, value.asInt16());
        break;
    case CellValue::Kind::Int32:
        put(out, quint16(PupilTag::Int32));
        put(out, value.asInt32());
        break;
    case CellValue::Kind::Double: {
        put(out, quint16(PupilTag::Double));
        const double d = value.asDouble();
        quint64 bits;
        std::memcpy(&bits, &d, sizeof bits);
        put(out, bits);
        break;
    }
    case CellValue::Kind::Text: {
        // Cut after encoding, which gives one byte for each code point, so the length always fits
        // the two-byte field.
        const QByteArray text = toWindows1252(value.asText()).left(maxTextLength);
        put(out, quint16(PupilTag::Text));
        put(out, quint16(text.size()));
        out.append(text);
        break;
    }
    }
}

}  // namespace

QString fromWindows1252(QByteArrayView bytes) {
    QString out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        // Only bytes 0x80 to 0x9F go through the table; every other byte becomes the code point of
        // the same number.
        out.append(QChar(u >= 0x80 && u < 0xA0 ? high1252[u - 0x80] : char16_t(u)));
    }
    return out;
}

QByteArray toWindows1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    // By code point, so a character outside the basic plane is one "?", not two.
    for (const char32_t c : text.toUcs4()) out.append(to1252(c));
    return out;
}

PupilFileRead readPupilFile(QByteArrayView bytes) {
    Reader in(bytes);
    PupilRecord record;
    for (CellValue& value : record) {
        const PupilFileFault fault = readValue(in, value);
        // Stops at the first fault; consumed then tells how far the read got.
        if (fault != PupilFileFault::None) return PupilFileRead{std::nullopt, fault, in.at()};
    }
    return PupilFileRead{std::move(record), PupilFileFault::None, in.at()};
}

QByteArray writePupilFile(const PupilRecord& record) {
    QByteArray out;
    for (const CellValue& value : record) writeValue(out, value);
    return out;
}

QString savePupilFile(const QString& path, const PupilRecord& record) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    const QByteArray bytes = writePupilFile(record);
    // A short write is cancelled, so commit is never reached and the file at path stays as it was.
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

PupilFileLoaded loadPupilFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {PupilFileLoad::CannotOpen, std::nullopt};
    // A file longer than any record can only hold ignored bytes past its end.
    const QByteArray bytes = file.read(maxPupilFileSize);
    // A read error is reported as a file that cannot be opened, not as a wrong file.
    if (file.error() != QFileDevice::NoError) return {PupilFileLoad::CannotOpen, std::nullopt};
    PupilFileRead read = readPupilFile(bytes);
    // Either fault, bytes ending early or an unknown tag, gives NotAPupilFile.
    if (!read.record) return {PupilFileLoad::NotAPupilFile, std::nullopt};
    return {PupilFileLoad::Loaded, std::move(read.record)};
}

}  // namespace quillory
