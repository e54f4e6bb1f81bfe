#pragma once
// Moves through a grid or lattice question as the tests write them: "q1=30"
// is 30 entered in question(1) and right, "q1=3!" is wrong; "a11" names
// answers(11), "t4" answerbox(4) and "t" the grid forms' single answer box.

#include <QList>
#include <QStringList>

namespace quillory::test {

struct Move {
    QString box;
    QString value;
    bool wrong = false;
    QString written;  // as the test wrote it, for messages
};

inline QList<Move> parseMoves(const QString& moves) {
    QList<Move> out;
    for (const QString& token : moves.split(u' ', Qt::SkipEmptyParts)) {
        Move m;
        m.written = token;
        QString t = token;
        m.wrong = t.endsWith(u'!');
        if (m.wrong) t.chop(1);
        m.box = t.section(u'=', 0, 0);
        m.value = t.section(u'=', 1);
        out.append(m);
    }
    return out;
}

}  // namespace quillory::test
