#pragma once
// Four-in-a-row boards written as six rows of six, row 4 first: "." free,
// "R" red (pupil, player 1), "G" green (computer, player 2).

#include "boardgames/fourboard.h"

#include <QString>
#include <QStringList>

namespace quillory::test {

inline four::Board boardOf(const QStringList& rows) {
    four::Board b;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            const QString row = rows.value(r);
            const QChar ch = c < row.size() ? row.at(c) : QChar(u'.');
            if (ch == u'R') b.place(four::Side::Red, r + 4, c + 4);
            else if (ch == u'G') b.place(four::Side::Green, r + 4, c + 4);
        }
    return b;
}

// One side's status table of the playing board as six rows of digits.
inline QStringList statusesOf(const four::Board& b, four::Side side) {
    QStringList rows;
    for (int r = 4; r <= 9; ++r) {
        QString row;
        for (int c = 4; c <= 9; ++c) row += QString::number(b.status(side, r, c));
        rows << row;
    }
    return rows;
}

}  // namespace quillory::test
