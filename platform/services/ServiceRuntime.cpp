/*
 * Moves the work of the service clients between threads. Functions are posted to the main thread,
 * one-shot timers fire from a system in the engine's Input phase, blocking calls share one worker
 * thread, and each job has its own thread that waits to be released. Attach must run once a shared
 * pointer owns the runtime, because callbacks hold it weakly. Shutdown drops the timers, cancels
 * unreleased jobs and joins the threads.
 */
#include "platform/services/ServiceRuntime.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/StoreTransaction.h"

namespace platform {

namespace {

// Set on the worker and on job threads; null on the others.
thread_local ServiceRuntime* threadRuntime = nullptr;

// Runs a callback handed to another thread; an exception there would end the process, so it
// is logged instead.
void RunGuarded(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogException(std::string("Service callback failed: ") + e.what());
    } catch (...) {
        Debug::LogException("Service callback failed");
    }
}

}  // namespace

ServiceRuntime::ServiceRuntime(Engine& engine, LocalServices* owner)
    : engine_(engine), owner_(owner) {}

ServiceRuntime::~ServiceRuntime() {
    Shutdown();
}

void ServiceRuntime::Attach() {
    std::weak_ptr<ServiceRuntime> weak = weak_from_this();
    system_ = engine_.AddSystem(FramePhase::Input, [weak] {
        if (auto self = weak.lock()) self->Tick();
    });
}

void ServiceRuntime::Shutdown() {
    // The destructor calls this again after an explicit shutdown.
    if (stopped_) return;
    stopped_ = true;
    if (system_) engine_.RemoveSystem(system_);
    system_ = 0;
    timers_.clear();

    std::vector<std::shared_ptr<Job>> jobs;
    {
        std::lock_guard lock(jobsMutex_);
        // Taken out under the lock but joined without it, as a running job may need jobsMutex_ to
        // start another.
        jobs.swap(jobs_);
    }
    for (auto& job : jobs) job->Cancel();

    {
        std::lock_guard lock(workerMutex_);
        // Set under the mutex so that the worker cannot miss it between testing its condition and
        // falling asleep.
        workerStop_ = true;
    }
    workerCv_.notify_all();
    if (worker_.joinable()) worker_.join();
}

bool ServiceRuntime::IsMainThread() const {
    return engine_.IsMainThread();
}

double ServiceRuntime::Now() const {
    return engine_.time().realtime;
}

void ServiceRuntime::OnMain(std::function<void()> fn) {
    if (IsMainThread()) {
        // Runs at once, ahead of functions already posted from other threads.
        if (!stopped_) fn();
        return;
    }
    std::weak_ptr<ServiceRuntime> weak = weak_from_this();
    engine_.Post([weak, fn = std::move(fn)] {
        auto self = weak.lock();
        // Tested when the function runs, so one posted before the shutdown is still dropped after
        // it.
        if (self && !self->stopped_) fn();
    });
}

void ServiceRuntime::Record(std::function<void()> fn) {
    if (!IsMainThread()) return OnMain(std::move(fn));
    std::weak_ptr<ServiceRuntime> weak = weak_from_this();
    StoreTransaction::AfterCommit([weak, fn = std::move(fn)] {
        auto self = weak.lock();
        if (self && !self->stopped_) fn();
    });
}

void ServiceRuntime::After(double seconds, std::function<void()> fn) {
    if (IsMainThread()) return AddTimer(seconds, std::move(fn));
    std::weak_ptr<ServiceRuntime> weak = weak_from_this();
    engine_.Post([weak, seconds, fn = std::move(fn)]() mutable {
        // The delay counts from here, when the main thread takes the timer, not from the call to
        // After.
        if (auto self = weak.lock()) self->AddTimer(seconds, std::move(fn));
    });
}

void ServiceRuntime::AddTimer(double seconds, std::function<void()> fn) {
    if (stopped_) return;
    // A timer added in frame 10 at 5.0 s with a delay of 0.3 is due at 5.3 s, in frame 11 at the
    // earliest. Even a zero delay therefore never fires within the same Tick.
    timers_.push_back({Now() + std::max(0.0, seconds), engine_.time().frameCount + 1, nextOrder_++,
                       std::move(fn)});
}

