#include "platform/audio/AudioClip.h"

namespace platform {

AudioClip::AudioClip(std::string name_, float lengthSeconds)
    : name(std::move(name_)), length_(lengthSeconds > 0 ? lengthSeconds : 0) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds) {
    return std::make_shared<AudioClip>(std::move(name), lengthSeconds);
}

}  // namespace platform
