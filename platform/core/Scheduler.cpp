/*
 * Drives coroutines, timed calls and posted functions from the frame loop. Start runs a routine to
 * its first wait; the wait's awaiter calls back into a Suspend method, which records the kind, due
 * time and earliest frame, and RunRoutines later resumes the routine when Due agrees. Stopping and
 * cancelling mostly set marks, and the run passes erase the marked entries at their end, so code
 * called during a pass can stop or add work.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/FatalError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

Scheduler::~Scheduler() {
    DestroyRoutines();
}

// Coroutine handles own nothing, so the frames have to be destroyed before the states are dropped.
void Scheduler::DestroyRoutines() {
    for (auto& r : routines_) DestroyFrames(*r);
    routines_.clear();
}

// ---------------------------------------------------------------------------- routines

Coroutine Scheduler::Start(Behaviour* owner, Routine routine, bool stopsWhenInactive) {
    if (!routine.valid()) return {};
    auto state = std::make_unique<detail::RoutineState>();
    auto h = routine.release();
    state->id = nextRoutineId_++;
    state->owner = owner;
    state->stopsWhenInactive = stopsWhenInactive;
    state->root = h;
    state->leaf = h;
    // Awaiters reach the state through the promise, so this link must exist before the first
    // resume.
    h.promise().state = state.get();
    detail::RoutineState* s = state.get();
    routines_.push_back(std::move(state));
    // The routine may finish in this step; its entry then stays in the list, already done, until
    // the next RunRoutines, and the caller still gets a nonzero id.
    Resume(*s);
    return {s->id};
}

// Resumes the innermost frame, since the outer ones wait for it. A coroutine must not be destroyed
// while it executes, so a stop from inside only sets the flag and the frames go once control is
// back here.
void Scheduler::Resume(detail::RoutineState& s) {
    s.running = true;
    s.kind = detail::WaitKind::Running;
    s.leaf.resume();
    s.running = false;
    if (s.done || s.stopped) DestroyFrames(s);
}

void Scheduler::DestroyFrames(detail::RoutineState& s) {
    // Each nested Routine object lives in the frame that awaits it, so destroying the root takes
    // the whole chain down; destroying the leaf too would free it twice. Clearing the handles
    // makes a second call harmless.
    if (s.root) s.root.destroy();
    s.root = {};
    s.leaf = {};
    s.done = true;
    s.until = nullptr;
}

void Scheduler::Stop(uint64_t id) {
    for (auto& s : routines_) {
        if (s->id != id) continue;
        s->stopped = true;
        if (!s->running) DestroyFrames(*s);
        return;
    }
}

void Scheduler::StopRoutinesOf(Behaviour& owner, bool includeTasks) {
    for (auto& s : routines_) {
        if (s->owner != &owner || s->done) continue;
        if (!includeTasks && !s->stopsWhenInactive) continue;
        s->stopped = true;
        // Drops the pointer so that StopRoutinesOfInactive does not touch an owner that may be
        // gone.
        s->owner = nullptr;
        if (!s->running) DestroyFrames(*s);
    }
}

void Scheduler::StopRoutinesOfInactive() {
    for (auto& s : routines_) {
        if (!s->owner || s->done || !s->stopsWhenInactive) continue;
        if (s->owner->gameObject().activeInHierarchy()) continue;
        s->stopped = true;
        if (!s->running) DestroyFrames(*s);
    }
}

bool Scheduler::Due(const detail::RoutineState& s) const {
    if (time_.frameCount < s.frame) return false;
    switch (s.kind) {
        case detail::WaitKind::NextFrame:
        case detail::WaitKind::EndOfFrame:
            return true;
        case detail::WaitKind::ScaledTime:
            // The tolerance absorbs rounding: a clock summed to 0.9999999999999999 still meets a
            // due time of 1.0 instead of slipping a frame.
            return time_.time + 1e-9 >= s.due;
        case detail::WaitKind::RealTime:
            return time_.realtime + 1e-9 >= s.due;
        case detail::WaitKind::Until:
            return s.until && s.until();
        case detail::WaitKind::Running:
            return false;
    }
    return false;
}

void Scheduler::RunRoutines(bool endOfFrame) {
    // The count is fixed up front, so routines started during the pass, which already ran their
    // first step, are not visited. Indexing survives growth of the vector, and the states stay put
    // behind their pointers.
    for (size_t i = 0, n = routines_.size(); i < n; ++i) {
        detail::RoutineState& s = *routines_[i];
        if (s.done || s.stopped) continue;
        if ((s.kind == detail::WaitKind::EndOfFrame) != endOfFrame) continue;
        if (Due(s)) Resume(s);
    }
    // A routine still running further up the call stack keeps its entry, because Resume uses the
    // state after it returns.
    std::erase_if(routines_, [](const auto& s) { return s->done && !s->running; });
}

void Scheduler::SuspendNextFrame(detail::RoutineState& s) {
    s.kind = detail::WaitKind::NextFrame;
    s.frame = time_.frameCount + 1;
}

void Scheduler::SuspendEndOfFrame(detail::RoutineState& s) {
    s.kind = detail::WaitKind::EndOfFrame;
    // Asked in frame 10 before the end stage, it resumes in frame 10; asked during or after that
    // stage, in frame 11.
    s.frame = time_.frameCount + (beforeEndOfFrame_ ? 0 : 1);
}

void Scheduler::SuspendScaled(detail::RoutineState& s, double seconds) {
    s.kind = detail::WaitKind::ScaledTime;
    s.due = time_.time + seconds;
    s.frame = time_.frameCount + 1;
}

void Scheduler::SuspendRealtime(detail::RoutineState& s, double seconds) {
    s.kind = detail::WaitKind::RealTime;
    s.due = time_.realtime + seconds;
    s.frame = time_.frameCount + 1;
}

void Scheduler::SuspendUntil(detail::RoutineState& s, std::function<bool()> pred) {
    s.kind = detail::WaitKind::Until;
    s.until = std::move(pred);
    s.frame = time_.frameCount + 1;
}

// ---------------------------------------------------------------------------- delayed calls

void Scheduler::Invoke(Behaviour* owner, std::string name, std::function<void()> fn, float delay,
                       double rate) {
    invokes_.push_back(
        {owner, std::move(name), std::move(fn), time_.time + delay, rate, time_.frameCount + 1});
}

// Only marks the entries, so a call may cancel itself or others while RunInvokes is iterating.
void Scheduler::CancelInvokes(const Behaviour* owner, const std::string* name) {
    for (auto& inv : invokes_)
        if (inv.owner == owner && (!name || inv.name == *name)) inv.cancelled = true;
}

bool Scheduler::IsInvoking(const Behaviour* owner, const std::string* name) const {
    for (auto& inv : invokes_)
        if (inv.owner == owner && !inv.cancelled && (!name || inv.name == *name)) return true;
    return false;
}

void Scheduler::RunInvokes() {
    for (size_t i = 0, n = invokes_.size(); i < n; ++i) {
        InvokeEntry& e = invokes_[i];
        if (e.cancelled || time_.frameCount < e.frame || time_.time + 1e-9 < e.due) continue;
        // The copy keeps the function alive if it calls Invoke and the vector reallocates; for the
        // same reason the entry is updated before the call and not used after it.
        std::function<void()> fn = e.fn;
        if (e.rate < 0) {
            e.cancelled = true;
        } else {
            // Counts from the due time, not the current time, so lateness does not add up: due at
            // 1.0 with rate 0.5 and run at 1.02, the next is due at 1.5. A late entry still runs
            // once per pass.
            e.due += std::max(e.rate, 1e-6);
        }
        fn();
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

// ---------------------------------------------------------------------------- posted work

void Scheduler::Post(std::function<void()> fn) {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(fn));
}

void Scheduler::DrainPosts() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(postMutex_);
        // Swapping lets the work run without the lock, so a function may call Post itself; what it
        // posts waits for the next drain.
        work.swap(posted_);
    }
    for (auto& fn : work) fn();
}

// ---------------------------------------------------------------------------- waits

namespace detail {

void SuspendNextFrame(RoutineState& s) {
    Engine::Current().scheduler().SuspendNextFrame(s);
}
void SuspendEndOfFrame(RoutineState& s) {
    Engine::Current().scheduler().SuspendEndOfFrame(s);
}
void SuspendScaled(RoutineState& s, double seconds) {
    Engine::Current().scheduler().SuspendScaled(s, seconds);
}
void SuspendRealtime(RoutineState& s, double seconds) {
    Engine::Current().scheduler().SuspendRealtime(s, seconds);
}
void SuspendUntil(RoutineState& s, std::function<bool()> pred) {
    Engine::Current().scheduler().SuspendUntil(s, std::move(pred));
}

// Must be called while an exception is being handled, since the bare throw rethrows the current
// one. The coroutine then goes to its final suspend, so a routine awaiting it resumes as if it had
// finished normally.
void LogUnhandledException() {
    try {
        throw;
    } catch (const FatalError&) {
        if (Engine* e = Engine::TryCurrent()) e->scheduler().RecordFatal(std::current_exception());
    } catch (const std::exception& ex) {
        Debug::LogException(std::string("Unhandled exception in a routine: ") + ex.what());
    } catch (...) {
        Debug::LogException("Unhandled exception in a routine");
    }
}

}  // namespace detail

}  // namespace platform
