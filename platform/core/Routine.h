#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace platform {

class Behaviour;

namespace detail {

enum class WaitKind { Running, NextFrame, EndOfFrame, ScaledTime, RealTime, Until };

// One started routine: the root coroutine and what its innermost frame waits for.
struct RoutineState {
    uint64_t id = 0;
    Behaviour* owner = nullptr;     // null for tasks without an owner
    bool stopsWhenInactive = true;  // routines yes, tasks no
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;
    WaitKind kind = WaitKind::Running;
    double due = 0;
    int64_t frame = 0;  // first frame in which it may resume
    std::function<bool()> until;
    bool done = false;
    bool stopped = false;
    bool running = false;
};

// Waits ask the engine for the current clock when they suspend.
void SuspendNextFrame(RoutineState& s);
void SuspendEndOfFrame(RoutineState& s);
void SuspendScaled(RoutineState& s, double seconds);
void SuspendRealtime(RoutineState& s, double seconds);
void SuspendUntil(RoutineState& s, std::function<bool()> pred);
void LogUnhandledException();

}  // namespace detail

// A routine: a coroutine that runs a step at a time on the frame loop. Start it with
// Behaviour::StartCoroutine, or await it from another routine to run it nested.
class Routine {
public:
    struct promise_type;
    using handle_type = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(handle_type h) noexcept {
            auto& p = h.promise();
            if (p.continuation) {
                p.state->leaf = p.continuation;
                return p.continuation;
            }
            if (p.state) p.state->done = true;
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };

    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(handle_type::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { detail::LogUnhandledException(); }
    };

    Routine() = default;
    explicit Routine(handle_type h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    handle_type release() { return std::exchange(h_, {}); }

    // Awaiting a routine runs it nested: the caller resumes when it finishes.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(handle_type parent) noexcept {
        auto& p = h_.promise();
        p.state = parent.promise().state;
        p.continuation = parent;
        p.state->leaf = h_;
        p.state->kind = detail::WaitKind::Running;
        return h_;
    }
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    handle_type h_;
};

// A task is a routine that keeps running while its owner is inactive and is cancelled
// when its owner is destroyed.
using Task = Routine;

// Resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::handle_type h) const {
        detail::SuspendNextFrame(*h.promise().state);
    }
    void await_resume() const noexcept {}
};

// Resumes at the end of the frame, after late updates.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::handle_type h) const {
        detail::SuspendEndOfFrame(*h.promise().state);
    }
    void await_resume() const noexcept {}
};

// Resumes in the first frame whose scaled time reaches now + seconds (at the earliest the
// next frame).
struct WaitForSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::handle_type h) const {
        detail::SuspendScaled(*h.promise().state, seconds);
    }
    void await_resume() const noexcept {}
};

// The same on unscaled (real) time.
struct WaitForSecondsRealtime {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::handle_type h) const {
        detail::SuspendRealtime(*h.promise().state, seconds);
    }
    void await_resume() const noexcept {}
};

// Resumes in the first later frame in which the predicate holds.
struct WaitUntil {
    std::function<bool()> pred;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::handle_type h) const {
        detail::SuspendUntil(*h.promise().state, pred);
    }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> pred;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::handle_type h) const {
        detail::SuspendUntil(*h.promise().state, [p = pred] { return !p(); });
    }
    void await_resume() const noexcept {}
};

// A millisecond timer wait on unscaled time; the continuation runs on the main thread.
struct Delay {
    int milliseconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::handle_type h) const {
        detail::SuspendRealtime(*h.promise().state, milliseconds / 1000.0);
    }
    void await_resume() const noexcept {}
};

// What StartCoroutine returns; pass it to StopCoroutine.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace platform
