#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

// A one-shot sound object for scenes and templates: it survives scene loads, plays one clip
// and destroys itself after the clip's length × 1.2 seconds.
class SoundEffect : public platform::Behaviour {
public:
    platform::Ref<platform::AudioSource> audioSource;

    void Awake() override;

    // Names the object after the clip; with pitchShift the pitch is 1 + a random shift in
    // [-0.2, 0.2]. Without a clip (or a source) nothing happens.
    void Play(platform::AudioClip* clip, float volume, bool pitchShift);
    void ChangeSpatialBlend(float blend, float min, float max);
    void DoDestroy();
};
