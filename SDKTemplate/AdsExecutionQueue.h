#pragma once

#include <deque>
#include <functional>
#include <mutex>

// The ads manager's main-thread queue: any thread appends, the main thread drains once per
// frame. The lock is re-entrant, so an action run by the drain may queue more work, which runs
// in the same drain. An action that throws ends the drain; the rest stay queued.
class AdsExecutionQueue {
public:
    void Push(std::function<void()> action) {
        std::lock_guard lock(mutex_);
        actions_.push_back(std::move(action));
    }
    // Main thread.
    void Drain() {
        std::lock_guard lock(mutex_);
        while (!actions_.empty()) {
            std::function<void()> action = std::move(actions_.front());
            actions_.pop_front();
            action();
        }
    }
    int size() const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(actions_.size());
    }

private:
    mutable std::recursive_mutex mutex_;
    std::deque<std::function<void()>> actions_;
};
