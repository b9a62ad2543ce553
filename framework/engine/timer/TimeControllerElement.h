#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Objects.h"
#include "platform/core/Routine.h"

namespace WispEngine::Timer {

enum class DependTime { Global = 0, Group = 1 };

// Reads the delta of a time group for the object it sits on.
class TimeControllerElement : public platform::Behaviour {
public:
    int _groupName = 0;  // the group's index
    platform::Ref<TimeControllerElement> timeLineParent;
    float timeScale = 1;

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float v) { timeScale = v; }

    // The delta of the top of the timeLineParent chain: its group's delta (the engine's when
    // there is no keeper or no such group) times its own timeScale.
    float deltaTime() const;

    // Frame-stepped: adds deltaTime at each frame's end until sec has passed.
    platform::Routine WaitForSeconds(float sec) const;
    static int customParent(int pValue, const std::string& label);

    // The same wait over another element's delta.
    struct WaitCustom {
        platform::Ref<TimeControllerElement> time;
        platform::Routine WaitForSeconds(float sec) const;
    };
};

}  // namespace WispEngine::Timer
