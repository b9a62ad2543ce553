#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Brask::Utils {

// Splitting, designer-spreadsheet number cleaning, short number names and text shortening.
// Text is UTF-8; lengths and cuts count characters (code points).
class StringUtils {
public:
    // The pieces between occurrences of splitValue, empty pieces included (an empty splitValue
    // gives the whole text).
    static std::vector<std::string> Split(std::string_view strValue, std::string_view splitValue);
    static std::vector<std::string> SplitParams(std::string_view strValue);
    // One array per comma-separated piece: its digits read as one integer, or empty (with a
    // line on standard output) when there are none or they do not fit in 32 bits.
    static std::vector<std::vector<int>> GetNumbersFromString(std::string_view input);
    static std::string RandomString(std::string_view characters, int length);
    // Everything but digits, "." and "-" removed, read as a single-precision real and rounded
    // half to even; -999 with a console warning when it does not read.
    static int ConvertExcelToInt(std::string_view input);
    // The same without the rounding.
    static float ConvertExcelToFloat(std::string_view input);
    // "B", "M" and (from 100,000) "K" by integer division, else plain digits.
    static std::string ConvertNamesLargeNumbers(std::int64_t number);
    // The first length characters and "..." when the text is longer, else the text.
    static std::string ShortenString(std::string_view input, int length);
};

}  // namespace Brask::Utils
