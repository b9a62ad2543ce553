/*
 * A source is a small state machine over playing_, paused_, delay_ and time_, with a list of
 * countdowns for one-shots. The public calls change that state and Note reports it to the
 * recorder, whose frame pass calls Advance to move time on. Begin is the single place where the
 * main clip starts, whether at once or after a delay.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"

namespace platform {

AudioSource::AudioSource() : recorder_(AudioRecorder::TryCurrent()) {
    if (recorder_) recorder_->sources_.push_back(this);
}

// Playback state isn't copied, so a copy of a playing source starts silent. It must register
// itself as well, or no frame pass would advance it.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip(other.clip),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      minDistance(other.minDistance),
      maxDistance(other.maxDistance),
      priority(other.priority),
      recorder_(AudioRecorder::TryCurrent()),
      volume_(other.volume_),
      pitch_(other.pitch_),
      spatialBlend_(other.spatialBlend_) {
    if (recorder_) recorder_->sources_.push_back(this);
}

AudioSource::~AudioSource() {
    if (!recorder_) return;
    auto& list = recorder_->sources_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it != list.end()) list.erase(it);
}

void AudioSource::SetVolume(float value) {
    volume_ = std::clamp(value, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float value) {
    pitch_ = std::clamp(value, -3.0f, 3.0f);
}

void AudioSource::SetSpatialBlend(float value) {
    spatialBlend_ = std::clamp(value, 0.0f, 1.0f);
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning(std::string(what) + ": cannot play a disabled audio source ('" + name() +
                      "').");
    return false;
}

void AudioSource::Note(AudioEventKind kind, const AudioClip* c, float vol) {
    if (!recorder_) return;
    AudioEvent e;
    e.time = Time::realtimeSinceStartupAsDouble();
    e.frame = Time::frameCount();
    e.kind = kind;
    e.source = name();
    e.clip = c ? c->name : std::string();
    e.volume = vol;
    e.pitch = pitch_;
    e.loop = loop;
    e.muted = mute;
    recorder_->Record(std::move(e));
}

void AudioSource::Begin() {
    playing_ = true;
    paused_ = false;
    // Clearing the delay makes a plain Play override a pending PlayDelayed.
    delay_ = 0;
    time_ = 0;
    Note(AudioEventKind::Play, clip.get(), volume_);
}

void AudioSource::Play() {
    if (!CanPlay("Play") || !clip) return;
    Begin();
}

void AudioSource::PlayDelayed(float seconds) {
    if (!CanPlay("PlayDelayed") || !clip) return;
    if (seconds <= 0) {
        Begin();
        return;
    }
    playing_ = true;
    paused_ = false;
    time_ = 0;
    // No event is recorded yet; Play is noted when Advance sees the delay run out.
    delay_ = seconds;
}

void AudioSource::Stop() {
    bool was = playing_ || paused_ || !oneShots_.empty();
    playing_ = paused_ = false;
    delay_ = 0;
    time_ = 0;
    oneShots_.clear();
    if (was) Note(AudioEventKind::Stop, clip.get(), volume_);
}

// This also freezes a pending delay and the one-shots, since Advance returns early while paused_
// is set.
void AudioSource::Pause() {
    if (paused_ || (!playing_ && oneShots_.empty())) return;
    paused_ = true;
    Note(AudioEventKind::Pause, clip.get(), volume_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    Note(AudioEventKind::Resume, clip.get(), volume_);
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot) {
        Debug::LogWarning("PlayOneShot was called with a null audio clip on '" + name() + "'.");
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    float rate = std::abs(pitch_);
    // Pitch is applied once, here: a 2 s clip at pitch 2 counts down from 1 s, and later pitch
    // changes don't affect it. Pitch 0 keeps the full length.
    oneShots_.push_back(rate > 0 ? oneShot->length() / rate : oneShot->length());
    Note(AudioEventKind::PlayOneShot, oneShot, volume_ * volumeScale);
}

void AudioSource::PlayClipAtPoint(AudioClip* clip, Vector3 position, float volume) {
    if (!clip) return;
    GameObject* go = GameObject::Create("One shot audio");
    go->transform().SetPosition(position);
    auto* src = go->AddComponent<AudioSource>();
    src->playOnAwake = false;
    // The clip is set after AddComponent, so an OnEnable during that call finds no clip to start.
    src->clip = clip;
    src->SetSpatialBlend(1);
    src->SetVolume(volume);
    src->Play();
    Destroy(go, clip->length());
}

void AudioSource::Advance(float dt) {
    if (paused_ || dt <= 0) return;
    for (float& left : oneShots_) left -= dt;
    std::erase_if(oneShots_, [](float left) { return left <= 1e-6f; });
    if (!playing_) return;
    if (delay_ > 0) {
        delay_ -= dt;
        // The rest of the frame is dropped: with 0.1 s of delay left and a 0.25 s frame, the clip
        // still starts at 0.
        if (delay_ <= 0) Begin();
        return;
    }
    float length = clip ? clip->length() : 0;
    time_ += dt * std::abs(pitch_);
    // The small tolerance ends a clip on time when summed float steps fall just short of its
    // length. A clip that is gone has length 0 and ends here.
    if (time_ + 1e-6f < length) return;
    if (loop && length > 0) {
        // Keeping the remainder holds the loop in step: 2.25 s into a 2 s clip becomes 0.25 s. The
        // length check above avoids a division by zero.
        time_ = std::fmod(time_, length);
    } else {
        playing_ = false;
        time_ = 0;
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

// Unlike Stop, this records no event.
void AudioSource::OnDisable() {
    playing_ = paused_ = false;
    delay_ = 0;
    time_ = 0;
    oneShots_.clear();
}

}  // namespace platform
