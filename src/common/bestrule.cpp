/*
 * Builds the best-time texts without showing them, and stores a new best at the end of a go.
 */
#include "common/bestrule.h"

#include "common/numbers.h"

namespace quillory {

QString bestTimeMessage(const CellValue& best) {
    if (best.num() <= 0) return {};
    return QStringLiteral("Your best time is ") + numtext(best.num()) + QStringLiteral(" seconds.");
}

QString completeGo(int questions, const QString& shown, CellValue& best, StoreAs storeAs) {
    QString message = QStringLiteral("You completed ") + QString::number(questions) + QStringLiteral(" questions in ") +
                      shown + QStringLiteral(" seconds.");
    const double t = numval(shown);
    const double stored = best.num();
    // A stored 0 means no best is kept, so the time is stored without the beaten message. For
    // example, 12 against a best of 15 stores 12.
    if (t < stored || stored == 0) {
        if (stored != 0) message += QStringLiteral(" You have beaten your best time!!! ");
        best = storeAs == StoreAs::Double ? CellValue::number(t) : CellValue::text(shown);
    }
    return message;
}

}  // namespace quillory
