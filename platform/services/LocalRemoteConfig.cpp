/*
 * Simulates a remote configuration server and its client on the local machine. An answered fetch
 * passes from FetchAsync through StartFetch and Answer to Finish; one served by the server fills
 * fetched_, and readers see none of it until Activate copies it to active_. Two generation
 * counters tell Activate whether there is something to copy. mutex_ guards the state that other
 * threads can touch, while the fetch and activation steps do their file work on the main thread
 * without holding it.
 */
#include "platform/services/LocalRemoteConfig.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/JsonLinesFile.h"
#include "platform/storage/FileRead.h"
#include "platform/storage/FileWrite.h"
#include "platform/storage/Json.h"

namespace platform {

namespace {

// Far more than any configuration; a larger file is refused unread.
constexpr std::size_t kMaxBytes = 1 << 20;

// The file's text; nothing when it is missing, or refused (logged, naming the file).
std::optional<std::string> ReadText(const std::filesystem::path& path, std::string_view then) {
    FileText file = ReadWholeFile(path, kMaxBytes);
    if (file.Read()) return std::move(file.text);
    if (file.status == FileText::Status::Refused)
        Debug::LogError("Remote configuration: " + file.error + "; " + std::string(then));
    return std::nullopt;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(std::shared_ptr<ServiceRuntime> runtime,
                                     const DeviceStatus& device,
                                     const std::filesystem::path& dataDir)
    : runtime_(std::move(runtime)), device_(device) {
    // Both paths then stay empty, which later keeps Answer from reading a file and SaveActive from
    // writing one.
    if (dataDir.empty()) return;
    serverFile_ = dataDir / kFileName;
    activeFile_ = dataDir / kActiveFileName;
    std::error_code ec;
    if (auto text = ReadText(activeFile_, "the active remote values start empty")) {
        if (auto values = ParseValues(*text)) {
            active_ = std::move(*values);
            // Mirrors the file, so that SaveActive can skip writing values that are already there.
            cached_ = active_;
        } else {
            Debug::LogWarning(activeFile_.string() +
                              " is not a JSON object; the active remote values start empty");
        }
    } else if (!std::filesystem::exists(activeFile_, ec) && !ec) {
        // An empty map is not the same as no map: activating an empty set now writes nothing,
        // whereas after an unreadable file it would replace that file.
        cached_.emplace();  // no file holds no values
    }
}

std::optional<std::map<std::string, std::string>> LocalRemoteConfig::ParseValues(
    std::string_view text) {
    if (JsonTooDeep(text)) return std::nullopt;
    // The false turns exceptions off; malformed text gives a discarded value, which is no object
    // and so fails the next test.
    auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    std::map<std::string, std::string> values;
    // {"a": "x", "b": 2} gives a the text x without quotes and b the text 2.
    for (auto it = json.begin(); it != json.end(); ++it)
        values[it.key()] = it->is_string() ? it->get<std::string>() : JsonLinesFile::Dump(*it);
    return values;
}

ServiceTask LocalRemoteConfig::FetchAsync(TimeSpan cacheExpiration) {
    auto task = ServiceTask::Make(runtime_);
    {
        std::lock_guard lock(mutex_);
        // Counted before the main thread takes over, so Info() reports Pending as soon as this
        // call returns.
        ++inFlight_;
    }
    runtime_->OnMain([this, task, cacheExpiration] { StartFetch(task, cacheExpiration); });
    return task;
}

void LocalRemoteConfig::StartFetch(ServiceTask task, TimeSpan cacheExpiration) {
    const double now = runtime_->Now();
    bool cached;
    double delay;
    FetchOutcome outcome;
    {
        std::lock_guard lock(mutex_);
        // Strictly younger: with 12 hours (43200 s) and a fetch at 100 s, a fetch at 43299 s uses
        // the cache and one at 43300 s goes to the server. An expiration of zero never uses it.
        cached = lastServerFetch_ && now - *lastServerFetch_ < cacheExpiration.TotalSeconds();
        delay = fetchDelay_;
        outcome = outcome_;
    }
    // Tested before the outcome, so a fresh cache answers even while the server is set to
    // NoAnswer.
    if (cached) return runtime_->After(0, [this, task] { Answer(task, false); });
    // Finish never runs for this fetch, so inFlight_ stays raised and Info() keeps reporting
    // Pending, even after later fetches end.
    if (outcome == FetchOutcome::NoAnswer) return;  // stays pending
    runtime_->After(delay, [this, task] { Answer(task, true); });
}

// The first matching case decides: cache, no network, throttle, forced failure, then the values.
void LocalRemoteConfig::Answer(ServiceTask task, bool fromServer) {
    if (!fromServer) return Finish(task, FetchFailureReason::Invalid, {}, false);
    if (!device_.hasNetwork())
        return Finish(task, FetchFailureReason::Error, "The network is not reachable");
    std::optional<std::map<std::string, std::string>> values;
    bool throttled, failed;
    {
        std::lock_guard lock(mutex_);
        throttled = runtime_->engine().UtcNow() < throttleEnd_;
        // Fetches stopped by a missing network or a throttle are not counted; those the server
        // answers with an error are.
        if (!throttled) ++serverFetches_;
        // Read again after the delay, so a switch to Fail meanwhile still applies, while a switch
        // to NoAnswer comes too late for this fetch.
        failed = outcome_ == FetchOutcome::Fail;
        values = serverOverride_;
    }
    if (throttled) return Finish(task, FetchFailureReason::Throttled, "Fetches are throttled");
    if (failed) return Finish(task, FetchFailureReason::Error, "The server answered with an error");
    if (!values) {
        // Starting from an empty map makes a missing or refused file a successful fetch without
        // keys; only text that does not parse as an object fails.
        values.emplace();
        if (!serverFile_.empty()) {
            if (auto text = ReadText(serverFile_, "the fetch finds no values")) {
                values = ParseValues(*text);
                if (!values) {
                    Debug::LogError(serverFile_.string() +
                                    " is not a JSON object; the fetch fails");
                    return Finish(task, FetchFailureReason::Error,
                                  "The server's values are invalid");
                }
            }
        }
    }
    {
        std::lock_guard lock(mutex_);
        fetched_ = std::move(*values);
        ++fetchedGeneration_;
        // Set on success only, so a failed fetch does not start a new cache period.
        lastServerFetch_ = runtime_->Now();
    }
    Finish(task, FetchFailureReason::Invalid, {});
}

void LocalRemoteConfig::Finish(const ServiceTask& task, FetchFailureReason failure,
                               std::string error, bool fromServer) {
    {
        std::lock_guard lock(mutex_);
        --inFlight_;
        info_.lastFetchFailureReason = failure;
        if (failure == FetchFailureReason::Invalid) {
            info_.lastFetchStatus = LastFetchStatus::Success;
            // An answer from the cache counts as a success but keeps the time of the fetch that
            // brought the values.
            if (fromServer) info_.fetchTime = runtime_->engine().UtcNow();
        } else {
            info_.lastFetchStatus = LastFetchStatus::Failure;
        }
        // Info() shows the end of a throttle only once a fetch has run into it; ThrottleFor alone
        // does not change it.
        if (failure == FetchFailureReason::Throttled) info_.throttledEndTime = throttleEnd_;
    }
    // The mutex is released by now, because code that reacts to the end of the task may call
    // Info() or GetValue(), which lock it again.
    if (failure == FetchFailureReason::Invalid)
        task.Complete();
    else
        task.Fail(std::move(error));
}

ServiceTask LocalRemoteConfig::ActivateAsync() {
    auto task = ServiceTask::Make(runtime_);
    runtime_->OnMain([this, task] { runtime_->After(0, [this, task] { Activate(task); }); });
    return task;
}

void LocalRemoteConfig::Activate(ServiceTask task) {
    std::optional<std::map<std::string, std::string>> changed;
    {
        std::lock_guard lock(mutex_);
        // Several fetches can precede one activation: with generations 3 and 1, the values of the
        // third fetch become active and the second's are skipped.
        if (fetchedGeneration_ > activeGeneration_) {
            active_ = fetched_;
            activeGeneration_ = fetchedGeneration_;
            changed = active_;
        }
    }
    // Works on the copy taken under the lock, so readers do not wait for the disk. A failed write
    // leaves the task's result as it is.
    if (changed) SaveActive(*changed);
    task.Complete(changed.has_value());
}

ServiceTask LocalRemoteConfig::FetchAndActivateAsync() {
    auto outer = ServiceTask::Make(runtime_);
    TimeSpan expiration;
    {
        std::lock_guard lock(mutex_);
        // Copied out first because FetchAsync locks the same mutex.
        expiration = defaultExpiration_;
    }
    FetchAsync(expiration).ContinueWith([this, outer](const ServiceTask& fetch) {
        // A failed fetch ends the outer task without activating, even if older fetched values are
        // still waiting.
        if (fetch.IsFaulted()) return outer.Fail(fetch.error());
        runtime_->After(0, [this, outer] { Activate(outer); });
    });
    return outer;
}

void LocalRemoteConfig::SaveActive(const std::map<std::string, std::string>& values) {
    if (activeFile_.empty() || cached_ == values) return;
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // Every value is written as a string, so ParseValues returns the same text at the next start.
    for (const auto& [key, value] : values) json[key] = value;
    // A failed write keeps the cache that was there.
    std::string error;
    if (WriteWholeFile(activeFile_, JsonLinesFile::Dump(json), &error))
        cached_ = values;
    else
        Debug::LogError("Remote configuration: the cache was not updated (" + error + ")");
}

ConfigValue LocalRemoteConfig::GetValue(std::string_view key) const {
    std::lock_guard lock(mutex_);
    auto it = active_.find(std::string(key));
    // The default value has the source StaticValue, so HasValue() tells an absent key from one
    // whose text is empty.
    if (it == active_.end()) return {};
    return {it->second, ValueSource::RemoteValue};
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> keys;
    for (const auto& entry : active_) keys.push_back(entry.first);
    return keys;
}

ConfigInfo LocalRemoteConfig::Info() const {
    std::lock_guard lock(mutex_);
    ConfigInfo info = info_;
    // Applied to the copy, so info_ keeps the last result. With two fetches under way, the status
    // stays Pending until both have ended.
    if (inFlight_ > 0) info.lastFetchStatus = LastFetchStatus::Pending;
    return info;
}

void LocalRemoteConfig::SetServerValues(std::map<std::string, std::string> values) {
    std::lock_guard lock(mutex_);
    serverOverride_ = std::move(values);
}

void LocalRemoteConfig::UseServerFile() {
    std::lock_guard lock(mutex_);
    serverOverride_.reset();
}

void LocalRemoteConfig::SetFetchOutcome(FetchOutcome outcome) {
    std::lock_guard lock(mutex_);
    outcome_ = outcome;
}

void LocalRemoteConfig::ThrottleFor(TimeSpan duration) {
    // A duration of zero lifts an earlier throttle, since Answer only throttles before this
    // instant.
    DateTime end = runtime_->engine().UtcNow() + duration;
    std::lock_guard lock(mutex_);
    throttleEnd_ = end;
}

void LocalRemoteConfig::SetFetchDelay(double seconds) {
    std::lock_guard lock(mutex_);
    fetchDelay_ = seconds;
}

void LocalRemoteConfig::SetDefaultCacheExpiration(TimeSpan expiration) {
    std::lock_guard lock(mutex_);
    defaultExpiration_ = expiration;
}

int LocalRemoteConfig::serverFetchCount() const {
    std::lock_guard lock(mutex_);
    return serverFetches_;
}

int LocalRemoteConfig::pendingFetches() const {
    std::lock_guard lock(mutex_);
    return inFlight_;
}

std::map<std::string, std::string> LocalRemoteConfig::FetchedValues() const {
    std::lock_guard lock(mutex_);
    return fetched_;
}

std::map<std::string, std::string> LocalRemoteConfig::ActiveValues() const {
    std::lock_guard lock(mutex_);
    return active_;
}

}  // namespace platform
