#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/common/ObjectText.h"
#include "framework/engine/ultis/BigInteger.h"

namespace WispEngine::Ultis {

// Number parsing and money texts of the engine kit (invariant number format: "." is the
// decimal point). The strict parses throw std::invalid_argument for text that is not a number
// of their type and std::out_of_range for one beyond it.
struct StringUtils {
    static std::string toString(const BigInteger& v) { return v.ToString(); }
    static double toDouble(std::string_view v);
    static float toFloat(std::string_view v);
    static std::int64_t toLong(std::string_view v);
    static std::uint64_t toULong(std::string_view v);
    static int convertToInt(std::string_view v);
    static std::int64_t convertToLong(std::string_view v);
    // The integer, or 0 when the text is not one.
    static int toInt(std::string_view v);
    static BigInteger toBigInt(std::string_view v);
    static int convertStringDotToInt(std::string_view v);

    // "." between groups of three digits from four digits on: 1234567 gives '1.234.567'.
    static std::string convertMoneyAndAddDot(int i) { return addDotMoney(i); }
    static std::string convertMoneyAndAddDot(std::int64_t i) { return addDotMoney(i); }
    static std::string addDotMoney(std::int64_t i);
    // Short money text: 10050 gives '10.05K', 2500000000 gives '2.50B'.
    static std::string convertMoneyAndAddText(std::int64_t i);

    static std::string clearWhiteSpace(std::string_view s);
    // A blank after every pCount characters, none at the end; pCount below 1 changes nothing.
    static std::string insertWhiteSpaceEvery(std::string_view s, int pCount);
    static bool isHaveWhiteSpace(std::string_view s);
    // The first character alone reads as an integer; std::out_of_range for an empty text.
    static bool startWithNumberic(std::string_view s);
    // Composite formatting of "{0}", "{1}", ... (with an optional ",width"; format
    // specifiers after ":" are not applied, the values being text) and "{{", "}}";
    // std::invalid_argument for a malformed format or an index without a value.
    static std::string FormartString(std::string_view format,
                                     const std::vector<std::string>& objects);
    template <class... A>
    static std::string FormartString(std::string_view format, const A&... objects) {
        return FormartString(format, std::vector<std::string>{framework::ObjectText(objects)...});
    }
    static std::string FormartString1(std::string_view format, int index) {
        return FormartString(format, std::vector<std::string>{std::to_string(index)});
    }
    // Every occurrence of tag (not empty: std::invalid_argument) replaced by valueTag.
    static std::string ReplaceTag(std::string_view input, std::string_view tag,
                                  std::string_view valueTag);
};

}  // namespace WispEngine::Ultis
