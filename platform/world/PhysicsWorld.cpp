/*
 * Runs the physics of one engine: queries over the registered colliders, the fixed step and the
 * pointer hooks. A step applies pending kinematic moves, snapshots live colliders into entries,
 * sweeps each dynamic body through the obstacles, pushes remaining overlaps apart and finally
 * compares trigger pairs with those of the step before. Entries are addressed by index within a
 * step, and their shapes must be kept in line with the bodies as these move. Hooks run after the
 * state they could disturb has been stored.
 */
#include "platform/world/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/world/Rigidbody.h"

namespace platform {

namespace {

// Penetration left alone by the overlap pass; sweeps treat it as touching.
constexpr float kSlop = 1e-4f;
// Limits how many contacts a body can follow in one step. Movement still left after the fourth hit
// is dropped.
constexpr int kSweepIterations = 4;

float Dot(const Vector3& a, const Vector3& b) {
    return Vector3::Dot(a, b);
}

struct Surface {
    float dynamicFriction, staticFriction, bounciness;
};

// Both materials count equally, so bounciness 1 against 0 gives 0.5.
Surface Combine(const PhysicMaterial& a, const PhysicMaterial& b) {
    return {(a.dynamicFriction + b.dynamicFriction) * 0.5f,
            (a.staticFriction + b.staticFriction) * 0.5f, (a.bounciness + b.bounciness) * 0.5f};
}

// Removes the approach speed along n (bouncing above the threshold) and applies friction
// to the sliding speed. Returns the normal velocity change.
float Respond(Vector3& v, const Vector3& n, const Surface& s, float bounceThreshold) {
    float vn = Dot(v, n);
    // Already parting or sliding along the surface, so there is nothing to remove and no normal
    // change to base friction on.
    if (vn >= 0) return 0;
    // Approaching at 5 with bounciness 0.5 and a threshold of 2 gives jn = 7.5, so the body leaves
    // at 2.5. At or below the threshold it just loses its approach speed, which lets resting
    // bodies settle.
    float e = -vn > bounceThreshold ? s.bounciness : 0.0f;
    float jn = -(1 + e) * vn;
    v += n * jn;
    Vector3 vt = v - n * Dot(v, n);
    float slide = vt.magnitude();
    if (slide > 1e-9f) {
        // Friction is limited by the normal change. With jn = 5, static 0.6 and dynamic 0.4, a
        // slide of 3 or less stops dead, while a slide of 4 loses 2. The min keeps friction from
        // reversing the slide.
        if (slide <= s.staticFriction * jn)
            v -= vt;
        else
            v -= vt * (std::min(slide, s.dynamicFriction * jn) / slide);
    }
    return jn;
}

// Expects the Y and Z flags to be the two bits right above xBit, so one function serves both
// position and rotation flags.
void ApplyFreeze(Vector3& v, int flags, int xBit) {
    if (flags & xBit) v.x = 0;
    if (flags & (xBit << 1)) v.y = 0;
    if (flags & (xBit << 2)) v.z = 0;
}

// Layers outside 0 to 31 give no bit, which also avoids an undefined shift. Callers take 0 to mean
// an invalid layer.
uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}

void SendToObject(GameObject& go, void (Behaviour::*hook)()) {
    // Targets are gathered before the first call because a hook may change the component list
    // being walked. Each one is checked again just before its own call.
    std::vector<Ref<Behaviour>> targets;
    for (auto& c : go.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) targets.emplace_back(b);
    for (auto& b : targets)
        if (b && b->isActiveAndEnabled()) ((*b).*hook)();
}

// A pointer hook goes to the collider's object and to its rigid body's object.
void SendPointer(Collider& c, void (Behaviour::*hook)()) {
    // Both objects are held by Ref before the first hook runs, since that hook may destroy either.
    // The body's object is left empty when it is the collider's own, so that hooks do not run
    // twice.
    Ref<GameObject> self(&c.gameObject());
    Rigidbody* rb = c.attachedRigidbody();
    Ref<GameObject> body(rb && &rb->gameObject() != self.get() ? &rb->gameObject() : nullptr);
    if (self) SendToObject(*self, hook);
    if (body) SendToObject(*body, hook);
}

// Tells one side of the pair about the other; UpdateTriggers calls it once for each direction. The
// behaviours on the collider's object come first, then those on its body's object if that is a
// different one.
void SendTrigger(const Ref<Collider>& self, const Ref<Collider>& other, bool enter) {
    if (!self || !other) return;
    std::vector<GameObject*> objects{&self->gameObject()};
    if (Rigidbody* rb = self->attachedRigidbody(); rb && &rb->gameObject() != objects[0])
        objects.push_back(&rb->gameObject());
    std::vector<Ref<Behaviour>> targets;
    for (GameObject* go : objects)
        for (auto& c : go->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) targets.emplace_back(b);
    for (auto& b : targets) {
        // An earlier target in this loop may have destroyed or disabled this one, or destroyed the
        // other collider, so all of it is tested again for each call.
        if (!b || !b->isActiveAndEnabled() || !other) continue;
        if (enter)
            b->OnTriggerEnter(*other);
        else
            b->OnTriggerExit(*other);
    }
}

}  // namespace

