/*
 * Holds the number formatting, number parsing and UTF-8 helpers to exact strings, result codes and
 * counts. The formatting tests compare whole texts, so a stray minus sign or a missing zero fails
 * them. The parse calls return a result code and hand the value back through their second
 * argument, which is why the tests check the two separately.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "framework/common/NumberFormat.h"
#include "framework/common/NumberParse.h"
#include "framework/common/Utf8.h"

TEST(NumberFormat, FixedRoundsHalvesAwayFromZeroOnTheExactValue) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // 0.125 is exact in binary, a true half, and goes to 0.13. 1.005 and 9.995 are stored slightly
    // below their written values, so they round down to 1.00 and 9.99. A negative value that
    // rounds to zero loses its minus sign.
    const Case cases[] = {{0.125, 2, "0.13"},
                          {-0.125, 2, "-0.13"},
                          {2.5, 0, "3"},
                          {1.005, 2, "1.00"},
                          {0.0, 2, "0.00"},
                          {-0.001, 2, "0.00"},
                          {1234.5678, 1, "1234.6"},
                          {1e20, 0, "100000000000000000000"},
                          {9.995, 2, "9.99"},
                          {9.9951, 2, "10.00"}};
    for (const Case& c : cases)
        EXPECT_EQ(framework::NumberFormat::Fixed(c.value, c.decimals), c.text) << c.value;
}

TEST(NumberFormat, PaddedGroupedScaled) {
    EXPECT_EQ(framework::NumberFormat::Padded(7, 2), "07");
    EXPECT_EQ(framework::NumberFormat::Padded(-5, 2), "-05");
    EXPECT_EQ(framework::NumberFormat::Padded(123, 2), "123");
    // The smallest 64-bit value has no positive counterpart, so negating it to get at its digits
    // would overflow.
    EXPECT_EQ(framework::NumberFormat::Padded(INT64_MIN, 1), "-9223372036854775808");
    EXPECT_EQ(framework::NumberFormat::Grouped("1234567"), "1,234,567");
    EXPECT_EQ(framework::NumberFormat::Grouped("123"), "123");
    // The second argument moves the decimal point left, and the last two bound the decimals kept:
    // 1250 becomes 1.250, then 1.3.
    EXPECT_EQ(framework::NumberFormat::ScaledDecimal("1250", 3, 0, 1), "1.3");
    // 999.999 carries through every digit to 1000.0, and the minimum of zero decimals lets the
    // ".0" go.
    EXPECT_EQ(framework::NumberFormat::ScaledDecimal("999999", 3, 0, 1), "1000");
    EXPECT_EQ(framework::NumberFormat::ScaledDecimal("5", 3, 1, 2), "0.01");
    // A negative scale appends zeros, 5 to 500, and the minimum of one decimal adds ".0".
    EXPECT_EQ(framework::NumberFormat::ScaledDecimal("5", -2, 1, 2), "500.0");
    EXPECT_EQ(framework::NumberFormat::HexUpper(255), "FF");
}

TEST(NumberParse, StandardSyntaxes) {
    std::int32_t i = 0;
    EXPECT_EQ(framework::NumberParse::Int32(" +12 ", i), framework::NumberParse::Result::Ok);
    EXPECT_EQ(i, 12);
    EXPECT_EQ(framework::NumberParse::Int32("1 2", i), framework::NumberParse::Result::Format);
    EXPECT_EQ(framework::NumberParse::Int32("-", i), framework::NumberParse::Result::Format);
    EXPECT_EQ(framework::NumberParse::Int32("99999999999999999999999", i),
              framework::NumberParse::Result::Overflow);
    double d = 0;
    EXPECT_EQ(framework::NumberParse::Double("-.5", d), framework::NumberParse::Result::Ok);
    EXPECT_EQ(d, -0.5);
    // Unlike Int32, which reports Overflow, a double that is too large reads as infinity with Ok.
    EXPECT_EQ(framework::NumberParse::Double("1e999", d), framework::NumberParse::Result::Ok);
    EXPECT_TRUE(std::isinf(d));
    EXPECT_EQ(framework::NumberParse::Double("-Infinity", d), framework::NumberParse::Result::Ok);
    EXPECT_LT(d, 0);
    EXPECT_EQ(framework::NumberParse::Double("1e", d), framework::NumberParse::Result::Format);
    EXPECT_EQ(framework::NumberParse::Double(",1", d), framework::NumberParse::Result::Format);
    float f = 0;
    // 16777217 is 2^24 + 1, which a float can't hold; the tie goes to the even neighbour,
    // 16777216.
    EXPECT_EQ(framework::NumberParse::Float("16777217", f), framework::NumberParse::Result::Ok);
    EXPECT_EQ(f, 16777216.0f);
}

TEST(Utf8, CountsAndCutsCharacters) {
    // Seven bytes, three characters: one of one byte, one of two and one of four.
    EXPECT_EQ(framework::Utf8::Length("a\xC3\xA9\xF0\x9F\x92\xA5"), 3u);
    EXPECT_EQ(framework::Utf8::Prefix("a\xC3\xA9z", 2), "a\xC3\xA9");
    EXPECT_EQ(framework::Utf8::Length("\xFF\xC3"), 2u) << "stray bytes count one each";
    EXPECT_EQ(framework::Utf8::Chars("x\xE2\x82\xAC").size(), 2u);
}
