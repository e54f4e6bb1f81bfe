/*
 * Builds the snap deck's card order and card texts from the level's base number. build sets the
 * order to 0 to 47 and shuffles it with shuffle. It then writes each card's text so that card k
 * carries value factor k mod 4 + 1 in form k div 4, the same split cardValue and isPair use.
 */
#include "boardgames/snapdeck.h"

#include <numeric>
#include <utility>

namespace quillory::snap {

namespace {
QString n(int value) { return QString::number(value); }
}  // namespace

int basenumber(int gamelevel) { return 4 * gamelevel; }

std::array<QString, forms> buildexpressions(int valuefactor, int basenumber) {
    const int a = valuefactor, b = basenumber, v = a * b;
    const QString times = QStringLiteral(" x ");
    const QString divide = QStringLiteral(" \u00F7 ");
    return {
        n(a) + times + n(b),
        n(2 * a) + times + n(b / 2),
        n(4 * a) + times + n(b / 4),
        n(v - 1) + QStringLiteral(" + 1"),
        n(v + 1) + QStringLiteral(" - 1"),
        n(v + 2) + QStringLiteral(" - 2"),
        n(v + 3) + QStringLiteral(" - 3"),
        n(v + 10) + QStringLiteral(" - 10"),
        n(2 * v) + divide + n(2),
        n(3 * v) + divide + n(3),
        n(10 * v) + divide + n(10),
        n(v + 5) + QStringLiteral(" - 5"),
    };
}

int cardValue(int gamelevel, int card) { return (card % 4 + 1) * basenumber(gamelevel); }

void Deck::build(int gamelevel, DrawSource& draws) {
    std::iota(cardorder_.begin(), cardorder_.end(), 0);
    shuffle(draws);
    gamelevel_ = gamelevel;
    for (int valuefactor = 1; valuefactor <= 4; ++valuefactor) {
        const auto valuetexts = buildexpressions(valuefactor, basenumber(gamelevel));
        // The index is valuefactor - 1 + 4 x m, so form 2 of factor 2 lands on card 9.
        for (int m = 0; m < forms; ++m) cardvalue_[valuefactor - 1 + 4 * m] = valuetexts[m];
    }
}

void Deck::shuffle(DrawSource& draws) {
    for (int k = 0; k < 60; ++k) {
        // x and y may be equal, and then the swap has no effect.
        const int x = draws.R(cards);
        const int y = draws.R(cards);
        std::swap(cardorder_[x], cardorder_[y]);
    }
}

}  // namespace quillory::snap
