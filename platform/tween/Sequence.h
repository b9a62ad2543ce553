#pragma once

#include "platform/tween/Tween.h"

namespace platform {

// A timeline of tweens and callbacks, played as one tween. Items are placed while the
// sequence is built (before its first update); a tween put in a sequence belongs to it
// and no longer plays on its own, and its delay becomes a gap before it. Each item
// takes its start values when the playhead first reaches it. Callbacks run when the
// playhead passes their time going forward (every cycle of a restarting loop). A
// sequence cannot loop incrementally (it restarts instead); an infinite item counts as
// one cycle.
class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : TweenControls(std::move(core)) {}

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start of the item placed last.
    Sequence& Join(const Tween& tween);
    // At `time` seconds.
    Sequence& Insert(float time, const Tween& tween);
    // At the beginning, pushing everything else later by its length.
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float time, std::function<void()> fn);
    Sequence& PrependCallback(std::function<void()> fn);

    friend bool operator==(const Sequence& a, const Sequence& b) { return a.core_ == b.core_; }

private:
    detail::TweenCore* Building(const char* operation) const;
    detail::TweenCore* Adoptable(const Tween& tween, const char* operation) const;
    void Shift(double seconds);
};

}  // namespace platform
