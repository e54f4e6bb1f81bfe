/*
 * Reads a record cell as a number or as a text, whatever kind it holds.
 */
#include "common/cellvalue.h"

#include "common/numbers.h"

namespace quillory {

double CellValue::num() const {
    switch (kind()) {
    case Kind::Empty: return 0.0;
    case Kind::Int16: return asInt16();
    case Kind::Int32: return asInt32();
    case Kind::Double: return asDouble();
    case Kind::Text: return numval(asText());
    }
    // Reached only when kind() falls outside the enum.
    return 0.0;
}

QString CellValue::str() const {
    switch (kind()) {
    case Kind::Empty: return {};
    case Kind::Text: return asText();
    // Number kinds print through plaintext, so the double 34 reads "34".
    default: return plaintext(num());
    }
}

}  // namespace quillory
