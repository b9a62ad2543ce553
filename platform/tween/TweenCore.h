#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenDriver.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenOptions.h"

namespace platform::detail {

struct TweenCore;

// One entry of a sequence: a nested tween, or a callback when `tween` is null.
struct SequenceItem {
    std::shared_ptr<TweenCore> tween;
    std::function<void()> callback;
    double start = 0;
};

// The state of one tween or sequence. Handles share it; the runner plays it.
struct TweenCore {
    bool isSequence = false;
    std::unique_ptr<TweenDriver> driver;  // tweens only; null for an empty tween
    std::shared_ptr<Handle> target;       // null: no target
    TweenId id;

    // Settings, read from the first update on.
    double duration = 0;  // one cycle (for speed-based tweens the speed, until start)
    double delay = 0;
    int loops = 1;  // < 0: infinite
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    EaseParams easeParams;
    bool relative = false;
    bool speedBased = false;
    bool ignoreTimeScale = false;
    bool autoKill = true;

    // Playback.
    int64_t createdFrame = 0;
    bool killed = false;
    bool playing = true;
    bool delayDone = false;
    bool started = false;  // start values captured, start callback fired
    bool complete = false;
    bool completing = false;
    bool nested = false;  // owned by a sequence
    double delayElapsed = 0;
    double elapsed = -1;  // time since start over all cycles; -1 before the first write
    int cyclesDone = 0;

    // Sequences.
    std::vector<SequenceItem> items;  // sorted by start when the sequence starts
    double lastStart = 0;             // where Join places the next item
    double seqTime = -1;              // sequence time last evaluated
    int seqCycle = -1;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    bool TargetGone() const { return target && !target->ptr; }
    // Length of all cycles; an infinite tween inside a sequence counts one cycle.
    double NestedLength() const;
};

// Playback steps (TweenCore.cpp).
void Advance(TweenCore& c, double dt);
void CompleteTween(TweenCore& c);
void KillTween(TweenCore& c, bool complete);
void KillSilently(TweenCore& c);
void RestartTween(TweenCore& c, bool includeDelay);
// Drops callbacks and drivers of a killed tween (and its items) once nothing runs them.
void Release(TweenCore& c);
// The tween, or a tween nested in it, has this target or id.
bool Involves(const TweenCore& c, const Object& object);
bool HasId(const TweenCore& c, const TweenId& id);

}  // namespace platform::detail
