#pragma once

#include <string>

#include "SDKTemplate/ILogImpression.h"

// The impression sink of the mediation: each paid event becomes the analytics event
// "ad_impression" (analytics sink only, numbers as numbers) and an ad revenue record for the
// attribution client. A paid event delivered off the main thread is handed to the main thread
// first.
class LogImpression : public ILogImpression {
public:
    void OnImpression(const platform::AdValue& adValue, const std::string& adUnit) override;
};
