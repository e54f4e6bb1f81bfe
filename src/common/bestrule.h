#pragma once
// The best-time rule of every timed go, as plain logic: the texts it shows and
// when a time is a new best. The boxes that show them are besttime.h's.

#include "common/cellvalue.h"

#include <QString>

namespace quillory {

// How a new best time is stored: most exercises store numval of the time
// label as a double; the make-ten and make-any family store the caption text.
enum class StoreAs { Double, Text };

// "Your best time is  34 seconds." when `best` holds a time above 0, else empty.
QString bestTimeMessage(const CellValue& best);

// The end of a go of `questions` questions in the time `shown` (the time
// label's caption): stores a new best in `best` when the time is below it or
// none is kept yet, and returns the completion message before its question,
// "You completed 5 questions in 12 seconds." with " You have beaten your best
// time!!! " when an earlier best was beaten.
QString completeGo(int questions, const QString& shown, CellValue& best, StoreAs storeAs);

}  // namespace quillory
