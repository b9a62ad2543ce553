#pragma once

#include "framework/engine/timer/TimeControlBehavior.h"
#include "platform/ui/Event.h"

namespace WispEngine::Core {

// A pair of authored events, "play" and "stop".
class FeedBackAction : public WispEngine::Timer::TimeControlBehavior {
public:
    platform::Event<> onPlayEvent;
    platform::Event<> onStopEvent;

    void Play() { onPlayEvent.Invoke(); }
    void Stop() { onStopEvent.Invoke(); }
};

}  // namespace WispEngine::Core
