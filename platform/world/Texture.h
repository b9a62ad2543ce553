#pragma once

#include <string>

#include "platform/core/Object.h"

namespace platform {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

// Base of pictures. Materials and sprites refer to textures by Ref, so a texture that is
// gone reads as null.
class Texture : public Object {
public:
    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    int width() const { return width_; }
    int height() const { return height_; }

protected:
    Texture(int width, int height) : width_(width), height_(height) {}
    Texture(const Texture&) = default;

    int width_;
    int height_;
};

}  // namespace platform
