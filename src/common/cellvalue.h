#pragma once
// A shared cell of the pupil record: empty, a 16-bit or 32-bit whole number, a
// double or a text, remembering which. The pupil file stores each cell with its
// kind, so the kind survives a save and a load.

#include <QString>
#include <cstdint>
#include <variant>

namespace quillory {

class CellValue {
public:
    enum class Kind { Empty, Int16, Int32, Double, Text };

    CellValue() = default;
    static CellValue int16(std::int16_t v) { return CellValue(Storage{v}); }
    static CellValue int32(std::int32_t v) { return CellValue(Storage{v}); }
    static CellValue number(double v) { return CellValue(Storage{v}); }
    static CellValue text(const QString& v) { return CellValue(Storage{v}); }

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool isEmpty() const { return kind() == Kind::Empty; }

    // As a number: empty is 0, a text is the number it spells.
    double num() const;
    // As a text: empty is the empty text, a number is its plain printed form.
    QString str() const;

    std::int16_t asInt16() const { return std::get<std::int16_t>(value_); }
    std::int32_t asInt32() const { return std::get<std::int32_t>(value_); }
    double asDouble() const { return std::get<double>(value_); }
    const QString& asText() const { return std::get<QString>(value_); }

    // Same kind and same value (a text "34" is not the double 34).
    bool operator==(const CellValue& other) const = default;

private:
    using Storage = std::variant<std::monostate, std::int16_t, std::int32_t, double, QString>;
    explicit CellValue(Storage v) : value_(std::move(v)) {}
    Storage value_;
};

}  // namespace quillory
