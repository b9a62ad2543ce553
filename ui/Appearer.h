#pragma once

#include "platform/core/Component.h"
#include "ui/TweenEasings.h"

namespace Brask {

// Pops its object in from scale zero after a delay once enabled, and out again, through the
// kit's tween runner.
class Appearer : public platform::Behaviour {
public:
    TweenEasings::Easings animStartButton = TweenEasings::Easings::BounceEaseOut;
    TweenEasings::Easings animEndButton = TweenEasings::Easings::ExponentialEaseIn;
    float duration = 0.3f;
    float appearAfter = 0.0f;  // negative: wait for a Show call
    float hideDelay = 0.0f;
    bool shown = false;

    void OnEnable() override;
    void OnDisable() override;

    // Scales to (1, 1, 1) over duration, replacing a running scale tween of the object.
    void Show();
    // Scales to (0, 0, 0) the same way.
    void Hide();
    void HideWithDelay();

private:
    void ScaleTo(float scale, TweenEasings::Easings easing);
};

}  // namespace Brask