// Snapshot of one live collider for the length of a step. Integrate and ResolveOverlaps move shape
// and box ahead of or alongside the transform, so code within the step should read these and not
// the collider.
struct PhysicsWorld::Entry {
    Collider* collider;
    Shape shape;
    Bounds box;
    Rigidbody* body;  // attached body or null
    bool dynamic;     // moved by this step
    bool trigger;
    int layer;
    const GameObject* object;
};

// Working state of one dynamic body. push adds up the shifts made by ResolveOverlaps, which reach
// the transform together at its end.
struct PhysicsWorld::BodyState {
    Rigidbody* rb;
    int entry;  // its own solid shape, -1 when it has none
    Vector3 push;
};

PhysicsWorld::PhysicsWorld() {
    // All bits set: at the start each layer collides with all the others and with itself.
    layerCollisions_.fill(0xFFFFFFFFu);
    Engine& e = Engine::Current();
    // The registered functions capture this, so the world must stay at the same address for as
    // long as the engine may call them.
    e.AddSystem(FramePhase::FixedStep, [this] {
        if (autoSimulation) Step(Time::fixedDeltaTime());
    });
    e.AddSystem(FramePhase::Input, [this] { RunPointer(); });
}

PhysicsWorld& PhysicsWorld::Current() {
    return Engine::Current().Extension<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::TryCurrent() {
    Engine* e = Engine::TryCurrent();
    return e ? &e->Extension<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::Remove(Collider& c) {
    auto it = std::find(colliders_.begin(), colliders_.end(), &c);
    // Erasing keeps the remaining order, which decides ties between ray hits and the order of
    // overlap results.
    if (it != colliders_.end()) colliders_.erase(it);
}

void PhysicsWorld::Remove(Rigidbody& b) {
    auto it = std::find(bodies_.begin(), bodies_.end(), &b);
    if (it != bodies_.end()) bodies_.erase(it);
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (LayerBit(a) == 0 || LayerBit(b) == 0) return;
    // Both directions are written, so the table stays symmetric and LayersCollide needs to look up
    // just one row.
    auto set = [&](int x, int y) {
        if (collide)
            layerCollisions_[static_cast<size_t>(x)] |= LayerBit(y);
        else
            layerCollisions_[static_cast<size_t>(x)] &= ~LayerBit(y);
    };
    set(a, b);
    set(b, a);
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    // Layers without a bit cannot be switched off, so they collide with everything.
    if (LayerBit(a) == 0 || LayerBit(b) == 0) return true;
    return (layerCollisions_[static_cast<size_t>(a)] & LayerBit(b)) != 0;
}

bool PhysicsWorld::HitsTriggers(QueryTriggerInteraction q) const {
    switch (q) {
        case QueryTriggerInteraction::Ignore:
            return false;
        case QueryTriggerInteraction::Collide:
            return true;
        case QueryTriggerInteraction::UseGlobal:
            break;
    }
    return queriesHitTriggers;
}

// ---------------------------------------------------------------------------- queries

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) const {
    bool withTriggers = HitsTriggers(triggers);
    auto mask = static_cast<uint32_t>(layerMask);
    bool found = false;
    // Shrinks with each hit, so later shapes are searched no farther than the nearest one so far.
    // When nothing is hit, the caller's hit stays untouched.
    float best = maxDistance;
    for (Collider* c : colliders_) {
        if (!c->enabled_ || (c->isTrigger_ && !withTriggers)) continue;
        const GameObject& go = c->gameObject();
        if (!(mask & LayerBit(go.layer())) || !go.HooksLive()) continue;
        ShapeHit h;
        if (!RaycastShape(c->WorldShape(), ray, best, h)) continue;
        // A hit at the same distance loses to the earlier collider. The found test lets a first
        // hit exactly at maxDistance count.
        if (found && h.distance >= best) continue;
        found = true;
        best = h.distance;
        hit.point = h.point;
        hit.normal = h.normal;
        hit.distance = h.distance;
        hit.collider = c;
    }
    return found;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) const {
    bool withTriggers = HitsTriggers(triggers);
    auto mask = static_cast<uint32_t>(layerMask);
    std::vector<RaycastHit> out;
    for (Collider* c : colliders_) {
        if (!c->enabled_ || (c->isTrigger_ && !withTriggers)) continue;
        const GameObject& go = c->gameObject();
        if (!(mask & LayerBit(go.layer())) || !go.HooksLive()) continue;
        ShapeHit h;
        if (!RaycastShape(c->WorldShape(), ray, maxDistance, h)) continue;
        out.push_back({h.point, h.normal, h.distance, c});
    }
    // A stable sort leaves hits at equal distance in the order of colliders_, in agreement with
    // Raycast on which comes first.
    std::stable_sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return out;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) const {
    bool withTriggers = HitsTriggers(triggers);
    auto mask = static_cast<uint32_t>(layerMask);
    Shape ball;
    ball.kind = ShapeKind::Sphere;
    ball.center = ball.a = ball.b = center;
    // A negative radius counts as its absolute value.
    ball.radius = std::abs(radius);
    ball.half = {ball.radius, ball.radius, ball.radius};
    Bounds box = ball.Aabb();
    std::vector<Collider*> out;
    for (Collider* c : colliders_) {
        if (!c->enabled_ || (c->isTrigger_ && !withTriggers)) continue;
        const GameObject& go = c->gameObject();
        if (!(mask & LayerBit(go.layer())) || !go.HooksLive()) continue;
        Shape s = c->WorldShape();
        // The cheap box test spares most distant colliders the exact shape test.
        if (box.Intersects(s.Aabb()) && ShapesOverlap(ball, s)) out.push_back(c);
    }
    return out;
}

// ---------------------------------------------------------------------------- step

void PhysicsWorld::ApplyKinematicMoves() {
    // Runs before the step reads a shape, so the colliders of moved bodies are seen in their new
    // places. Clearing the requests makes each one act for a single step.
    for (Rigidbody* rb : bodies_) {
        if (rb->pendingPosition_) rb->transform().SetPosition(*rb->pendingPosition_);
        if (rb->pendingRotation_) rb->transform().SetRotation(*rb->pendingRotation_);
        rb->pendingPosition_.reset();
        rb->pendingRotation_.reset();
    }
}

void PhysicsWorld::Step(float dt) {
    // Returns before the kinematic moves, which therefore stay pending until a step with positive
    // time.
    if (dt <= 0) return;
    ApplyKinematicMoves();

    std::vector<BodyState> bodies;
    for (Rigidbody* rb : bodies_)
        if (!rb->isKinematic_ && rb->isLive()) bodies.push_back({rb, -1, {}});
    // With no dynamic body and no live trigger, the rest of the step could change nothing, so
    // building the entries is skipped.
    if (bodies.empty()) {
        bool anyTrigger = false;
        for (Collider* c : colliders_)
            if (c->isTrigger_ && c->isLive()) {
                anyTrigger = true;
                break;
            }
        if (!anyTrigger) {
            // Last centres are forgotten because they would be stale by the next full step and
            // make a collider seem to sweep across the gap.
            for (Collider* c : colliders_) c->hasLast_ = false;
            if (!triggerPairs_.empty()) {
                // An empty entry list makes UpdateTriggers report an exit for the pairs still on
                // record and then clear them.
                std::vector<Entry> none;
                UpdateTriggers(none);
            }
            return;
        }
    }

    std::vector<Entry> entries;
    entries.reserve(colliders_.size());
    // Must come before the AttachedBody calls below, which search the table this builds.
    FindBodyObjects();
    for (Collider* c : colliders_) {
        if (!c->isLive()) {
            // A collider that comes back later may be somewhere else, and that jump must not count
            // as movement through triggers.
            c->hasLast_ = false;
            continue;
        }
        Entry e;
        e.collider = c;
        e.shape = c->WorldShape();
        e.box = e.shape.Aabb();
        e.body = AttachedBody(*c);
        e.dynamic = e.body && !e.body->isKinematic_ && e.body->isLive();
        e.trigger = c->isTrigger_;
        e.layer = c->gameObject().layer();
        e.object = &c->gameObject();
        entries.push_back(e);
    }

    // Solid colliders that this step does not move: those without a body and those of kinematic
    // bodies, unless the body has collision detection turned off.
    std::vector<int> solids;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        if (e.trigger || e.dynamic) continue;
        if (e.body && !e.body->detectCollisions_) continue;
        solids.push_back(static_cast<int>(i));
    }
    // A body collides through the first non-trigger collider on its own object. Without one, entry
    // stays -1 and the body moves unhindered.
    for (BodyState& b : bodies)
        for (size_t i = 0; i < entries.size(); ++i)
            if (!entries[i].trigger && entries[i].object == &b.rb->gameObject()) {
                b.entry = static_cast<int>(i);
                break;
            }

    // Bodies move one after the other; each treats the others where they are as obstacles.
    std::vector<int> obstacles = solids;
    for (BodyState& b : bodies)
        if (b.entry >= 0 && b.rb->detectCollisions_) obstacles.push_back(b.entry);
    // Integrate updates the body's entry, so a later body meets the earlier ones where they have
    // ended up and the remaining ones where they started.
    for (BodyState& b : bodies) Integrate(b, entries, obstacles, dt);
    ResolveOverlaps(bodies, entries, solids);

    // Triggers and child colliders of moving bodies were not carried along by the passes above, so
    // their shapes are read again from the final transforms.
    for (Entry& e : entries)
        if (e.dynamic) {
            e.shape = e.collider->WorldShape();
            e.box = e.shape.Aabb();
        }
    UpdateTriggers(entries);
}

