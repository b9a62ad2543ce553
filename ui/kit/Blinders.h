#pragma once

#include "platform/core/Component.h"
#include "platform/core/Objects.h"
#include "platform/ui/Event.h"

namespace Brask {

// Two curtain panels that close over the screen and open again: closed at scale (1, 1, 1),
// open at (0, 1, 1), tweened on the kit's tween runner.
class Blinders : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> left;
    platform::Ref<platform::Transform> right;
    bool startsOpen = false;
    bool openAtStart = true;
    platform::Event<> openCompleted;
    platform::Event<> closeCompleted;
    float duration = 0.3f;
    bool isOpen = false;

    void Start() override;
    // Only while open; closeCompleted follows after 0.6 of the duration.
    void Close();
    // Always; openCompleted follows after 0.6 of the duration.
    void Open();
    void OpenCloseCompleted() { openCompleted.Invoke(); }
    void CloseCloseCompleted() { closeCompleted.Invoke(); }
    float GetDuration() const { return duration; }

private:
    void ScaleCurtains(platform::Vector3 scale);
};

}  // namespace Brask
