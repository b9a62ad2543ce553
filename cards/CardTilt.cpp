/*
 * Turns the pointer's offset from the collider's centre into a lean of the object's local
 * rotation, and blends that back to identity while no drag is active. The mouse hooks keep a flag
 * that Update reads, so the lean also follows the pointer between drag events.
 */
#include "cards/CardTilt.h"

#include <algorithm>

#include "cards/CardLinks.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

using platform::Quaternion;

void CardTilt::OnMouseDrag() {
    isDragging = true;
    if (canDrag) Tilt();
}

void CardTilt::OnMouseUp() {
    isDragging = false;
}

void CardTilt::Update() {
    if (isDragging && canDrag)
        Tilt();
    else
        ResetRotation();
}

void CardTilt::Tilt() {
    platform::Camera* cam = CardLinks::UiCamera();
    if (!cam || !collider) return;
    platform::Vector3 c = cam->WorldToScreenPoint(collider->bounds().center);
    platform::Vector3 pointer = platform::Input::mousePosition();
    // The offset is measured relative to the centre's own coordinate: with the centre at x 540 and
    // the pointer at 810, h is 0.5 * 270 / 540 = 0.25 radians. A centre at 0 gives no lean, which
    // avoids dividing by zero.
    float h = c.x != 0 ? maxTiltAngle * (pointer.x - c.x) / c.x : 0;
    float v = c.y != 0 ? maxTiltAngle * (pointer.y - c.y) / c.y : 0;
    h = std::clamp(h, -maxTiltAngle, maxTiltAngle);
    v = std::clamp(v, -maxTiltAngle, maxTiltAngle);
    transform().SetLocalRotation(
        Quaternion::Euler(v * platform::Mathf::Rad2Deg, -h * platform::Mathf::Rad2Deg, 0));
}

void CardTilt::ResetRotation() {
    // The cap keeps the blend factor within 1: a frame of 0.02 s covers a fifth of the remaining
    // turn, one of 0.1 s or longer all of it.
    float t = std::min(platform::Time::deltaTime() * 10.0f, 1.0f);
    transform().SetLocalRotation(
        Quaternion::Lerp(transform().localRotation(), Quaternion::identity(), t));
}
