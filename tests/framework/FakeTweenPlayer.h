/*
 * Stands in for a real tween player so that tests can follow a transition frame by frame. A
 * control call writes a note to the journal and sets the direction, time or playing flag; Update
 * then moves the time while playing and raises the arrival event at the end it was heading for.
 * Starting a player that is already running does not rewind it.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/engine/ui/ITweenPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace paneltest {

// A tween player that moves its normalised time by the frame's step over `duration`
// seconds and notes the state it applies.
class FakeTweenPlayer : public platform::Behaviour, public WispEngine::UI::ITweenPlayer {
public:
    // Seconds for the full run. Update divides by it, so it must not be zero.
    float duration = 0.5f;
    float applied = -1;  // the last state applied (normalised time), -1 before any
    // Not owned, and null turns the notes off. Several players can write to one journal; the label
    // in front tells them apart.
    std::vector<std::string>* journal = nullptr;
    std::string label;

    // The direction is kept, so a Play after a reset that follows a backward run starts again from
    // 1.
    void ResetAndStop() override {
        Note("reset");
        playing_ = false;
        time_ = 0;
        applied = 0;
    }
    void Play() override {
        Note("play");
        if (!playing_) StartFrom(forward_ ? 0 : 1);
    }
    void PlayForward() override {
        Note("forward");
        forward_ = true;
        if (!playing_) StartFrom(0);
    }
    // During a run this just flips the direction, and the time goes on from where it is.
    void PlayBackward() override {
        Note("backward");
        forward_ = false;
        if (!playing_) StartFrom(1);
    }
    void Stop() override {
        Note("stop");
        playing_ = false;
    }
    // Neither starts nor stops the player. The note cuts the time to a whole number, so 0.5 is
    // noted as 0.
    void SetNormalizedTime(float t) override {
        Note("time " + std::to_string(static_cast<int>(t)));
        time_ = std::clamp(t, 0.0f, 1.0f);
        applied = time_;
    }
    // Changes applied but not time_, so a running tween goes on from its own time at the next
    // Update.
    void Sample(float t) override {
        Note("sample " + std::to_string(static_cast<int>(t)));
        applied = std::clamp(t, 0.0f, 1.0f);
    }

    void Update() override {
        if (!playing_) return;
        const float step = platform::Time::deltaTime() / duration;
        // With a duration of 0.5 and a frame of 0.1 seconds the step is 0.2. The clamp lands
        // exactly on 0 or 1, which makes the equality test below reliable.
        time_ = std::clamp(time_ + (forward_ ? step : -step), 0.0f, 1.0f);
        applied = time_;
        if (time_ == (forward_ ? 1.0f : 0.0f)) {
            // Cleared before the event, so that a handler can start the player again; cleared
            // afterwards, it would cancel that new run.
            playing_ = false;
            forward_ ? onArrivedAtEnd.Invoke() : onArrivedAtStart.Invoke();
        }
    }

    float normalizedTime() const { return time_; }
    bool isPlaying() const { return playing_; }
    bool forward() const { return forward_; }

private:
    void StartFrom(float t) {
        playing_ = true;
        time_ = t;
        applied = t;
    }
    void Note(const std::string& what) {
        if (journal) journal->push_back(label + " " + what);
    }

    float time_ = 0;
    bool forward_ = true;
    bool playing_ = false;
};

}  // namespace paneltest
