#pragma once
// The offer the level games make when they become active: to go straight to
// the level after the last one passed.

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

// Asks the offer when there is one and gives the level caption to start from:
// the offered level on Yes, "1" on No or when nothing is offered. The reply,
// when asked, is also written to `reply` if given.
QString levelOffer(const CellValue& stored, CellValue* reply = nullptr);

}  // namespace quillory
