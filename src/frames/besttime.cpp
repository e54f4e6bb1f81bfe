/*
 * Shows a stored best time as a form opens and ends a timed go. The message text passes through
 * the shared msgtext cell, the Yes/No reply is kept in the answer cell, and the caller's callbacks
 * decide what follows.
 */
#include "frames/besttime.h"

#include "ui/runtime.h"

namespace quillory {

void showBestTime(const CellValue& best, MessageCells cells) {
    const QString message = bestTimeMessage(best);
    // An empty message means there is no best time to show, so no box appears.
    if (message.isEmpty()) return;
    cells.msgtext = message;
    ui::MsgBox(cells.msgtext);
}

void endOfGo(int questions, CellValue& best, ui::Control& time, ui::Control& timer, StoreAs storeAs,
             MessageCells cells, const std::function<void()>& start, const std::function<void()>& exit,
             const std::function<void()>& beforeAsking) {
    timer.setEnabled(false);
    cells.msgtext = completeGo(questions, time.caption(), best, storeAs);
    if (beforeAsking) beforeAsking();
    cells.msgtext += QStringLiteral("Do you want another go ?");
    const int reply = ui::MsgBox(cells.msgtext, ui::Buttons::YesNo);
    cells.answer = CellValue::int32(reply);
    if (reply == ui::vbYes) start();
    else exit();
}

}  // namespace quillory
