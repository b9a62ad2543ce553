/*
 * Drives a set of tracks from one normalised time between 0 and 1. While enabled, the player is
 * registered with the UI animation runtime; TickUi advances the time according to the style, and
 * Apply sends it through the curve and gives every track the same factor. The play calls start
 * from an end only when nothing is running; during a run, PlayForward and PlayBackward just turn
 * the direction.
 */
#include "platform/ui/TweenPlayer.h"

#include <cmath>

#include "platform/core/Engine.h"

namespace platform {

namespace {
float Clamp01(float t) {
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}
int64_t Frame() {
    return Engine::Current().time().frameCount;
}
}  // namespace

// Clones the tracks, so a copied player shares none with its source.
TweenPlayer::Tracks::Tracks(const Tracks& other) : std::vector<std::unique_ptr<TweenTrack>>() {
    reserve(other.size());
    for (const auto& t : other)
        if (t) push_back(t->Clone());
}

void TweenPlayer::AddTrack(std::unique_ptr<TweenTrack> track) {
    if (track) tracks_.push_back(std::move(track));
}

void TweenPlayer::Apply(double t) {
    const float factor = curve.Evaluate(static_cast<float>(t));
    for (auto& track : tracks_) track->Interpolate(factor);
}

void TweenPlayer::StartFrom(double t) {
    time_ = t;
    playing_ = true;
    delayLeft_ = delay > 0 ? delay : 0;
    // A tick later in this same frame counts as zero time, so the run does not skip ahead of its
    // start value.
    startFrame_ = Frame();
    Apply(time_);
}

void TweenPlayer::ResetAndStop() {
    playing_ = false;
    delayLeft_ = 0;
    time_ = 0;
    Apply(time_);
}

void TweenPlayer::Play() {
    if (playing_) return;
    StartFrom(forward_ ? 0.0f : 1.0f);
}

void TweenPlayer::PlayForward() {
    forward_ = true;
    if (!playing_) StartFrom(0);
}

void TweenPlayer::PlayBackward() {
    forward_ = false;
    if (!playing_) StartFrom(1);
}

void TweenPlayer::Stop() {
    playing_ = false;
    delayLeft_ = 0;
}

void TweenPlayer::SetNormalizedTime(float t) {
    time_ = Clamp01(t);
    Apply(time_);
}

void TweenPlayer::Sample(float t) {
    // Leaves time_ alone, so a running animation carries on from its own time at the next tick.
    Apply(Clamp01(t));
}

void TweenPlayer::OnEnable() {
    UiAnimationRuntime::Get().Add(*this, *this);
    if (playOnEnable) Play();
}

void TweenPlayer::OnDisable() {
    UiAnimationRuntime::Get().Remove(*this);
}

void TweenPlayer::TickUi(float deltaTime, float unscaledDeltaTime) {
    if (!playing_) return;
    float dt = Frame() == startFrame_ ? 0.0f : (ignoreTimeScale ? unscaledDeltaTime : deltaTime);
    if (delayLeft_ > 0) {
        if (dt < delayLeft_) {
            delayLeft_ -= dt;
            return;
        }
        // Time beyond the delay goes into the animation: with 0.1 left and a step of 0.25, 0.15 is
        // played.
        dt -= delayLeft_;
        delayLeft_ = 0;
    }

    // Within this much of an end counts as there (float frame steps do not add up exactly).
    constexpr double kReach = 1e-6;
    const double end = forward_ ? 1.0 : 0.0;
    if (duration <= 0) {
        if (style != Style::Once) return;  // nowhere to loop to
        time_ = end;
    } else {
        const double step = static_cast<double>(dt) / duration;
        time_ += forward_ ? step : -step;
        // For example, 1.25 becomes 0.25 and, running backward, -0.25 becomes 0.75.
        if (style == Style::Loop) {
            // Wrap into 0..1, keeping the overshoot.
            if (time_ > 1 || time_ < 0) time_ -= std::floor(time_);
        } else if (style == Style::PingPong) {
            // Reflects at the end that was passed and turns round; a long step may need several
            // turns. 2.3 becomes -0.3 and then 0.3, with the direction as before.
            while (time_ > 1 || time_ < 0) {
                time_ = time_ > 1 ? 2 - time_ : -time_;
                forward_ = !forward_;
            }
        }
    }

    const bool arrived = style == Style::Once && (forward_ ? time_ >= 1 - kReach : time_ <= kReach);
    if (!arrived) {
        Apply(time_);
        return;
    }
    time_ = end;
    // Settled before the event is raised, so a handler can call Play to begin a new run.
    playing_ = false;
    Apply(time_);
    if (forward_)
        onArrivedAtEnd.Invoke();
    else
        onArrivedAtStart.Invoke();
}

}  // namespace platform