void ServiceRuntime::Tick() {
    const double now = Now();
    const int64_t frame = engine_.time().frameCount;
    std::vector<Timer> due;
    auto split = std::stable_partition(timers_.begin(), timers_.end(), [&](const Timer& t) {
        // The margin absorbs rounding: 0.1 + 0.2 comes out slightly above 0.3, yet that timer
        // fires at 0.3.
        return !(frame >= t.frame && now + 1e-9 >= t.due);
    });
    // Due timers leave timers_ before any of them runs, because a callback may add timers and so
    // move the vector's elements.
    due.assign(std::make_move_iterator(split), std::make_move_iterator(timers_.end()));
    timers_.erase(split, timers_.end());
    // After a long frame several timers are due at once; they run by due time, and equal times in
    // the order they were added.
    std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& t : due) {
        // A callback may have called Shutdown, which cannot clear this batch.
        if (stopped_) return;
        t.fn();
    }
}

void ServiceRuntime::RunOnWorker(std::function<void()> fn) {
    // The worker runs its own requests in place; queueing one would make it wait for itself
    // forever.
    if (std::this_thread::get_id() == workerId_ && workerId_ != std::thread::id{}) {
        RunGuarded(fn);
        return;
    }
    bool done = false;
    std::unique_lock lock(workerMutex_);
    if (workerStop_) return;
    if (!worker_.joinable()) {
        worker_ = std::thread([this] { WorkerLoop(); });
        workerId_ = worker_.get_id();
    }
    workerQueue_.push_back([&] {
        RunGuarded(fn);
        std::lock_guard inner(workerMutex_);
        done = true;
    });
    workerCv_.notify_all();
    workerCv_.wait(lock, [&] { return done || workerStop_; });
}

void ServiceRuntime::WorkerLoop() {
    threadRuntime = this;
    std::unique_lock lock(workerMutex_);
    for (;;) {
        workerCv_.wait(lock, [&] { return workerStop_ || !workerQueue_.empty(); });
        if (workerStop_) return;
        auto fn = std::move(workerQueue_.front());
        workerQueue_.pop_front();
        // The queued function locks workerMutex_ to set its done flag, so it must run with the
        // mutex free.
        lock.unlock();
        fn();
        lock.lock();
        // The worker and all waiting callers share one condition variable; each wakes and tests
        // its own condition.
        workerCv_.notify_all();
    }
}

ServiceRuntime* ServiceRuntime::ThreadRuntime() {
    return threadRuntime;
}

// ---------------------------------------------------------------------------- jobs

std::shared_ptr<ServiceRuntime::Job> ServiceRuntime::StartJob(std::function<void()> body) {
    auto job = std::make_shared<Job>();
    if (stopped_) return job;
    // A shared pointer held by the thread could make it the job's last owner, destroying its own
    // std::thread while still joinable.
    Job* raw = job.get();
    job->thread_ = std::thread([this, raw, body = std::move(body)] {
        threadRuntime = this;
        std::unique_lock lock(raw->mutex_);
        raw->cv_.wait(lock, [&] { return raw->go_ || raw->cancelled_; });
        bool run = raw->go_ && !raw->cancelled_;
        lock.unlock();
        if (run) RunGuarded(body);
        lock.lock();
        raw->finished_ = true;
    });
    std::lock_guard lock(jobsMutex_);
    // Jobs are released and joined on the main thread, so there a released job has ended.
    if (IsMainThread()) std::erase_if(jobs_, [](const auto& j) { return j->released(); });
    jobs_.push_back(job);
    return job;
}

void ServiceRuntime::Job::Release() {
    {
        std::lock_guard lock(mutex_);
        if (go_ || cancelled_) return;
        go_ = true;
    }
    cv_.notify_all();
    // Returns only when the body has ended. The join happens outside the lock because the thread
    // needs mutex_ to finish.
    if (thread_.joinable()) thread_.join();
}

bool ServiceRuntime::Job::released() const {
    std::lock_guard lock(mutex_);
    return go_ || cancelled_;
}

void ServiceRuntime::Job::Cancel() {
    {
        std::lock_guard lock(mutex_);
        // A job already released is not cut short; the join below waits for its body.
        if (!go_) cancelled_ = true;
    }
    cv_.notify_all();
    if (thread_.joinable()) thread_.join();
}

}  // namespace platform
