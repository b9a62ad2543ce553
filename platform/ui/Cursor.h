#pragma once

#include "platform/core/Object.h"
#include "platform/math/Vector2.h"

namespace platform {

// The pointer's picture: a texture with its hot spot, or the default (none).
class Cursor {
public:
    static void SetCursor(Object* texture, Vector2 hotspot);
    static Object* texture();
    static Vector2 hotspot();
};

}  // namespace platform
