#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

// A hint hand that swipes back and forth between two points while it is enabled, at `speed`
// units per second with an out-sine ease.
class FingerAnimation : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::RectTransform>> destinations;
    float speed = 600;
    platform::Ref<platform::RectTransform> rect;
    bool movingLeft = false;
    platform::Tween tween;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void MoveToDestination();
};
