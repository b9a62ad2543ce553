#pragma once

#include <string>
#include <vector>

#include "framework/engine/core/PersistentSingleton.h"
#include "framework/engine/timer/TimeController.h"
#include "platform/core/Objects.h"

namespace WispEngine::Timer {

// The registry of time groups. A group's index is its list position plus 1; index 0 is the
// implicit group "Root".
class TimeKeeper : public WispEngine::Core::PersistentSingleton<TimeKeeper> {
public:
    std::vector<platform::Ref<TimeController>> timerGroup;

    // 1 + the position of the first group of that name; 1 when none has it.
    int getTimeLineIndex(const std::string& pString) const;
    std::vector<std::string> getAllTimerName() const;
    TimeController* getTimeController(int pGroup) const;
    TimeController* getTimer(const std::string& pGroup) const;
    void addTimerGroup(TimeController* pController);
    void removeTimerGroup(TimeController* pController);

    // The registered keeper or the first in the scenes; never makes one.
    static TimeKeeper* Find();
};

}  // namespace WispEngine::Timer
