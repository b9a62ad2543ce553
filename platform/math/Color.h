#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/math/Components.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector4.h"

namespace platform {

// Linear RGBA colour, components nominally in [0, 1].
struct Color : ComponentArithmetic<Color> {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // The warm yellow (255, 235, 4) rather than pure (1, 1, 0).
    static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }

    // Perceived brightness (Rec. 601 weights).
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    explicit constexpr operator Vector4() const { return {r, g, b, a}; }
    static constexpr Color FromVector4(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }

    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        return LerpUnclamped(from, to, Mathf::Clamp01(t));
    }
    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }

    // h, s and v in [0, 1] (h wraps); alpha 1.
    static Color HSVToRGB(float h, float s, float v);
    // h in [0, 1), s and v in [0, 1]; alpha ignored.
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);

    // The components, in index order, for the shared members.
    using Components = ComponentList<&Color::r, &Color::g, &Color::b, &Color::a>;
    static constexpr const char* kIndexError = "Color index";
};

constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
// Equal when the components, taken as a 4D vector, are within 1e-5.
constexpr bool operator==(const Color& x, const Color& y) {
    return static_cast<Vector4>(x) == static_cast<Vector4>(y);
}
constexpr bool operator!=(const Color& x, const Color& y) {
    return !(x == y);
}

// 8-bit RGBA colour.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Each component clamped to [0, 1] and rounded to the nearest of 0..255; NaN gives 0.
    Color32(const Color& c);            // NOLINT(google-explicit-constructor)
    constexpr operator Color() const {  // NOLINT(google-explicit-constructor)
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // 0xRRGGBBAA.
    constexpr std::uint32_t ToUint32() const {
        return (std::uint32_t{r} << 24) | (std::uint32_t{g} << 16) | (std::uint32_t{b} << 8) |
               std::uint32_t{a};
    }
    static constexpr Color32 FromUint32(std::uint32_t rgba) {
        return {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
    }

    static Color32 Lerp(const Color32& from, const Color32& to, float t);
};

constexpr bool operator==(const Color32& x, const Color32& y) {
    return x.ToUint32() == y.ToUint32();
}
constexpr bool operator!=(const Color32& x, const Color32& y) {
    return !(x == y);
}

// Colour <-> HTML hex text.
struct ColorUtility {
    // "RRGGBB", upper case, no leading '#'.
    static std::string ToHtmlStringRGB(const Color& color);
    // "RRGGBBAA", upper case, no leading '#'.
    static std::string ToHtmlStringRGBA(const Color& color);
    // Accepts "#RGB", "#RGBA", "#RRGGBB" and "#RRGGBBAA" (either case). Alpha is 1 when
    // absent. On failure returns false and leaves `color` untouched.
    static bool TryParseHtmlString(std::string_view html, Color& color);
};

}  // namespace platform
