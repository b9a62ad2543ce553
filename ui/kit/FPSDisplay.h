#pragma once

#include "platform/core/Component.h"
#include "platform/core/Objects.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace Brask {

// An overlay strip along the top edge showing the frame rate.
class FPSDisplay : public platform::Behaviour {
public:
    platform::Ref<platform::Canvas> fpsCanvas;
    platform::Ref<platform::Text> fpsText;

    void Start() override;
    void Update() override;
    // "{fps} fps/{ms} msec " for a frame delta, both truncated; "0 fps/0 msec " for a delta
    // of zero, below zero or out of range.
    static std::string Label(float deltaTime);
};

}  // namespace Brask
