#pragma once

#include <string>

#include "platform/services/AdClient.h"

// Receives the paid events of the mediation's formats, with the format's name ("interstitial",
// "reward_video", "reward_interstitial", "banner", "mrec"). May be called off the main thread.
class ILogImpression {
public:
    virtual ~ILogImpression() = default;
    virtual void OnImpression(const platform::AdValue& adValue, const std::string& adUnit) = 0;
};
