#pragma once

#include "platform/ui/Sprite.h"
#include "platform/world/Renderer.h"

namespace platform {

// Limits where sprites with a mask interaction show, by the shape of its sprite.
class SpriteMask : public Renderer {
public:
    Ref<Sprite> sprite;
    float alphaCutoff = 0.2f;

    std::string Describe() const override;
};

}  // namespace platform
