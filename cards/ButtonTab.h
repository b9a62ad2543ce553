#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

// One rarity tab of the album.
class ButtonTab : public platform::Behaviour {
public:
    platform::Ref<platform::Image> image;
    platform::Ref<platform::GameObject> on;
    platform::Ref<platform::GameObject> off;

    // The image white and opaque (on) or clear (off); `on` shown exactly when on, `off`
    // exactly when off.
    void SetBtnState(bool isTurnOn);
};
