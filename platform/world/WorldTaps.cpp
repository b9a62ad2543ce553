/*
 * Lists tappable objects in the 3D world, aims at one and taps it. Listing walks the hierarchies
 * of the loaded scenes. Aiming projects the centre of the object's collider bounds onto the
 * screen, then casts a ray back through that point to see what a press would hit first. Tapping
 * sends pointer input and steps the engine, but only when the aim came back Ready; otherwise the
 * status and message say why not.
 */
#include "platform/world/WorldTaps.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/world/Physics.h"
#include "platform/world/Renderer.h"
#include "platform/world/Rigidbody.h"
#include "platform/world/Tappable.h"

namespace platform {

namespace {

// The first enabled collider is both the proof that the object can be tapped and the one aimed at.
Collider* OwnCollider(const GameObject& go) {
    for (Collider* c : go.GetComponents<Collider>())
        if (c->enabled()) return c;
    return nullptr;
}

void Collect(GameObject& go, std::vector<TappableObject>& out) {
    // Skips the whole subtree, since children of an inactive object are inactive in the hierarchy
    // too.
    if (!go.activeInHierarchy()) return;
    if (go.GetComponent<Tappable>() && OwnCollider(go))
        out.push_back({&go, go.name(), DescribeWorldObject(go)});
    // Children are visited even when this object is not listed itself; adding the parent first
    // gives the depth-first order.
    Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i) Collect(t.GetChild(i)->gameObject(), out);
}

}  // namespace

std::string DescribeWorldObject(const GameObject& object) {
    if (auto* tap = object.GetComponent<Tappable>(); tap && !tap->description.empty())
        return object.name() + ": " + tap->description;
    std::vector<std::string> parts;
    for (Renderer* r : object.GetComponentsInChildren<Renderer>()) {
        if (!r->enabled()) continue;
        std::string d = r->Describe();
        // Equal texts are kept once, so three renderers showing "sprite Coin" add a single part.
        if (!d.empty() && std::find(parts.begin(), parts.end(), d) == parts.end())
            parts.push_back(std::move(d));
    }
    std::string out = object.name();
    // Parts "sprite A" and "sprite B" on Card give "Card: sprite A, sprite B"; without parts only
    // the name is left.
    for (size_t i = 0; i < parts.size(); ++i) out += (i == 0 ? ": " : ", ") + parts[i];
    return out;
}

std::vector<TappableObject> ListTappableObjects() {
    std::vector<TappableObject> out;
    for (Scene* s : Engine::Current().loadedScenes())
        for (GameObject* root : s->roots) Collect(*root, out);
    return out;
}

WorldTapAim AimAtWorldObject(std::string_view name) {
    WorldTapAim aim;
    for (const TappableObject& t : ListTappableObjects())
        if (t.name == name) {
            aim.target = t.object;
            break;
        }
    if (!aim.target) {
        aim.status = WorldTapStatus::NotFound;
        aim.message = "no such target: " + std::string(name);
        return aim;
    }
    return AimAtWorldObject(*aim.target);
}

WorldTapAim AimAtWorldObject(GameObject& object) {
    WorldTapAim aim;
    aim.target = &object;
    Collider* collider = OwnCollider(object);
    // Tested here as well, because this overload also takes objects that did not come from the
    // list.
    if (!object.activeInHierarchy() || !collider) {
        aim.status = WorldTapStatus::NotFound;
        aim.message = "no such target: " + object.name();
        return aim;
    }
    Camera* cam = Camera::main();
    if (!cam) {
        aim.status = WorldTapStatus::NoCamera;
        aim.message = "not tapped: there is no main camera";
        return aim;
    }
    Vector3 vp = cam->WorldToViewportPoint(collider->bounds().center);
    // The depth test is needed because a point behind the camera can still project to x and y
    // between 0 and 1.
    if (vp.z <= cam->nearClipPlane() || vp.x < 0 || vp.x > 1 || vp.y < 0 || vp.y > 1) {
        aim.status = WorldTapStatus::OffScreen;
        aim.message = "not tapped: " + aim.target->name() + " is off screen";
        return aim;
    }
    Vector3 screen = cam->ViewportToScreenPoint(vp);
    aim.screenPoint = {screen.x, screen.y};
    RaycastHit hit;
    // The ray sees only layers that are in both the camera's mask and the default raycast layers;
    // colliders on other layers are passed through.
    bool any = Physics::Raycast(cam->ScreenPointToRay(screen), hit, Mathf::Infinity,
                                cam->cullingMask() & Physics::DefaultRaycastLayers);
    GameObject* hitObject = any ? hit.gameObject() : nullptr;
    Rigidbody* body = any ? hit.collider->attachedRigidbody() : nullptr;
    // A hit on a child's collider counts too when the rigidbody it is attached to sits on the
    // target.
    if (hitObject == aim.target || (body && &body->gameObject() == aim.target)) {
        // The status starts as NotFound, so success has to be set explicitly.
        aim.status = WorldTapStatus::Ready;
        return aim;
    }
    if (!hitObject) {
        aim.status = WorldTapStatus::Missed;
        aim.message = "not tapped: " + aim.target->name() + " cannot be reached by a tap";
        return aim;
    }
    aim.status = WorldTapStatus::Covered;
    aim.blocker = hitObject;
    aim.message = "not tapped: behind " + hitObject->name();
    return aim;
}

WorldTapAim TapWorldObject(std::string_view name) {
    WorldTapAim aim = AimAtWorldObject(name);
    if (aim.status != WorldTapStatus::Ready) return aim;
    Engine& engine = Engine::Current();
    Input::SetPointerPosition(aim.screenPoint);
    Input::SetPointerDown(true);
    // The press needs a frame of its own: without this step the pointer would be up again before
    // any frame saw it down.
    engine.Step();
    Input::SetPointerDown(false);
    engine.Step();
    // The aim dates from before the two steps, so it tells what was pressed and not what the press
    // led to.
    return aim;
}

const char* ToString(WorldTapStatus status) {
    switch (status) {
        case WorldTapStatus::Ready:
            return "ready";
        case WorldTapStatus::NotFound:
            return "not found";
        case WorldTapStatus::NoCamera:
            return "no camera";
        case WorldTapStatus::OffScreen:
            return "off screen";
        case WorldTapStatus::Covered:
            return "covered";
        case WorldTapStatus::Missed:
            return "missed";
    }
    // Reached only by a value that is not one of the enumerators.
    return "unknown";
}

}  // namespace platform
