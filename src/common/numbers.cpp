#include "common/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace quillory {

double numval(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Collect the digits and one point as ASCII so the conversion is exact
    // and independent of the locale (the C library's strtod reads a German
    // machine's "0.7" as 0).
    std::string digits;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            digits.push_back(static_cast<char>(c.unicode()));
        } else if (c == u'.' && !point) {
            point = true;
            digits.push_back('.');
        } else {
            break;
        }
    }
    if (digits.empty() || digits == ".") return 0.0;
    double value = 0.0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc::result_out_of_range) {
        // Beyond a double: too large a whole part is infinite, too many zeros after the point is 0.
        const bool large = digits.find_first_of("123456789") < digits.find('.');
        value = large ? std::numeric_limits<double>::infinity() : 0.0;
    }
    if (negative) value = -value;
    return value == 0.0 ? 0.0 : value;  // never -0
}

QString numtext(double value) {
    const QString plain = plaintext(value);
    return plain.startsWith(u'-') ? plain : QStringLiteral(" ") + plain;
}

namespace {

// Fixed notation of |value| rounded to 15 significant digits, trailing zeros dropped.
// std::to_chars, unlike printf, never takes the locale's decimal point.
std::string fixed15(double magnitude) {
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14).ptr;
    // buf is d.dddddddddddddde±XX
    std::string mantissa;
    mantissa.push_back(buf[0]);
    mantissa.append(buf + 2, 14);
    const char* e = std::find(buf, written, 'e') + 1;
    int exponent = 0;
    std::from_chars(*e == '+' ? e + 1 : e, written, exponent);
    std::string out;
    if (exponent >= 0) {
        const std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
        if (mantissa.size() < intDigits) mantissa.append(intDigits - mantissa.size(), '0');
        out = mantissa.substr(0, intDigits);
        std::string frac = mantissa.substr(intDigits);
        while (!frac.empty() && frac.back() == '0') frac.pop_back();
        if (!frac.empty()) out += "." + frac;
    } else {
        std::string frac(static_cast<std::size_t>(-exponent - 1), '0');
        frac += mantissa;
        while (!frac.empty() && frac.back() == '0') frac.pop_back();
        out = frac.empty() ? "0" : "0." + frac;
    }
    return out;
}

}  // namespace

QString plaintext(double value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    std::string body;
    const double magnitude = std::fabs(value);
    if (magnitude == std::trunc(magnitude) && magnitude >= 1e15) {
        char buf[400];
        body.assign(buf, std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, 0).ptr);
    } else {
        body = fixed15(magnitude);
    }
    if (body == "0") return QStringLiteral("0");
    if (value < 0) body.insert(body.begin(), '-');
    return QString::fromLatin1(body.c_str());
}

namespace {
template <typename Int>
std::optional<Int> roundEven(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double r = std::nearbyint(value);  // default mode: halves to even
    if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
        r > static_cast<double>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(r);
}
}  // namespace

std::optional<std::int16_t> wholeof(double value) { return roundEven<std::int16_t>(value); }
std::optional<std::int32_t> wholeof32(double value) { return roundEven<std::int32_t>(value); }

double truncof(double value) { return std::trunc(value); }
double floorof(double value) { return std::floor(value); }

}  // namespace quillory
