#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/world/Texture2D.h"

namespace platform {

// A rectangle of a texture, in pixels from the texture's bottom-left corner, with a pivot
// given as a fraction of the rectangle.
class Sprite {
public:
    // Null (and an error in the log) when the rectangle does not lie inside the texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    // The whole texture, pivot at the centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);

    std::string name;

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Local box of the sprite in world units, around its pivot.
    Bounds bounds() const;
    // The pixels under the rectangle, bottom row first (empty for unreadable textures).
    std::vector<Color> GetPixels() const;

    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit);

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
};

}  // namespace platform
