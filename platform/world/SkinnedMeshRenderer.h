#pragma once

#include <string>

#include "platform/world/Renderer.h"

namespace platform {

// A mesh bent by bones; here the same data as a mesh renderer.
class SkinnedMeshRenderer : public Renderer {
public:
    std::string mesh;
};

}  // namespace platform