void PhysicsWorld::FindBodyObjects() {
    bodyObjects_.clear();
    // The body is left null at first so that two bodies on one object make equal entries, which
    // unique then merges.
    for (Rigidbody* rb : bodies_) bodyObjects_.emplace_back(&rb->gameObject(), nullptr);
    // Sorted by object address, the order that the binary search in AttachedBody relies on.
    std::sort(bodyObjects_.begin(), bodyObjects_.end(), std::less<>());
    bodyObjects_.erase(std::unique(bodyObjects_.begin(), bodyObjects_.end()), bodyObjects_.end());
    // Of two bodies on one object, the one first among its components.
    for (auto& [object, body] : bodyObjects_) body = object->GetComponent<Rigidbody>();
}

// Walks from the collider's object up through its parents and returns the first body met, so a
// nearer body wins over one higher up.
Rigidbody* PhysicsWorld::AttachedBody(const Collider& c) const {
    if (bodyObjects_.empty()) return nullptr;
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        const GameObject* go = &t->gameObject();
        auto it = std::lower_bound(bodyObjects_.begin(), bodyObjects_.end(), go,
                                   [](const auto& entry, const GameObject* key) {
                                       return std::less<>()(entry.first, key);
                                   });
        if (it != bodyObjects_.end() && it->first == go && it->second) return it->second;
    }
    return nullptr;
}

