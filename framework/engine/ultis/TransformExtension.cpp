/*
 * Helpers that turn, move and extend scene transforms, plus a camera lookup by object name. The 2D
 * turns convert a direction to an angle about z, while the position setters read the whole local
 * position, change part of it and write it back. The functions keep no state of their own; their
 * effects land on the transform passed in.
 */
#include "framework/engine/ultis/TransformExtension.h"

#include <cmath>

#include "framework/engine/ultis/VectorExtension.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace WispEngine::Ultis {

// The z of direction is dropped, so the look direction stays in the x-y plane.
void TransformExtension::RotationLocalDirect(platform::Transform& v, platform::Vector3 direction) {
    v.SetLocalRotation(platform::Quaternion::LookRotation({direction.x, direction.y, 0}));
}

void TransformExtension::RotationDirect(platform::Transform& v, platform::Vector3 direction) {
    v.SetRotation(platform::Quaternion::LookRotation({direction.x, direction.y, 0}));
}

void TransformExtension::RotationDirect2D(platform::Transform& v, platform::Vector2 direction,
                                          FacingDirection facing) {
    // The enum's value is the number of degrees taken off. Direction (-1, 0) has angle 180, so
    // with LEFT the result is 0 and the object stays unturned.
    float angle = std::atan2(direction.y, direction.x) * platform::Mathf::Rad2Deg -
                  static_cast<float>(static_cast<int>(facing));
    v.SetRotation(platform::Quaternion::AngleAxis(angle, {0, 0, 1}));
}

void TransformExtension::RotationDirect2D(platform::Transform& v, platform::Vector2 direction) {
    // Suits art that points up when unrotated: direction (0, 1) gives 90 - 90 = 0, and (1, 0)
    // gives -90.
    float angle = std::atan2(direction.y, direction.x) * platform::Mathf::Rad2Deg - 90;
    v.SetRotation(platform::Quaternion::AngleAxis(angle, {0, 0, 1}));
}

void TransformExtension::TranposeAroundLocal2D(platform::Transform& v, platform::Vector2 pivot,
                                               float angle) {
    platform::Vector3 p = v.localPosition();
    platform::Vector2 local{p.x, p.y};
    float r = platform::Vector2::Distance(pivot, local);
    // The angle is absolute, not a step from the present position; only the distance to the pivot
    // carries over. With pivot (0, 0), position (3, 4) and angle 90, the result is (5, 0), and a
    // second call with the same values leaves it there.
    platform::Vector2 moved = VectorExtension::Rotate2DAround(local, pivot, r, angle);
    v.SetLocalPosition({moved.x, moved.y, p.z});
}

void TransformExtension::setLocalPosition2D(platform::Transform& v, platform::Vector2 pos) {
    v.SetLocalPosition({pos.x, pos.y, v.localPosition().z});
}
void TransformExtension::setLocaPosX(platform::Transform& v, float pX) {
    auto p = v.localPosition();
    v.SetLocalPosition({pX, p.y, p.z});
}
void TransformExtension::setLocaPosY(platform::Transform& v, float pY) {
    auto p = v.localPosition();
    v.SetLocalPosition({p.x, pY, p.z});
}
void TransformExtension::setLocaPosZ(platform::Transform& v, float pZ) {
    auto p = v.localPosition();
    v.SetLocalPosition({p.x, p.y, pZ});
}

platform::Transform* TransformExtension::AddChild(platform::Transform& v, const std::string& name) {
    platform::GameObject* go = platform::GameObject::Create(name, &v);
    go->transform().SetLocalPosition(platform::Vector3::zero());
    go->transform().SetLocalRotation(platform::Quaternion::identity());
    go->transform().SetLocalScale(platform::Vector3::one());
    return &go->transform();
}

platform::Camera* CameraExtension::getCameraByName(const std::string& name) {
    // When several cameras share the name, the first in the list wins. Callers must be ready for
    // null when none matches.
    for (platform::Camera* c : platform::Camera::allCameras())
        if (c->gameObject().name() == name) return c;
    return nullptr;
}

}  // namespace WispEngine::Ultis
