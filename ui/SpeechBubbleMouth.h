#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/world/SpriteRenderer.h"
#include "ui/SpeechBubble.h"

namespace Brask {

// A mouth sprite that opens on every vowel its bubble types and closes shortly after.
class SpeechBubbleMouth : public platform::Behaviour {
public:
    platform::Ref<SpeechBubble> speechBubble;
    platform::Vector3 closedScale;
    float openSpeed = 0.025f;
    float closeSpeed = 0.02f;
    float closeDelay = 0.05f;
    platform::Ref<platform::GameObject> hideOnOpen;
    platform::Vector3 openScale;
    platform::Ref<platform::SpriteRenderer> spriteRenderer;

    void Awake() override;

    void OpenMouth();
    void CloseMouth();
    void AfterClose();
};

}  // namespace Brask
