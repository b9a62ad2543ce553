#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Object.h"

// The ads configuration asset: the ad unit of every format, the waterfalls and the test-mode
// switch. All values come from the asset file.
class AdsConfig : public platform::Object {
public:
    // Where the asset lives in the project's editor tree; nothing reads it at run time.
    static const std::string SDK_CONFIGURATION_ASSET_PATH;

    bool IsTestMode = false;
    std::string AndroidAdmobAppOpenId;
    std::vector<std::string> AndroidAdmobAppOpenWaterFall;
    std::string AndroidAdmobBannerId;
    std::string AndroidAdmobCollapseBannerId;
    std::string AndroidAdmobInterstitialId;
    std::string AndroidAdmobInterstitialIdOpenApp;
    std::string AndroidAdmobMECS;
    std::string AndroidAdmobRewardedId;
    std::vector<std::string> AndroidAdmobRewardedIdWaterFall;
    std::string AndroidAdmobRewardedInterstitialId;
    std::vector<std::string> AndroidAdmobNativeAds;
    std::string AdmobAppOpenIdTest;
    std::string AdmobBannerAdaptiveIdTest;
    std::string AdmobBannerCollapseIdTest;
    std::string AdmobInterstitialIdTest;
    std::string AdmobRewardVideoIdTest;
    std::string AdmobNativeAdsIdTest;
    std::string AdmobRewardInterstitialIdTest;
    std::string AndroidAdmobMECSTest;

    // Every field named above must be present with its type (a boolean, a text or a list of
    // texts). Throws AdsConfigError "<file>: <field>: <what>" otherwise.
    static std::unique_ptr<AdsConfig> FromJson(const nlohmann::json& document,
                                               std::string_view file);
};

class AdsConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
