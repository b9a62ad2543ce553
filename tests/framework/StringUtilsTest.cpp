/*
 * Checks text helpers with small tables: reading numbers from spreadsheet cells, abbreviating
 * large numbers, shortening, splitting and drawing random strings. Cells that cannot be read do
 * not throw; they give -999 and a warning, so the log is captured next to the value. Shortening
 * works on UTF-8 characters and not on bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/kit/utils/StringUtils.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using Brask::Utils::StringUtils;

TEST(StringUtils, ConvertExcelToIntRoundsHalvesToEvenAndCleansCells) {
    struct Case {
        const char* cell;
        int value;
    };
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while -3.7 simply goes to the
    // nearest, -4. Spaces, commas, "$" and "%" are dropped first, so "$1 200.6" is read as 1200.6
    // and becomes 1201, and "12.5%" is 12.5, not 0.125.
    const Case cases[] = {{"2.5", 2}, {"3.5", 4},      {"-2.5", -2},  {"-3.7", -4},
                          {" 7 ", 7}, {"1,200", 1200}, {"12.5%", 12}, {"$1 200.6", 1201},
                          {"-.5", 0}, {"5.", 5},       {"0", 0}};
    platform::LogCapture log;
    for (const Case& c : cases)
        EXPECT_EQ(StringUtils::ConvertExcelToInt(c.cell), c.value) << c.cell;
    EXPECT_TRUE(log.Entries().empty());
}

TEST(StringUtils, UnreadableCellsGiveMinus999AndTheCleanedTextInTheWarning) {
    struct Case {
        const char* cell;
        const char* warning;
    };
    // The warning quotes the text after cleaning, so "x" shows up as ''. The last case is a
    // well-formed number but lies above the int limit of 2147483647.
    const Case cases[] = {
        {"x", "Unable to convert '' to a number."},
        {"1-2", "Unable to convert '1-2' to a number."},
        {".", "Unable to convert '.' to a number."},
        {"-", "Unable to convert '-' to a number."},
        {"1.2.3", "Unable to convert '1.2.3' to a number."},
        {"99999999999", "Unable to convert '99999999999' to a number."},
    };
    for (const Case& c : cases) {
        // A new capture per case, so the entry count of 1 covers this cell alone.
        platform::LogCapture log;
        EXPECT_EQ(StringUtils::ConvertExcelToInt(c.cell), -999) << c.cell;
        ASSERT_EQ(log.Entries().size(), 1u) << c.cell;
        EXPECT_EQ(log.Entries()[0].type, platform::LogType::Warning);
        EXPECT_EQ(log.Entries()[0].message, c.warning);
    }
    platform::LogCapture log;
    EXPECT_EQ(StringUtils::ConvertExcelToFloat("x"), -999.0f);
    EXPECT_EQ(log.Count("Unable to convert '' to a number."), 1);
    EXPECT_EQ(StringUtils::ConvertExcelToFloat("12.5%"), 12.5f) << "not rounded";
}

TEST(StringUtils, ConvertNamesLargeNumbers) {
    struct Case {
        long long number;
        const char* text;
    };
    // Shortening starts at 100,000 and cuts instead of rounding: 999,999 / 1000 gives 999K, and
    // 1,999,999 stays 1M. A negative number is below every threshold and is printed in full.
    const Case cases[] = {
        {0, "0"},          {99'999, "99999"}, {100'000, "100K"},     {999'999, "999K"},
        {1'000'000, "1M"}, {1'999'999, "1M"}, {2'500'000'000, "2B"}, {-5'000'000, "-5000000"}};
    for (const Case& c : cases) EXPECT_EQ(StringUtils::ConvertNamesLargeNumbers(c.number), c.text);
}

TEST(StringUtils, ShortenStringCountsCharacters) {
    EXPECT_EQ(StringUtils::ShortenString("abc", 3), "abc");
    // The limit applies to the kept characters; the three dots come on top, so the result here is
    // six characters long.
    EXPECT_EQ(StringUtils::ShortenString("abcd", 3), "abc...");
    EXPECT_EQ(StringUtils::ShortenString("", 0), "");
    // Characters, not bytes: "é" and "💥" are one character each and are never split.
    EXPECT_EQ(StringUtils::ShortenString("héllo", 5), "héllo");
    EXPECT_EQ(StringUtils::ShortenString("h💥llo", 2), "h💥...");
    std::string description(120, 'x');
    EXPECT_EQ(StringUtils::ShortenString(description, 100), std::string(100, 'x') + "...");
}

TEST(StringUtils, SplitsKeepEmptyPieces) {
    EXPECT_EQ(StringUtils::Split("a::b::", "::"), (std::vector<std::string>{"a", "b", ""}));
    // An empty separator gives the whole text as one piece.
    EXPECT_EQ(StringUtils::Split("abc", ""), (std::vector<std::string>{"abc"}));
    EXPECT_EQ(StringUtils::SplitParams(",x,"), (std::vector<std::string>{"", "x", ""}));
}

TEST(StringUtils, GetNumbersFromStringGivesOneArrayPerPiece) {
    testing::internal::CaptureStdout();
    // One array per comma-separated piece, so positions still match the input. Letters are ignored
    // ("a1" gives 1), and an empty piece or a number too large for int leaves an empty array.
    // Those two cases print to standard output and not to the log, hence the capture.
    auto arrays = StringUtils::GetNumbersFromString("a1,,b22,9999999999");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(arrays, (std::vector<std::vector<int>>{{1}, {}, {22}, {}}));
    EXPECT_EQ(out, "Cannot convert '' to integer.\nCannot convert '9999999999' to integer.\n");
}

TEST(StringUtils, RandomStringDrawsFromTheCharacters) {
    platform::Engine engine;
    std::string s = StringUtils::RandomString("aé", 20);
    // The search compares bytes, so the allowed set lists "a" and both UTF-8 bytes of "é".
    EXPECT_EQ(s.find_first_not_of("a\xC3\xA9"), std::string::npos);
    EXPECT_EQ(StringUtils::RandomString("xyz", 0), "");
}
