#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Event.h"
#include "platform/ui/Text.h"

namespace Brask {

// Counts a number label from one value to another after a delay, frame by frame, never
// showing less than 0, optionally punching the label's scale on the kit's tween runner.
class FillText : public platform::Behaviour {
public:
    float timeFill = 1.0f;   // count duration; every fill call overwrites it
    float delayFill = 0.0f;  // the last call's delay
    bool isScaleToFill = true;
    float scaleTextFill = 1.25f;
    platform::Event<> onStartFill;

    // Stores timeFill and delay and starts a count on this component; several may run at
    // once on the same label. onCompleted may be empty.
    void FillFloatText(platform::Text* textFill, float current, float target, float delay,
                       float timeFill, std::function<void()> onCompleted = nullptr);

    // Disabling stops every count where it is (no completion).
    void OnDisable() override;

    // The number shown while counting: v rounded half to even, at least 0.
    static std::string CountText(float v);
    // The final text: the target as a real number, whole numbers without a decimal part.
    static std::string TargetText(float target);

private:
    platform::Routine FillTextTo(platform::Ref<platform::Text> textFill, float current,
                                 float target, float delay, std::function<void()> onCompleted);
};

}  // namespace Brask
