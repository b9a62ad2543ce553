/*
 * Gives static access to the physics world of the current engine. Each call looks that world up
 * afresh through W and forwards to it, so settings made here belong to one engine and are not
 * shared between engines.
 */
#include "platform/world/Physics.h"

#include "platform/world/ColliderEvents.h"
#include "platform/world/PhysicsWorld.h"

namespace platform {

namespace {
// Looked up on each call instead of being cached, so a change of the current engine takes effect
// at once.
PhysicsWorld& W() {
    return PhysicsWorld::Current();
}
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return W().Raycast(ray, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // The world always reports hit details, so they go to a local that is dropped.
    RaycastHit ignored;
    return W().Raycast(ray, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    return W().Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return W().RaycastAll(ray, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return W().OverlapSphere(position, radius, layerMask, triggers);
}

Vector3 Physics::gravity() {
    return W().gravity;
}
void Physics::SetGravity(Vector3 g) {
    W().gravity = g;
}
bool Physics::queriesHitTriggers() {
    return W().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool value) {
    W().queriesHitTriggers = value;
}
bool Physics::autoSimulation() {
    return W().autoSimulation;
}
void Physics::SetAutoSimulation(bool value) {
    W().autoSimulation = value;
}
// Steps at once, whatever autoSimulation says. With it on, this step comes on top of the fixed
// ones.
void Physics::Simulate(float step) {
    W().Step(step);
}
float Physics::bounceThreshold() {
    return W().bounceThreshold;
}
void Physics::SetBounceThreshold(float value) {
    // Negative values become 0, at which an approach of whatever speed may bounce.
    W().bounceThreshold = value < 0 ? 0 : value;
}
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The world stores which layers collide, the opposite of ignore, so the flag is inverted here
    // and again in the getter.
    W().SetLayersCollide(layer1, layer2, !ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !W().LayersCollide(layer1, layer2);
}

// Replaces the previous test. The world calls it on a pointer press, and a true result keeps that
// press from reaching colliders.
void ColliderEvents::SetPointerOverUiTest(std::function<bool()> test) {
    W().pointerOverUi = std::move(test);
}

}  // namespace platform
