#pragma once

#include "framework/engine/timer/TimeControllerElement.h"

namespace WispEngine::Timer {

// A component that reads its time through a TimeControllerElement on its object.
class TimeControlBehavior : public platform::Behaviour {
public:
    platform::Ref<TimeControllerElement> _time;

    // The kept element, else the object's, else a new one on the group "Global".
    TimeControllerElement* time();
    // The kept element, else a new one on the root group.
    TimeControllerElement* timeRaw();
};

}  // namespace WispEngine::Timer
