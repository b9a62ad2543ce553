#pragma once

#include <vector>

#include "platform/math/Mathf.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/world/RaycastHit.h"

namespace platform {

class Collider;

// Whether a query counts trigger colliders: as the global setting says, never or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Queries against the colliders of the current engine and the physics settings. Only
// enabled colliders on objects active in a loaded scene take part; layer masks are bit
// masks over GameObject layers (see LayerMask).
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    // The nearest hit; ties go to the collider created first.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the sphere, in creation order.
    static std::vector<Collider*> OverlapSphere(
        Vector3 position, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static Vector3 gravity();
    static void SetGravity(Vector3 g);
    // Whether queries with UseGlobal hit triggers (on by default).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    // When off, the fixed step does not run physics; Simulate does.
    static bool autoSimulation();
    static void SetAutoSimulation(bool value);
    static void Simulate(float step);
    // Relative speed below which contacts do not bounce.
    static float bounceThreshold();
    static void SetBounceThreshold(float value);
    // Bodies on these two layers pass through each other (triggers still report).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

}  // namespace platform
