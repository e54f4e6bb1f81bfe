#pragma once
// Pupil-file bytes the record tests compare with.

#include <QByteArray>
#include <QList>

namespace quillory::test {

inline QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// The worked example: "Ann" straight after NEW. Records 2 to 77 in file order:
// the 17 cells NEW sets to a 16-bit 0, bestdarts the empty text, the rest empty.
inline QByteArray annAfterNew() {
    const QList<int> zeroed = {2, 3, 27, 28, 33, 52, 55, 56, 57, 58, 61, 70, 71, 72, 73, 76, 77};
    QByteArray bytes = hex("0800030041 6E6E");
    for (int record = 2; record <= 77; ++record) {
        if (zeroed.contains(record)) bytes += hex("02000000");
        else if (record == 75) bytes += hex("08000000");
        else bytes += hex("0000");
    }
    return bytes;
}

}  // namespace quillory::test
