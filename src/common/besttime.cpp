/*
 * Shows the best-time message and runs the end of a go through message boxes. It builds each text
 * in Module1.msgtext and keeps the Yes/No reply in Module1.answer.
 */
#include "common/besttime.h"

#include "common/numbers.h"
#include "record/module1.h"
#include "ui/runtime.h"

namespace quillory {

void showBestTime(const CellValue& best) {
    if (best.num() > 0) {
        Module1.msgtext = QStringLiteral("Your best time is ") + numtext(best.num()) + QStringLiteral(" seconds.");
        ui::MsgBox(Module1.msgtext);
    }
}

void endOfGo(int questions, CellValue& best, ui::Control& time, ui::Control& timer, StoreAs storeAs,
             const std::function<void()>& start, const std::function<void()>& exit,
             const std::function<void()>& beforeAsking) {
    // The clock stops before its caption is read, so the time compared is the last one shown.
    timer.setEnabled(false);
    const QString shown = time.caption();
    Module1.msgtext = QStringLiteral("You completed ") + QString::number(questions) + QStringLiteral(" questions in ") +
                      shown + QStringLiteral(" seconds.");
    const double t = numval(shown);
    const double stored = best.num();
    if (t < stored || stored == 0) {
        if (stored != 0) Module1.msgtext += QStringLiteral(" You have beaten your best time!!! ");
        best = storeAs == StoreAs::Double ? CellValue::number(t) : CellValue::text(shown);
    }
    // This runs only after the best is stored, so any caption it changes cannot alter the stored
    // time.
    if (beforeAsking) beforeAsking();
    // The question is appended last, after any beaten-best text.
    Module1.msgtext += QStringLiteral("Do you want another go ?");
    const int reply = ui::MsgBox(Module1.msgtext, ui::Buttons::YesNo);
    Module1.answer = CellValue::int32(reply);
    if (reply == ui::vbYes) start();
    else exit();
}

}  // namespace quillory
