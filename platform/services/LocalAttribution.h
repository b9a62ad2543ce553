#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/AttributionClient.h"
#include "platform/services/JsonLinesFile.h"
#include "platform/services/ServiceRuntime.h"

namespace platform {

// One record of the attribution client.
struct AttributionRecord {
    double t = 0;           // simulated real seconds when it was made, to the millisecond
    std::string kind;       // "event" or "ad_revenue"
    std::string name;       // the event, or the monetization network
    TextParameters params;  // an event's parameters, or an ad revenue's additional values
    AdRevenue revenue;      // for "ad_revenue"
};

// The local attribution client: it sends to `attribution.jsonl` in the data directory, one
// line per record:
//   {"t":<seconds>,"kind":"event","name":...,"params":[[name,text],...]}
//   {"t":<seconds>,"kind":"ad_revenue","name":<network>,"params":[["mediation_network",3],
//    ["revenue",0.0015],["currency","USD"],[name,text],...]}
// Calls from another thread are recorded on the main thread at the start of the next frame.
class LocalAttribution : public AttributionClient {
public:
    static constexpr const char* kFileName = "attribution.jsonl";

    LocalAttribution(std::shared_ptr<ServiceRuntime> runtime, const std::filesystem::path& dataDir);

    void Start() override;
    bool started() const override;
    void SendEvent(std::string_view name, TextParameters parameters) override;
    void LogAdRevenue(AdRevenue revenue) override;

    // Sent records, in order (held ones are not in it until the start).
    std::vector<AttributionRecord> Records() const;
    int heldCount() const;

    static nlohmann::ordered_json ToJson(const AttributionRecord& record);

private:
    void Add(AttributionRecord record);

    std::shared_ptr<ServiceRuntime> runtime_;
    JsonLinesFile file_;
    mutable std::mutex mutex_;
    bool started_ = false;
    std::vector<AttributionRecord> held_, records_;
};

}  // namespace platform
