/*
 * Checks the conversions between numbers and display text in both directions: abbreviations such
 * as 1.5K expanded to digits, digits abbreviated or grouped with dots, and strict or lenient
 * parsing. It also covers tag removal, placeholder formatting and the copying of declared record
 * fields. Most tests walk a table of input and expected text, and the helpers are static, so
 * nothing carries over from one test to the next. Failure is part of the contract: some parsers
 * return 0, others throw, and the exception type tells malformed input from a value out of range.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>

#include "framework/engine/ultis/StringExtension.h"
#include "framework/engine/ultis/StringUtils.h"
#include "framework/engine/ultis/objExtend.h"

using WispEngine::Ultis::objExtend;
using WispEngine::Ultis::StringExtension;
using WispEngine::Ultis::StringUtils;

// A dot followed by a unit suffix is a decimal point, while dots in a number without a suffix are
// grouping marks and are dropped. The decimals use up zeros of the unit: 12.34M is 1234 followed
// by 6 - 2 = 4 zeros. After T (12 zeros) come the letter pairs, with aa at 15 zeros and ab at 18.
TEST(objExtend, ClearDotTurnsAbbreviationsIntoDigits) {
    struct Case {
        const char* text;
        const char* digits;
    };
    const Case cases[] = {{"1.5K", "1500"},
                          {"12.34M", "12340000"},
                          {"1 500", "1500"},
                          {"1.234.567", "1234567"},
                          {"1aa", "1000000000000000"},
                          {"12.5aa", "12500000000000000"},
                          {"1.5ab", "1500000000000000000"},
                          {"2B", "2000000000"},
                          {"3T", "3000000000000"},
                          {"7", "7"}};
    for (const Case& c : cases) EXPECT_EQ(objExtend::clearDot(c.text), c.digits) << c.text;
}

// The number of decimals depends on the unit: one for K, two for M, three for T and none for the
// letter pairs, so 1500000000000000000 rounds from 1.5 to 2ab. Zeros at the end are dropped.
// Rounding does not carry into the next unit: 999999 is 999.999 thousand and becomes 1000K, not
// 1M.
TEST(objExtend, ToKMBTAAbbreviatesNumbersOfAnySize) {
    struct Case {
        std::string text;
        std::string abbreviated;
    };
    const Case cases[] = {{"999", "999"},
                          {"1250", "1.3K"},
                          {"1000", "1K"},
                          {"999999", "1000K"},
                          {"1.5K", "1.5K"},
                          {"1234567", "1.23M"},
                          {"9999999999", "10B"},
                          {"1234567890123", "1.235T"},
                          {"1234567890123456", "1aa"},
                          {"1500000000000000000", "2ab"},
                          {"1" + std::string(74, '0'), "100at"}};
    for (const Case& c : cases) EXPECT_EQ(objExtend::ToKMBTA(c.text), c.abbreviated) << c.text;
    // 999.99... of the unit aa rounds up to 1000, and here the whole part gets a comma, unlike the
    // 1000K in the table.
    EXPECT_EQ(objExtend::ToKMBTA("999999999999999999"), "1,000aa") << "grouped whole part";
    // The largest unit is at, 72 zeros, so 1 with 74 zeros still fits as 100at and one more zero
    // is refused.
    EXPECT_THROW(objExtend::ToKMBTA("1" + std::string(75, '0')), std::out_of_range);
    EXPECT_THROW(objExtend::ToKMBTA("abc"), std::invalid_argument);
}

TEST(objExtend, HourTexts) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Whole days are dropped: 90000 seconds is 25 hours and shows as 1.0H. Below one hour there is
    // no leading zero, and at most two decimals are kept, so 4800 seconds, 1.333 hours, gives
    // 1.33H.
    for (Case c : {Case{5400, "1.5H"}, Case{3600, "1.0H"}, Case{1800, ".5H"}, Case{0, ".0H"},
                   Case{4800, "1.33H"}, Case{90000, "1.0H"}, Case{3660, "1.02H"},
                   Case{3690, "1.02H"}, Case{3900, "1.08H"}})
        EXPECT_EQ(objExtend::toTimeHour(c.seconds), c.text) << c.seconds;
}

TEST(objExtend, RichTextTagsAreRemoved) {
    // With false just the closing tags go and the opening ones stay; true removes both.
    EXPECT_EQ(objExtend::RemoveRichTextTag("<b>x</b><b>y</b>", "b", false), "<b>x<b>y");
    EXPECT_EQ(objExtend::RemoveRichTextTag("<b>x</b><b>y</b>", "b", true), "xy");
    // The dynamic form matches a tag whatever value follows its name, so #FF0000 and red are both
    // removed.
    EXPECT_EQ(objExtend::RemoveRichTextDynamicTag("<color=#FF0000>a</color><color=red>b</color>",
                                                  "color"),
              "ab");
    EXPECT_EQ(objExtend::RemoveRichTextDynamicTag("<size=3 x", "size"), "<size=3 x")
        << "an unclosed tag stays";
}

namespace {
struct Profile {
    int level = 0;
    std::string name;
    int cache = 0;  // not a declared field
    // The copy goes by this tuple, not by the members of the struct. A new member is left out of
    // the copy until it is listed here.
    static constexpr auto jsonFields = std::tuple{platform::JsonField{"level", &Profile::level},
                                                  platform::JsonField{"name", &Profile::name}};
};
}  // namespace

TEST(objExtend, CopyAllToCopiesTheDeclaredFields) {
    Profile source{5, "ann", 9};
    Profile target{1, "bob", 2};
    objExtend::CopyAllTo(source, target);
    EXPECT_EQ(target.level, 5);
    EXPECT_EQ(target.name, "ann");
    // Still the target's own 2, not the 9 of the source.
    EXPECT_EQ(target.cache, 2);
}

TEST(EngineStringUtils, MoneyTexts) {
    struct Dot {
        long long value;
        const char* text;
    };
    // Groups of three are counted from the right and the sign stays outside them, so -123 gets no
    // dot after the minus.
    for (Dot c : {Dot{1000, "1.000"}, Dot{1234567, "1.234.567"}, Dot{-1000, "-1.000"},
                  Dot{123, "123"}, Dot{-123, "-123"}, Dot{0, "0"}}) {
        EXPECT_EQ(StringUtils::addDotMoney(c.value), c.text);
        EXPECT_EQ(StringUtils::convertMoneyAndAddDot(static_cast<std::int64_t>(c.value)), c.text);
    }
    EXPECT_EQ(StringUtils::convertMoneyAndAddDot(1000), "1.000");
    struct Short {
        long long value;
        const char* text;
    };
    // Up to 9999 the full number is shown with dots; the abbreviation is in use from 10001.
    // Decimals are cut, not rounded: 12345 gives 12.34K and 999999 gives 999.99K. When both
    // decimals are zero they are left out, as in 10005 giving 10K. From a million million on the
    // plain digits come back, and a negative amount keeps the dotted form.
    for (Short c : {Short{9999, "9.999"}, Short{10001, "10K"}, Short{10005, "10K"},
                    Short{10050, "10.05K"}, Short{10100, "10.10K"}, Short{12345, "12.34K"},
                    Short{999999, "999.99K"}, Short{1000000, "1M"}, Short{2500000000, "2.50B"},
                    Short{1000000000000, "1000000000000"}, Short{-20000, "-20.000"}})
        EXPECT_EQ(StringUtils::convertMoneyAndAddText(c.value), c.text) << c.value;
}

TEST(EngineStringUtils, ParsesStrictAndLenient) {
    // toInt is the lenient one: bad text and overflow both give 0, which a caller can't tell from
    // a real 0. convertToInt throws instead.
    EXPECT_EQ(StringUtils::toInt(" 42 "), 42);
    EXPECT_EQ(StringUtils::toInt("4.2"), 0);
    EXPECT_EQ(StringUtils::toInt("99999999999"), 0);
    EXPECT_EQ(StringUtils::convertToInt("-7"), -7);
    EXPECT_THROW(StringUtils::convertToInt("x"), std::invalid_argument);
    EXPECT_THROW(StringUtils::convertToInt("2147483648"), std::out_of_range);
    EXPECT_EQ(StringUtils::toLong("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(StringUtils::convertToLong("-9223372036854775808"), INT64_MIN);
    // Unlike toInt, toLong and toULong throw in spite of the similar name.
    EXPECT_THROW(StringUtils::toLong("9223372036854775808"), std::out_of_range);
    EXPECT_EQ(StringUtils::toULong("18446744073709551615"), UINT64_MAX);
    EXPECT_THROW(StringUtils::toULong("-1"), std::out_of_range);
    // Commas are grouping and are skipped, then the exponent applies: 1234.5 * 10.
    EXPECT_DOUBLE_EQ(StringUtils::toDouble("1,234.5e1"), 12345.0);
    EXPECT_EQ(StringUtils::toFloat("0.1"), 0.1f);
    EXPECT_THROW(StringUtils::toDouble("1.2.3"), std::invalid_argument);
    EXPECT_THROW(StringUtils::toDouble(""), std::invalid_argument);
    // Abbreviated text is accepted here and by toBigInt, with the same expansion as clearDot.
    EXPECT_EQ(StringUtils::convertStringDotToInt("1.5K"), 1500);
    EXPECT_EQ(StringUtils::toString(StringUtils::toBigInt("12.5aa")), "12500000000000000");
    EXPECT_THROW(StringUtils::toBigInt("x"), std::invalid_argument);
}

TEST(EngineStringUtils, WhiteSpaceAndFormatting) {
    // Spaces go, also those inside the text, but the tab stays. isHaveWhiteSpace below agrees: a
    // tab does not count.
    EXPECT_EQ(StringUtils::clearWhiteSpace(" a b\tc "), "ab\tc");
    EXPECT_EQ(StringUtils::insertWhiteSpaceEvery("abcdef", 2), "ab cd ef");
    EXPECT_EQ(StringUtils::insertWhiteSpaceEvery("abcde", 2), "ab cd e");
    // Counts characters, not bytes: in UTF-8 each of these letters takes two bytes, and a byte
    // count of 3 would split one.
    EXPECT_EQ(StringUtils::insertWhiteSpaceEvery("éèàù", 3), "éèà ù");
    EXPECT_TRUE(StringUtils::isHaveWhiteSpace("a b"));
    EXPECT_FALSE(StringUtils::isHaveWhiteSpace("a\tb"));
    EXPECT_TRUE(StringUtils::startWithNumberic("7up"));
    EXPECT_FALSE(StringUtils::startWithNumberic("-7"));
    EXPECT_FALSE(StringUtils::startWithNumberic(" 7"));
    // Empty text has no first character to look at, so it throws instead of returning false.
    EXPECT_THROW(StringUtils::startWithNumberic(""), std::out_of_range);
    EXPECT_EQ(StringUtils::FormartString("{0} has {1} {{gems}}", "Ann", 12), "Ann has 12 {gems}");
    // The number after the comma is a minimum width: positive pads on the left, negative on the
    // right.
    EXPECT_EQ(StringUtils::FormartString("[{0,4}][{0,-4}]", "ab"), "[  ab][ab  ]");
    EXPECT_EQ(StringUtils::FormartString1("Level {0}", 3), "Level 3");
    // Placeholders count from 0, so {1} needs a second argument.
    EXPECT_THROW(StringUtils::FormartString("{1}", "a"), std::invalid_argument);
    EXPECT_THROW(StringUtils::FormartString("{0", "a"), std::invalid_argument);
    EXPECT_EQ(StringUtils::ReplaceTag("Hi [name], [name]!", "[name]", "Bo"), "Hi Bo, Bo!");
    // An empty tag would match at any position, so it is refused.
    EXPECT_THROW(StringUtils::ReplaceTag("x", "", "y"), std::invalid_argument);
}

TEST(StringExtension, ReplaceStringBetweenReplacesEveryOccurrence) {
    // The markers are used to find the text between them, ab, and then that text is replaced
    // wherever it occurs, also outside the brackets.
    EXPECT_EQ(StringExtension::ReplaceStringBetween("x[ab]y ab", "[", "]", "Z"), "x[Z]y Z");
    // With nothing between the markers there is no text to search for. Markers in the wrong order
    // or without a closing one are refused in the same way.
    EXPECT_THROW(StringExtension::ReplaceStringBetween("x[]y", "[", "]", "Z"),
                 std::invalid_argument);
    EXPECT_THROW(StringExtension::ReplaceStringBetween("]x[", "[", "]", "Z"),
                 std::invalid_argument);
    EXPECT_THROW(StringExtension::ReplaceStringBetween("x[y", "[", "]", "Z"),
                 std::invalid_argument);
}
