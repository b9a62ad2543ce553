/*
 * Tests float colours, their byte form Color32, and conversion to and from HSV and HTML text. Byte
 * values are reached by clamping and rounding each channel, and the text form is built on those
 * bytes. Several tests therefore convert to Color32 before comparing, which makes exact equality
 * possible where the floats carry rounding error.
 */
#include "platform/math/Color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/MathAsserts.h"

namespace platform {
namespace {

using mathtest::Near;

TEST(ColorTest, ConstructionAndOperators) {
    // Leaving out alpha gives an opaque colour, while the default constructor gives a fully
    // transparent one.
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    EXPECT_EQ(Color().a, 0.0f);
    EXPECT_EQ(Color::grey(), Color::gray());
    EXPECT_TRUE(
        Near(Color(0.2f, 0.4f, 0.6f, 1) + Color(0.1f, 0.1f, 0.1f, 0), Color(0.3f, 0.5f, 0.7f, 1)));
    // Operators work on alpha like any other channel, so subtracting two opaque colours leaves
    // alpha 0.
    EXPECT_TRUE(Near(Color::white() - Color(0.25f, 0.5f, 0.75f, 1), Color(0.75f, 0.5f, 0.25f, 0)));
    EXPECT_TRUE(Near(Color(0.5f, 1, 0.2f, 1) * Color(0.5f, 0.5f, 0.5f, 0.5f),
                     Color(0.25f, 0.5f, 0.1f, 0.5f)));
    EXPECT_TRUE(Near(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f)));
    EXPECT_TRUE(Near(2.0f * Color(0.1f, 0.2f, 0.3f, 0.4f), Color(0.2f, 0.4f, 0.6f, 0.8f)));
    EXPECT_TRUE(Near(Color::white() / 4.0f, Color(0.25f, 0.25f, 0.25f, 0.25f)));
    EXPECT_TRUE(Near(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f)));
    // The interpolation factor is clamped, so 2 gives the end colour instead of going past white.
    EXPECT_TRUE(Near(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white()));
    EXPECT_FLOAT_EQ(Color::white().grayscale(), 1.0f);
    EXPECT_FLOAT_EQ(Color::red().grayscale(), 0.299f);
}

TEST(ColorTest, HsvConversions) {
    // Hue is a fraction of a full turn. In the last row 1/12 is 30 degrees: the largest channel is
    // 0.8, the smallest 0.8 * (1 - 0.5) = 0.4, and green lies halfway at 0.6. For grey, where hue
    // has no meaning, 0 is expected.
    const struct {
        float h, s, v;
        Color rgb;
    } cases[] = {{0.0f, 1.0f, 1.0f, Color::red()},
                 {1.0f / 3.0f, 1.0f, 1.0f, Color::green()},
                 {2.0f / 3.0f, 1.0f, 1.0f, Color::blue()},
                 {0.5f, 1.0f, 1.0f, Color::cyan()},
                 {5.0f / 6.0f, 1.0f, 1.0f, Color::magenta()},
                 {0.0f, 0.0f, 0.5f, Color(0.5f, 0.5f, 0.5f)},
                 {1.0f / 12.0f, 0.5f, 0.8f, Color(0.8f, 0.6f, 0.4f)}};
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Color::HSVToRGB(c.h, c.s, c.v), c.rgb)) << c.h;
        // Starting at -1, outside the valid range, exposes an output that was never written.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
    }
    EXPECT_TRUE(Near(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red()));  // hue wraps
}

TEST(ColorTest, Color32RoundTripsEveryByte) {
    for (int i = 0; i < 256; ++i) {
        const auto b = static_cast<std::uint8_t>(i);
        // The channels get different values, so a swap would show, and red runs through all 256
        // bytes.
        const Color32 c32(b, static_cast<std::uint8_t>(255 - i), b,
                          static_cast<std::uint8_t>(i / 2));
        const Color c = c32;
        // The way back must round: a byte divided by 255 can land slightly low as a float, and
        // truncation would then lose one.
        EXPECT_EQ(Color32(c), c32) << i;
    }
}

TEST(ColorTest, ColorToColor32RoundsAndClamps) {
    // 0.5 * 255 = 127.5 rounds up to 128, 0.499 gives 127.2 and so 127, and 0.998 gives 254.49 and
    // so 254. NaN becomes 0.
    const struct {
        float in;
        std::uint8_t out;
    } cases[] = {{0.0f, 0},  {1.0f, 255}, {0.5f, 128},   {0.499f, 127},      {1.5f, 255},
                 {-0.2f, 0}, {0.2f, 51},  {0.998f, 254}, {std::nanf(""), 0}, {1e30f, 255}};
    for (const auto& c : cases) EXPECT_EQ(Color32(Color(c.in, 0, 0, 1)).r, c.out) << c.in;
}

TEST(ColorTest, Uint32IsRrggbbaa) {
    // Red is the highest byte and alpha the lowest, whatever the byte order of the machine.
    const Color32 c(0x12, 0x34, 0x56, 0x78);
    EXPECT_EQ(c.ToUint32(), 0x12345678u);
    EXPECT_EQ(Color32::FromUint32(0x12345678u), c);
    EXPECT_EQ(Color32::FromUint32(0xFF000080u), Color32(255, 0, 0, 128));
}

TEST(ColorTest, HtmlStrings) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color::red()), "FF0000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(0, 0.5f, 1, 0)), "0080FF");
    // 0.25 * 255 = 63.75 rounds to 64, which is 40 in hex.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1, 0.5f, 0, 0.25f)), "FF800040");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(2, -1, 0.0f, 1)), "FF0000FF");
}

TEST(ColorTest, TryParseHtmlStringAcceptsHexForms) {
    const struct {
        const char* text;
        Color32 expected;
    } good[] = {{"#FF8000", {255, 128, 0, 255}},     {"#ff8000", {255, 128, 0, 255}},
                {"#F80", {255, 136, 0, 255}},        {"#F804", {255, 136, 0, 68}},
                {"#FF800040", {255, 128, 0, 64}},    {"#000000", {0, 0, 0, 255}},
                {"#12aBcD", {0x12, 0xAB, 0xCD, 255}}};
    // Short forms double each digit: 8 becomes 88 hex, or 136, and 4 becomes 44 hex, or 68. A
    // missing alpha means 255.
    for (const auto& c : good) {
        Color color;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, color)) << c.text;
        EXPECT_EQ(Color32(color), c.expected) << c.text;
    }
    // "#12 456" and "#-12" have acceptable lengths, so only a check of every character rejects
    // them; a lenient number parser might take the space or the sign.
    const char* bad[] = {"",        "#",       "FF8000",     "#12345",   "#1234567",
                         "#GG0000", "#12 456", "#123456789", "# FF8000", "#-12"};
    for (const char* text : bad) {
        // The preset colour shows that a failed parse leaves the output untouched.
        Color color = Color::magenta();
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color)) << text;
        EXPECT_EQ(color, Color::magenta()) << text;
    }
}

TEST(ColorTest, HtmlRoundTrip) {
    Color parsed;
    // Four different bytes, so channels written and read in different orders would not match.
    const Color original = Color32(0x3C, 0x7F, 0xE1, 0x99);
    ASSERT_TRUE(
        ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(original), parsed));
    EXPECT_EQ(Color32(parsed), Color32(original));
}

}  // namespace
}  // namespace platform
