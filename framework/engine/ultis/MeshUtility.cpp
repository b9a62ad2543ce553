/*
 * Builds a flat arc mesh: one loop lays points along the angle, a second fans triangles out from
 * vertex 0. Ownership goes to the current WorldAssets through Keep, so callers must not delete the
 * returned pointer.
 */
#include "framework/engine/ultis/MeshUtility.h"

#include <cmath>
#include <memory>

#include "platform/math/Mathf.h"
#include "platform/world/WorldAssets.h"

namespace WispEngine::Ultis {

platform::Mesh* MeshUtility::GenerateArchMesh(float radius, float angle) {
    auto* mesh = platform::WorldAssets::Current().Keep(std::make_unique<platform::Mesh>());
    for (int i = 0; i <= 100; ++i) {
        // Point i sits at i hundredths of the angle, in radians: for 90 degrees, i = 50 gives PI /
        // 4.
        float theta = angle * (platform::Mathf::PI / 180.0f) * static_cast<float>(i) / 100.0f;
        mesh->vertices.push_back({radius * std::cos(theta), radius * std::sin(theta), 0});
        mesh->normals.push_back({0, 0, 1});
        mesh->colors.push_back(platform::Color::white());
    }
    // Starts at 2 because each triangle joins vertices 0, i - 1 and i; the first is 0, 1, 2.
    for (int i = 2; i <= 100; ++i) {
        mesh->triangles.push_back(0);
        mesh->triangles.push_back(i - 1);
        mesh->triangles.push_back(i);
    }
    return mesh;
}

}  // namespace WispEngine::Ultis