// Updates velocity first and then moves with the new value. The solids passed in include the other
// dynamic bodies, so the body itself has to be filtered out in the loop.
void PhysicsWorld::Integrate(BodyState& s, std::vector<Entry>& entries,
                             const std::vector<int>& solids, float dt) {
    Rigidbody& rb = *s.rb;
    Transform& tr = rb.transform();
    Pose pose = WorldPose(tr);

    Vector3 acc = rb.acceleration_;
    if (rb.useGravity_) acc += gravity;
    if (rb.gravityPoint_) {
        Vector3 to = rb.gravityPoint_->point - pose.position;
        float len = to.magnitude();
        // Dividing by the length gives a pull of constant strength at all distances. The length
        // test avoids dividing by almost zero at the point itself.
        if (len > 1e-6f) acc += to * (rb.gravityPoint_->acceleration / len);
    }
    Vector3 v = rb.velocity_ + rb.deltaV_ + acc * dt;
    // This form slows a body without ever reversing it, however large the drag: drag 2 over 0.5
    // seconds halves the speed.
    if (rb.drag_ > 0) v *= 1.0f / (1.0f + rb.drag_ * dt);
    Vector3 w = rb.angularVelocity_ + rb.deltaW_ + rb.angularAcceleration_ * dt;
    if (rb.angularDrag_ > 0) w *= 1.0f / (1.0f + rb.angularDrag_ * dt);
    // What was gathered since the last step is now part of v and w, and must not act a second
    // time.
    rb.acceleration_ = rb.deltaV_ = rb.angularAcceleration_ = rb.deltaW_ = Vector3::zero();
    ApplyFreeze(v, rb.constraints_, FreezePositionX);
    ApplyFreeze(w, rb.constraints_, FreezeRotationX);
    rb.angularVelocity_ = w;

    float spin = w.magnitude();
    if (spin > 1e-9f) {
        // The turn is multiplied on the left, so it is about a world axis. Normalizing keeps
        // rounding errors from building up over many steps.
        Quaternion q = Quaternion::AngleAxis(spin * dt * Mathf::Rad2Deg, w / spin) * pose.rotation;
        tr.SetRotation(q.normalized());
    }

    if (s.entry < 0 || !rb.detectCollisions_) {
        tr.SetPosition(pose.position + v * dt);
        rb.velocity_ = v;
        return;
    }

    Entry& self = entries[static_cast<size_t>(s.entry)];
    // The rotation has already been written to the transform while the position is still the old
    // one, which is just where the sweep has to start.
    if (spin > 1e-9f) self.shape = self.collider->WorldShape();
    Vector3 moved;
    float remaining = 1;
    // Each round moves to the first contact, corrects the velocity and spends the rest of the time
    // along the new direction. A hit at 0.25 of the first move leaves 0.75 of the step for the
    // next round.
    for (int iter = 0; iter < kSweepIterations && remaining > 1e-6f; ++iter) {
        Vector3 delta = v * (dt * remaining);
        if (delta.sqrMagnitude() < 1e-14f) break;
        Shape from = self.shape.Moved(moved);
        // Grows from the start box to take in the end box, so obstacles outside it cannot be
        // reached by this move and skip the exact sweep.
        Bounds swept = from.Aabb();
        Bounds to = swept;
        to.center += delta;
        swept.Encapsulate(to);
        float best = 2;
        Vector3 normal;
        const Entry* other = nullptr;
        for (int k : solids) {
            const Entry& o = entries[static_cast<size_t>(k)];
            // Skips the body's own colliders, both on its object and on children attached to it,
            // as well as layers set to ignore each other.
            if (o.object == self.object || o.body == &rb || !LayersCollide(self.layer, o.layer))
                continue;
            if (!swept.Intersects(o.box)) continue;
            Sweep sw;
            if (!SweepShape(from, delta, o.shape, sw)) continue;
            if (sw.initial && Dot(delta, sw.normal) >= 0) continue;  // already leaving
            if (sw.toi < best) {
                best = sw.toi;
                normal = sw.normal;
                other = &o;
            }
        }
        if (!other) {
            moved += delta;
            break;
        }
        moved += delta * best;
        Respond(v, normal, Combine(self.collider->material, other->collider->material),
                bounceThreshold);
        remaining *= 1 - best;
    }
    tr.SetPosition(pose.position + moved);
    rb.velocity_ = v;
    // The entry follows the transform so that bodies integrated later, and the overlap pass, see
    // the new place.
    self.shape = self.shape.Moved(moved);
    self.box = self.shape.Aabb();
}

