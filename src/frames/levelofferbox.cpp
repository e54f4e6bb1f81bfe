/*
 * Turns a stored level into the caption to start from, asking a Yes/No question only when
 * levelToOffer gives a level.
 */
#include "frames/levelofferbox.h"

#include "common/numbers.h"
#include "ui/runtime.h"

namespace quillory {

QString levelOffer(const CellValue& stored, CellValue* reply) {
    const std::optional<double> level = levelToOffer(stored);
    if (!level) return QStringLiteral("1");
    const int chosen = ui::MsgBox(levelOfferText(*level), ui::Buttons::YesNo);
    if (reply) *reply = CellValue::int32(chosen);
    return chosen == ui::vbYes ? plaintext(*level) : QStringLiteral("1");
}

}  // namespace quillory
