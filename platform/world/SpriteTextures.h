#pragma once

#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/ui/Sprite.h"
#include "platform/world/Texture2D.h"

namespace platform {

// Sprites cut from world textures. A sprite (of the UI layer) refers to its texture by
// Ref<Object>; these helpers make and read sprites whose texture is a Texture2D.

// A sprite kept by the engine over `rect` (pixels from the bottom-left corner), named after
// the texture. Null, with an error in the log, when the rect does not lie in the texture.
Sprite* CreateSprite(Texture2D* texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                     float pixelsPerUnit = 100);
// Over the whole texture, pivot at the centre.
Sprite* CreateSprite(Texture2D* texture);

// The sprite's texture when it is a Texture2D that still exists.
Texture2D* SpriteTexture(const Sprite& sprite);
// The pixels under the sprite's rect, bottom row first; empty without a readable texture.
std::vector<Color> SpritePixels(const Sprite& sprite);
// The sprite's box in world units around its pivot (z size 0).
Bounds SpriteBounds(const Sprite& sprite);

}  // namespace platform
