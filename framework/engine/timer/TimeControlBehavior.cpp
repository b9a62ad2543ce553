/*
 * Finds or adds the time element on first use and keeps it, so whichever of the two accessors runs
 * first decides the element both return.
 */
#include "framework/engine/timer/TimeControlBehavior.h"

#include "framework/engine/timer/TimeKeeper.h"
#include "platform/core/GameObject.h"

namespace WispEngine::Timer {

TimeControllerElement* TimeControlBehavior::time() {
    if (_time) return _time.get();
    _time = GetComponent<TimeControllerElement>();
    if (!_time) {
        _time = gameObject().AddComponent<TimeControllerElement>();
        // The lookup falls back to index 1 when no group is called "Global".
        _time->_groupName = TimeKeeper::Instance()->getTimeLineIndex("Global");
    }
    return _time.get();
}

TimeControllerElement* TimeControlBehavior::timeRaw() {
    if (!_time) _time = gameObject().AddComponent<TimeControllerElement>();
    return _time.get();
}

}  // namespace WispEngine::Timer
