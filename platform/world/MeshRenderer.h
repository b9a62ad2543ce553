#pragma once

#include <string>

#include "platform/world/Renderer.h"

namespace platform {

// A mesh drawn with materials; `mesh` names the mesh (data only).
class MeshRenderer : public Renderer {
public:
    std::string mesh;
};

}  // namespace platform
