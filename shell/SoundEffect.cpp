/*
 * Plays a clip on an object kept across scene loads, then destroys that object on a timer started
 * by Play.
 */
#include "shell/SoundEffect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"

void SoundEffect::Awake() {
    platform::DontDestroyOnLoad(gameObject());
}

void SoundEffect::Play(platform::AudioClip* clip, float volume, bool pitchShift) {
    // Returning here also skips the timer, so the object stays.
    if (!clip || !audioSource) return;
    gameObject().SetName(clip->name);
    if (pitchShift) audioSource->SetPitch(1 + platform::Random::Range(-0.2f, 0.2f));
    audioSource->PlayOneShot(clip, volume);
    // A 2 s clip sets the delay to 2.4 s.
    Invoke(
        "DoDestroy", [this] { DoDestroy(); }, clip->length() * 1.2f);
}

void SoundEffect::ChangeSpatialBlend(float blend, float min, float max) {
    if (!audioSource) return;
    audioSource->SetSpatialBlend(blend);
    audioSource->minDistance = min;
    audioSource->maxDistance = max;
}

void SoundEffect::DoDestroy() {
    platform::Destroy(&gameObject());
}
