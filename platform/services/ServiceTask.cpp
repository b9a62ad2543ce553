/*
 * Copies of a task share one mutex-guarded state that leaves Pending at most once. While it is
 * pending, continuations queue up in that state, and the call that ends the task takes the whole
 * queue and runs it on its own thread. Once it has ended, a new continuation goes through the
 * runtime's OnMain instead.
 */
#include "platform/services/ServiceTask.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/services/ServiceRuntime.h"

namespace platform {

struct ServiceTask::State {
    std::mutex mutex;
    Status status = Status::Pending;
    bool result = false;
    std::string error;
    std::vector<Continuation> continuations;
    std::weak_ptr<ServiceRuntime> runtime;
};

ServiceTask::ServiceTask() : state_(std::make_shared<State>()) {}

ServiceTask ServiceTask::Make(std::weak_ptr<ServiceRuntime> runtime) {
    ServiceTask task;
    task.state_->runtime = std::move(runtime);
    return task;
}

ServiceTask::Status ServiceTask::status() const {
    std::lock_guard lock(state_->mutex);
    return state_->status;
}

bool ServiceTask::result() const {
    std::lock_guard lock(state_->mutex);
    return state_->result;
}

std::string ServiceTask::error() const {
    std::lock_guard lock(state_->mutex);
    return state_->error;
}

void ServiceTask::ContinueWith(Continuation fn) const {
    if (!fn) return;
    std::shared_ptr<ServiceRuntime> runtime;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->status == Status::Pending) {
            state_->continuations.push_back(std::move(fn));
            return;
        }
        // The state holds the runtime weakly, so a task that is kept around does not keep the
        // runtime alive. A continuation added to an ended task after the runtime is gone is
        // dropped.
        runtime = state_->runtime.lock();
    }
    if (!runtime) return;
    ServiceTask self = *this;
    runtime->OnMain([self, fn = std::move(fn)] { fn(self); });
}

void ServiceTask::Complete(bool result) const {
    Finish(Status::Completed, result, {});
}

void ServiceTask::Fail(std::string error) const {
    Finish(Status::Faulted, false, std::move(error));
}

void ServiceTask::Finish(Status status, bool result, std::string error) const {
    std::vector<Continuation> run;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->status != Status::Pending) return;
        state_->status = status;
        state_->result = result;
        state_->error = std::move(error);
        run.swap(state_->continuations);
    }
    // Run with the mutex released: a continuation may call status() or ContinueWith() on this same
    // task, which would lock the non-recursive mutex again.
    for (auto& fn : run) fn(*this);
}

}  // namespace platform