void PhysicsWorld::ResolveOverlaps(std::vector<BodyState>& bodies, std::vector<Entry>& entries,
                                   const std::vector<int>& solids) {
    // Body pairs first, then the static world, which has the last word: no body is left
    // inside a static collider, bodies may be left touching each other.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < bodies.size(); ++i) {
            BodyState& bs = bodies[i];
            if (bs.entry < 0 || !bs.rb->detectCollisions_) continue;
            Entry& self = entries[static_cast<size_t>(bs.entry)];
            // Starting after i visits each pair of bodies once per pass.
            for (size_t j = i + 1; j < bodies.size(); ++j) {
                BodyState& os = bodies[j];
                if (os.entry < 0 || !os.rb->detectCollisions_) continue;
                Entry& o = entries[static_cast<size_t>(os.entry)];
                if (!LayersCollide(self.layer, o.layer) || !self.box.Intersects(o.box)) continue;
                Contact c;
                if (!ShapeContact(self.shape, o.shape, c) || c.depth <= kSlop) continue;
                // The lighter body gives way more: with masses 1 and 3, share is 0.75, so the
                // first moves three quarters of the depth and the second one quarter.
                float ia = 1 / bs.rb->mass_, ib = 1 / os.rb->mass_;
                float share = ia / (ia + ib);
                Vector3 pa = c.normal * (c.depth * share);
                Vector3 pb = -c.normal * (c.depth * (1 - share));
                bs.push += pa;
                os.push += pb;
                // Shapes and boxes move at once, so the next pair is tested against corrected
                // places although the transforms have not moved yet.
                self.shape = self.shape.Moved(pa);
                self.box = self.shape.Aabb();
                o.shape = o.shape.Moved(pb);
                o.box = o.shape.Aabb();
                // The approach speed along the normal is shared as by one reduced mass.
                Vector3 rel = bs.rb->velocity_ - os.rb->velocity_;
                Vector3 before = rel;
                Respond(rel, c.normal, Combine(self.collider->material, o.collider->material),
                        bounceThreshold);
                Vector3 dv = rel - before;
                // The two parts add up to dv, so the relative velocity changes as Respond decided.
                // Splitting by inverse mass keeps total momentum: with masses 1 and 3, 1 * 0.75
                // equals 3 * 0.25.
                bs.rb->velocity_ += dv * share;
                os.rb->velocity_ -= dv * (1 - share);
            }
        }
        for (BodyState& bs : bodies) {
            if (bs.entry < 0 || !bs.rb->detectCollisions_) continue;
            Entry& self = entries[static_cast<size_t>(bs.entry)];
            for (int k : solids) {
                const Entry& o = entries[static_cast<size_t>(k)];
                if (o.object == self.object || !LayersCollide(self.layer, o.layer)) continue;
                if (!self.box.Intersects(o.box)) continue;
                Contact c;
                if (!ShapeContact(self.shape, o.shape, c) || c.depth <= kSlop) continue;
                // The solid does not give way, so the body takes the full depth.
                Vector3 push = c.normal * c.depth;
                bs.push += push;
                self.shape = self.shape.Moved(push);
                self.box = self.shape.Aabb();
                Respond(bs.rb->velocity_, c.normal,
                        Combine(self.collider->material, o.collider->material), bounceThreshold);
            }
        }
    }
    for (BodyState& bs : bodies)
        if (bs.push.sqrMagnitude() > 0) {
            Transform& tr = bs.rb->transform();
            // The pose is read now, after Integrate has written it, and the push from both passes
            // is added on top. Bodies that were not pushed keep their transform untouched.
            tr.SetPosition(WorldPose(tr).position + bs.push);
        }
}

