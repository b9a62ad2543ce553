#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/world/Texture2D.h"

namespace platform {

class Object;

// The pictures one frame draws: readable textures as they are and, for a picture that is
// missing (no texture, or one whose pixels cannot be read), the placeholder picture of its
// name, made once per frame.
class Pictures {
public:
    // The texture to draw for `texture`, else the placeholder of `name`; null when neither.
    const Texture2D* Resolve(const Object* texture, const std::string& name);

private:
    std::unordered_map<std::string, std::unique_ptr<Texture2D>> placeholders_;
};

// The colour at (u, v) across `region` of the texture (texture pixels, from the bottom-left),
// nearest pixel; coordinates outside 0..1 follow the texture's wrap mode.
Color SamplePicture(const Texture2D& texture, const Rect& region, float u, float v);

}  // namespace platform
