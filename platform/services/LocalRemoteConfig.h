#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/services/DeviceStatus.h"
#include "platform/services/RemoteConfigClient.h"
#include "platform/services/ServiceRuntime.h"

namespace platform {

// What the local server does with a fetch that reaches it.
enum class FetchOutcome { Serve, Fail, NoAnswer };

// The local remote-configuration client. Its server is `remote_config.json` in the data
// directory (a JSON object; strings are taken as they are, numbers and booleans as their JSON
// text), read at every fetch that reaches it; without the file the server has no keys. Active
// values survive a restart in `remote_config_active.json`, as a real client keeps them.
// A fetch takes a short simulated time; a fetch answered from the cache, and an activation,
// end in the next frame. Tasks end on the main thread. Without network a fetch fails.
class LocalRemoteConfig : public RemoteConfigClient {
public:
    static constexpr const char* kFileName = "remote_config.json";
    static constexpr const char* kActiveFileName = "remote_config_active.json";

    LocalRemoteConfig(std::shared_ptr<ServiceRuntime> runtime, const DeviceStatus& device,
                      const std::filesystem::path& dataDir);

    ServiceTask FetchAsync(TimeSpan cacheExpiration) override;
    ServiceTask FetchAndActivateAsync() override;
    ServiceTask ActivateAsync() override;
    ConfigValue GetValue(std::string_view key) const override;
    std::vector<std::string> Keys() const override;
    ConfigInfo Info() const override;

    // Test controls.
    // Serves these values instead of the file.
    void SetServerValues(std::map<std::string, std::string> values);
    // Serves the file again.
    void UseServerFile();
    void SetFetchOutcome(FetchOutcome outcome);
    // Fetches that reach the server fail as throttled until `duration` from now has passed.
    void ThrottleFor(TimeSpan duration);
    // Simulated seconds a fetch that reaches the server takes (0.3 by default).
    void SetFetchDelay(double seconds);
    // Cache expiration of FetchAndActivateAsync (12 hours by default).
    void SetDefaultCacheExpiration(TimeSpan expiration);

    int serverFetchCount() const;
    int pendingFetches() const;
    std::map<std::string, std::string> FetchedValues() const;
    std::map<std::string, std::string> ActiveValues() const;

    // Reads a server file: the values, or none when the text is not a JSON object.
    static std::optional<std::map<std::string, std::string>> ParseValues(std::string_view text);

private:
    void StartFetch(ServiceTask task, TimeSpan cacheExpiration);
    void Answer(ServiceTask task, bool fromServer);
    void Finish(const ServiceTask& task, FetchFailureReason failure, std::string error,
                bool fromServer = true);
    void Activate(ServiceTask task);
    // Rewrites the cache file only when it holds other values.
    void SaveActive(const std::map<std::string, std::string>& values);

    std::shared_ptr<ServiceRuntime> runtime_;
    const DeviceStatus& device_;
    std::filesystem::path serverFile_, activeFile_;

    mutable std::mutex mutex_;
    std::optional<std::map<std::string, std::string>> serverOverride_;
    FetchOutcome outcome_ = FetchOutcome::Serve;
    DateTime throttleEnd_;
    double fetchDelay_ = 0.3;
    TimeSpan defaultExpiration_ = TimeSpan::FromHours(12);

    std::map<std::string, std::string> fetched_, active_;
    // What the cache file holds; nothing when it could not be read.  Main thread only.
    std::optional<std::map<std::string, std::string>> cached_;
    int fetchedGeneration_ = 0, activeGeneration_ = 0;
    std::optional<double> lastServerFetch_;  // real seconds
    int inFlight_ = 0;
    int serverFetches_ = 0;
    ConfigInfo info_;
};

}  // namespace platform
