/*
 * Moves one tween or sequence along its own time line and runs its callbacks. Advance takes a
 * frame's time, uses up the delay, starts the tween and passes the new total to GotoTotal, which
 * splits it into cycles. ApplyCycle turns a position in a cycle into an eased one, then writes it
 * through the driver or, for a sequence, moves the items through EvaluateSequence, which comes
 * back to GotoTotal for nested tweens. The fields elapsed, cyclesDone, seqTime and seqCycle carry
 * the position between calls and have to agree.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace platform::detail {
namespace {

// Frame times are sums of float steps; a boundary counts as reached within this much.
constexpr double kEps = 1e-6;

void Fire(const TweenCore& c, const std::function<void()>& fn) {
    if (fn && !c.killed) fn();
}

int CycleCount(const TweenCore& c) {
    return c.loops < 0 ? -1 : std::max(1, c.loops);
}

// Needs a duration above 0. The tolerance lets a boundary count slightly early: total 1.4999995 at
// duration 0.5 gives 3 cycles, not 2.
int CyclesDoneAt(const TweenCore& c, double total) {
    int k = static_cast<int>(std::floor((total + kEps) / c.duration));
    const int n = CycleCount(c);
    if (n > 0 && k > n) k = n;
    return std::max(0, k);
}

void EvaluateSequence(TweenCore& c, double time, bool callbacks);

void Startup(TweenCore& c) {
    if (c.TargetGone()) {
        KillSilently(c);
        return;
    }
    c.started = true;
    if (c.isSequence) {
        // Stable, so items with equal starts keep the order they were added in.
        std::stable_sort(
            c.items.begin(), c.items.end(),
            [](const SequenceItem& a, const SequenceItem& b) { return a.start < b.start; });
    } else if (c.driver) {
        // Capture comes first because Distance needs the start value and, for a relative tween,
        // the resolved end.
        c.driver->Capture(c.relative);
        if (c.speedBased) {
            const float distance = c.driver->Distance();
            // Until here duration holds a speed: distance 10 at speed 5 becomes 2 seconds.
            if (distance >= 0.0f) c.duration = c.duration > 0 ? distance / c.duration : 0.0;
        }
    }
    Fire(c, c.onStart);
}

// Arms a rewound item (and what it holds) to play and call back again.
void Rearm(TweenCore& c) {
    // With -1, going to time 0 counts as a forward move again, so the start value is rewritten.
    // The started flag stays set, so nothing is captured anew and onStart does not repeat.
    c.elapsed = -1;
    c.cyclesDone = 0;
    if (!c.isSequence) return;
    c.seqTime = -1;
    c.seqCycle = -1;
    for (auto& item : c.items)
        if (item.tween && item.tween->started) Rearm(*item.tween);
}

// Rewinds every started item to its start, last first, so the earliest writes win.
void RewindSequence(TweenCore& c) {
    if (c.seqTime > 0) EvaluateSequence(c, 0.0, false);
    for (auto& item : c.items)
        if (item.tween && item.tween->started) Rearm(*item.tween);
    // Below 0, so that callbacks placed at time 0 fire again in the next cycle.
    c.seqTime = -1;
}

void ApplyCycle(TweenCore& c, int cycle, double pos, bool callbacks) {
    float u = c.duration > 0 ? static_cast<float>(std::clamp(pos / c.duration, 0.0, 1.0)) : 1.0f;
    // Flipped before easing, so the way back retraces the same curve: 0.25 into an odd cycle reads
    // the curve at 0.75.
    if (c.loopType == LoopType::Yoyo && cycle % 2 == 1) u = 1.0f - u;
    const float e = Evaluate(c.ease, u, c.easeParams);
    if (!c.isSequence) {
        if (c.TargetGone()) {
            KillSilently(c);
            return;
        }
        // From 0 to 10, incremental cycle 2 runs from 20 to 30.
        if (c.driver) c.driver->Apply(e, c.loopType == LoopType::Incremental ? cycle : 0);
        return;
    }
    if (cycle != c.seqCycle) {
        // A yoyo cycle begins where the last one ended, so only the other loop types rewind the
        // items.
        if (c.seqCycle >= 0 && c.loopType != LoopType::Yoyo) RewindSequence(c);
        c.seqCycle = cycle;
    }
    EvaluateSequence(c, c.duration * e, callbacks);
}

// Writes the state at `total` seconds since start. Going forward with callbacks, each
// cycle end passed on the way is written and reported. With `finishing`, total is the
// end of the last cycle to play.
void GotoTotal(TweenCore& c, double total, bool callbacks, bool finishing) {
    // Without length there is nothing to step through: a finite tween writes its last cycle at
    // once. Yoyo with 2 loops writes cycle 1 and so lands on the start value.
    if (c.duration <= 0) {
        const int n = CycleCount(c);
        c.elapsed = total;
        ApplyCycle(c, n > 0 ? n - 1 : c.cyclesDone, 0, callbacks);
        if (n > 0) c.cyclesDone = n;
        if (callbacks) {
            Fire(c, c.onUpdate);
            Fire(c, c.onStepComplete);
        }
        return;
    }
    const double prev = std::max(0.0, c.elapsed);
    // cyclesDone always matches elapsed; most steps stay inside the current cycle.
    const int before = c.elapsed < 0 ? 0 : c.cyclesDone;
    int after = before;
    if (finishing) {
        // Here total is a whole number of durations, and rounding recovers that number even if the
        // division falls slightly short.
        after = static_cast<int>(std::lround(total / c.duration));
    } else if (total + kEps >= (before + 1) * c.duration || total + kEps < before * c.duration) {
        after = CyclesDoneAt(c, total);
    }
    c.elapsed = total;
    if (callbacks && total > prev) {
        // With duration 1, a step from 0.5 to 2.25 writes and reports the ends of cycles 0 and 1,
        // then the code below writes cycle 2 at 0.25. When finishing, the last cycle is left out
        // here so that onUpdate comes before its onStepComplete.
        for (int j = before; j < after; ++j) {
            if (finishing && j == after - 1) break;
            ApplyCycle(c, j, c.duration, true);
            c.cyclesDone = j + 1;
            Fire(c, c.onStepComplete);
            if (c.killed) return;
        }
    }
    if (finishing) {
        // The end of the last cycle, not the start of the next, which for Restart would jump back.
        ApplyCycle(c, std::max(0, after - 1), c.duration, callbacks);
        c.cyclesDone = after;
        if (callbacks) {
            Fire(c, c.onUpdate);
            Fire(c, c.onStepComplete);
        }
        return;
    }
    ApplyCycle(c, after, std::max(0.0, total - after * c.duration), callbacks);
    c.cyclesDone = after;
    if (callbacks) Fire(c, c.onUpdate);
}

// Plays a nested tween to `local` seconds of its own time.
void GotoNested(TweenCore& c, double local, bool callbacks) {
    if (c.TargetGone()) {
        KillSilently(c);
        return;
    }
    if (!c.started) {
        Startup(c);
        if (c.killed) return;
    }
    // Read after Startup, which may turn a speed into a duration.
    const double length = c.NestedLength();
    if (local + kEps >= length) local = length;
    // An item resting at its end is not written or completed again on later frames.
    if (local == c.elapsed) return;
    const bool forward = local > c.elapsed;
    const bool finishing = forward && local == length;
    GotoTotal(c, local, callbacks && forward, finishing);
    if (finishing && callbacks) Fire(c, c.onComplete);
}

void EvaluateSequence(TweenCore& c, double time, bool callbacks) {
    const double prev = c.seqTime;
    c.seqTime = time;
    if (time >= prev) {
        for (size_t i = 0; i < c.items.size() && !c.killed; ++i) {
            SequenceItem& item = c.items[i];
            if (!item.tween) {
                // Fires for starts after prev and up to time, so a callback exactly on a step
                // boundary runs once.
                if (callbacks && item.start > prev + kEps && item.start <= time + kEps)
                    Fire(c, item.callback);
                continue;
            }
            TweenCore& child = *item.tween;
            // Before its start an item rests at its start value, written when the playhead
            // last went back past it.
            if (child.killed || time + kEps < item.start) continue;
            // The clamp plays an item to its end even when one step jumps right over it.
            GotoNested(child, std::clamp(time - item.start, 0.0, child.NestedLength()), callbacks);
        }
        return;
    }
    for (size_t i = c.items.size(); i-- > 0 && !c.killed;) {
        SequenceItem& item = c.items[i];
        if (!item.tween || item.tween->killed || !item.tween->started) continue;
        GotoNested(*item.tween, std::clamp(time - item.start, 0.0, item.tween->NestedLength()),
                   false);
    }
}

void Finish(TweenCore& c) {
    // Set before the callback, because a restart inside it clears the flag, which the next check
    // relies on.
    c.complete = true;
    Fire(c, c.onComplete);
    if (c.killed || !c.complete) return;  // killed or restarted by its callback
    if (c.autoKill) {
        KillTween(c, false);
    } else {
        c.playing = false;
    }
}

void MarkNestedKilled(TweenCore& c) {
    for (auto& item : c.items)
        if (item.tween) {
            // Only the flag is set; a nested tween's onKill does not run.
            item.tween->killed = true;
            MarkNestedKilled(*item.tween);
        }
}

}  // namespace

double TweenCore::NestedLength() const {
    return duration * std::max(1, loops);
}

void Advance(TweenCore& c, double dt) {
    if (!c.delayDone) {
        c.delayElapsed += dt;
        if (c.delayElapsed + kEps < c.delay) return;
        c.delayDone = true;
        // What is left after the delay is played at once: delay 0.5 in steps of 0.2 leaves 0.1 on
        // the third.
        dt = std::max(0.0, c.delayElapsed - c.delay);
    }
    if (!c.started) {
        Startup(c);
        if (c.killed) return;
    }
    if (c.duration <= 0) {
        GotoTotal(c, 0, true, true);
        if (!c.killed && CycleCount(c) > 0) Finish(c);
        // An endless tween without length moves on one cycle per update.
        if (CycleCount(c) < 0) ++c.cyclesDone;
        return;
    }
    const double total = std::max(0.0, c.elapsed) + dt;
    const int n = CycleCount(c);
    const double end = c.duration * n;
    const bool finishing = n > 0 && total + kEps >= end;
    GotoTotal(c, finishing ? end : total, true, finishing);
    if (finishing && !c.killed) Finish(c);
}

void CompleteTween(TweenCore& c) {
    if (c.killed || c.complete || c.completing || c.nested) return;
    c.completing = true;
    c.delayDone = true;
    if (!c.started) Startup(c);
    if (!c.killed) {
        if (c.duration <= 0) {
            GotoTotal(c, 0, true, true);
        } else {
            const int n = CycleCount(c);
            // An endless tween completes at the end of its current cycle: from 2.3 at duration 1
            // it goes to 3.
            const int cycles = n > 0 ? n : CyclesDoneAt(c, std::max(0.0, c.elapsed)) + 1;
            GotoTotal(c, c.duration * cycles, true, true);
        }
        if (!c.killed) Finish(c);
    }
    c.completing = false;
}

void KillTween(TweenCore& c, bool complete) {
    if (c.killed) return;
    if (complete) {
        CompleteTween(c);
        // Completing may already have killed it through autoKill; going on would run onKill twice.
        if (c.killed) return;
    }
    c.killed = true;
    c.playing = false;
    MarkNestedKilled(c);
    if (c.onKill) c.onKill();
}

void KillSilently(TweenCore& c) {
    c.killed = true;
    c.playing = false;
    MarkNestedKilled(c);
}

void RestartTween(TweenCore& c, bool includeDelay) {
    if (c.killed || c.nested) return;
    if (c.started) {
        if (c.isSequence) {
            RewindSequence(c);
            // Otherwise the next write would see a cycle change and rewind again.
            c.seqCycle = 0;
        } else {
            ApplyCycle(c, 0, 0, false);
        }
        if (c.killed) return;
        c.elapsed = 0;
    }
    c.cyclesDone = 0;
    c.complete = false;
    c.playing = true;
    c.delayDone = !includeDelay || c.delay <= 0;
    c.delayElapsed = 0;
}

void Release(TweenCore& c) {
    c.driver.reset();
    c.onStart = c.onUpdate = c.onStepComplete = c.onComplete = c.onKill = nullptr;
    for (auto& item : c.items)
        if (item.tween) Release(*item.tween);
    // Items are released before the list is cleared, since a handle may keep a nested tween alive.
    c.items.clear();
}

bool Involves(const TweenCore& c, const Object& object) {
    if (c.target && c.target->ptr == &object) return true;
    if (c.id.Is(object)) return true;
    for (const auto& item : c.items)
        if (item.tween && Involves(*item.tween, object)) return true;
    return false;
}

// An empty id equals that of an untagged tween, so callers must rule it out first.
bool HasId(const TweenCore& c, const TweenId& id) {
    if (c.id == id) return true;
    for (const auto& item : c.items)
        if (item.tween && HasId(*item.tween, id)) return true;
    return false;
}

}  // namespace platform::detail