// An entry's box over the step: where its shape was at the last step and where it is now.
namespace {
Bounds SweptBox(const Shape& shape, const Bounds& box, Vector3 moved) {
    Bounds swept = shape.Moved(-moved).Aabb();
    swept.Encapsulate(box);
    return swept;
}
}  // namespace

// Finds the pairs worth an exact test by sorting spans along one axis and sweeping over them,
// which avoids comparing all entries with one another. It fills candidates_ with index pairs that
// have at least one trigger.
void PhysicsWorld::TriggerCandidates(const std::vector<Entry>& entries) {
    const size_t n = entries.size();
    // Per entry: the corners that hold both its box and its swept box, the boxes the exact
    // tests compare. Entries whose spans are apart on an axis cannot pass those tests.
    std::vector<Span>& span = spans_;
    span.resize(n);
    // Starts inside out, so the first centre sets both corners.
    Vector3 lo = Vector3::one() * Mathf::Infinity, hi = -lo;
    byLow_.clear();
    for (size_t i = 0; i < n; ++i) {
        const Entry& e = entries[i];
        Vector3 moved =
            e.collider->hasLast_ ? e.shape.center - e.collider->lastCenter_ : Vector3::zero();
        Bounds swept = SweptBox(e.shape, e.box, moved);
        span[i] = {Vector3::Min(swept.min(), e.box.min()), Vector3::Max(swept.max(), e.box.max())};
        // A span with a NaN meets nothing (every comparison of the exact tests fails).
        bool number = true;
        for (int a = 0; a < 3; ++a)
            if (std::isnan(span[i].lo[a]) || std::isnan(span[i].hi[a])) number = false;
        if (!number) continue;
        byLow_.push_back(static_cast<int>(i));
        lo = Vector3::Min(lo, e.box.center);
        hi = Vector3::Max(hi, e.box.center);
    }
    // Sweep along the axis the entries are most spread over.
    Vector3 spread = hi - lo;
    int axis = spread.y > spread.x ? 1 : 0;
    if (spread.z > spread[axis]) axis = 2;

    auto low = [&](int i) { return span[static_cast<size_t>(i)].lo[axis]; };
    // Equal lows fall back to the index, which keeps the order well defined.
    std::sort(byLow_.begin(), byLow_.end(), [&](int a, int b) {
        float la = low(a), lb = low(b);
        return la != lb ? la < lb : a < b;
    });
    candidates_.clear();
    const size_t m = byLow_.size();
    for (size_t k = 0; k < m; ++k) {
        const int p = byLow_[k];
        const Span& sp = span[static_cast<size_t>(p)];
        // Lows are ascending, so the first one past this span's high ends the search. Of the spans
        // 0 to 2, 1 to 3 and 5 to 6, the first is paired with the second and stops at the third.
        for (size_t l = k + 1; l < m && low(byLow_[l]) <= sp.hi[axis]; ++l) {
            const int q = byLow_[l];
            const Entry& P = entries[static_cast<size_t>(p)];
            const Entry& Q = entries[static_cast<size_t>(q)];
            if (!P.trigger && !Q.trigger) continue;
            const Span& sq = span[static_cast<size_t>(q)];
            if (sp.lo.x > sq.hi.x || sp.hi.x < sq.lo.x || sp.lo.y > sq.hi.y || sp.hi.y < sq.lo.y ||
                sp.lo.z > sq.hi.z || sp.hi.z < sq.lo.z)
                continue;
            // A trigger is visited first; of two triggers, the earlier one.
            if (P.trigger && (!Q.trigger || p < q))
                candidates_.push_back({p, q});
            else
                candidates_.push_back({q, p});
        }
    }
    // Sorting by index puts the pairs in collider order, so the order of events does not depend on
    // the axis chosen for the sweep.
    std::sort(candidates_.begin(), candidates_.end());
}

