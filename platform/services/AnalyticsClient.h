#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/DateTime.h"

namespace platform {

// Outcome of the analytics client's dependency check.
enum class DependencyStatus {
    Available,
    Missing,
    Disabled,
    Invalid,
    UpdateRequired,
    Updating,
    Other
};

const char* ToString(DependencyStatus status);

using AnalyticsValue = std::variant<std::string, std::int64_t, double>;

// One event parameter: text, a 64-bit integer or a real.
struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;

    AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
    AnalyticsParameter(std::string n, std::string_view v)
        : name(std::move(n)), value(std::string(v)) {}
    template <std::integral I>
    requires(!std::same_as<I, bool>) AnalyticsParameter(std::string n, I v)
        : name(std::move(n)), value(static_cast<std::int64_t>(v)) {}
    template <std::floating_point F>
    AnalyticsParameter(std::string n, F v) : name(std::move(n)), value(static_cast<double>(v)) {}

    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

// The analytics service client. Every call is safe from any thread.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    // Checks (and repairs) what the client needs to run. `done` runs once, on a worker thread
    // of the client, with the outcome. Until a check has answered Available, events and user
    // properties are dropped.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    // While off, events and user properties are dropped. On by default.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    // Inactivity after which the next activity starts a new session.
    virtual void SetSessionTimeoutDuration(TimeSpan timeout) = 0;
    virtual void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace platform
