#pragma once
// The best-time check that every timed exercise ends its go with, and the
// best-time message it shows when it becomes active: the rule of bestrule.h
// shown in message boxes.

#include "common/bestrule.h"

#include <functional>

namespace quillory {
namespace ui { class Control; }

// The shared cells a message goes through: its text, and the button chosen.
struct MessageCells {
    QString& msgtext;
    CellValue& answer;
};

// On activation: the best time in a message box, when there is one.
void showBestTime(const CellValue& best, MessageCells cells);

// End of a go of `questions` questions: stops `timer`, compares the time shown
// in `time` with `best` and stores a new best, then asks for another go and
// runs `start` on Yes or `exit` on No. The reply is kept in cells.answer.
// `beforeAsking`, when given, runs once the best is stored and before the
// question is asked (a drill that blanks its time label meanwhile).
void endOfGo(int questions, CellValue& best, ui::Control& time, ui::Control& timer, StoreAs storeAs,
             MessageCells cells, const std::function<void()>& start, const std::function<void()>& exit,
             const std::function<void()>& beforeAsking = {});

}  // namespace quillory
