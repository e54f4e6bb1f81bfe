#pragma once
// The level offer of the level games, asked in a Yes/No box.

#include "common/leveloffer.h"

namespace quillory {

// Asks the offer when there is one and gives the level caption to start from:
// the offered level on Yes, "1" on No or when nothing is offered. The reply,
// when asked, is also written to `reply` if given.
QString levelOffer(const CellValue& stored, CellValue* reply = nullptr);

}  // namespace quillory
