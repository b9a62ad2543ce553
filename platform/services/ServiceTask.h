#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

class ServiceRuntime;

// The pending result of an asynchronous service call. Continuations run on the main thread,
// once, in the order they were added: when the task ends, or at once when it has already ended
// and ContinueWith is called on the main thread (from another thread, at the start of the next
// frame). Copies share the same task. Safe from any thread.
class ServiceTask {
public:
    enum class Status { Pending, Completed, Faulted };
    using Continuation = std::function<void(const ServiceTask&)>;

    // A task that never ends.
    ServiceTask();

    Status status() const;
    bool IsCompleted() const { return status() != Status::Pending; }
    bool IsFaulted() const { return status() == Status::Faulted; }
    bool IsCompletedSuccessfully() const { return status() == Status::Completed; }
    // The boolean result of a completed task (for activations: whether values changed).
    bool result() const;
    // The message of a faulted task.
    std::string error() const;

    void ContinueWith(Continuation fn) const;

    // The completing side; the first of Complete or Fail wins. Main thread.
    static ServiceTask Make(std::weak_ptr<ServiceRuntime> runtime);
    void Complete(bool result = true) const;
    void Fail(std::string error) const;

private:
    struct State;
    void Finish(Status status, bool result, std::string error) const;
    std::shared_ptr<State> state_;
};

}  // namespace platform
