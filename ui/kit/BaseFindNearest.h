#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Objects.h"
#include "platform/world/Collider.h"

namespace Brask {

// Finds the nearest target in a radius, checks the line of sight and turns a transform
// towards it; subclasses say what happens when a target is in or out of sight.
class BaseFindNearest : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> Pivot;
    std::vector<platform::Ref<platform::Transform>> visibleTargets;
    int targetMask = 0;
    int blockMask = 0;
    std::vector<platform::Ref<platform::Collider>> targetsInViewRadius;
    platform::Ref<platform::Transform> nearestObject;

    virtual void FindVisibleTargets(platform::Transform& _transOrigin, platform::Transform& _rot,
                                    float _fovDistanceCheck, float _positionYStartCheckRaycast,
                                    float _timeSmooth);
    virtual void CallActionWhenObjectInVisible() = 0;
    virtual void CallActionWhenObjectOutVisible() = 0;
};

}  // namespace Brask
