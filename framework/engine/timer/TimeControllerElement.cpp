/*
 * Works out how much time passes for one object and builds waits on top of that. An element defers
 * to the top of its parent chain, whose group supplies the delta, so a wait slows down or stops
 * along with its group.
 */
#include "framework/engine/timer/TimeControllerElement.h"

#include "framework/engine/timer/TimeKeeper.h"
#include "platform/core/Time.h"

namespace WispEngine::Timer {

float TimeControllerElement::deltaTime() const {
    const TimeControllerElement* top = this;
    // The hop limit ends a chain that loops back on itself. Only the top's group and timeScale
    // count; scales lower down are ignored.
    for (int hops = 0; top->timeLineParent && hops < 1000; ++hops) top = top->timeLineParent.get();
    TimeKeeper* keeper = TimeKeeper::Find();
    TimeController* group = keeper ? keeper->getTimeController(top->_groupName) : nullptr;
    float delta = group ? group->getDeltaTime() : platform::Time::deltaTime();
    return delta * top->timeScale;
}

namespace {

platform::Routine Wait(platform::Ref<TimeControllerElement> element, float sec) {
    float elapsed = 0;
    // At a total scale of 0.5, a wait of 2 takes about 4 engine seconds. A sec of 0 or less
    // finishes without waiting a frame.
    while (elapsed < sec) {
        co_await platform::WaitForEndOfFrame{};
        // The element can be destroyed while the wait is suspended; the wait then ends early.
        if (!element) co_return;
        elapsed += element->deltaTime();
    }
}

}  // namespace

platform::Routine TimeControllerElement::WaitForSeconds(float sec) const {
    return Wait(platform::Ref<TimeControllerElement>(const_cast<TimeControllerElement*>(this)),
                sec);
}

platform::Routine TimeControllerElement::WaitCustom::WaitForSeconds(float sec) const {
    return Wait(time, sec);
}

int TimeControllerElement::customParent(int pValue, const std::string& label) {
    return TimeController::customParent(pValue, label);
}

}  // namespace WispEngine::Timer
