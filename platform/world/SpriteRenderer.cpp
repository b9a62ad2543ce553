/*
 * Describes the renderer by its sprite's name, or by nothing when the sprite is missing or
 * unnamed.
 */
#include "platform/world/SpriteRenderer.h"

namespace platform {

std::string SpriteRenderer::Describe() const {
    if (!sprite || sprite->name().empty()) return {};
    return "sprite " + sprite->name();
}

}  // namespace platform
