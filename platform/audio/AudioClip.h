#pragma once

#include <memory>
#include <string>

namespace platform {

// A sound as data: a name (audio lists look clips up by it) and a length in seconds.
class AudioClip {
public:
    AudioClip(std::string name, float lengthSeconds);
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds);

    std::string name;
    int frequency = 44100;
    int channels = 2;

    float length() const { return length_; }
    int samples() const { return static_cast<int>(length_ * static_cast<float>(frequency)); }

private:
    float length_;
};

}  // namespace platform
