#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Ray.h"
#include "platform/world/Physics.h"
#include "platform/world/Shape.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;

// The per-engine physics state: the colliders and bodies in creation order, the settings,
// trigger contacts and the collider pointer. Made on first use; it hooks the physics step
// into the fixed step and the collider pointer into the input phase.
class PhysicsWorld {
public:
    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current();
    static PhysicsWorld* TryCurrent();  // null without an engine

    Vector3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;
    bool autoSimulation = true;
    float bounceThreshold = 2;
    std::function<bool()> pointerOverUi;

    void Step(float dt);

    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers) const;
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                       QueryTriggerInteraction triggers) const;
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask,
                                         QueryTriggerInteraction triggers) const;

    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;

    const std::vector<Collider*>& colliders() const { return colliders_; }
    const std::vector<Rigidbody*>& bodies() const { return bodies_; }

private:
    friend class Collider;
    friend class Rigidbody;

    struct Entry;
    struct BodyState;
    struct TriggerPair {
        Ref<Collider> a, b;
    };

    void Add(Collider& c) { colliders_.push_back(&c); }
    void Remove(Collider& c);
    void Add(Rigidbody& b) { bodies_.push_back(&b); }
    void Remove(Rigidbody& b);

    bool HitsTriggers(QueryTriggerInteraction q) const;
    void ApplyKinematicMoves();
    void Integrate(BodyState& body, std::vector<Entry>& entries, const std::vector<int>& solids,
                   float dt);
    void ResolveOverlaps(std::vector<BodyState>& bodies, std::vector<Entry>& entries,
                         const std::vector<int>& solids);
    void UpdateTriggers(std::vector<Entry>& entries);
    // The pairs (trigger, other) whose boxes, or boxes swept over the step, may meet: in the
    // order the exact tests visit them (by the first entry, then the second).
    void TriggerCandidates(const std::vector<Entry>& entries);
    void RunPointer();
    // The body attachedRigidbody() finds for a collider, looked up among the objects of the
    // known bodies (FindBodyObjects() lists them at the start of a step).
    void FindBodyObjects();
    Rigidbody* AttachedBody(const Collider& c) const;

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::array<uint32_t, 32> layerCollisions_;
    std::map<std::pair<int64_t, int64_t>, TriggerPair> triggerPairs_;
    // Reused from step to step by the trigger broad phase.
    struct Span {
        Vector3 lo, hi;
    };
    std::vector<Span> spans_;
    std::vector<int> byLow_;
    std::vector<std::pair<int, int>> candidates_;
    // The objects holding a known body, in address order, with the body each one's
    // GetComponent gives.
    std::vector<std::pair<const GameObject*, Rigidbody*>> bodyObjects_;
    Ref<Collider> pressed_;
};

}  // namespace platform
