#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class Engine;
class LocalServices;

// The clock and threads of the local service clients of one engine.
//
// Every answer of a client is a timer on simulated real time (not slowed by the time scale),
// run on the main thread in the frame's input phase. A client that answers "from a worker
// thread" hands the callback to the service worker and waits for it there, so the callback
// really runs on another thread but at a fixed point of the frame: runs stay reproducible.
class ServiceRuntime : public std::enable_shared_from_this<ServiceRuntime> {
public:
    ServiceRuntime(Engine& engine, LocalServices* owner);
    ~ServiceRuntime();
    ServiceRuntime(const ServiceRuntime&) = delete;
    ServiceRuntime& operator=(const ServiceRuntime&) = delete;

    // Hooks the timers into the engine's frame; call once the object is held by a shared_ptr.
    void Attach();
    // Stops the timers and joins every thread; later calls do nothing.
    void Shutdown();

    Engine& engine() const { return engine_; }
    LocalServices* owner() const { return owner_; }
    bool IsMainThread() const;
    // Simulated real seconds since start. Main thread.
    double Now() const;

    // Runs fn on the main thread: at once on it, else at the start of the next frame.
    void OnMain(std::function<void()> fn);
    // Makes a record that leaves the device: as OnMain, but on the main thread after the commit
    // of the store transaction open there, so it describes committed changes only.
    void Record(std::function<void()> fn);
    // Runs fn on the main thread in the first frame whose real time reaches now + seconds, at
    // the earliest the next frame. From another thread the delay starts at the next frame.
    void After(double seconds, std::function<void()> fn);
    // Runs fn on the service worker thread and returns when it has run. From the worker itself
    // it runs at once.
    void RunOnWorker(std::function<void()> fn);

    // Runs the timers that are due (the frame hook).
    void Tick();

    // A client thread that runs `body` once it is released, then ends. Start it, release it
    // from the main thread and join it (Release waits for the body).
    class Job {
    public:
        // Lets the body run and waits for it. Does nothing when already released.
        void Release();
        bool released() const;

    private:
        friend class ServiceRuntime;
        void Cancel();
        mutable std::mutex mutex_;
        std::condition_variable cv_;
        bool go_ = false, cancelled_ = false, finished_ = false;
        std::thread thread_;
    };
    std::shared_ptr<Job> StartJob(std::function<void()> body);

    // The runtime whose worker or job thread this is, or null.
    static ServiceRuntime* ThreadRuntime();

private:
    struct Timer {
        double due;
        int64_t frame;
        uint64_t order;
        std::function<void()> fn;
    };
    void AddTimer(double seconds, std::function<void()> fn);
    void WorkerLoop();

    Engine& engine_;
    LocalServices* owner_;
    int system_ = 0;
    std::atomic<bool> stopped_ = false;

    std::vector<Timer> timers_;  // main thread only
    uint64_t nextOrder_ = 0;

    std::mutex workerMutex_;
    std::condition_variable workerCv_;
    std::deque<std::function<void()>> workerQueue_;
    bool workerBusy_ = false, workerStop_ = false;
    std::thread worker_;
    std::thread::id workerId_;

    std::mutex jobsMutex_;
    std::vector<std::shared_ptr<Job>> jobs_;
};

}  // namespace platform
