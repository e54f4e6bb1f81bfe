#pragma once
// What the best-times board shows for one cell of the pupil record.

#include "common/cellvalue.h"
#include "record/module1.h"

#include <QString>
#include <optional>

namespace quillory {

// A time as numtext, a level as "level" and numtext, the darts result as its
// text; nothing (the box is left as it was) for 0, empty or the empty text.
std::optional<QString> boardText(BoardFormat format, const CellValue& value);

}  // namespace quillory
