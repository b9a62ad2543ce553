/*
 * Converts colours between float RGBA, HSV, bytes and hex text. Hex output and parsing both go
 * through Color32, so text carries eight bits per channel and a parsed component lands on a
 * multiple of 1/255.
 */
#include "platform/math/Color.h"

#include <cmath>

namespace platform {

namespace {

std::uint8_t ToByte(float value) {
    // The negated test also catches NaN, which would fail both plain comparisons and reach lround.
    if (!(value > 0.0f)) return 0;
    if (value >= 1.0f) return 255;
    return static_cast<std::uint8_t>(std::lround(value * 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendHex(std::string& out, std::uint8_t value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out.push_back(kDigits[value >> 4]);
    out.push_back(kDigits[value & 0xF]);
}

}  // namespace

Color Color::HSVToRGB(float h, float s, float v) {
    s = Mathf::Clamp01(s);
    v = Mathf::Clamp01(v);
    if (s == 0.0f) return {v, v, v, 1.0f};
    h = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Repeat may return its upper limit after rounding, making h 6. The clamp then keeps sector 5
    // with f = 1, which gives the same colour as hue 0.
    const int sector = Mathf::Clamp(static_cast<int>(h), 0, 5);
    const float f = h - static_cast<float>(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    // Hue 0.5 with full s and v gives sector 3, f = 0, p = 0 and q = 1: cyan (0, 1, 1).
    switch (sector) {
        case 0:
            return {v, t, p, 1.0f};
        case 1:
            return {q, v, p, 1.0f};
        case 2:
            return {p, v, t, 1.0f};
        case 3:
            return {p, q, v, 1.0f};
        case 4:
            return {t, p, v, 1.0f};
        default:
            return {v, p, q, 1.0f};
    }
}

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    const float maxC = Mathf::Max(Mathf::Max(rgb.r, rgb.g), rgb.b);
    const float minC = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    const float delta = maxC - minC;
    v = maxC;
    s = maxC > 0.0f ? delta / maxC : 0.0f;
    // Greys have no hue; 0 is returned, and the divisions by delta below are avoided.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sixths;
    if (maxC == rgb.r) {
        sixths = (rgb.g - rgb.b) / delta;
    } else if (maxC == rgb.g) {
        sixths = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        sixths = 4.0f + (rgb.r - rgb.g) / delta;
    }
    // The value is negative when red leads and blue exceeds green: (1, 0, 0.5) gives -0.5, wrapped
    // to about 0.917.
    h = Mathf::Repeat(sixths / 6.0f, 1.0f);
    // Repeat can yield exactly 1, which is the same hue as 0.
    if (h >= 1.0f) h = 0.0f;
}

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(const Color32& from, const Color32& to, float t) {
    t = Mathf::Clamp01(t);
    auto mix = [t](std::uint8_t x, std::uint8_t y) {
        // lround takes halves away from zero: 10 to 20 at 0.25 is 12.5, stored as 13.
        return static_cast<std::uint8_t>(
            std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    const Color32 c(color);
    std::string out;
    out.reserve(6);
    AppendHex(out, c.r);
    AppendHex(out, c.g);
    AppendHex(out, c.b);
    return out;
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
    const Color32 c(color);
    std::string out = ToHtmlStringRGB(color);
    AppendHex(out, c.a);
    return out;
}

bool ColorUtility::TryParseHtmlString(std::string_view html, Color& color) {
    if (html.empty() || html.front() != '#') return false;
    html.remove_prefix(1);
    int digits[8] = {};
    // Must come before the loop, since digits has room for eight.
    if (html.size() > 8) return false;
    for (std::size_t i = 0; i < html.size(); ++i) {
        digits[i] = HexDigit(html[i]);
        if (digits[i] < 0) return false;
    }
    // Alpha stays 255 for the three- and six-digit forms.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    switch (html.size()) {
        case 3:
        case 4:
            // Short form: each digit doubled, "#F80" == "#FF8800".
            for (std::size_t i = 0; i < html.size(); ++i)
                channels[i] = static_cast<std::uint8_t>(digits[i] * 17);
            break;
        case 6:
        case 8:
            for (std::size_t i = 0; i < html.size() / 2; ++i)
                channels[i] = static_cast<std::uint8_t>(digits[2 * i] * 16 + digits[2 * i + 1]);
            break;
        default:
            return false;
    }
    color = Color32(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

}  // namespace platform
