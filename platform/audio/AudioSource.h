#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace platform {

// Plays clips on the engine's simulated clock (real time, not the game's time scale) and
// tells the recorder. The main clip plays with Play (from its start) until its length /
// pitch has passed, or forever when looping; PlayOneShot overlaps clips without touching
// the main clip or isPlaying. A source that is disabled or on an inactive object plays
// nothing (a warning is logged). With playOnAwake it plays its clip each time it becomes
// active; deactivation stops it.
class AudioSource : public Behaviour {
public:
    AudioSource();
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    Ref<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    float minDistance = 1;
    float maxDistance = 500;
    int priority = 128;

    float volume() const { return volume_; }
    void SetVolume(float value);  // clamped to 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float value);  // clamped to -3..3
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float value);  // clamped to 0..1, 0 is 2D

    void Play();
    void PlayDelayed(float seconds);
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);

    bool isPlaying() const { return playing_ && !paused_ && delay_ <= 0; }
    bool isPaused() const { return paused_; }
    // Seconds into the main clip.
    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds < 0 ? 0 : seconds; }
    int oneShotsPlaying() const { return static_cast<int>(oneShots_.size()); }

    // A temporary object at `position` that plays the clip once and is destroyed after it.
    static void PlayClipAtPoint(AudioClip* clip, Vector3 position, float volume = 1);

    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanPlay(const char* what) const;
    void Begin();
    void Note(AudioEventKind kind, const AudioClip* c, float vol);

    AudioRecorder* recorder_ = nullptr;
    float volume_ = 1;
    float pitch_ = 1;
    float spatialBlend_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    float delay_ = 0;
    float time_ = 0;
    std::vector<float> oneShots_;  // seconds left
};

}  // namespace platform
