#pragma once

#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

// How a label sets its text inside its box; sizes are in the box's units.
struct TextStyle {
    float fontSize = 14;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;      // lines break at the box's width (at spaces where there are any)
    bool truncate = true;  // lines that do not fit the box's height whole are left out
    bool bestFit = false;  // the largest size from maxSize down to minSize that fits
    int minSize = 10;
    int maxSize = 40;
    Color color = Color::white();
};

// One character placed in the box: its cell's top-left corner (y down from the box's top),
// its size and ink.
struct PlacedGlyph {
    char32_t code = 0;
    float x = 0, y = 0;
    float size = 0;
    Color color;
    bool bold = false;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float fontSize = 0;  // the size used (best fit's choice)
    int lines = 0;       // lines shown
};

// The glyph metrics of the drawing font for a font size: characters are a 5 x 7 dot
// picture, a dot a twelfth of the size wide and a tenth high, advancing 6 dots (half the
// size, about a proportional font's average); a line is 1.15 sizes high.
struct TextMetrics {
    static float DotWidth(float size) { return size / 12; }
    static float DotHeight(float size) { return size / 10; }
    static float Advance(float size) { return size / 2; }
    static float LineHeight(float size) { return size * 1.15f; }
};

// Lays out a text in a box of width x height. Lines end at '\n' and, when wrapping, where
// the next word would cross the box (a word longer than a line breaks where it crosses).
// Each line is aligned across the box and the block of lines within it; a box of size zero
// makes the alignment an anchor at its corner (for text with no box).
TextLayout LayOutText(std::string_view text, const TextStyle& style, float width, float height);

// True when the dot at (u, v) across a glyph cell (0..1 from the left and from the top) is
// ink; bold glyphs are a dot wider.
bool GlyphInk(char32_t code, float u, float v, bool bold);

}  // namespace platform
