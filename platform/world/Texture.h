#pragma once

#include <string>

namespace platform {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

// Base of pictures; shared by renderers, materials and sprites through shared_ptr.
class Texture {
public:
    virtual ~Texture() = default;

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    int width() const { return width_; }
    int height() const { return height_; }

protected:
    Texture(int width, int height) : width_(width), height_(height) {}
    Texture(const Texture&) = default;
    Texture& operator=(const Texture&) = default;

    int width_;
    int height_;
};

}  // namespace platform
