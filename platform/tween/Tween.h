#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenOptions.h"

namespace platform {

class Object;
class Sequence;
namespace detail {
struct TweenCore;
}

// The controls shared by tweens and sequences. A handle is a cheap shared reference;
// once its tween is killed (or the engine is gone) every call does nothing and the
// queries read false or 0. Settings take effect when given before the tween starts
// (its first update after the delay); delay and loops of a tween put in a sequence are
// read when it is put there. Callbacks can be set at any time.
template <class Self>
class TweenControls {
public:
    // Progress curve of each cycle. A sequence eases its own timeline (Linear by default).
    Self& SetEase(Ease ease);
    Self& SetEase(Ease ease, float overshootOrAmplitude);
    Self& SetEase(Ease ease, float amplitude, float period);
    // Seconds to wait before starting. Inside a sequence it is a gap before the item.
    Self& SetDelay(float seconds);
    // Cycles to play; -1 repeats until killed. 0 counts as 1.
    Self& SetLoops(int loops);
    Self& SetLoops(int loops, LoopType type);
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true);
    // The duration given at creation is a speed in units (or degrees) per second; the
    // duration follows from the distance when the tween starts. Not inside sequences.
    Self& SetSpeedBased(bool speedBased = true);
    // Unscaled (real) time instead of the game's scaled time.
    Self& SetIgnoreTimeScale(bool ignore = true);
    // Killed on completion (default); otherwise it stays, paused at its end, for Restart.
    Self& SetAutoKill(bool autoKill);
    Self& SetId(TweenId id);
    // The object whose destruction stops this tween silently; also what kill-by-target
    // finds. Tweens made on an object have it as their target already.
    Self& SetTarget(const Object* target);

    // When it starts running (once, after the delay, start values just taken).
    Self& OnStart(std::function<void()> fn);
    // After every write of the value.
    Self& OnUpdate(std::function<void()> fn);
    // At the end of every cycle, the last one included, before OnComplete.
    Self& OnStepComplete(std::function<void()> fn);
    // When it reaches its end (or is completed).
    Self& OnComplete(std::function<void()> fn);
    // When it is killed, by Kill or by completing with auto-kill. Not when it stops
    // because its target was destroyed.
    Self& OnKill(std::function<void()> fn);

    // Stops it for good; with `complete` it first jumps to its end with its callbacks.
    void Kill(bool complete = false);
    // Jumps to the end (an infinite tween: the end of its current cycle), runs the
    // cycle and completion callbacks, and kills it unless auto-kill is off.
    void Complete();
    void Pause();
    void Play();
    // Back to the start value (start values are kept, not taken again) and playing.
    void Restart(bool includeDelay = true);

    bool IsActive() const;    // not killed
    bool IsPlaying() const;   // active, not paused, not complete
    bool IsComplete() const;  // reached its end and kept (auto-kill off)
    // One cycle (for a speed-based tween the speed, until it starts); with includeLoops
    // all cycles, -1 for an infinite tween.
    float Duration(bool includeLoops = false) const;
    float Elapsed() const;  // since start over all cycles, delay excluded
    int CompletedLoops() const;

    bool valid() const { return core_ != nullptr; }
    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

protected:
    TweenControls() = default;
    explicit TweenControls(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    detail::TweenCore* live() const;
    Self& self() { return static_cast<Self&>(*this); }

    std::shared_ptr<detail::TweenCore> core_;
};

// A handle to a tween (or to any sequence, seen as a tween).
class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenControls(std::move(core)) {}
    Tween(const Sequence& sequence);  // NOLINT(google-explicit-constructor)

    friend bool operator==(const Tween& a, const Tween& b) { return a.core_ == b.core_; }
};

extern template class TweenControls<Tween>;
extern template class TweenControls<Sequence>;

}  // namespace platform
