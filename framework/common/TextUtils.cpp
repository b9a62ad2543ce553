/*
 * Builds tagged strings by concatenation, with the text inserted as it stands. The Color overloads
 * make a "#" code and hand over to the string overloads; when both tags are used, the colour tag
 * sits inside the size tag.
 */
#include "framework/common/TextUtils.h"

#include <cmath>
#include <cstdio>

std::string TextUtils::TextWith(std::string_view text, int size) {
    return "<size=" + std::to_string(size) + ">" + std::string(text) + "</size>";
}

std::string TextUtils::TextWith(std::string_view text, std::string_view color) {
    return "<color=" + std::string(color) + ">" + std::string(text) + "</color>";
}

std::string TextUtils::TextWith(std::string_view text, std::string_view color, int size) {
    return "<size=" + std::to_string(size) + ">" + TextWith(text, color) + "</size>";
}

std::string TextUtils::ColorHex(platform::Color color) {
    auto channel = [](float v) {
        float scaled = std::nearbyint(v * 255.0f);
        // The negated test also catches NaN, whose cast to int would be undefined. Example: 0.5
        // gives 127.5, rounded to 128, written "80".
        if (!(scaled > 0.0f)) return 0;
        if (scaled > 255.0f) return 255;
        return static_cast<int>(scaled);
    };
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", channel(color.r), channel(color.g),
                  channel(color.b));
    return buffer;
}

std::string TextUtils::TextWith(std::string_view text, platform::Color color) {
    return TextWith(text, "#" + ColorHex(color));
}

std::string TextUtils::TextWith(std::string_view text, platform::Color color, int size) {
    return TextWith(text, "#" + ColorHex(color), size);
}
