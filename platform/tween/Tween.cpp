/*
 * Implements the handle shared by tweens and sequences. Handles hold no settings of their own:
 * each call goes through live() to the shared core, so copies of a handle act on the same tween.
 * Setters return the handle for chaining even when they change nothing. Killing, completing and
 * restarting are passed on to the functions in detail.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenCore.h"

namespace platform {

// Shares the sequence's core instead of copying it, which lets a sequence be passed wherever a
// tween is expected, including into another sequence.
Tween::Tween(const Sequence& sequence) : TweenControls(sequence.core()) {}

// The one gate for empty and killed handles. The pointer is borrowed from core_ and must not
// outlive it.
template <class Self>
detail::TweenCore* TweenControls<Self>::live() const {
    return core_ && !core_->killed ? core_.get() : nullptr;
}

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
    if (auto* c = live()) {
        c->ease = ease;
        // Drops parameters left by an earlier SetEase, so the new curve uses its own defaults.
        c->easeParams = {};
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease, float overshootOrAmplitude) {
    if (auto* c = live()) {
        c->ease = ease;
        // The period is cleared too, leaving an elastic curve with its default one.
        c->easeParams = {overshootOrAmplitude, std::nullopt};
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease, float amplitude, float period) {
    if (auto* c = live()) {
        c->ease = ease;
        c->easeParams = {amplitude, period};
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    // Ignored after the start, when the wait is over, and once nested, when the delay is already
    // part of the item's start time.
    if (auto* c = live(); c && !c->started && !c->nested) {
        // Negative and NaN values both fail the comparison and become 0.
        c->delay = seconds > 0 ? seconds : 0;
        c->delayDone = false;
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int loops) {
    // Any negative count is stored as -1, the one value for infinite; 0 becomes 1. The count is
    // locked once nested, because the sequence has already used the length to place the item.
    if (auto* c = live(); c && !c->started && !c->nested)
        c->loops = loops < 0 ? -1 : std::max(1, loops);
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int loops, LoopType type) {
    if (auto* c = live(); c && !c->started && !c->nested) {
        c->loops = loops < 0 ? -1 : std::max(1, loops);
        c->loopType = type;
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetRelative(bool relative) {
    // Unlike delay and loops this may still change after nesting, as it does not affect the item's
    // length.
    if (auto* c = live(); c && !c->started) c->relative = relative;
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetSpeedBased(bool speedBased) {
    // Refused for sequences, whose duration is the length of their timeline and not a speed.
    if (auto* c = live(); c && !c->started && !c->nested && !c->isSequence)
        c->speedBased = speedBased;
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetIgnoreTimeScale(bool ignore) {
    if (auto* c = live()) c->ignoreTimeScale = ignore;
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetAutoKill(bool autoKill) {
    if (auto* c = live()) c->autoKill = autoKill;
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetId(TweenId id) {
    if (auto* c = live()) c->id = std::move(id);
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetTarget(const Object* target) {
    if (auto* c = live()) {
        if (target) {
            // Stores the object's handle and not its address; null leaves the tween without a
            // target.
            c->target = target->handle();
        } else {
            c->target.reset();
        }
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnStart(std::function<void()> fn) {
    if (auto* c = live()) c->onStart = std::move(fn);
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> fn) {
    if (auto* c = live()) c->onUpdate = std::move(fn);
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnStepComplete(std::function<void()> fn) {
    if (auto* c = live()) c->onStepComplete = std::move(fn);
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> fn) {
    if (auto* c = live()) c->onComplete = std::move(fn);
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnKill(std::function<void()> fn) {
    if (auto* c = live()) c->onKill = std::move(fn);
    return self();
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
    // The handle keeps the state alive while its callbacks run.
    auto keep = core_;
    // A callback may reassign or destroy this very handle, so the core must not depend on core_
    // alone during the call.
    if (auto* c = live()) detail::KillTween(*c, complete);
}

template <class Self>
void TweenControls<Self>::Complete() {
    auto keep = core_;
    if (auto* c = live()) detail::CompleteTween(*c);
}

template <class Self>
void TweenControls<Self>::Pause() {
    // A nested tween is driven by its sequence, so pausing or playing it alone does nothing.
    if (auto* c = live(); c && !c->nested) c->playing = false;
}

template <class Self>
void TweenControls<Self>::Play() {
    // A completed tween that was kept does not resume from here; Restart brings it back.
    if (auto* c = live(); c && !c->nested && !c->complete) c->playing = true;
}

template <class Self>
void TweenControls<Self>::Restart(bool includeDelay) {
    auto keep = core_;
    if (auto* c = live()) detail::RestartTween(*c, includeDelay);
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    return live() != nullptr;
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    auto* c = live();
    // A tween still waiting out its delay counts as playing, since only the pause and completion
    // flags are checked.
    return c && c->playing && !c->complete;
}

template <class Self>
bool TweenControls<Self>::IsComplete() const {
    auto* c = live();
    return c && c->complete;
}

template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
    auto* c = live();
    if (!c) return 0;
    if (!includeLoops) return static_cast<float>(c->duration);
    // Must come before the product: 2 seconds with 3 loops gives 6, but a loop count of -1 would
    // give a meaningless negative length.
    if (c->loops < 0) return -1;
    return static_cast<float>(c->duration * c->loops);
}

template <class Self>
float TweenControls<Self>::Elapsed() const {
    auto* c = live();
    // Values below zero are reported as 0.
    return c && c->elapsed > 0 ? static_cast<float>(c->elapsed) : 0.0f;
}

template <class Self>
int TweenControls<Self>::CompletedLoops() const {
    auto* c = live();
    return c ? c->cyclesDone : 0;
}

// The member bodies exist only in this file and the header declares these instantiations extern,
// so another handle type needs its own line here or it will not link. They must stay below the
// definitions, because only members already defined are instantiated.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

}  // namespace platform
