#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/world/Texture.h"

namespace platform {

class Object;

// A picture's pixels as one frame reads them, rows from the bottom.
struct PictureView {
    int width = 0, height = 0;
    TextureWrapMode wrap = TextureWrapMode::Repeat;
    bool placeholder = false;  // drawn for a missing picture
    std::vector<Color32> pixels;

    // Coordinates outside follow the wrap mode.
    Color32 At(int x, int y) const {
        return pixels[static_cast<std::size_t>(Wrap(y, height)) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(Wrap(x, width))];
    }
    int Wrap(int v, int size) const {
        if (v >= 0 && v < size) return v;
        if (wrap == TextureWrapMode::Clamp) return v < 0 ? 0 : size - 1;
        if (wrap == TextureWrapMode::Mirror) {
            int m = ((v % (2 * size)) + 2 * size) % (2 * size);
            return m < size ? m : 2 * size - 1 - m;
        }
        return ((v % size) + size) % size;
    }
};

// The pictures one frame draws: readable textures as they are and, for a picture that is
// missing (no texture, or one whose pixels cannot be read), the placeholder picture of its
// name. Each is read once per frame.
class Pictures {
public:
    // The picture to draw for `texture`, else the placeholder of `name`; null when neither.
    const PictureView* Resolve(const Object* texture, const std::string& name);

private:
    std::unordered_map<const Object*, std::unique_ptr<PictureView>> textures_;
    std::unordered_map<std::string, std::unique_ptr<PictureView>> placeholders_;
};

// A colour as 0..255 factors, to tint 8-bit pixels with.
struct Tint {
    int r = 255, g = 255, b = 255, a = 255;
    Tint() = default;
    explicit Tint(Color c) : r(Byte(c.r)), g(Byte(c.g)), b(Byte(c.b)), a(Byte(c.a)) {}
    Color32 Of(Color32 p) const { return {Mul(p.r, r), Mul(p.g, g), Mul(p.b, b), Mul(p.a, a)}; }
    Color32 Plain() const {
        return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
                static_cast<uint8_t>(a)};
    }
    static int Byte(float v) {
        return v <= 0 ? 0 : v >= 1 ? 255 : static_cast<int>(v * 255.0f + 0.5f);
    }
    static uint8_t Mul(uint8_t p, int t) { return static_cast<uint8_t>((p * t + 127) / 255); }
};

namespace pictures {
inline int Floor(float v) {
    int i = static_cast<int>(v);
    return v < static_cast<float>(i) ? i - 1 : i;
}
// The pixel at t across [from, from + size); the far edge belongs to the last pixel.
inline int PixelIndex(float t, float from, float size) {
    int i = Floor(from + t * size);
    if (t >= 0 && t <= 1) {
        int last = -Floor(-(from + size)) - 1;
        if (i > last) i = last;
    }
    return i;
}
}  // namespace pictures

// The pixel at (u, v) across `region` of the picture (its pixels, from the bottom-left),
// nearest; coordinates outside 0..1 follow the picture's wrap mode.
inline Color32 SamplePicture(const PictureView& picture, const Rect& region, float u, float v) {
    return picture.At(pictures::PixelIndex(u, region.x, region.width),
                      pictures::PixelIndex(v, region.y, region.height));
}

}  // namespace platform
