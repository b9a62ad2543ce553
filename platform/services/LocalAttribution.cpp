/*
 * Records attribution events and ad revenue in memory and as JSON lines, holding them back until
 * the client is started. Both kinds of call go through the runtime to Add, which either queues the
 * record or keeps and writes it. Start empties that queue through Add as well, so early records
 * reach the file in the order they were made.
 */
#include "platform/services/LocalAttribution.h"

#include <utility>

namespace platform {

LocalAttribution::LocalAttribution(std::shared_ptr<ServiceRuntime> runtime,
                                   const std::filesystem::path& dataDir)
    : runtime_(std::move(runtime)), file_(dataDir.empty() ? dataDir : dataDir / kFileName) {}

void LocalAttribution::Start() {
    runtime_->OnMain([this] {
        std::vector<AttributionRecord> held;
        {
            std::lock_guard lock(mutex_);
            if (started_) return;
            started_ = true;
            // Taken under the same lock that sets started_, so no record can slip into held_ after
            // it has been emptied.
            held.swap(held_);
        }
        // Runs after the lock is released, because Add locks mutex_ again. The records keep the
        // time at which they were first made, not the time of the start.
        for (auto& record : held) Add(std::move(record));
    });
}

bool LocalAttribution::started() const {
    std::lock_guard lock(mutex_);
    return started_;
}

void LocalAttribution::SendEvent(std::string_view name, TextParameters parameters) {
    runtime_->Record([this, name = std::string(name), parameters = std::move(parameters)] {
        Add({LogSeconds(runtime_->Now()), "event", name, parameters, {}});
    });
}

void LocalAttribution::LogAdRevenue(AdRevenue revenue) {
    runtime_->Record([this, revenue = std::move(revenue)] {
        // The network becomes the record's name and the additional values its params. The whole
        // revenue is kept as well, since ToJson takes the amount and currency from it.
        Add({LogSeconds(runtime_->Now()), "ad_revenue", revenue.monetizationNetwork,
             revenue.additional, revenue});
    });
}

void LocalAttribution::Add(AttributionRecord record) {
    {
        std::lock_guard lock(mutex_);
        if (!started_) {
            held_.push_back(std::move(record));
            return;
        }
        records_.push_back(record);
    }
    file_.Append(ToJson(record));
}

std::vector<AttributionRecord> LocalAttribution::Records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

int LocalAttribution::heldCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(held_.size());
}

nlohmann::ordered_json LocalAttribution::ToJson(const AttributionRecord& record) {
    using Json = nlohmann::ordered_json;
    Json params = Json::array();
    // The fixed revenue fields come first, followed by the additional pairs from the loop below.
    if (record.kind == "ad_revenue") {
        params.push_back(Json::array({"mediation_network", record.revenue.mediationNetwork}));
        params.push_back(Json::array({"revenue", record.revenue.revenue}));
        params.push_back(Json::array({"currency", record.revenue.currency}));
    }
    for (const auto& [name, value] : record.params) params.push_back(Json::array({name, value}));
    Json line;
    line["t"] = record.t;
    line["kind"] = record.kind;
    line["name"] = record.name;
    line["params"] = std::move(params);
    return line;
}

}  // namespace platform
