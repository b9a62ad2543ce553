#pragma once

#include "platform/world/Mesh.h"

namespace WispEngine::Ultis {

class MeshUtility {
public:
    // A flat arc of 101 points from angle 0 to angle (degrees) at radius about the origin,
    // fanned from its first point (99 triangles); normals +z, colours opaque white. The mesh
    // is kept by the engine.
    static platform::Mesh* GenerateArchMesh(float radius, float angle);
};

}  // namespace WispEngine::Ultis
