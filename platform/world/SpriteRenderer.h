#pragma once

#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/world/Renderer.h"
#include "platform/world/Sprite.h"

namespace platform {

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// A sprite drawn in the world, tinted and optionally mirrored.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    std::string Describe() const override;
};

}  // namespace platform
