/*
 * Cuts a rectangle out of a shared texture and reports its box in world units or its pixels. Both
 * Create overloads end in the same check, so a sprite made through them has a texture and a
 * rectangle that fits it. GetPixels relies on this and uses the texture without testing it for
 * null.
 */
#include "platform/world/Sprite.h"

#include <cmath>

#include "platform/core/Log.h"

namespace platform {

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) {
        Debug::LogError("Sprite.Create: no texture given.");
        return nullptr;
    }
    if (rect.x < 0 || rect.y < 0 || rect.width < 0 || rect.height < 0 ||
        rect.xMax() > static_cast<float>(texture->width()) ||
        rect.yMax() > static_cast<float>(texture->height())) {
        Debug::LogError("Sprite.Create: the rectangle lies outside texture '" + texture->name +
                        "'.");
        return nullptr;
    }
    // A scale of zero or below becomes 100, because bounds divides by it.
    auto s = std::make_shared<Sprite>(std::move(texture), rect, pivot,
                                      pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f);
    // Read through the new sprite, since `texture` was moved from above.
    s->name = s->texture_->name;
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
    // Passes null on so that the other overload logs the error.
    if (!texture) return Create(nullptr, {});
    Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Create(std::move(texture), whole);
}

Bounds Sprite::bounds() const {
    // A 200x100 rectangle at 100 pixels per unit is 2x1 units; with pivot (0, 0) the centre lies
    // at (1, 0.5), up and right of the pivot.
    Vector2 size = rect_.size() / pixelsPerUnit_;
    Vector2 offset{(0.5f - pivot_.x) * size.x, (0.5f - pivot_.y) * size.y};
    return Bounds(Vector3(offset), Vector3(size.x, size.y, 0));
}

std::vector<Color> Sprite::GetPixels() const {
    // The corner rounds down and the size to the nearest whole pixel. The texture's sides are
    // whole numbers, so a rectangle that passed Create still fits after rounding.
    auto x = static_cast<int>(std::floor(rect_.x)), y = static_cast<int>(std::floor(rect_.y));
    auto w = static_cast<int>(std::lround(rect_.width)),
         h = static_cast<int>(std::lround(rect_.height));
    return texture_->GetPixels(x, y, w, h);
}

}  // namespace platform
