#pragma once

#include <cstdint>
#include <string_view>

namespace framework {

// The standard number syntaxes of the kits' parsers (invariant culture).
//  - integers: optional white space around, optional leading "+" or "-", decimal digits only;
//  - reals: the same, with a "." decimal point, "," group separators in the integer part, an
//    exponent, and the words "Infinity", "-Infinity", "NaN". Too large a real becomes an
//    infinity, as the platform's real parser does.
// White space is the space and the characters tab to carriage return.
struct NumberParse {
    enum class Result { Ok, Format, Overflow };

    static bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

    static Result Int64(std::string_view text, std::int64_t min, std::int64_t max,
                        std::int64_t& out);
    static Result Int32(std::string_view text, std::int32_t& out);
    static Result UInt64(std::string_view text, std::uint64_t& out);
    static Result Double(std::string_view text, double& out);
    static Result Float(std::string_view text, float& out);

    // Throws std::invalid_argument for Format and std::out_of_range for Overflow.
    static void Check(Result result, std::string_view text);
};

}  // namespace framework
