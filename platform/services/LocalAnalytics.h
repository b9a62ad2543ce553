#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/AnalyticsClient.h"
#include "platform/services/JsonLinesFile.h"
#include "platform/services/ServiceRuntime.h"

namespace platform {

// One event or user property that the client sent.
struct AnalyticsRecord {
    double t = 0;      // simulated real seconds, to the millisecond
    std::string kind;  // "event" or "user_property"
    std::string name;
    std::vector<AnalyticsParameter> params;  // a user property: one ("value", text)
    int session = 0;                         // 1 for the first session of the run
};

// The local analytics client: it sends to `analytics.jsonl` in the data directory, one line
// per record: {"t":<seconds>,"kind":"event"|"user_property","name":...,"params":[[name,value],
// ...]}, and keeps the records in memory. A call from another thread is decided at once
// (dropped or accepted) and recorded on the main thread at the start of the next frame.
class LocalAnalytics : public AnalyticsClient {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // An empty data directory writes no file.
    LocalAnalytics(std::shared_ptr<ServiceRuntime> runtime, const std::filesystem::path& dataDir);

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetSessionTimeoutDuration(TimeSpan timeout) override;
    void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    // Test controls.
    // The answer of checks that complete from now on (Available by default).
    void SetDependencyStatus(DependencyStatus status);
    // Simulated seconds from a check's start to its answer (0.1 by default).
    void SetCheckDelay(double seconds);
    // While on, checks wait for CompleteDependencyChecks instead of their delay.
    void SetHoldDependencyChecks(bool hold);
    // Answers every waiting check now; each callback has run on its own thread when this
    // returns. Main thread. Returns how many checks answered.
    int CompleteDependencyChecks();

    int pendingChecks() const;
    // A check has answered Available: events are accepted.
    bool ready() const;
    bool collectionEnabled() const;
    TimeSpan sessionTimeout() const;
    int sessionCount() const;
    // Events and user properties refused (not ready or collection off).
    int droppedCount() const;
    std::vector<AnalyticsRecord> Records() const;
    // The events of one name, in order.
    std::vector<AnalyticsRecord> Events(std::string_view name) const;
    // The latest value set for a user property.
    std::optional<std::string> UserProperty(std::string_view name) const;

    static nlohmann::ordered_json ToJson(const AnalyticsRecord& record);

private:
    bool Accept();
    void Record(std::string kind, std::string name, std::vector<AnalyticsParameter> params);
    void Release(const std::shared_ptr<ServiceRuntime::Job>& job);

    std::shared_ptr<ServiceRuntime> runtime_;
    JsonLinesFile file_;

    mutable std::mutex mutex_;
    DependencyStatus answer_ = DependencyStatus::Available;
    double checkDelay_ = 0.1;
    bool hold_ = false;
    std::vector<std::shared_ptr<ServiceRuntime::Job>> pending_;
    bool ready_ = false;
    bool collection_ = true;
    TimeSpan timeout_ = TimeSpan::FromMinutes(30);
    int session_ = 0;
    double lastActivity_ = 0;
    int dropped_ = 0;
    std::vector<AnalyticsRecord> records_;
};

// A parameter value as JSON: text as a string, integers and reals as numbers.
nlohmann::ordered_json ToJson(const AnalyticsValue& value);

}  // namespace platform