// Compares the overlaps of this step with triggerPairs_ from the last one and queues enter and
// exit events. The hooks run at the very end, once all state is stored.
void PhysicsWorld::UpdateTriggers(std::vector<Entry>& entries) {
    struct Event {
        Ref<Collider> a, b;
        bool enter;
    };
    std::vector<Event> events;
    std::map<std::pair<int64_t, int64_t>, TriggerPair> now;

    TriggerCandidates(entries);
    for (const auto& [i, j] : candidates_) {
        const Entry& A = entries[static_cast<size_t>(i)];
        const Entry& B = entries[static_cast<size_t>(j)];
        if (A.object == B.object || (A.body && A.body == B.body)) continue;
        int64_t ia = A.collider->GetInstanceID(), ib = B.collider->GetInstanceID();
        // Ordering the ids gives the same key whichever collider comes first. minmax returns
        // references here, so ia and ib must remain named variables that outlive key.
        auto key = std::minmax(ia, ib);
        bool was = triggerPairs_.count(key) > 0;
        bool overlap = A.box.Intersects(B.box) && ShapesOverlap(A.shape, B.shape);
        if (overlap) {
            now[key] = {A.collider, B.collider};
            if (!was) events.push_back({A.collider, B.collider, true});
            continue;
        }
        // The pair has just parted. Its exit is queued by the loop over triggerPairs_ below, so a
        // sweep here would report it twice.
        if (was) continue;
        // Passed through each other within the step.
        Vector3 dA =
            A.collider->hasLast_ ? A.shape.center - A.collider->lastCenter_ : Vector3::zero();
        Vector3 dB =
            B.collider->hasLast_ ? B.shape.center - B.collider->lastCenter_ : Vector3::zero();
        // Movement of B as seen from A, which lets the sweep treat A as standing still: if A moves
        // by 1 and B by -2, rel is -3.
        Vector3 rel = dB - dA;
        if (rel.sqrMagnitude() < 1e-12f) continue;
        Shape prevA = A.shape.Moved(-dA), prevB = B.shape.Moved(-dB);
        if (!SweptBox(A.shape, A.box, dA).Intersects(SweptBox(B.shape, B.box, dB))) continue;
        Sweep sw;
        // A sweep that begins in overlap is no passage. A real one queues enter and exit together
        // and is not put in now, since the shapes are apart at the end of the step.
        if (SweepShape(prevB, rel, prevA, sw) && !sw.initial) {
            events.push_back({A.collider, B.collider, true});
            events.push_back({A.collider, B.collider, false});
        }
    }
    // Also covers pairs whose collider is no longer live and so has no entry. A pair with a side
    // that is gone is dropped without an event.
    for (auto& [key, pair] : triggerPairs_)
        if (!now.count(key) && pair.a && pair.b) events.push_back({pair.a, pair.b, false});
    // Stored before the hooks run, because a hook may step the world again or destroy colliders.
    // From here on the events rely on their Refs and not on the raw pointers in entries.
    triggerPairs_ = std::move(now);
    for (Entry& e : entries) {
        e.collider->lastCenter_ = e.shape.center;
        e.collider->hasLast_ = true;
    }
    for (auto& ev : events) {
        SendTrigger(ev.a, ev.b, ev.enter);
        SendTrigger(ev.b, ev.a, ev.enter);
    }
}

