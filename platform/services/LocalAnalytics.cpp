/*
 * Stands in for an analytics backend by keeping events and user properties in memory and appending
 * each as a JSON line to a file. Nothing is accepted until a dependency check has answered
 * Available, so a caller runs the check first and logs afterwards. A logging call passes Accept,
 * goes through the runtime to Record, and there gets its time and session number. The mutex guards
 * the state shared by callers, check jobs and the test controls, and is released before callbacks
 * run or the file is written.
 */
#include "platform/services/LocalAnalytics.h"

#include <algorithm>
#include <utility>

namespace platform {

nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
    return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
}

LocalAnalytics::LocalAnalytics(std::shared_ptr<ServiceRuntime> runtime,
                               const std::filesystem::path& dataDir)
    : runtime_(std::move(runtime)), file_(dataDir.empty() ? dataDir : dataDir / kFileName) {}

void LocalAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    // The body reads answer_ when it runs, not when the check was requested, so a status set
    // during the delay still counts. ready_ is only ever raised: a later check that answers
    // otherwise does not stop logging.
    auto job = runtime_->StartJob([this, done = std::move(done)] {
        DependencyStatus status;
        {
            std::lock_guard lock(mutex_);
            status = answer_;
            if (status == DependencyStatus::Available) ready_ = true;
        }
        if (done) done(status);
    });
    double delay;
    {
        std::lock_guard lock(mutex_);
        // The job is listed before its timer is set, because Release ignores a job that is not in
        // pending_.
        pending_.push_back(job);
        delay = checkDelay_;
    }
    runtime_->After(delay, [this, job] {
        {
            std::lock_guard lock(mutex_);
            // A held job stays in pending_ after its timer has fired. Turning the hold off later
            // starts no new timer, so it then waits for CompleteDependencyChecks.
            if (hold_) return;
        }
        Release(job);
    });
}

void LocalAnalytics::Release(const std::shared_ptr<ServiceRuntime::Job>& job) {
    {
        std::lock_guard lock(mutex_);
        auto it = std::find(pending_.begin(), pending_.end(), job);
        // Both the timer and CompleteDependencyChecks can come here for one job. Whichever removes
        // it from the list releases it, and the other finds nothing.
        if (it == pending_.end()) return;
        pending_.erase(it);
    }
    // Called without the lock, because the job's body takes mutex_ itself.
    job->Release();
}

int LocalAnalytics::CompleteDependencyChecks() {
    std::vector<std::shared_ptr<ServiceRuntime::Job>> jobs;
    {
        std::lock_guard lock(mutex_);
        // A copy, because Release erases from pending_ during the loop.
        jobs = pending_;
    }
    for (auto& job : jobs) Release(job);
    return static_cast<int>(jobs.size());
}

void LocalAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    collection_ = enabled;
}

void LocalAnalytics::SetSessionTimeoutDuration(TimeSpan timeout) {
    std::lock_guard lock(mutex_);
    timeout_ = timeout;
}

bool LocalAnalytics::Accept() {
    std::lock_guard lock(mutex_);
    if (ready_ && collection_) return true;
    ++dropped_;
    return false;
}

void LocalAnalytics::LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
    if (!Accept()) return;
    // The name is copied into a string, since the view may not outlive the call. Acceptance is
    // already settled: switching collection off before the record is made does not drop it.
    runtime_->Record(
        [this, name = std::string(name), parameters = std::move(parameters)]() mutable {
            Record("event", std::move(name), std::move(parameters));
        });
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (!Accept()) return;
    std::vector<AnalyticsParameter> params;
    params.emplace_back("value", std::string(value));
    runtime_->Record([this, name = std::string(name), params = std::move(params)]() mutable {
        Record("user_property", std::move(name), std::move(params));
    });
}

void LocalAnalytics::Record(std::string kind, std::string name,
                            std::vector<AnalyticsParameter> params) {
    const double now = runtime_->Now();
    AnalyticsRecord record{LogSeconds(now), std::move(kind), std::move(name), std::move(params), 0};
    {
        std::lock_guard lock(mutex_);
        // The first record opens session 1. With a timeout of 1800 s and the last record at 100,
        // one at 1900 stays in the session, while one at 1901 starts the next. User properties
        // count as activity too.
        if (session_ == 0 || now - lastActivity_ > timeout_.TotalSeconds()) ++session_;
        lastActivity_ = now;
        record.session = session_;
        records_.push_back(record);
    }
    file_.Append(ToJson(record));
}

nlohmann::ordered_json LocalAnalytics::ToJson(const AnalyticsRecord& record) {
    // An array of pairs keeps the order of the parameters and any repeated names, which an object
    // would not.
    nlohmann::ordered_json params = nlohmann::ordered_json::array();
    for (const auto& p : record.params)
        params.push_back(nlohmann::ordered_json::array({p.name, platform::ToJson(p.value)}));
    nlohmann::ordered_json line;
    line["t"] = record.t;
    line["kind"] = record.kind;
    line["name"] = record.name;
    line["params"] = std::move(params);
    return line;
}

void LocalAnalytics::SetDependencyStatus(DependencyStatus status) {
    std::lock_guard lock(mutex_);
    answer_ = status;
}

void LocalAnalytics::SetCheckDelay(double seconds) {
    std::lock_guard lock(mutex_);
    checkDelay_ = seconds;
}

void LocalAnalytics::SetHoldDependencyChecks(bool hold) {
    std::lock_guard lock(mutex_);
    hold_ = hold;
}

int LocalAnalytics::pendingChecks() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(pending_.size());
}

bool LocalAnalytics::ready() const {
    std::lock_guard lock(mutex_);
    return ready_;
}

bool LocalAnalytics::collectionEnabled() const {
    std::lock_guard lock(mutex_);
    return collection_;
}

TimeSpan LocalAnalytics::sessionTimeout() const {
    std::lock_guard lock(mutex_);
    return timeout_;
}

int LocalAnalytics::sessionCount() const {
    std::lock_guard lock(mutex_);
    return session_;
}

int LocalAnalytics::droppedCount() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

std::vector<AnalyticsRecord> LocalAnalytics::Records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

std::vector<AnalyticsRecord> LocalAnalytics::Events(std::string_view name) const {
    std::lock_guard lock(mutex_);
    std::vector<AnalyticsRecord> out;
    for (const auto& r : records_)
        if (r.kind == "event" && r.name == name) out.push_back(r);
    return out;
}

std::optional<std::string> LocalAnalytics::UserProperty(std::string_view name) const {
    std::lock_guard lock(mutex_);
    // Searching from the back finds the latest value. SetUserProperty stores exactly one string
    // parameter, which front() and get rely on.
    for (auto it = records_.rbegin(); it != records_.rend(); ++it)
        if (it->kind == "user_property" && it->name == name)
            return std::get<std::string>(it->params.front().value);
    return std::nullopt;
}

}  // namespace platform
