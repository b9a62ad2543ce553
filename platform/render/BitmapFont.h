#pragma once

#include <array>
#include <cstdint>

namespace platform {

// A 5 x 7 pixel font for the printable ASCII characters: five columns per glyph, bit 0 the
// top row. Other characters draw as a hollow box.
struct BitmapFont {
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 7;
    // Columns of the glyph of a code point.
    static std::array<uint8_t, 5> Glyph(char32_t codePoint);
};

}  // namespace platform
