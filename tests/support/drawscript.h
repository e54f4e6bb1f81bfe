#pragma once
// Random fractions for the question generators, written as the whole numbers
// they are meant to give: "3/8" is a fresh draw that R(8) turns into 3
// (the fraction 3.5/8), "n:1/4" the same from a draw without reseeding, and a
// bare fraction ("0.7") is used as it stands.

#include "common/drawsource.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quillory::test {

struct ScriptedDraw {
    bool fresh = true;
    double fraction = 0;
};

inline QList<ScriptedDraw> parseDraws(const QString& script) {
    QList<ScriptedDraw> out;
    for (QString token : script.split(u' ', Qt::SkipEmptyParts)) {
        ScriptedDraw d;
        if (token.startsWith(QStringLiteral("n:"))) {
            d.fresh = false;
            token = token.mid(2);
        }
        const qsizetype slash = token.indexOf(u'/');
        d.fraction = slash < 0 ? token.toDouble() : (token.left(slash).toDouble() + 0.5) / token.mid(slash + 1).toDouble();
        out.append(d);
    }
    return out;
}

// 'F' for each fresh draw and 'N' for each draw without reseeding, in order.
inline QString drawKinds(const QString& script) {
    QString kinds;
    for (const ScriptedDraw& d : parseDraws(script)) kinds.append(d.fresh ? u'F' : u'N');
    return kinds;
}

// Feeds the fractions in order and logs which kind of draw took each.
class ScriptedDraws final : public DrawSource {
public:
    explicit ScriptedDraws(const QString& script) {
        for (const ScriptedDraw& d : parseDraws(script)) fractions_.append(d.fraction);
    }
    // The fractions themselves, for edge cases a text would round (1 - 2^-53).
    explicit ScriptedDraws(QList<double> fractions) : fractions_(std::move(fractions)) {}
    double fresh() override { return take(u'F'); }
    double next() override { return take(u'N'); }

    QString log;
    bool overrun = false;  // more draws were made than scripted

private:
    double take(QChar kind) {
        log.append(kind);
        if (fractions_.isEmpty()) {
            overrun = true;
            return 0;
        }
        return fractions_.takeFirst();
    }
    QList<double> fractions_;
};

}  // namespace quillory::test
