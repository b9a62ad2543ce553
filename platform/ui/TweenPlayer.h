#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Event.h"
#include "platform/ui/TweenCurve.h"
#include "platform/ui/TweenTrack.h"
#include "platform/ui/UiAnimationRuntime.h"

namespace platform {

// An authored animation: tracks (positions, scale, rotation, alpha, colour, ...) played
// together over `duration` seconds through `curve`, forward (normalised time 0 to 1) or
// backward (1 to 0), after `delay` when it starts from an end.
//
// The player steps in the tween phase of frames in which it is active and enabled; a
// disabled or inactive player keeps its place and goes on when enabled again. A start
// (from an end) applies the state of that end at once and gets no time in the frame it
// is made in, like a tween of the tween library.
//
// Arrival events are raised only when a Once player, playing, reaches the end it was
// heading for; reset, stop, setting the time and sampling never raise them. Loop and
// PingPong players never arrive.
class TweenPlayer : public Behaviour, public UiTicked {
public:
    enum class Style {
        Once,      // stops at the end it was heading for
        Loop,      // starts over from the same end
        PingPong,  // turns round at each end
    };

    float duration = 1;  // seconds for the whole way; 0 or less: arrive on the first step
    float delay = 0;     // seconds before a start from an end begins to move
    TweenCurve curve;
    Style style = Style::Once;
    bool ignoreTimeScale = true;  // unscaled time, so UI plays while the game is paused
    bool playOnEnable = false;    // Play() whenever the player becomes enabled

    Event<> onArrivedAtEnd;    // played forward to normalised time 1
    Event<> onArrivedAtStart;  // played backward to normalised time 0

    // A copy (Instantiate) gets copies of the tracks.
    template <class T, class... Args>
    T& AddTrack(Args&&... args) {
        auto track = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *track;
        tracks_.push_back(std::move(track));
        return ref;
    }
    void AddTrack(std::unique_ptr<TweenTrack> track);
    const std::vector<std::unique_ptr<TweenTrack>>& tracks() const { return tracks_; }
    void ClearTracks() { tracks_.clear(); }

    // Stops, puts the time at the start (0) and applies the start state. The direction
    // stays as it was.
    void ResetAndStop();
    // When not running: starts from the beginning of the current direction (0 forward,
    // 1 backward). When running: nothing.
    void Play();
    // Direction forward; when not running, starts from 0. When running (either way) it
    // goes on from where it is.
    void PlayForward();
    // Direction backward; when not running, starts from 1.
    void PlayBackward();
    // Stops where it is.
    void Stop();
    // Puts the time at t (clamped to 0..1) and applies that state; running stays running.
    void SetNormalizedTime(float t);
    // Applies the state at t (clamped to 0..1) without moving the player's time.
    void Sample(float t);

    float normalizedTime() const { return static_cast<float>(time_); }
    bool isPlaying() const { return playing_; }
    bool forward() const { return forward_; }
    // Seconds of the delay still to wait before moving.
    float pendingDelay() const { return delayLeft_; }

    void OnEnable() override;
    void OnDisable() override;
    void TickUi(float deltaTime, float unscaledDeltaTime) override;

private:
    void StartFrom(double t);
    void Apply(double t);

    struct Tracks : std::vector<std::unique_ptr<TweenTrack>> {
        Tracks() = default;
        Tracks(const Tracks& other);
        Tracks& operator=(const Tracks& other) = delete;
    };
    Tracks tracks_;
    double time_ = 0;  // normalised; double so that frame steps add up exactly enough
    bool forward_ = true;
    bool playing_ = false;
    float delayLeft_ = 0;
    int64_t startFrame_ = -1;
};

}  // namespace platform
