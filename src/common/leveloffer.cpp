/*
 * Works out the level to offer from a stored last level, and the text of that offer.
 */
#include "common/leveloffer.h"

#include "common/numbers.h"

#include <cmath>

namespace quillory {

std::optional<double> levelToOffer(const CellValue& stored) {
    const double last = stored.num();
    // Example: 3 offers 4. A value of 2.5, 0, or a text spelling no number (read as 0) offers
    // nothing.
    if (!std::isfinite(last) || last < 1 || truncof(last) != last) return std::nullopt;
    return last + 1;
}

QString levelOfferText(double level) {
    return QStringLiteral("You have reached level ") + numtext(level) +
           QStringLiteral(" before, would you like to go straight to this level now?");
}

}  // namespace quillory
