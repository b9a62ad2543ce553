#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace framework {

// Number texts in the forms the kits' formats produce (invariant culture: "." is the decimal
// point, "," the group separator). Rounding of decimal places is half away from zero on the
// value's decimal digits.
struct NumberFormat {
    // Fixed-point text with `decimals` places ("F2").
    static std::string Fixed(double value, int decimals);
    // At least `digits` digits, zero-padded, sign in front ("00", "D1"): -5 with 2 gives "-05".
    static std::string Padded(long long value, int digits);
    // Upper-case hexadecimal without leading zeros ("X").
    static std::string HexUpper(std::uint64_t value);
    // "," between groups of three integer digits.
    static std::string Grouped(std::string_view digits, char separator = ',');

    // The value digits / 10^scale (digits: the decimal digits of a non-negative integer; scale
    // may be negative), rounded half away from zero to at most maxDecimals places; trailing
    // zeros are dropped down to minDecimals places. The integer part is at least "0".
    static std::string ScaledDecimal(std::string_view digits, int scale, int minDecimals,
                                     int maxDecimals);
    // The decimal digits and scale of a double rounded to 15 significant digits (the precision
    // of custom numeric formats): value = digits / 10^scale. Non-negative, finite input.
    static void Digits15(double value, std::string& digits, int& scale);
};

}  // namespace framework
