/*
 * Checks a rectangle against a world texture before making a UI-layer sprite from it, and later
 * gets that texture back by a cast to read its pixels. The pixel reader gives up when the cast
 * yields null, while the box needs just the sprite's rect, pivot and scale.
 */
#include "platform/world/SpriteTextures.h"

#include <cmath>

#include "platform/core/Log.h"

namespace platform {

Sprite* CreateSprite(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    if (!texture) {
        Debug::LogError("CreateSprite: no texture given.");
        return nullptr;
    }
    if (rect.x < 0 || rect.y < 0 || rect.width < 0 || rect.height < 0 ||
        rect.xMax() > static_cast<float>(texture->width()) ||
        rect.yMax() > static_cast<float>(texture->height())) {
        Debug::LogError("CreateSprite: the rectangle lies outside texture '" + texture->name +
                        "'.");
        return nullptr;
    }
    return Sprite::Create(texture->name, rect, pivot, pixelsPerUnit, texture);
}

Sprite* CreateSprite(Texture2D* texture) {
    // Hands null on so that the error is logged in one place.
    if (!texture) return CreateSprite(nullptr, {});
    Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return CreateSprite(texture, whole);
}

Texture2D* SpriteTexture(const Sprite& sprite) {
    // The cast gives null both for an empty reference and for an object of another type, so
    // callers need a single test.
    return dynamic_cast<Texture2D*>(sprite.texture.get());
}

std::vector<Color> SpritePixels(const Sprite& sprite) {
    Texture2D* t = SpriteTexture(sprite);
    if (!t) return {};
    Rect r = sprite.rect();
    // The corner rounds down and the size to the nearest pixel: x 1.5 with width 2.5 reads 3
    // columns starting at column 1.
    return t->GetPixels(static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                        static_cast<int>(std::lround(r.width)),
                        static_cast<int>(std::lround(r.height)));
}

Bounds SpriteBounds(const Sprite& sprite) {
    Vector2 size = sprite.rect().size() / sprite.pixelsPerUnit();
    Vector2 p = sprite.pivot();
    // The pivot is the origin of the box: a 2x1 sprite with pivot (0.5, 0) has its centre at (0,
    // 0.5).
    Vector2 offset{(0.5f - p.x) * size.x, (0.5f - p.y) * size.y};
    return Bounds(Vector3(offset), Vector3(size.x, size.y, 0));
}

}  // namespace platform
