#pragma once

#include <string>
#include <vector>

namespace platform {

// A call a clip makes when its playback passes `time` (seconds into the clip).
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

// An authored clip as data: nothing is sampled, only its length, looping and events.
struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationEvent> events;
};

}  // namespace platform
