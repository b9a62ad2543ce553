#pragma once

#include <string>
#include <string_view>

#include "platform/math/Color.h"

// Wraps text in the text labels' rich-text size and colour tags.
class TextUtils {
public:
    static std::string TextWith(std::string_view text, int size);
    // color as given: a colour name or a "#" code.
    static std::string TextWith(std::string_view text, std::string_view color);
    static std::string TextWith(std::string_view text, std::string_view color, int size);
    static std::string TextWith(std::string_view text, const char* color) {
        return TextWith(text, std::string_view(color));
    }
    static std::string TextWith(std::string_view text, const char* color, int size) {
        return TextWith(text, std::string_view(color), size);
    }
    // "#RRGGBB": each channel * 255 rounded half to even and clamped; alpha ignored.
    static std::string TextWith(std::string_view text, platform::Color color);
    static std::string TextWith(std::string_view text, platform::Color color, int size);

    // The six hexadecimal digits of a colour's red, green and blue.
    static std::string ColorHex(platform::Color color);
};
