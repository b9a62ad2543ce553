#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Routine.h"

namespace platform {

class Behaviour;
struct TimeState;

// What runs later on the frame loop: routines (resumed in the routine stage, or at the end of
// the frame for those waiting for it), delayed and repeating calls of behaviours, and work
// posted from other threads (run when the next frame begins). It reads the engine's clock.
class Scheduler {
public:
    explicit Scheduler(const TimeState& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Routines. A routine runs at once up to its first wait. A routine of an owner stops when
    // the owner's object goes inactive (stopsWhenInactive) or the owner goes away; a task
    // without an owner runs until it finishes.
    Coroutine Start(Behaviour* owner, Routine routine, bool stopsWhenInactive);
    void Stop(uint64_t id);
    void StopRoutinesOf(Behaviour& owner, bool includeTasks);
    // Stops the routines whose owner's object is no longer active in the hierarchy.
    void StopRoutinesOfInactive();
    // Resumes the routines that are due: those waiting for the end of the frame or the others.
    void RunRoutines(bool endOfFrame);
    // Whether the frame is between its start and its end-of-frame stage: a routine that waits
    // for the end of the frame then resumes in this frame, otherwise in the next.
    void SetBeforeEndOfFrame(bool value) { beforeEndOfFrame_ = value; }
    // Ends every routine now (their frames are destroyed), as at the engine's end.
    void DestroyRoutines();

    // Delayed calls: once after `delay` seconds of scaled time, or every `rate` seconds after
    // that when rate >= 0. The earliest run is in the next frame.
    void Invoke(Behaviour* owner, std::string name, std::function<void()> fn, float delay,
                double rate);
    // Cancels the owner's calls, only those of `name` when given.
    void CancelInvokes(const Behaviour* owner, const std::string* name = nullptr);
    bool IsInvoking(const Behaviour* owner, const std::string* name = nullptr) const;
    void RunInvokes();

    // Thread-safe: `fn` runs on the main thread when the next frame begins.
    void Post(std::function<void()> fn);
    void DrainPosts();

    // A fatal error raised inside a routine: kept (the first of the frame) so that the frame
    // loop rethrows it when the frame ends, instead of it being logged and dropped.
    void RecordFatal(std::exception_ptr error) {
        if (!fatal_) fatal_ = std::move(error);
    }
    std::exception_ptr TakeFatal() { return std::exchange(fatal_, nullptr); }

    // Where a routine's wait points it (see Routine.h).
    void SuspendNextFrame(detail::RoutineState& s);
    void SuspendEndOfFrame(detail::RoutineState& s);
    void SuspendScaled(detail::RoutineState& s, double seconds);
    void SuspendRealtime(detail::RoutineState& s, double seconds);
    void SuspendUntil(detail::RoutineState& s, std::function<bool()> pred);

private:
    struct InvokeEntry {
        Behaviour* owner;
        std::string name;
        std::function<void()> fn;
        double due;
        double rate;  // < 0: once
        int64_t frame;
        bool cancelled = false;
    };

    void Resume(detail::RoutineState& s);
    bool Due(const detail::RoutineState& s) const;
    static void DestroyFrames(detail::RoutineState& s);

    const TimeState& time_;
    bool beforeEndOfFrame_ = false;
    std::vector<std::unique_ptr<detail::RoutineState>> routines_;
    uint64_t nextRoutineId_ = 1;
    std::vector<InvokeEntry> invokes_;
    std::exception_ptr fatal_;
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace platform
