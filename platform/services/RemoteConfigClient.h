#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/services/ServiceTask.h"

namespace platform {

enum class LastFetchStatus { Success, Failure, Pending };
// Why the last fetch failed; Invalid when it did not.
enum class FetchFailureReason { Invalid, Throttled, Error };
// Where a value comes from: nowhere (the key is absent), the client's defaults, or the server.
enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

const char* ToString(LastFetchStatus status);
const char* ToString(FetchFailureReason reason);

struct ConfigInfo {
    // Pending while a fetch is under way, and before the first fetch has answered.
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    DateTime fetchTime;         // UTC instant of the last successful fetch
    DateTime throttledEndTime;  // UTC instant at which a throttle ends
};

// One remote value, read as the client reads it. An absent key reads as "", 0, 0.0 and false.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    const std::string& StringValue() const { return text_; }
    // A decimal integer (optional sign, blanks around it); 0 for any other text.
    std::int64_t LongValue() const;
    // A decimal real (blanks around it); 0 for any other text.
    double DoubleValue() const;
    // True for "1", "true", "t", "yes", "y" and "on" in any case; false for anything else.
    bool BooleanValue() const;
    ValueSource source() const { return source_; }
    bool HasValue() const { return source_ != ValueSource::StaticValue; }

private:
    std::string text_;
    ValueSource source_ = ValueSource::StaticValue;
};

// The remote-configuration client. Fetched values are kept apart from the active ones until
// an activation. Every call is safe from any thread; tasks end on the main thread.
class RemoteConfigClient {
public:
    virtual ~RemoteConfigClient() = default;

    // Fetches the server's values, or reuses the last fetched ones when they are younger than
    // `cacheExpiration`.
    virtual ServiceTask FetchAsync(TimeSpan cacheExpiration) = 0;
    // Fetches with the default cache expiration, then activates; the result tells whether
    // the active values changed.
    virtual ServiceTask FetchAndActivateAsync() = 0;
    // Makes the last fetched values active; the result tells whether they were new.
    virtual ServiceTask ActivateAsync() = 0;

    virtual ConfigValue GetValue(std::string_view key) const = 0;
    // The active keys, sorted.
    virtual std::vector<std::string> Keys() const = 0;
    virtual ConfigInfo Info() const = 0;
};

}  // namespace platform
