#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/world/ParticleSystem.h"

// One Ultimate model of the collection shelf: the 3D model once it has been earned, a
// placeholder until then. The earned mark is saved per model index and never reset.
class ModelPreview : public platform::Behaviour {
public:
    static constexpr const char* kShowModelKey = "isShowModel";  // + the model index

    platform::Ref<platform::Transform> model;
    platform::Ref<platform::Transform> modelVfx;        // the placeholder
    platform::Ref<platform::ParticleSystem> VFXShowUp;  // may be unset

    static std::string ShowModelKey(int id);
    // "isShowModel{id}": 1 once earned (default 0).
    static void SetShowModel(int id, int value);
    static int GetShowModel(int id);

    // The model at scale one when earned, else the placeholder.
    void UpdateShowModel(int id);
    // Saves the mark and reveals the model: it pops up (0.5 s, out-back) with the sound
    // "card_epic_appear" 0.8 s after the show-up effect, or 0.1 s without one.
    void ShowModel(int id);
    void PlayVfxShowUp();
    // Waits `delay` seconds, then calls cb when given.
    platform::Routine IE_Delay(float delay, std::function<void()> cb);
};
