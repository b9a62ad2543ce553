#pragma once

#include <memory>

#include "platform/world/Renderer.h"
#include "platform/world/Sprite.h"

namespace platform {

// Limits where sprites with a mask interaction show, by the shape of its sprite.
class SpriteMask : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    float alphaCutoff = 0.2f;

    std::string Describe() const override;
};

}  // namespace platform
