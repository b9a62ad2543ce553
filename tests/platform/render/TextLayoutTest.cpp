#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// At size 10 a character advances 5 units and a line is 11.5 high.
TextStyle Size10() {
    TextStyle s;
    s.fontSize = 10;
    return s;
}

// The text of each line, from the glyphs' rows (spaces are not placed).
std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> out;
    float y = -1;
    for (const PlacedGlyph& g : layout.glyphs) {
        if (out.empty() || g.y != y) out.emplace_back();
        y = g.y;
        out.back() += static_cast<char>(g.code);
    }
    return out;
}

TEST(TextLayout, WrapsAtSpacesAndBreaksWordsLongerThanALine) {
    TextStyle style = Size10();
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"COLLECTION 01", 60, {"COLLECTION", "01"}}, {"one two three", 30, {"one", "two", "three"}},
        {"one two three", 200, {"onetwothree"}},  // one line
        {"ABCDEFGHIJ", 36, {"ABCDEFG", "HIJ"}},      {"a\nb", 200, {"a", "b"}},
    };
    for (const Case& c : cases) {
        TextLayout layout = LayOutText(c.text, style, c.width, 1000);
        EXPECT_EQ(Lines(layout), c.lines) << c.text;
        for (const PlacedGlyph& g : layout.glyphs)
            EXPECT_LE(g.x + TextMetrics::Advance(g.size), c.width + 1e-3f) << c.text;
    }
    style.wrap = false;
    EXPECT_EQ(Lines(LayOutText("one two three", style, 30, 1000)),
              std::vector<std::string>{"onetwothree"});
}

TEST(TextLayout, LinesBelowTheBoxAreLeftOutUnlessItOverflows) {
    TextStyle style = Size10();
    TextLayout cut = LayOutText("one two three", style, 30, 25);
    EXPECT_EQ(cut.lines, 2);
    EXPECT_EQ(Lines(cut), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(LayOutText("one", style, 30, 11).lines, 0);  // not even one line fits
    style.truncate = false;
    EXPECT_EQ(LayOutText("one two three", style, 30, 25).lines, 3);
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatFits) {
    TextStyle style = Size10();
    style.bestFit = true;
    style.minSize = 4;
    style.maxSize = 40;
    // One line 20 high: 20 / 1.15 = 17.4, so 17 (13 characters across 110.5).
    TextLayout layout = LayOutText("COLLECTION 01", style, 130, 20);
    EXPECT_EQ(layout.fontSize, 17);
    EXPECT_EQ(layout.lines, 1);
    // Two lines may fit where one does not, with no word broken ("COLLECTION" across 130).
    layout = LayOutText("COLLECTION 01", style, 130, 60);
    EXPECT_EQ(layout.fontSize, 26);
    EXPECT_EQ(layout.lines, 2);
    // Nothing fits: the smallest size, cut to the box.
    layout = LayOutText("COLLECTION 01", style, 10, 3);
    EXPECT_EQ(layout.fontSize, 4);
    EXPECT_EQ(layout.lines, 0);
}

TEST(TextLayout, AlignsLinesInTheBoxAndAnchorsTextWithoutOne) {
    TextStyle style = Size10();
    style.wrap = false;  // as text with no box is set
    style.truncate = false;
    struct Case {
        TextAnchor anchor;
        float width, height;
        float x, y;  // the first glyph's cell
    } cases[] = {
        {TextAnchor::UpperLeft, 100, 50, 0, 2.25f},
        {TextAnchor::MiddleCenter, 100, 50, 40, 21.5f},
        {TextAnchor::LowerRight, 100, 50, 80, 40.75f},
        {TextAnchor::MiddleCenter, 0, 0, -10, -3.5f},  // centred on the point
        {TextAnchor::LowerLeft, 0, 0, 0, -9.25f},
    };
    for (const Case& c : cases) {
        style.alignment = c.anchor;
        TextLayout layout = LayOutText("Hey!", style, c.width, c.height);
        ASSERT_EQ(layout.glyphs.size(), 4u);
        EXPECT_FLOAT_EQ(layout.glyphs[0].x, c.x) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(layout.glyphs[0].y, c.y) << static_cast<int>(c.anchor);
    }
}

TEST(TextLayout, ColourTagsColourTheirGlyphsAndTagsTakeNoRoom) {
    TextStyle style = Size10();
    style.color = Color(1, 1, 1, 1);
    TextLayout layout = LayOutText("<color=red>A</color>B<b>C</b>", style, 100, 20);
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_EQ(Color32(layout.glyphs[0].color), Color32(255, 0, 0, 255));
    EXPECT_EQ(Color32(layout.glyphs[1].color), Color32(255, 255, 255, 255));
    EXPECT_FLOAT_EQ(layout.glyphs[1].x, 5);
    EXPECT_TRUE(layout.glyphs[2].bold);
    style.richText = false;
    EXPECT_EQ(LayOutText("<b>C</b>", style, 100, 20).glyphs.size(), 8u);
}

TEST(TextLayout, GlyphInkFollowsTheFont) {
    // "I": the middle column is ink from top to bottom, the cell's spacing column is not.
    EXPECT_TRUE(GlyphInk('I', 2.5f / 6, 0.05f, false));
    EXPECT_TRUE(GlyphInk('I', 2.5f / 6, 0.95f, false));
    EXPECT_FALSE(GlyphInk('I', 5.5f / 6, 0.5f, false));
    EXPECT_FALSE(GlyphInk(' ', 2.5f / 6, 0.5f, false));
    // Bold widens the stroke by a dot.
    EXPECT_FALSE(GlyphInk('I', 3.5f / 6, 0.5f, false));
    EXPECT_TRUE(GlyphInk('I', 3.5f / 6, 0.5f, true));
}

}  // namespace
}  // namespace platform
