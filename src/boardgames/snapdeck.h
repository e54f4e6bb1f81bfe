#pragma once
// The snap deck: 48 cards, four values each written as twelve different
// expressions. A card number k (0 to 47) fixes the card: value
// (k mod 4 + 1) x the level's base number, expression form k div 4.

#include "common/drawsource.h"

#include <QString>
#include <array>

namespace quillory::snap {

inline constexpr int cards = 48;
inline constexpr int forms = 12;

// 4, 8 or 12 for the levels 1, 2 and 3.
int basenumber(int gamelevel);

// The twelve forms of the value valuefactor x basenumber (buildexpressions).
std::array<QString, forms> buildexpressions(int valuefactor, int basenumber);

int cardValue(int gamelevel, int card);

// Two cards are a pair when their values are equal, however they are written.
inline bool isPair(int card1, int card2) { return card1 % 4 == card2 % 4; }

class Deck {
public:
    // A new game's deck at level 1 to 3: the order 0 to 47, shuffled, and the card texts.
    void build(int gamelevel, DrawSource& draws);
    // 60 swaps of two positions drawn at random; starts from the current order.
    void shuffle(DrawSource& draws);

    int level() const { return gamelevel_; }
    // The card number dealt at deck position p (cardorder).
    int cardAt(int position) const { return cardorder_[position]; }
    // The expression on card k (cardvalue).
    const QString& text(int card) const { return cardvalue_[card]; }
    const std::array<int, cards>& order() const { return cardorder_; }

private:
    int gamelevel_ = 1;
    std::array<int, cards> cardorder_{};
    std::array<QString, cards> cardvalue_{};
};

}  // namespace quillory::snap
