#pragma once
// The offer the level games make when they become active: to go straight to
// the level after the last one passed. The box that asks it is levelOffer()
// (frames/levelofferbox.h).

#include "common/cellvalue.h"

#include <QString>
#include <optional>

namespace quillory {

// The level to offer for a stored last level: the one after it, but only when
// the cell holds a whole number of at least 1. Anything else (empty, 0, a
// fraction or a text that is no number, possible only from a foreign pupil
// file) offers nothing.
std::optional<double> levelToOffer(const CellValue& stored);

// "You have reached level  4 before, would you like to go straight to this level now?"
QString levelOfferText(double level);

}  // namespace quillory