// ---------------------------------------------------------------------------- pointer

void PhysicsWorld::RunPointer() {
    const PointerState& p = Engine::Current().pointer();
    if (p.down) {
        // Cleared before the tests below, so a press that lands on the interface or on nothing
        // leaves no collider to receive drags or a release.
        pressed_ = nullptr;
        if (pointerOverUi && pointerOverUi()) return;
        Camera* cam = Camera::main();
        if (!cam) return;
        RaycastHit hit;
        if (!Raycast(cam->ScreenPointToRay(p.position), hit, Mathf::Infinity,
                     cam->cullingMask() & Physics::DefaultRaycastLayers,
                     QueryTriggerInteraction::UseGlobal))
            return;
        // Set before the hook, so pressed_ already names this collider while OnMouseDown runs.
        pressed_ = hit.collider;
        SendPointer(*hit.collider, &Behaviour::OnMouseDown);
        return;
    }
    Collider* c = pressed_.get();
    if (!c) return;
    if (p.held) {
        SendPointer(*c, &Behaviour::OnMouseDrag);
        return;
    }
    if (!p.up) return;
    // OnMouseUp may destroy the collider, so it is held by Ref and checked before it is used
    // again.
    Ref<Collider> self(c);
    pressed_ = nullptr;
    SendPointer(*c, &Behaviour::OnMouseUp);
    if (!self) return;
    Camera* cam = Camera::main();
    RaycastHit hit;
    // The button hook needs the release ray to hit the same collider first. Dragging off it, or
    // something else now in front of it, cancels the click.
    if (cam &&
        Raycast(cam->ScreenPointToRay(p.position), hit, Mathf::Infinity,
                cam->cullingMask() & Physics::DefaultRaycastLayers,
                QueryTriggerInteraction::UseGlobal) &&
        hit.collider == self.get())
        SendPointer(*self, &Behaviour::OnMouseUpAsButton);
}

}  // namespace platform
