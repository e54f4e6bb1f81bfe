#pragma once
// The best-time check that every timed exercise ends its go with, and the
// best-time message it shows when it becomes active.

#include "common/cellvalue.h"

#include <functional>

namespace quillory {
namespace ui { class Control; }

// How a new best time is stored: most exercises store numval of the time
// label as a double; the make-ten and make-any family store the caption text.
enum class StoreAs { Double, Text };

// On activation: "Your best time is  34 seconds." when the cell holds a time above 0.
void showBestTime(const CellValue& best);

// End of a go of `questions` questions: stops `timer`, compares the time shown
// in `time` with `best` and stores a new best, then asks for another go and
// runs `start` on Yes or `exit` on No. The reply is kept in Module1.answer.
// `beforeAsking`, when given, runs once the best is stored and before the
// question is asked (a drill that blanks its time label meanwhile).
void endOfGo(int questions, CellValue& best, ui::Control& time, ui::Control& timer, StoreAs storeAs,
             const std::function<void()>& start, const std::function<void()>& exit,
             const std::function<void()>& beforeAsking = {});

}  // namespace quillory
