/*
 * Turns one pupil-record cell into the text its best-times box shows.
 */
#include "record/boardtext.h"

#include "common/numbers.h"

namespace quillory {

// A Level cell holding 3 yields "level" followed by numtext(3). The final return is reached only
// for a format outside the three cases.
std::optional<QString> boardText(BoardFormat format, const CellValue& value) {
    switch (format) {
    case BoardFormat::Text:
        if (value.str().isEmpty()) return std::nullopt;
        return value.str();
    case BoardFormat::Level:
        if (value.num() == 0) return std::nullopt;
        return QStringLiteral("level") + numtext(value.num());
    case BoardFormat::Time:
        if (value.num() == 0) return std::nullopt;
        return numtext(value.num());
    }
    return std::nullopt;
}

}  // namespace quillory
