#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace platform {

// A procedural mesh: vertices, a triangle index list (three per triangle), per-vertex
// normals and colours.
class Mesh : public Object {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
};

}  // namespace platform
