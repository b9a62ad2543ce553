/*
 * Splits text, pulls numbers out of loosely formatted cells, and shortens numbers and strings for
 * display. The two cell converters share one path: strip the foreign characters, check the shape
 * of what is left, then parse it. Unreadable input does not throw there; it leads to a warning and
 * a fixed fallback value. Splitting on commas also feeds the integer extraction, so its result has
 * one entry per piece, in order.
 */
#include "framework/kit/utils/StringUtils.h"

#include <cmath>
#include <iostream>
#include <limits>

#include "framework/common/NumberParse.h"
#include "framework/common/Utf8.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace Brask::Utils {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The cell without anything but digits, "." and "-".
std::string CleanCell(std::string_view input) {
    // Characters are dropped, not treated as ends of the number: "$1,250.50" becomes "1250.50",
    // and "1e5" becomes "15".
    std::string out;
    for (char c : input)
        if (IsDigit(c) || c == '.' || c == '-') out += c;
    return out;
}

// The cleaned cell as a real: optional leading "-", digits with at most one ".".
bool ReadCell(const std::string& cell, float& value) {
    std::string_view s = cell;
    if (!s.empty() && s.front() == '-') s.remove_prefix(1);
    int digits = 0, points = 0;
    for (char c : s) {
        if (IsDigit(c))
            ++digits;
        else if (c == '.')
            ++points;
        else
            return false;
    }
    // A lone "-" or "." has no digits and fails here, as does "1.2.3" with its two points. A minus
    // after the first character, as in "5-3", has already failed in the loop.
    if (digits == 0 || points > 1) return false;
    // Parses cell rather than s, because s has lost the minus sign.
    return framework::NumberParse::Float(cell, value) == framework::NumberParse::Result::Ok;
}

void WarnUnreadable(const std::string& cell) {
    platform::Debug::LogWarning("Unable to convert '" + cell + "' to a number.");
}

}  // namespace

std::vector<std::string> StringUtils::Split(std::string_view strValue,
                                            std::string_view splitValue) {
    std::vector<std::string> out;
    if (splitValue.empty()) {
        out.emplace_back(strValue);
        return out;
    }
    std::size_t start = 0;
    while (true) {
        std::size_t at = strValue.find(splitValue, start);
        if (at == std::string_view::npos) break;
        out.emplace_back(strValue.substr(start, at - start));
        // The search resumes behind the whole separator, so matches never overlap: "aaa" split by
        // "aa" gives "" and "a".
        start = at + splitValue.size();
    }
    out.emplace_back(strValue.substr(start));
    return out;
}

std::vector<std::string> StringUtils::SplitParams(std::string_view strValue) {
    return Split(strValue, ",");
}

std::vector<std::vector<int>> StringUtils::GetNumbersFromString(std::string_view input) {
    std::vector<std::vector<int>> out;
    for (const std::string& piece : Split(input, ",")) {
        std::string digits;
        // Only digits survive, so "a1b2" reads as 12 and "-5" as 5.
        for (char c : piece)
            if (IsDigit(c)) digits += c;
        std::int32_t value = 0;
        if (!digits.empty() &&
            framework::NumberParse::Int32(digits, value) == framework::NumberParse::Result::Ok) {
            out.push_back({value});
        } else {
            // The empty array holds the place of the failed piece, so indexes still match the
            // pieces of the input.
            out.emplace_back();
            std::cout << "Cannot convert '" << digits << "' to integer." << std::endl;
        }
    }
    return out;
}

std::string StringUtils::RandomString(std::string_view characters, int length) {
    // Picking from whole characters keeps multi-byte ones intact. The set must not be empty when
    // length is positive, since each draw indexes into it.
    std::vector<std::string_view> chars = framework::Utf8::Chars(characters);
    std::string out;
    for (int i = 0; i < length; ++i)
        out += chars[static_cast<std::size_t>(
            platform::Random::Range(0, static_cast<int>(chars.size())))];
    return out;
}

int StringUtils::ConvertExcelToInt(std::string_view input) {
    std::string cell = CleanCell(input);
    float value = 0;
    bool read = ReadCell(cell, value);
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. The value is widened to
    // double because a float cannot hold the largest 32-bit integer exactly, which the range check
    // below needs.
    double rounded = read ? std::nearbyint(static_cast<double>(value)) : 0.0;
    // A real beyond the 32-bit range is as unreadable as bad text.
    if (!read || !(rounded >= std::numeric_limits<std::int32_t>::min() &&
                   rounded <= std::numeric_limits<std::int32_t>::max())) {
        WarnUnreadable(cell);
        // A cell that really holds -999 returns the same number; only the warning tells the two
        // apart.
        return -999;
    }
    return static_cast<int>(rounded);
}

float StringUtils::ConvertExcelToFloat(std::string_view input) {
    std::string cell = CleanCell(input);
    float value = 0;
    if (!ReadCell(cell, value)) {
        WarnUnreadable(cell);
        return -999;
    }
    return value;
}

std::string StringUtils::ConvertNamesLargeNumbers(std::int64_t number) {
    // The largest unit is tested first and the division drops the remainder: 1,999,999 becomes
    // "1M" and 99,999 stays in full. Negative numbers pass every test and are written out plainly.
    if (number >= 1'000'000'000) return std::to_string(number / 1'000'000'000) + "B";
    if (number >= 1'000'000) return std::to_string(number / 1'000'000) + "M";
    if (number >= 100'000) return std::to_string(number / 1'000) + "K";
    return std::to_string(number);
}

std::string StringUtils::ShortenString(std::string_view input, int length) {
    // The sign is tested before the cast, which would turn a negative length into a huge one; such
    // a length returns the whole text. The dots come on top of the limit: "abcdef" cut to 3 gives
    // "abc...", six characters.
    if (length < 0 || framework::Utf8::Length(input) <= static_cast<std::size_t>(length))
        return std::string(input);
    return std::string(framework::Utf8::Prefix(input, static_cast<std::size_t>(length))) + "...";
}

}  // namespace Brask::Utils
