#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/ui/Sprite.h"
#include "platform/world/Renderer.h"

namespace platform {

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// A sprite drawn in the world, tinted and optionally mirrored.
class SpriteRenderer : public Renderer {
public:
    Ref<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    std::string Describe() const override;
};

}  // namespace platform
