#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Text parameters in the order they were given.
using TextParameters = std::vector<std::pair<std::string, std::string>>;

// One ad revenue record.
struct AdRevenue {
    std::string monetizationNetwork;
    int mediationNetwork = 0;  // the client's mediation-network type
    double revenue = 0;
    std::string currency;
    TextParameters additional;
};

// The attribution client. Every call is safe from any thread.
class AttributionClient {
public:
    virtual ~AttributionClient() = default;

    // Initialises and starts the client with its ad-revenue module. Records made before the
    // start are held and sent when it starts.
    virtual void Start() = 0;
    virtual bool started() const = 0;
    virtual void SendEvent(std::string_view name, TextParameters parameters) = 0;
    virtual void LogAdRevenue(AdRevenue revenue) = 0;
};

}  // namespace platform
