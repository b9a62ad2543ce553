/*
 * Checks number syntax by hand before producing a value and reports the outcome as a Result
 * instead of throwing; Check is the step that turns a Result into an exception. Int32 narrows
 * through Int64, and Float runs Double first to judge the syntax, then converts the text again in
 * single precision. The output argument is written only when the result is Ok, so a caller's
 * default survives a failure.
 */
#include "framework/common/NumberParse.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

namespace framework {

namespace {

// Returns a view into the caller's text, not a copy. Text of white space alone becomes empty,
// which the parsers report as Format.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && NumberParse::IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && NumberParse::IsWhite(s.back())) s.remove_suffix(1);
    return s;
}

// Compares characters directly, so the locale has no say and bytes from 0x80 up are simply not
// digits.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Folds ASCII letters only, which is enough for the words "NaN" and "Infinity".
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

}  // namespace

NumberParse::Result NumberParse::Int64(std::string_view text, std::int64_t min, std::int64_t max,
                                       std::int64_t& out) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return Result::Format;
    for (char c : s)
        if (!IsDigit(c)) return Result::Format;
    // Accumulate negatively so the minimum fits.
    std::int64_t value = 0;
    // The syntax was checked in full above, so a bad character gives Format even when the digits
    // before it are already too many.
    bool overflow = false;
    for (char c : s) {
        int d = c - '0';
        // Tested before multiplying, because signed overflow is undefined. The division truncates
        // towards zero: after -922337203685477580 a digit 8 still fits and gives exactly the
        // minimum, while for 9 the limit becomes -922337203685477579 and the flag is set.
        if (value < (std::numeric_limits<std::int64_t>::min() + d) / 10) overflow = true;
        if (!overflow) value = value * 10 - d;
    }
    if (overflow) return Result::Overflow;
    if (!negative) {
        // The minimum has no positive counterpart, so 9223372036854775808 without a minus must
        // stop here before the negation.
        if (value == std::numeric_limits<std::int64_t>::min()) return Result::Overflow;
        value = -value;
    }
    if (value < min || value > max) return Result::Overflow;
    out = value;
    return Result::Ok;
}

NumberParse::Result NumberParse::Int32(std::string_view text, std::int32_t& out) {
    std::int64_t v = 0;
    Result r = Int64(text, std::numeric_limits<std::int32_t>::min(),
                     std::numeric_limits<std::int32_t>::max(), v);
    if (r == Result::Ok) out = static_cast<std::int32_t>(v);
    return r;
}

NumberParse::Result NumberParse::UInt64(std::string_view text, std::uint64_t& out) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return Result::Format;
    std::uint64_t value = 0;
    bool overflow = false;
    for (char c : s) {
        if (!IsDigit(c)) return Result::Format;
        auto d = static_cast<std::uint64_t>(c - '0');
        // The same test against the upper end: after 1844674407370955161 a digit 5 gives the
        // maximum, a digit 6 overflows. The loop runs on after an overflow so that a later
        // non-digit still gives Format.
        if (value > (std::numeric_limits<std::uint64_t>::max() - d) / 10) overflow = true;
        if (!overflow) value = value * 10 + d;
    }
    // "-0" is accepted as 0, while "-1" is well formed but out of range.
    if (overflow || (negative && value != 0)) return Result::Overflow;
    out = value;
    return Result::Ok;
}

NumberParse::Result NumberParse::Double(std::string_view text, double& out) {
    std::string_view s = Trim(text);
    // Compared before a sign is taken off, so "-NaN" ends as Format.
    if (EqualsNoCase(s, "NaN")) {
        out = std::numeric_limits<double>::quiet_NaN();
        return Result::Ok;
    }
    std::string clean;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) clean += s[i++];
    if (EqualsNoCase(s.substr(i), "Infinity")) {
        out = clean == "-" ? -std::numeric_limits<double>::infinity()
                           : std::numeric_limits<double>::infinity();
        return Result::Ok;
    }
    int mantissaDigits = 0;
    // Commas count only after a first digit and their spacing is not checked: "1,2,34" reads as
    // 1234, ",5" is Format.
    while (i < s.size() && (IsDigit(s[i]) || (s[i] == ',' && mantissaDigits > 0))) {
        if (s[i] != ',') {
            clean += s[i];
            ++mantissaDigits;
        }
        ++i;
    }
    if (i < s.size() && s[i] == '.') {
        clean += s[i++];
        while (i < s.size() && IsDigit(s[i])) {
            clean += s[i++];
            ++mantissaDigits;
        }
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." does not.
    if (mantissaDigits == 0) return Result::Format;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        clean += s[i++];
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) clean += s[i++];
        int exponentDigits = 0;
        while (i < s.size() && IsDigit(s[i])) {
            clean += s[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0) return Result::Format;
    }
    if (i != s.size()) return Result::Format;
    out = std::strtod(clean.c_str(), nullptr);  // overflow gives an infinity
    return Result::Ok;
}

NumberParse::Result NumberParse::Float(std::string_view text, float& out) {
    std::string_view s = Trim(text);
    double probe = 0;
    Result r = Double(s, probe);
    if (r != Result::Ok) return r;
    // The words and values too large for a double are settled here and skip the second conversion.
    if (std::isnan(probe) || std::isinf(probe)) {
        out = static_cast<float>(probe);
        return r;
    }
    // Round the text once, straight to single precision.
    std::string clean;
    for (char c : s)
        if (c != ',') clean += c;
    out = std::strtof(clean.c_str(), nullptr);
    return r;
}

// Ok passes through without effect, so a parser's result can be handed over directly.
void NumberParse::Check(Result result, std::string_view text) {
    if (result == Result::Format)
        throw std::invalid_argument("not a number of this kind: '" + std::string(text) + "'");
    if (result == Result::Overflow)
        throw std::out_of_range("number out of range: '" + std::string(text) + "'");
}

}  // namespace framework
