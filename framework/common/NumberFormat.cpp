/*
 * Numbers become text here by working on strings of decimal digits, so rounding is a carry through
 * characters and adds no binary error. A value is held as digits plus a scale, the count of digits
 * that stand after the point. Fixed prints a double with many spare places and lets ScaledDecimal
 * cut them; Digits15 produces the same digits and scale pair for a caller to pass on.
 */
#include "framework/common/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace framework {

namespace {

// Adds one to a digit string in place; returns the carried-out digit string.
std::string Increment(std::string digits) {
    // Trailing nines turn to zero until a smaller digit takes the carry: "129" becomes "130". If
    // all are nines the text grows by one, "999" to "1000", which leaves a scale counted from the
    // right still valid.
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    return "1" + digits;
}

std::string StripLeadingZeros(std::string_view digits) {
    // The last digit always stays, so "000" gives "0".
    std::size_t i = 0;
    while (i + 1 < digits.size() && digits[i] == '0') ++i;
    return std::string(digits.substr(i));
}

}  // namespace

std::string NumberFormat::ScaledDecimal(std::string_view digitsIn, int scale, int minDecimals,
                                        int maxDecimals) {
    std::string digits(digitsIn.empty() ? std::string_view("0") : digitsIn);
    if (scale < 0) {
        digits.append(static_cast<std::size_t>(-scale), '0');
        scale = 0;
    }
    // Pad so there is at least one integer digit.
    if (static_cast<int>(digits.size()) <= scale)
        digits.insert(0, static_cast<std::size_t>(scale + 1) - digits.size(), '0');
    // The first dropped digit alone decides the rounding. With "9996", scale 3 and maxDecimals 2,
    // three digits are kept, the 6 rounds "999" up to "1000", and scale 2 then reads it as 10.00.
    if (scale > maxDecimals) {
        std::size_t keep = digits.size() - static_cast<std::size_t>(scale - maxDecimals);
        bool up = digits[keep] >= '5';
        digits.resize(keep);
        if (up) digits = Increment(digits);
        scale = maxDecimals;
    }
    std::string integer = StripLeadingZeros(
        std::string_view(digits).substr(0, digits.size() - static_cast<std::size_t>(scale)));
    std::string fraction = digits.substr(digits.size() - static_cast<std::size_t>(scale));
    while (static_cast<int>(fraction.size()) > minDecimals && fraction.back() == '0')
        fraction.pop_back();
    while (static_cast<int>(fraction.size()) < minDecimals) fraction.push_back('0');
    return fraction.empty() ? integer : integer + "." + fraction;
}

void NumberFormat::Digits15(double value, std::string& digits, int& scale) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    // d.dddddddddddddde[+-]x
    std::string text(buffer);
    std::size_t e = text.find('e');
    digits = text.substr(0, 1) + text.substr(2, e - 2);
    int exponent = std::atoi(text.c_str() + e + 1);
    // One digit before the point and 14 after it: 1234.5 prints with exponent 3, so the scale is
    // 11.
    scale = 14 - exponent;
}

std::string NumberFormat::Fixed(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (decimals < 0) decimals = 0;
    // Enough extra places to see the exact digits that decide the rounding.
    const int extra = 40;
    // The 330 covers the 309 integer digits of the largest double, the point and the terminator.
    std::vector<char> buffer(static_cast<std::size_t>(decimals + extra) + 330);
    std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals + extra, std::fabs(value));
    std::string text(buffer.data());
    std::size_t point = text.find('.');
    std::string digits = text.substr(0, point) + text.substr(point + 1);
    std::string out = ScaledDecimal(digits, decimals + extra, decimals, decimals);
    // The sign was taken off before printing and returns only if a nonzero digit survived, so
    // -0.004 with 2 places gives "0.00".
    bool zero = out.find_first_not_of("0.") == std::string::npos;
    return (std::signbit(value) && !zero ? "-" : "") + out;
}

std::string NumberFormat::Padded(long long value, int digits) {
    // Negating in unsigned arithmetic also handles the smallest long long, whose magnitude does
    // not fit the signed type.
    unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    std::string text = std::to_string(magnitude);
    if (static_cast<int>(text.size()) < digits)
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return value < 0 ? "-" + text : text;
}

std::string NumberFormat::HexUpper(std::uint64_t value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%llX", static_cast<unsigned long long>(value));
    return buffer;
}

std::string NumberFormat::Grouped(std::string_view digits, char separator) {
    std::string out;
    std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A separator goes in when the digits left are a multiple of three: "1234567" gives
        // "1,234,567". A sign would be counted as a digit, so pass digits only.
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

}  // namespace framework
