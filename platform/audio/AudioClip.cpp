/*
 * Create hands each clip to a list that belongs to the current engine, so callers get a pointer
 * they don't own and must not delete; a length that isn't positive becomes 0.
 */
#include "platform/audio/AudioClip.h"

#include <memory>
#include <vector>

#include "platform/core/Engine.h"

namespace platform {

namespace {
struct KeptClips {
    std::vector<std::unique_ptr<AudioClip>> clips;
};
}  // namespace

AudioClip::AudioClip(std::string name_, float lengthSeconds)
    : name(std::move(name_)), length_(lengthSeconds > 0 ? lengthSeconds : 0) {}

AudioClip* AudioClip::Create(std::string name, float lengthSeconds) {
    auto& kept = Engine::Current().Extension<KeptClips>().clips;
    kept.push_back(std::make_unique<AudioClip>(std::move(name), lengthSeconds));
    return kept.back().get();
}

}  // namespace platform
