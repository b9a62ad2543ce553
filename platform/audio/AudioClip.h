#pragma once

#include <string>

#include "platform/core/Object.h"

namespace platform {

// A sound as data: a name (audio lists look clips up by it) and a length in seconds.
// Sources refer to clips by Ref, so a clip that is gone reads as null.
class AudioClip : public Object {
public:
    AudioClip(std::string name, float lengthSeconds);
    // A clip kept by the engine until it shuts down.
    static AudioClip* Create(std::string name, float lengthSeconds);

    std::string name;
    int frequency = 44100;
    int channels = 2;

    float length() const { return length_; }
    int samples() const { return static_cast<int>(length_ * static_cast<float>(frequency)); }

private:
    float length_;
};

}  // namespace platform
