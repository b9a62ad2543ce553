#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

// A call a clip makes when its playback passes `time` (seconds into the clip).
struct AnimationEvent {
    AnimationEvent() = default;
    AnimationEvent(float time_, std::string functionName_, std::string stringParameter_ = {},
                   float floatParameter_ = 0, int intParameter_ = 0)
        : time(time_),
          functionName(std::move(functionName_)),
          stringParameter(std::move(stringParameter_)),
          floatParameter(floatParameter_),
          intParameter(intParameter_) {}

    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

// An authored clip as data: nothing is sampled, only its length, looping and events.
struct AnimationClip {
    AnimationClip() = default;
    AnimationClip(std::string name_, float length_, bool loop_ = false,
                  std::vector<AnimationEvent> events_ = {})
        : name(std::move(name_)), length(length_), loop(loop_), events(std::move(events_)) {}

    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationEvent> events;
};

}  // namespace platform
