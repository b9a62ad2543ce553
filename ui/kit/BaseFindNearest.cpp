/*
 * Looks for target colliders in a sphere around this object and turns a transform towards the
 * nearest one. One call to FindVisibleTargets gathers the colliders on targetMask, compares their
 * distances, casts rays against blockMask and ends in one of the two subclass hooks. The turn goes
 * through RotateTowards and is limited by the frame time, so a steady turn needs a call on each
 * frame.
 */
#include "ui/kit/BaseFindNearest.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/common/ObjectText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/math/Quaternion.h"
#include "platform/world/Physics.h"

namespace Brask {

namespace {

// `from` turned towards `to` by at most maxRadians, keeping its length.
platform::Vector3 RotateTowards(platform::Vector3 from, platform::Vector3 to, float maxRadians) {
    float fromLen = from.magnitude(), toLen = to.magnitude();
    // A vector of almost no length has no usable direction, so `from` comes back unchanged instead
    // of being divided by nearly zero.
    if (fromLen < 1e-6f || toLen < 1e-6f) return from;
    platform::Vector3 a = from / fromLen, b = to / toLen;
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
    float angle = std::acos(std::clamp(platform::Vector3::Dot(a, b), -1.0f, 1.0f));
    // Landing exactly on the target's direction keeps the turn from overshooting: with 0.1 radians
    // left and a step of 0.15, the result points along `to`.
    if (angle <= maxRadians || angle < 1e-6f) return b * fromLen;
    platform::Vector3 axis = platform::Vector3::Cross(a, b);
    // Opposite vectors have a zero cross product and so give no axis; turning about up swings a
    // level vector round sideways.
    if (axis.magnitude() < 1e-6f) axis = platform::Vector3::up();
    // AngleAxis takes degrees, so a step of 0.1 radians goes in as about 5.73.
    platform::Quaternion turn =
        platform::Quaternion::AngleAxis(maxRadians * 180.0f / 3.14159265f, axis.normalized());
    return (turn * a) * fromLen;
}

}  // namespace

void BaseFindNearest::FindVisibleTargets(platform::Transform& _transOrigin,
                                         platform::Transform& _rot, float _fovDistanceCheck,
                                         float _positionYStartCheckRaycast, float _timeSmooth) {
    visibleTargets.clear();
    float radius = _fovDistanceCheck;
    // Starting at the radius means a collider whose position is that far away or farther is not
    // taken as nearest. The strict comparison below keeps the first of two at equal distance.
    float best = radius;
    targetsInViewRadius.clear();
    for (platform::Collider* c :
         platform::Physics::OverlapSphere(transform().position(), radius, targetMask))
        targetsInViewRadius.emplace_back(c);
    platform::Vector3 origin = _transOrigin.position();
    for (auto& collider : targetsInViewRadius) {
        if (!collider) continue;
        float d = platform::Vector3::Distance(origin, collider->transform().position());
        if (d < best) {
            best = d;
            nearestObject = &collider->transform();
        }
        if (!nearestObject) continue;
        platform::Vector3 start = origin + platform::Vector3{0, _positionYStartCheckRaycast, 0};
        platform::Vector3 direction = nearestObject->position() - origin;
        platform::RaycastHit hit;
        if (!platform::Physics::Raycast(start, direction, hit, d, blockMask))
            visibleTargets.push_back(nearestObject);
    }
    if (nearestObject && !visibleTargets.empty()) {
        // The hook runs before _rot is turned for this call.
        CallActionWhenObjectInVisible();
        platform::Vector3 target = nearestObject->position() - origin;
        // _timeSmooth acts as radians per second: at 3, a frame of 0.02 s turns by at most 0.06
        // radians, about 3.4 degrees.
        platform::Vector3 forward =
            RotateTowards(_rot.forward(), target, platform::Time::deltaTime() * _timeSmooth);
        _rot.SetRotation(platform::Quaternion::LookRotation(forward));
        platform::Debug::Log("Nearest Object: " + nearestObject->gameObject().name() +
                             ": Distance: " + framework::ObjectText(best));
    } else {
        platform::Debug::Log("There is no Object in the given radius");
        CallActionWhenObjectOutVisible();
        _transOrigin.SetLocalRotation(platform::Quaternion::identity());
    }
}

}  // namespace Brask
